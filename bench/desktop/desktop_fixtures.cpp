#include "bench/desktop/desktop_fixtures.h"

#include "bench/halvane_folder.h"
#include "dravelle/document/crs_writer.h"
#include "tests/common/gif/gif_test_file.h"

#include <QDir>
#include <QFile>

namespace bench {

namespace {

constexpr int kSearchPorts = 16;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A 240 x 240 GIF of 300 full frames in 256 greys: rings moving outwards
// over a fine grain, so the decoder, the compositing and the stretch all
// have real work.
QByteArray conversionGif()
{
    constexpr int kSide = 240;
    constexpr int kFrames = 300;
    std::vector<QRgb> greys;
    for (int i = 0; i < 256; ++i)
        greys.push_back(qRgb(i, i, i));
    std::vector<gif_test::Frame> frames;
    for (int p = 0; p < kFrames; ++p) {
        gif_test::Frame f = gif_test::solid(QRect(0, 0, kSide, kSide), 0);
        f.delay = 4;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int dx = x - kSide / 2;
                const int dy = y - kSide / 2;
                const int ring = ((dx * dx + dy * dy) / 97 + 3 * p) % 160;
                f.pixels[std::size_t(y * kSide + x)] = std::uint8_t(ring + (x * 7 + y * 13 + p) % 5);
            }
        frames.push_back(std::move(f));
    }
    return gif_test::build(kSide, kSide, greys, frames);
}

} // namespace

QString makeHalvaneDesktopFolder(const QString &app)
{
    QByteArray ports = "[PORTS]\n";
    for (int port = 1; port <= kSearchPorts; ++port)
        ports += "COM" + QByteArray::number(port) + "=" + QFile::encodeName(app) + "no-port-" +
                 QByteArray::number(port) + "\n";
    return makeHalvaneFolder(app, 300, FirstGroup::AllAnimations, ports);
}

QString makeDravelleFolder(const QString &app, int pages)
{
    constexpr int kSide = 64;
    writeFile(app + QStringLiteral("Dravelle.ini"), "[BOOT]\nRESOLUTION=1\nDNOTSHOWAGAIN=1\n");
    const QString path = app + QStringLiteral("a%1.crs").arg(pages);
    std::vector<dravelle::document::CrsPage> list(static_cast<std::size_t>(pages));
    for (int i = 0; i < pages; ++i) {
        dravelle::document::CrsPage &page = list[std::size_t(i)];
        page.colours.assign(std::size_t(kSide * kSide), 0);
        for (int x = 16; x < 48; ++x)
            page.colours[std::size_t(x + (i % kSide) * kSide)] = std::uint8_t(1 + i % 7);
        page.delayMs = 100;
    }
    (void)dravelle::document::writeCrsFile(path, kSide, list);
    return path;
}

QString makeConversionFolder(const QString &app, const QString &gifPath)
{
    QDir(app).mkpath(QStringLiteral("animations"));
    const QByteArray gif = conversionGif();
    writeFile(gifPath, gif);
    writeFile(app + QStringLiteral("animations/rings.crs"), gif);
    writeFile(app + QStringLiteral("Halvane.ini"), "[BOOT]\nCROSSSTYLE=0\n");
    halvane::project::PlayProject project(halvane::project::AnimationLibrary(app + QStringLiteral("animations/")));
    (void)project.newProject(0);
    (void)project.appendToPlayList(QStringLiteral("rings.crs"));
    const QString path = app + QStringLiteral("rings.plst");
    (void)project.saveAs(path);
    return path;
}

} // namespace bench
