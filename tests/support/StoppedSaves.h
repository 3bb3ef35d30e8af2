#pragma once
// Saves killed at a known moment. A test starts a copy of its own test program that runs
// one helper case; the helper begins a save of the file named by QUOREL_TEST_SAVE_TARGET
// (in the way QUOREL_TEST_SAVE_KIND names), writes "written" into the file named by
// QUOREL_TEST_SAVE_REPORT and waits to be killed. The helper case skips itself when run
// without those variables, as in the ordinary run of its program.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The names beside a file that a save of it writes and a killed save leaves.
inline std::vector<std::string> SaveDebrisBeside(const std::string& folder, const std::string& leaf)
{
    std::vector<std::string> out;
    const std::string prefix = "." + leaf + ".saving-";
    if (DIR* dir = opendir(folder.c_str())) {
        while (struct dirent* e = readdir(dir))
            if (std::string(e->d_name).rfind(prefix, 0) == 0) out.push_back(e->d_name);
        closedir(dir);
    }
    return out;
}

// Starts the helper case `helper` (Suite.Case) over `target` and waits until it stands
// inside its save; its pid, or -1 when it never got there (it is killed then).
inline pid_t StartAStoppedSave(const std::string& helper, const std::string& target, const std::string& report,
                               const std::string& kind = std::string())
{
    unlink(report.c_str());
    const std::string filter = "--gtest_filter=" + helper;
    pid_t child = fork();
    if (child == 0) {
        setenv("QUOREL_TEST_SAVE_TARGET", target.c_str(), 1);
        setenv("QUOREL_TEST_SAVE_REPORT", report.c_str(), 1);
        setenv("QUOREL_TEST_SAVE_KIND", kind.c_str(), 1);
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execl("/proc/self/exe", "child", filter.c_str(), (char*)nullptr);
        _exit(127);
    }
    for (int i = 0; i < 1000 && child > 0; ++i) {
        std::ifstream in(report);
        std::string word;
        if (in >> word && word == "written") return child;
        usleep(10000);
    }
    if (child > 0) kill(child, SIGKILL), waitpid(child, nullptr, 0);
    return -1;
}

// Kills a stopped save and waits for it; true when it died of the signal.
inline bool KillTheStoppedSave(pid_t child)
{
    if (child <= 0) return false;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

// A stopped save never outlives the case that started it, whatever check fails.
struct StoppedSaveReaper {
    pid_t* child;
    ~StoppedSaveReaper()
    {
        if (*child > 0) KillTheStoppedSave(*child);
    }
};

// For the helper case: the variables it runs by, or false outside such a run.
inline bool StoppedSaveRequest(std::string* target, std::string* report, std::string* kind)
{
    const char* t = getenv("QUOREL_TEST_SAVE_TARGET");
    const char* r = getenv("QUOREL_TEST_SAVE_REPORT");
    const char* k = getenv("QUOREL_TEST_SAVE_KIND");
    if (!t || !r) return false;
    *target = t;
    *report = r;
    *kind = k ? k : "";
    return true;
}

// For the helper case: says that the save stands where it is to be killed, and waits.
[[noreturn]] inline void StandInsideTheSave(const std::string& report)
{
    std::ofstream(report) << "written";
    for (;;) pause();
}
