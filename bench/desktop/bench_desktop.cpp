// The figures users feel, measured as a user's desktop runs the programs:
// each program a whole process of its own on a real X server (Xvfb), with a
// session bus, and for the accessibility figure the accessibility bus that a
// screen reader brings. CPU is the process's own CPU time (user and system,
// all threads), not wall time, so that other work on the machine matters
// less; each figure is the median of several runs, printed with its goal.
//
//   bench_desktop window     Halvane: start, fifteen thumbnails, memory
//   bench_desktop dravelle   Dravelle: start and memory with long animations
//   bench_desktop encode     halvane-cli build against ImageMagick's convert
//
// BENCH_DESKTOP_KEEP=1 keeps the application folders it makes and names them.

#include "bench/desktop/desktop_fixtures.h"
#include "bench/desktop/desktop_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace bench;

namespace {

constexpr int kStartRuns = 5;
constexpr int kThumbnailRuns = 3;
constexpr double kThumbnailWarmUpSeconds = 3;  // the search ends and the workers start
constexpr double kThumbnailSeconds = 10;
constexpr int kConversionRuns = 5;
constexpr double kPaintTimeout = 60;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string runsText(const std::vector<double> &values, const char *format)
{
    std::string text;
    for (double v : values) {
        char piece[32];
        std::snprintf(piece, sizeof piece, format, v);
        text += (text.empty() ? "" : " ") + std::string(piece);
    }
    return text;
}

// One figure: its median, its goal and whether the goal is met.
void print(const char *name, const std::vector<double> &values, const char *unit, const char *goal,
           bool lowerIsBetter, double limit, const char *format = "%.1f")
{
    const double m = median(values);
    const bool met = !values.empty() && (lowerIsBetter ? m < limit : m >= limit);
    char value[32];
    std::snprintf(value, sizeof value, format, m);
    const char *verdict = *goal == 0 ? "" : met ? "met" : "NOT MET";
    std::printf("%-58s %9s %-3s  goal %-9s %-7s  runs: %s\n", name, value, unit, *goal ? goal : "-", verdict,
                runsText(values, format).c_str());
    std::fflush(stdout);
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

void sleepSeconds(double s)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

struct Scratch {
    QTemporaryDir dir;
    QString app() const { return dir.path() + QStringLiteral("/app/"); }
    std::string home() const { return local(dir.path() + QStringLiteral("/home")); }
    Scratch()
    {
        QDir(dir.path()).mkpath(QStringLiteral("app"));
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        // BENCH_DESKTOP_KEEP=1 leaves the folders for profiling by hand.
        if (qEnvironmentVariableIntValue("BENCH_DESKTOP_KEEP")) {
            dir.setAutoRemove(false);
            std::fprintf(stderr, "bench_desktop: kept %s\n", qPrintable(dir.path()));
        }
    }
};

std::vector<std::string> halvaneArgs(const Scratch &s, const QString &project)
{
    return {HALVANE_PROGRAM, "--app-dir", local(s.app()), local(project)};
}

// Start to painted window, `runs` times; the seconds of each run.
std::vector<double> startTimes(const std::vector<std::string> &argv, const std::string &showing, int runs)
{
    DesktopSession session(false);
    std::vector<double> ms;
    if (!session.error().empty()) {
        std::fprintf(stderr, "bench_desktop: %s\n", session.error().c_str());
        return ms;
    }
    for (int i = 0; i < runs; ++i) {
        const QTemporaryDir home;
        std::vector<std::string> env = session.environment(local(home.path()));
        if (!showing.empty())
            env.push_back("BENCH_FIRST_PAINT_SHOWING=" + showing);
        Child child = launch(argv, env, true);
        if (const auto seconds = secondsToFirstPaint(child, kPaintTimeout))
            ms.push_back(*seconds * 1000);
        stop(child);
    }
    return ms;
}

struct PlayingFigures {
    std::vector<double> cpuPercent;
    std::vector<double> peakMiB;
};

// Halvane with its thumbnails playing: the process's CPU share over ten
// seconds, and its peak memory at the end.
PlayingFigures thumbnailsPlaying(bool accessibility)
{
    PlayingFigures figures;
    DesktopSession session(accessibility);
    if (!session.error().empty()) {
        std::fprintf(stderr, "bench_desktop: %s\n", session.error().c_str());
        return figures;
    }
    for (int i = 0; i < kThumbnailRuns; ++i) {
        Scratch scratch;
        const QString project = makeHalvaneDesktopFolder(scratch.app());
        Child child = launch(halvaneArgs(scratch, project), session.environment(scratch.home()), true);
        if (secondsToFirstPaint(child, kPaintTimeout)) {
            sleepSeconds(kThumbnailWarmUpSeconds);
            const double cpu0 = cpuSeconds(child.pid);
            const double wall0 = monotonicSeconds();
            sleepSeconds(kThumbnailSeconds);
            const double cpu = cpuSeconds(child.pid) - cpu0;
            figures.cpuPercent.push_back(100.0 * cpu / (monotonicSeconds() - wall0));
            figures.peakMiB.push_back(peakResidentMiB(child.pid));
        }
        stop(child);
    }
    return figures;
}

void windowFigures()
{
    {
        Scratch scratch;
        const QString project = makeHalvaneDesktopFolder(scratch.app());
        print("Halvane: start to painted window, 30-entry project", startTimes(halvaneArgs(scratch, project), "bench.plst", kStartRuns),
              "ms", "< 300 ms", true, 300, "%.0f");
    }
    const PlayingFigures off = thumbnailsPlaying(false);
    print("Halvane: 15 thumbnails playing, CPU of the process", off.cpuPercent, "%", "< 2 %", true, 2, "%.2f");
    const PlayingFigures on = thumbnailsPlaying(true);
    print("Halvane: the same with the accessibility bridge on", on.cpuPercent, "%", "< 2 %", true, 2, "%.2f");
    print("Halvane: peak memory, 30 entries of 300 frames, playing", off.peakMiB, "MiB", "< 200 MB", true,
          200e6 / 1048576.0, "%.0f");
}

void dravelleFigures()
{
    {
        Scratch scratch;
        const QString animation = makeDravelleFolder(scratch.app(), 1000);
        print("Dravelle: start to painted window, 1000-page animation",
              startTimes({DRAVELLE_PROGRAM, "--app-dir", local(scratch.app()), local(animation)}, "1000", kStartRuns),
              "ms", "< 500 ms", true, 500, "%.0f");
    }
    Scratch scratch;
    const QString animation = makeDravelleFolder(scratch.app(), 5000);
    DesktopSession session(false);
    std::vector<double> peak;
    for (int i = 0; i < 3 && session.error().empty(); ++i) {
        std::vector<std::string> env = session.environment(scratch.home());
        env.push_back("BENCH_FIRST_PAINT_SHOWING=5000");
        Child child = launch({DRAVELLE_PROGRAM, "--app-dir", local(scratch.app()), local(animation)}, env, true);
        if (secondsToFirstPaint(child, kPaintTimeout)) {
            sleepSeconds(1);
            peak.push_back(peakResidentMiB(child.pid));
        }
        stop(child);
    }
    print("Dravelle: peak memory, 5000-page 64 animation", peak, "MiB", "< 600 MB", true, 600e6 / 1048576.0, "%.0f");
}

void encodeFigures()
{
    Scratch scratch;
    const QString gif = scratch.dir.path() + QStringLiteral("/rings.gif");
    const QString project = makeConversionFolder(scratch.app(), gif);
    const std::string out = local(scratch.dir.path() + QStringLiteral("/out"));
    DesktopSession session(false);
    if (!session.error().empty()) {
        std::fprintf(stderr, "bench_desktop: %s\n", session.error().c_str());
        return;
    }
    const std::vector<std::string> env = session.environment(scratch.home());
    std::vector<double> ours, theirs, ratio, userRatio;
    for (int i = 0; i < kConversionRuns; ++i) {
        const Usage a = run({HALVANE_CLI_PROGRAM, "--app-dir", local(scratch.app()), "build", local(project), "--out", out}, env);
        const Usage b = run({"/usr/bin/convert", local(gif), "-coalesce", "-resize", "48x48!", "-threshold", "0",
                             "pbm:" + out + "/rings.pbm"},
                            env);
        if (!a.succeeded || !b.succeeded) {
            std::fprintf(stderr, "bench_desktop: %s failed\n", a.succeeded ? "convert" : "halvane-cli build");
            return;
        }
        ours.push_back(a.cpuSeconds * 1000);
        theirs.push_back(b.cpuSeconds * 1000);
        ratio.push_back(b.cpuSeconds / a.cpuSeconds);
        userRatio.push_back(b.userSeconds / a.userSeconds);
    }
    print("halvane-cli build: 300-frame 240 x 240 GIF, CPU", ours, "ms", "", true, 0, "%.0f");
    print("ImageMagick convert -coalesce -resize -threshold, CPU", theirs, "ms", "", true, 0, "%.0f");
    print("Conversion: times as fast as ImageMagick", ratio, "x", ">= 6 x", false, 6, "%.2f");
    // ImageMagick's share of kernel time (its pixel caches' pages) varies most
    // between machines; the time in the programs themselves compares them alone.
    print("Conversion: the same in user time only", userRatio, "x", ">= 6 x", false, 6, "%.2f");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const std::vector<std::pair<QString, std::function<void()>>> figures = {
        {QStringLiteral("window"), windowFigures},
        {QStringLiteral("dravelle"), dravelleFigures},
        {QStringLiteral("encode"), encodeFigures},
    };
    for (const auto &[name, measure] : figures)
        if (args.isEmpty() || args.contains(name))
            measure();
    return 0;
}
