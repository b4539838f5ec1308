#pragma once

// What the desktop benchmarks need to run a program as a user's desktop runs
// it: a real X server (Xvfb), a session bus, and on request the
// accessibility bus that a screen reader brings; programs started as whole
// processes, watched through /proc and their first painted window.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

double monotonicSeconds();

// A started program. `reportFd` is the read end of the first-paint pipe.
struct Child {
    pid_t pid = -1;
    double startedAt = 0; // monotonic seconds just before the program was started
    int reportFd = -1;
};

// Starts `argv` with `environment` (NAME=value strings), its output thrown
// away. With `watchFirstPaint` the first-paint plugin is loaded into it and
// reports through a pipe.
Child launch(const std::vector<std::string> &argv, std::vector<std::string> environment,
             bool watchFirstPaint);
// Seconds from the start to the first painted main window; nothing when the
// program did not paint one within `timeoutSeconds`.
std::optional<double> secondsToFirstPaint(Child &child, double timeoutSeconds);
// The CPU time (user and system, all threads) the running program has used.
double cpuSeconds(pid_t pid);
// The program's peak resident memory so far, in MiB.
double peakResidentMiB(pid_t pid);
// Ends the program (SIGKILL) and collects it.
void stop(Child &child);

// What a program that ran to its end used: CPU seconds of the whole process
// and its peak resident memory.
struct Usage {
    double cpuSeconds = 0;
    double userSeconds = 0; // of cpuSeconds, the time spent in the program itself
    double peakMiB = 0;
    bool succeeded = false;
};
// Runs `argv` to its end.
Usage run(const std::vector<std::string> &argv, const std::vector<std::string> &environment);

// An X server of its own, a session bus, and with `accessibility` the
// accessibility bus, as long as the object lives.
class DesktopSession {
public:
    explicit DesktopSession(bool accessibility);
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // Empty when the session runs; otherwise what failed.
    const std::string &error() const { return m_error; }
    // The caller's environment with the display, the buses and a home of
    // `home` (so no user setting is read or written).
    std::vector<std::string> environment(const std::string &home) const;

private:
    std::string m_error;
    std::string m_display;
    std::string m_busAddress;
    bool m_accessibility = false;
    std::vector<pid_t> m_processes; // started here, ended here (each in a group of its own)
};

} // namespace bench
