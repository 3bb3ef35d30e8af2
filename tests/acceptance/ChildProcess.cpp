/*
 * Starts a program with fork and exec, follows it with waitpid and signals its whole process
 * group. Running is where the child is reaped and its status recorded; the waiting and stopping
 * methods go through it, and the const queries report only what it has already seen. Two free
 * functions stand beside the class: one builds an environment list of the form Start takes, the
 * other reads a process's CPU time from /proc.
 */
#include "tests/acceptance/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

ChildProcess::~ChildProcess() { Stop(2.0); }

// Returns true only once the exec has succeeded. The object tracks one child, so a running one
// must be stopped before another Start.
bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         const std::string& directory, const std::string& logPath, int keep, std::string* error)
{
    if (argv.empty()) {
        *error = "nothing to start";
        return false;
    }
    log_ = logPath;
    // These arrays borrow the callers' strings and are built before the fork, so the child need
    // not allocate between fork and exec.
    std::vector<char*> args, env;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    // A pipe closed on exec tells the parent whether the exec itself failed.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        *error = std::string("fork: ") + std::strerror(errno);
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (pid == 0) {
        // The child's group id equals its pid, which is what lets Stop and Kill address the group
        // as -pid_.
        setpgid(0, 0);
        // A walk that is killed (a test timeout, a crash) takes its server, window manager
        // and application with it instead of leaving them running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(report[0]);
        // Opened before the chdir below, so a relative log path is taken from the parent's
        // directory. The copies made by dup2 survive the exec, while this descriptor closes.
        int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        if (in >= 0) dup2(in, 0);
        if (keep >= 0) fcntl(keep, F_SETFD, 0);
        if (!directory.empty() && chdir(directory.c_str()) != 0) {
            int code = errno;
            (void)!write(report[1], &code, sizeof code);
            // _exit skips the exit handlers and stream buffers copied from the parent, which would
            // otherwise run or be flushed twice.
            _exit(127);
        }
        if (argv[0].find('/') == std::string::npos) {
            // execvpe searches PATH of the parent; the child's PATH is the same one.
            execvpe(args[0], args.data(), env.data());
        } else {
            execve(args[0], args.data(), env.data());
        }
        int code = errno;
        (void)!write(report[1], &code, sizeof code);
        _exit(127);
    }
    // Set here too, so that a stop right after the start reaches the whole group.
    setpgid(pid, pid);
    // While the parent held this end open, the read below would never see end of file after a
    // successful exec.
    close(report[1]);
    int code = 0;
    // Blocks until the exec closes the pipe, giving 0 bytes, or the child sends its errno, giving
    // a whole int.
    const ssize_t got = read(report[0], &code, sizeof code);
    close(report[0]);
    pid_ = pid;
    ended_ = false;
    if (got == static_cast<ssize_t>(sizeof code)) {
        // The child is about to exit with 127; waiting here reaps it.
        WaitForEnd(5);
        *error = "could not start " + argv[0] + ": " + std::strerror(code);
        return false;
    }
    return true;
}

bool ChildProcess::Running()
{
    if (pid_ <= 0 || ended_) return false;
    int status = 0;
    // WNOHANG makes this 0 while the child runs and its pid once it has ended. An error counts as
    // not running but leaves ended_ false.
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        ended_ = true;
        status_ = status;
        return false;
    }
    return r == 0;
}

bool ChildProcess::WaitForEnd(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The state is checked before the time, so even a wait of 0 seconds notices a child that has
    // ended.
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string ChildProcess::HowItEnded() const
{
    if (pid_ <= 0) return "never started";
    if (!ended_) return "still running";
    if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_)) return "killed by signal " + std::to_string(WTERMSIG(status_));
    return "ended with wait status " + std::to_string(status_);
}

bool ChildProcess::EndedWithStatusZero() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

void ChildProcess::Stop(double graceSeconds)
{
    // Without this check a signal could reach a reused pid after reaping, or process 1 when pid_
    // is still -1.
    if (!Running()) return;
    kill(-pid_, SIGTERM);
    if (WaitForEnd(graceSeconds)) return;
    Kill();
}

void ChildProcess::Kill()
{
    if (!Running()) return;
    kill(-pid_, SIGKILL);
    WaitForEnd(5);
}

// Reads the whole log but holds at most `lines` lines: asked for 2 of a, b, c it returns b and c,
// each indented. An unreadable log gives an empty string.
std::string ChildProcess::LogTail(int lines) const
{
    std::ifstream in(log_);
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);) {
        last.push_back(line);
        if (static_cast<int>(last.size()) > lines) last.pop_front();
    }
    std::ostringstream out;
    for (const std::string& line : last) out << "    " << line << "\n";
    return out.str();
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string>& removed)
{
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> names = removed;
    for (const std::string& o : overrides) names.push_back(nameOf(o));
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        if (std::find(names.begin(), names.end(), nameOf(entry)) == names.end()) out.push_back(entry);
    }
    // Overrides are added last and unfiltered, so a name in both lists is still set, and a
    // variable new to the environment is added.
    out.insert(out.end(), overrides.begin(), overrides.end());
    return out;
}

double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) return -1;
    // The command name may hold spaces and parentheses: the fields follow the last ')'.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    // Skips the parenthesis and the space after it, so the first field read is number 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    // Fields after the name: state(3) ... utime(14) stime(15).
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) user = std::stoull(field);
        if (number == 15) system = std::stoull(field);
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return -1;
    // Both times are in clock ticks: 150 user and 50 system at 100 ticks a second make 2.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(ticks);
}
