// Halvane's window inside this process on Qt's offscreen platform, which
// paints into memory: the time from the window's making to its first paint
// with a 30-entry project, and the process's CPU while the fifteen thumbnails
// play for ten seconds. These show what the code costs; what users feel, on
// a real X server with the whole program, is bench_desktop's (desktop/).

#include "bench/bench_support.h"
#include "bench/halvane_folder.h"
#include "bench/gui_benchmark_main.h"
#include "common/app_dir.h"
#include "halvane/ui/halvane_app.h"
#include "halvane/ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// An application folder with the 30-entry project; returns the project's path.
QString makeFolder(const QTemporaryDir &dir)
{
    const QString app = dir.path() + QLatin1Char('/');
    // Keeps the window's recent list out of the user's configuration.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, app + QStringLiteral("config"));
    return makeHalvaneFolder(app, 24);
}

// A window of the run: the 30-entry project, no search, shown.
struct BenchWindow {
    explicit BenchWindow(const QString &app, const QString &project) : halvane(app)
    {
        window = halvane.mainWindow(project, false);
        window->resize(1280, 760);
        window->show();
    }
    halvane::ui::HalvaneApp halvane;
    halvane::ui::MainWindow *window = nullptr;
};

void startToPaintedWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString project = makeFolder(dir);
    const QString app = dir.path() + QLatin1Char('/');
    common::setApplicationFolder(app);
    for (auto _ : state) {
        BenchWindow bench(app, project);
        bench.window->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(bench.window->windowTitle());
    }
}
BENCHMARK(startToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void fifteenThumbnailsInTheWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString project = makeFolder(dir);
    const QString app = dir.path() + QLatin1Char('/');
    common::setApplicationFolder(app);
    for (auto _ : state) {
        BenchWindow bench(app, project);
        QEventLoop loop;
        QTimer::singleShot(1500, &loop, &QEventLoop::quit); // the thumbnails start
        loop.exec();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["cpu_share_%"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(fifteenThumbnailsInTheWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks<QApplication>(argc, argv);
}
