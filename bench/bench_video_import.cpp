// Dravelle's video import: a 10 s 640 x 480 video at 30 frames a second
// (made once by Debian's ffmpeg) becomes 300 pages at 48 x 48; the aim is
// under 3 s.

#include "dravelle/editor/picture_import.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString makeVideo(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("ten.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("testsrc2=s=640x480:r=30:d=10"), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("libx264"), path});
    ffmpeg.waitForFinished(120000);
    return path;
}

void videoImportOf300Frames(benchmark::State &state)
{
    QTemporaryDir dir;
    dravelle::editor::ImportOptions options;
    options.path = makeVideo(dir);
    options.resolution = 48;
    for (auto _ : state) {
        const dravelle::editor::ImportResult result = dravelle::editor::importPictureFile(options);
        if (result.pages.size() != 300)
            state.SkipWithError("the video did not give 300 pages");
        benchmark::DoNotOptimize(result.pages.data());
    }
}
BENCHMARK(videoImportOf300Frames)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
