#include "bench/desktop/desktop_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char **environ;

namespace bench {

namespace {

constexpr int kReportFd = 3; // where a started program finds the first-paint pipe

// The process groups started and not yet ended, so that an interrupted run
// (Ctrl+C) leaves no X server or program behind.
constexpr int kMaxGroups = 16;
volatile sig_atomic_t g_groups[kMaxGroups] = {};

void endGroupsAndExit(int signal)
{
    for (int i = 0; i < kMaxGroups; ++i)
        if (g_groups[i] > 0)
            kill(-pid_t(g_groups[i]), SIGKILL);
    _exit(128 + signal);
}

void remember(pid_t pid, bool started)
{
    static const bool handled = [] {
        std::signal(SIGINT, endGroupsAndExit);
        std::signal(SIGTERM, endGroupsAndExit);
        return true;
    }();
    (void)handled;
    for (int i = 0; i < kMaxGroups; ++i)
        if (started ? g_groups[i] == 0 : g_groups[i] == pid) {
            g_groups[i] = started ? pid : 0;
            return;
        }
}

std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Starts a program in a process group of its own. `keepFd` (if >= 0) is
// handed to it as `asFd`; its output goes nowhere.
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> environment, int keepFd = -1,
            int asFd = -1)
{
    std::vector<char *> args = pointers(argv);
    std::vector<char *> env = pointers(environment);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setpgid(0, 0);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (keepFd >= 0)
        dup2(keepFd, asFd); // the copy is not closed on exec
    execve(args[0], args.data(), env.data());
    _exit(127);
}

pid_t spawnRemembered(std::vector<std::string> argv, std::vector<std::string> environment, int keepFd = -1,
                      int asFd = -1)
{
    const pid_t pid = spawn(std::move(argv), std::move(environment), keepFd, asFd);
    if (pid > 0)
        remember(pid, true);
    return pid;
}

// Reads one line from `fd` within `timeoutSeconds`.
std::optional<std::string> readLine(int fd, double timeoutSeconds)
{
    std::string line;
    const double end = monotonicSeconds() + timeoutSeconds;
    while (monotonicSeconds() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0)
            continue;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0)
            return std::nullopt; // closed without a line
        if (c == '\n')
            return line;
        line += c;
    }
    return std::nullopt;
}

void endGroup(pid_t pid)
{
    remember(pid, false);
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string programPath(const std::string &name)
{
    for (const char *dir : {"/usr/bin/", "/usr/libexec/", "/bin/"}) {
        const std::string path = dir + name;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

} // namespace

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

Child launch(const std::vector<std::string> &argv, std::vector<std::string> environment, bool watchFirstPaint)
{
    Child child;
    int fds[2] = {-1, -1};
    if (watchFirstPaint) {
        if (pipe2(fds, O_CLOEXEC) != 0)
            return child;
        environment.push_back("QT_QPA_GENERIC_PLUGINS=benchfirstpaint");
        environment.push_back("QT_PLUGIN_PATH=" BENCH_PLUGIN_DIR);
        environment.push_back("BENCH_FIRST_PAINT_FD=" + std::to_string(kReportFd));
    }
    child.startedAt = monotonicSeconds();
    child.pid = spawnRemembered(argv, std::move(environment), fds[1], kReportFd);
    if (watchFirstPaint) {
        close(fds[1]);
        child.reportFd = fds[0];
    }
    return child;
}

std::optional<double> secondsToFirstPaint(Child &child, double timeoutSeconds)
{
    if (child.reportFd < 0)
        return std::nullopt;
    const std::optional<std::string> line = readLine(child.reportFd, timeoutSeconds);
    if (!line)
        return std::nullopt;
    return double(std::strtoll(line->c_str(), nullptr, 10)) / 1e9 - child.startedAt;
}

double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis: utime and stime
    // are the 12th and 13th of them.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12)
            ticks += std::strtod(field.c_str(), nullptr);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

void stop(Child &child)
{
    if (child.reportFd >= 0)
        close(child.reportFd);
    child.reportFd = -1;
    if (child.pid > 0) {
        remember(child.pid, false);
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
    }
    child.pid = -1;
}

Usage run(const std::vector<std::string> &argv, const std::vector<std::string> &environment)
{
    const pid_t pid = spawnRemembered(argv, environment);
    int status = 0;
    rusage usage{};
    const bool collected = wait4(pid, &status, 0, &usage) == pid;
    remember(pid, false);
    if (!collected)
        return {};
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), seconds(usage.ru_utime), double(usage.ru_maxrss) / 1024.0,
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

DesktopSession::DesktopSession(bool accessibility) : m_accessibility(accessibility)
{
    const std::string xvfb = programPath("Xvfb");
    const std::string dbus = programPath("dbus-daemon");
    const std::string atspi = programPath("at-spi-bus-launcher");
    if (xvfb.empty() || dbus.empty() || (accessibility && atspi.empty())) {
        m_error = "Xvfb, dbus-daemon and at-spi-bus-launcher are needed (xvfb, dbus-daemon, at-spi2-core)";
        return;
    }
    std::vector<std::string> base;
    for (char **e = environ; *e; ++e)
        base.emplace_back(*e);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return;
    }
    // Xvfb picks a free display itself and writes its number.
    m_processes.push_back(spawnRemembered({xvfb, "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                                base, fds[1], 3));
    close(fds[1]);
    const auto display = readLine(fds[0], 15);
    close(fds[0]);
    if (!display) {
        m_error = "Xvfb did not start";
        return;
    }
    m_display = ":" + *display;
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return;
    }
    m_processes.push_back(
        spawnRemembered({dbus, "--session", "--nofork", "--print-address=3"}, base, fds[1], 3));
    close(fds[1]);
    const auto address = readLine(fds[0], 15);
    close(fds[0]);
    if (!address) {
        m_error = "the session bus did not start";
        return;
    }
    m_busAddress = *address;
    if (accessibility) {
        base.push_back("DISPLAY=" + m_display);
        base.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_busAddress);
        m_processes.push_back(spawnRemembered({atspi, "--launch-immediately"}, base));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // the bus registers itself
    }
}

DesktopSession::~DesktopSession()
{
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it)
        endGroup(*it);
}

std::vector<std::string> DesktopSession::environment(const std::string &home) const
{
    static const char *const kReplaced[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "DBUS_SESSION_BUS_ADDRESS=",
                                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=", "QT_ACCESSIBILITY=", "HOME=",
                                            "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=",
                                            "XDG_CACHE_HOME=", "QT_PLUGIN_PATH="};
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const char *name : kReplaced)
            replaced = replaced || entry.rfind(name, 0) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    mkdir((home + "/runtime").c_str(), 0700);
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
    env.push_back("DISPLAY=" + m_display);
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_busAddress);
    if (m_accessibility) {
        env.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        env.push_back("QT_ACCESSIBILITY=1");
    }
    return env;
}

} // namespace bench
