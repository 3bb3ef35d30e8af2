#pragma once
// Programs the acceptance suite starts as a user's desktop would: the X server, the window
// manager and the application. Each runs in a process group of its own with its output in
// a log file, so that stopping it also stops whatever it started, and nothing else; each is
// killed when the suite's process ends, however it ends.
#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (found on PATH when it holds no slash) in `directory` with exactly the
    // given environment ("NAME=value" entries); stdout and stderr go to `logPath`. The
    // descriptor `keep` (-1 for none) stays open in the child under its own number.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               const std::string& directory, const std::string& logPath, int keep, std::string* error);

    bool Running();                   // false once it ended (and was reaped)
    pid_t Pid() const { return pid_; }
    // Waits up to `seconds` for the end; true when it ended.
    bool WaitForEnd(double seconds);
    // How it ended: "exit status 0", "killed by signal 9"; "still running" before.
    std::string HowItEnded() const;
    bool EndedWithStatusZero() const;
    // SIGTERM to its group, up to `graceSeconds` to end, then SIGKILL. Nothing when ended.
    void Stop(double graceSeconds);
    // SIGKILL to its group at once.
    void Kill();
    // The last `lines` lines of its log.
    std::string LogTail(int lines) const;
    const std::string& LogPath() const { return log_; }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string log_;
};

// This process's environment with every variable named in `overrides` ("NAME=value")
// replaced and every variable named in `removed` left out.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string>& removed = {});

// The process's own CPU time (user + system) in seconds from /proc/<pid>/stat; -1 when
// it cannot be read.
double ProcessCpuSeconds(pid_t pid);
