#include "dravelle/document/animation_store.h"
#include "dravelle/document/crs_writer.h"
#include "dravelle/editor/import_worker.h"
#include "dravelle/editor/picture_import.h"
#include "dravelle/editor/video_import.h"
#include "tests/common/temp_dir.h"
#include "tests/dravelle/crs_pages.h"
#include "tests/common/gui_application.h"
#include "tests/common/tiny_frame_gif.h"
#include "tests/common/program_run.h"

using namespace dravelle::document;
using namespace dravelle::editor;

namespace {

class PictureImportTest : public TempDirTest {
protected:
    QString writeCrs(const QString &name, int r, const std::vector<CrsPage> &pages)
    {
        const common::Status s = writeCrsFile(path(name), r, pages);
        EXPECT_TRUE(s) << s.message.toStdString();
        return path(name);
    }

    // A BMP of one colour: a single picture.
    QString writeBmp(const QString &name, QRgb colour)
    {
        QImage image(10, 7, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path(name), "BMP"));
        return path(name);
    }

    ImportResult run(const QString &file, int r, ImportRegion region = ImportRegion::Full,
                     int threshold = kDefaultThreshold)
    {
        return importPictureFile({file, region, threshold, r});
    }
};

} // namespace

TEST_F(PictureImportTest, FrameDelaysFollowTheShortDelayRule)
{
    // Page delays 20, 50 and 100 ms are written as 2, 5 and 10 hundredths.
    const QString file = writeCrs(QStringLiteral("three.crs"), 48,
                                  {uniformPage(48, 1, 20), uniformPage(48, 2, 50), uniformPage(48, 4, 100)});
    const ImportResult r = run(file, 48);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.delays, (std::vector<int>{100, 50, 100}));
    ASSERT_EQ(r.pages.size(), 3u);
    EXPECT_EQ(r.pages[0].colourAt(20 + 20 * 48), kColourBitRed);
    EXPECT_EQ(r.pages[1].colourAt(20 + 20 * 48), kColourBitGreen);
    EXPECT_EQ(r.pages[2].colourAt(20 + 20 * 48), kColourBitBlue);
}

TEST_F(PictureImportTest, WrittenAnimationComesBackWithItsPages)
{
    std::vector<CrsPage> pages;
    std::vector<DotPage> expected;
    for (int k = 0; k < 4; ++k) {
        DotPage page = DotPage::crossMask(48);
        for (int i = 0; i < 48 * 48; ++i)
            if (page.isCrossDot(i))
                page.setColourAt(i, (i * 7 + k) % 8);  // every colour, red + blue (purple) among them
        CrsPage crs{std::vector<std::uint8_t>(48 * 48), 0};
        for (int i = 0; i < 48 * 48; ++i)
            crs.colours[std::size_t(i)] = std::uint8_t(page.colourAt(i));
        expected.push_back(page);
        pages.push_back(crs);
    }
    pages[0].delayMs = 205;
    pages[1].delayMs = 50;
    pages[2].delayMs = 45;
    pages[3].delayMs = 0;
    const ImportResult r = run(writeCrs(QStringLiteral("round.crs"), 48, pages), 48);
    ASSERT_EQ(r.pages.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(r.pages[k], expected[k]) << "page " << k + 1;
    EXPECT_EQ(r.delays, (std::vector<int>{200, 50, 100, 100}));
}

TEST_F(PictureImportTest, OnePageAnimationTakesTheSinglePicturePath)
{
    const ImportResult r = run(writeCrs(QStringLiteral("one.crs"), 48, {uniformPage(48, 7, 1000)}), 48,
                               ImportRegion::Horizontal);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.delays.front(), 200);
    EXPECT_EQ(r.pages.front().litDotCount(), 1280) << "the whole square, whatever the region";
}

TEST_F(PictureImportTest, RegionsLeaveTheRestDark)
{
    // White pages (with the black corners every written file has), squeezed
    // into the bars of a 48 cross: the middle row or column of the file is white.
    const QString file = writeCrs(QStringLiteral("white.crs"), 64, {uniformPage(64, 7, 200), uniformPage(64, 7, 200)});
    const ImportResult horizontal = run(file, 48, ImportRegion::Horizontal);
    ASSERT_EQ(horizontal.pages.size(), 2u);
    for (const DotPage &page : horizontal.pages) {
        EXPECT_TRUE(rowsDark(page, 48, 0, 15));
        EXPECT_TRUE(rowsDark(page, 48, 32, 47));
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(page.colourAt(x + 24 * 48), kColourWhite) << x;
    }
    const ImportResult vertical = run(file, 48, ImportRegion::Vertical);
    for (const DotPage &page : vertical.pages)
        for (int y = 0; y < 48; ++y) {
            ASSERT_EQ(page.colourAt(24 + y * 48), kColourWhite) << y;
            for (int x : {0, 15, 32, 47})
                ASSERT_EQ(page.colourAt(x + y * 48), 0) << x << "," << y;
        }
    EXPECT_EQ(importRegionRect(ImportRegion::Horizontal, 64), QRect(0, 16, 64, 32));
    EXPECT_EQ(importRegionRect(ImportRegion::Vertical, 48), QRect(16, 0, 16, 48));
    EXPECT_EQ(importRegionByName(QStringLiteral("Vertical")), ImportRegion::Vertical);
    EXPECT_FALSE(importRegionByName(QStringLiteral("diagonal")));
}

TEST_F(PictureImportTest, AFileOfTheOtherResolutionIsStretched)
{
    const QString file = writeCrs(QStringLiteral("small.crs"), 48, {uniformPage(48, 2, 200), uniformPage(48, 2, 200)});
    const ImportResult r = run(file, 64);
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[0].dotCount(), 64 * 64);
    // Stretched to 64 x 64 before the threshold: the file's dark corners grow
    // into the ends of the 64 cross's arms.
    EXPECT_EQ(r.pages[0].colourAt(32 + 32 * 64), kColourBitGreen);
    EXPECT_EQ(r.pages[0].colourAt(32 + 0 * 64), kColourBitGreen);
    EXPECT_EQ(r.pages[0].colourAt(16 + 0 * 64), 0);
    EXPECT_EQ(r.pages[0].colourAt(0 + 16 * 64), 0);
}

TEST_F(PictureImportTest, ThresholdPerChannel)
{
    const QString bmp = writeBmp(QStringLiteral("dim.bmp"), qRgb(1, 0, 200));
    const int dot = 20 + 30 * 48;
    EXPECT_EQ(run(bmp, 48, ImportRegion::Full, 0).pages.front().colourAt(dot), kColourBitRed | kColourBitBlue)
        << "threshold 0 lights every channel that is not completely dark";
    EXPECT_EQ(run(bmp, 48, ImportRegion::Full, 64).pages.front().colourAt(dot), kColourBitBlue);
    EXPECT_EQ(run(bmp, 48, ImportRegion::Full, 199).pages.front().colourAt(dot), kColourBitBlue);
    EXPECT_EQ(run(bmp, 48, ImportRegion::Full, 200).pages.front().colourAt(dot), 0) << "on only above the threshold";

    const QString white = writeBmp(QStringLiteral("white.bmp"), qRgb(255, 255, 255));
    const ImportResult none = run(white, 48, ImportRegion::Vertical, 255);
    EXPECT_EQ(none.pages.front().litDotCount(), 0);
    EXPECT_EQ(run(white, 48, ImportRegion::Vertical).pages.front().litDotCount(), 1280)
        << "a single picture fills the square whatever the region";
    EXPECT_EQ(none.delays.front(), 200);
    EXPECT_FALSE(none.pages.front().isCrossDot(0)) << "corners stay outside the cross";
}

TEST(DotConversion, OtsuSplitsTwoTonesInTheMiddle)
{
    Histogram histogram{};
    histogram[90] = 300;
    histogram[230] = 100;
    EXPECT_EQ(otsuThreshold(histogram, 64), (90 + 229) / 2);
    histogram[10] = 1000;
    const int dark = otsuThreshold(histogram, 64);
    EXPECT_GE(dark, 10);
    EXPECT_LT(dark, 90) << "the largest gap in the weight of the values wins";
    EXPECT_EQ(otsuThreshold(Histogram{}, 64), 64);
    Histogram flat{};
    flat[128] = 9;
    EXPECT_EQ(otsuThreshold(flat, 70), 70) << "one tone cannot be split";
}

// A flat 50 % grey lights half the dots in a pattern fixed to the positions,
// so every frame of an animation shows the same one.
TEST(DotConversion, BayerDitheringOfHalfGreyIsSteady)
{
    QImage grey(48, 48, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const DotPage page = bayerDitheredPage(grey);
    EXPECT_EQ(page.litDotCount(), 1280 / 2);
    EXPECT_EQ(page.colourAt(16 + 0 * 48), kColourWhite) << "Bayer 0 at (0, 0)";
    EXPECT_EQ(page.colourAt(17 + 0 * 48), 0) << "Bayer 8 at (1, 0)";
    EXPECT_EQ(page.colourAt(17 + 1 * 48), kColourWhite) << "Bayer 4 at (1, 1)";
    for (int y = 16; y < 28; ++y)
        for (int x = 0; x < 44; ++x)
            EXPECT_EQ(page.colourAt(x + y * 48), page.colourAt(x + 4 + y * 48));
    EXPECT_EQ(convertedPage(grey, ThresholdMode::Dither, 0, true), page);

    // A quarter grey: Bayer lights the dots of 0..3, a single picture is
    // diffused instead, about a quarter lit in another pattern.
    grey.fill(qRgb(64, 64, 64));
    const DotPage quarter = bayerDitheredPage(grey);
    EXPECT_EQ(quarter.litDotCount(), 1280 / 4);
    const DotPage diffused = convertedPage(grey, ThresholdMode::Dither, 0, false);
    EXPECT_NEAR(diffused.litDotCount(), 320, 32);
    EXPECT_NE(diffused, quarter);
}

// More frames than an animation may have pages: the first ones are taken
// and the result says how many of how many.
TEST_F(PictureImportTest, FramesBeyondThePageLimitAreCutWithANotice)
{
    QFile gif(path("many.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(tinyFrameGif(12));
    gif.close();
    ImportOptions options{path("many.gif"), ImportRegion::Full, kDefaultThreshold, 48};
    options.maxPages = 5;
    const ImportResult cut = importPictureFile(options);
    ASSERT_TRUE(cut.loaded) << cut.error.toStdString();
    EXPECT_EQ(cut.pages.size(), 5u);
    EXPECT_EQ(cut.delays.size(), 5u);
    EXPECT_TRUE(cut.notice.contains("12 frames")) << cut.notice.toStdString();
    EXPECT_TRUE(cut.notice.contains("first 5")) << cut.notice.toStdString();

    options.maxPages = 12;
    const ImportResult whole = importPictureFile(options);
    EXPECT_EQ(whole.pages.size(), 12u);
    EXPECT_TRUE(whole.notice.isEmpty());
    EXPECT_EQ(std::vector<DotPage>(whole.pages.begin(), whole.pages.begin() + 5), cut.pages);

    options.maxPages = 0; // the memory limit: far above a small file
    EXPECT_EQ(importPictureFile(options).pages.size(), 12u);
}

namespace {

// Ten frames at 10 a second, 64 x 48: half a second of red, then half a
// second of blue, made by Debian's ffmpeg.
class VideoImportTest : public PictureImportTest {
protected:
    QString makeVideo(const QString &name, const QString &codec)
    {
        const ProgramRun made = runProgram(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
             QStringLiteral("-i"), QStringLiteral("color=c=red:s=64x48:r=10:d=0.5"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=blue:s=64x48:r=10:d=0.5"),
             QStringLiteral("-filter_complex"), QStringLiteral("[0][1]concat=n=2:v=1"), QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"), QStringLiteral("-c:v"), codec, path(name)});
        EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        return path(name);
    }

    static bool allCross(const DotPage &page, int colour)
    {
        for (int i = 0; i < page.dotCount(); ++i)
            if (page.isCrossDot(i) && page.colourAt(i) != colour)
                return false;
        return true;
    }
};

} // namespace

TEST_F(VideoImportTest, Mp4AndWebmFramesBecomePages)
{
    for (const QString &file : {makeVideo(QStringLiteral("clip.mp4"), QStringLiteral("libx264")),
                                makeVideo(QStringLiteral("clip.webm"), QStringLiteral("libvpx"))}) {
        const VideoInfo info = probeVideo(file);
        EXPECT_EQ(info.frameCount, 10) << file.toStdString();
        EXPECT_DOUBLE_EQ(info.frameRate, 10.0);
        const ImportResult r = run(file, 48);
        ASSERT_TRUE(r.loaded) << r.error.toStdString();
        ASSERT_EQ(r.pages.size(), 10u) << file.toStdString();
        EXPECT_EQ(r.delays, std::vector<int>(10, 100));
        EXPECT_TRUE(allCross(r.pages[0], kColourBitRed));
        EXPECT_TRUE(allCross(r.pages[4], kColourBitRed));
        EXPECT_TRUE(allCross(r.pages[5], kColourBitBlue));
        EXPECT_TRUE(allCross(r.pages[9], kColourBitBlue));
    }
}

TEST_F(VideoImportTest, StartEndAndStepPickThePages)
{
    ImportOptions options{makeVideo(QStringLiteral("clip.mp4"), QStringLiteral("libx264")), ImportRegion::Horizontal,
                          kDefaultThreshold, 64};
    options.frameStep = 3;
    ImportResult r = importPictureFile(options);
    ASSERT_EQ(r.pages.size(), 4u) << "frames 1, 4, 7 and 10";
    EXPECT_EQ(r.delays, std::vector<int>(4, 300));
    EXPECT_EQ(r.pages[1].colourAt(32 + 30 * 64), kColourBitRed);
    EXPECT_EQ(r.pages[2].colourAt(32 + 30 * 64), kColourBitBlue);
    EXPECT_EQ(r.pages[2].colourAt(32 + 10 * 64), 0) << "Horizontal leaves the vertical bar's ends dark";

    options.frameStep = 1;
    options.startSeconds = 0.5;
    options.endSeconds = 0.8;
    r = importPictureFile(options);
    ASSERT_EQ(r.pages.size(), 3u);
    EXPECT_EQ(r.pages[0].colourAt(32 + 30 * 64), kColourBitBlue);
    EXPECT_EQ(videoPageDelayMs(30, 1), 30) << "33.3 ms rounded to 10 ms";
    EXPECT_EQ(videoPageDelayMs(60, 1), 20) << "at least 20 ms";
}

// The bound is worked out from what the container says: only the pages
// taken are decoded, and the progress counts no more than those.
TEST_F(VideoImportTest, ThePageBoundCutsALongVideoBeforeDecoding)
{
    ImportOptions options{makeVideo(QStringLiteral("clip.mp4"), QStringLiteral("libx264")), ImportRegion::Full,
                          kDefaultThreshold, 48};
    options.maxPages = 4;
    std::vector<std::pair<int, int>> steps;
    const ImportResult r =
        importPictureFile(options, nullptr, [&steps](int done, int total) { steps.push_back({done, total}); });
    ASSERT_TRUE(r.loaded) << r.error.toStdString();
    EXPECT_EQ(r.pages.size(), 4u);
    EXPECT_EQ(steps.back(), std::make_pair(4, 4));
    EXPECT_TRUE(r.notice.contains(QStringLiteral("10 pages"))) << r.notice.toStdString();

    writeFile(QStringLiteral("junk.mp4"), "not a video at all");
    const ImportResult junk = run(path(QStringLiteral("junk.mp4")), 48);
    EXPECT_FALSE(junk.loaded);
    EXPECT_FALSE(junk.error.isEmpty());
    EXPECT_EQ(junk.pages.size(), 1u);
}

TEST_F(PictureImportTest, UnreadableFileGivesOneDarkPageAndSaysWhy)
{
    writeFile(QStringLiteral("junk.gif"), "GIF89a not really");
    for (const QString &file : {path(QStringLiteral("junk.gif")), path(QStringLiteral("missing.crs"))}) {
        const ImportResult r = run(file, 48);
        EXPECT_FALSE(r.loaded);
        EXPECT_FALSE(r.error.isEmpty());
        ASSERT_EQ(r.pages.size(), 1u);
        EXPECT_EQ(r.pages.front(), DotPage::crossMask(48));
        EXPECT_EQ(r.delays.front(), 200);
    }
}

TEST_F(PictureImportTest, ProgressAndCancel)
{
    const QString file = writeCrs(QStringLiteral("three.crs"), 48,
                                  {uniformPage(48, 1, 200), uniformPage(48, 2, 200), uniformPage(48, 3, 200)});
    std::vector<std::pair<int, int>> steps;
    importPictureFile({file, ImportRegion::Full, 64, 48}, nullptr,
                      [&steps](int done, int total) { steps.push_back({done, total}); });
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    std::atomic_bool cancel{true};
    const ImportResult stopped = importPictureFile({file, ImportRegion::Full, 64, 48}, &cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.pages.empty());
}

TEST_F(PictureImportTest, WorkerHandsOverItsResult)
{
    const QString file = writeCrs(QStringLiteral("two.crs"), 48, {uniformPage(48, 4, 300), uniformPage(48, 6, 300)});
    ImportWorker worker;
    std::atomic_int progressCalls{0};
    std::atomic_int finishedCalls{0};
    QObject::connect(&worker, &ImportWorker::progress, &worker, [&](int, int) { ++progressCalls; },
                     Qt::DirectConnection);
    QObject::connect(&worker, &ImportWorker::finished, &worker, [&] { ++finishedCalls; }, Qt::DirectConnection);
    ASSERT_TRUE(worker.start({file, ImportRegion::Full, 64, 48}));
    ImportResult r = worker.takeResult();
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(progressCalls.load(), 2);
    EXPECT_EQ(finishedCalls.load(), 1);
    ASSERT_EQ(r.pages.size(), 2u);

    AnimationStore store(48);
    store.newAnimation();
    ASSERT_TRUE(store.replacePages(std::move(r.pages), std::move(r.delays)));
    EXPECT_EQ(store.pageCount(), 2);
    EXPECT_EQ(store.delays(), (std::vector<int>{300, 300}));
    EXPECT_EQ(store.workingPage().colourAt(20 + 20 * 48), kColourBitBlue);

}

// A cancel during a long import ends it before its next frame: the result is
// marked cancelled, holds only the frame done before the cancel, and the open
// animation keeps its own pages.
TEST_F(PictureImportTest, CancelledImportLeavesTheAnimationAlone)
{
    std::vector<CrsPage> pages;
    for (int i = 0; i < 20; ++i)
        pages.push_back(uniformPage(48, 1 + i % 7, 100));
    const QString file = writeCrs(QStringLiteral("long.crs"), 48, pages);
    AnimationStore store(48);
    store.newAnimation();
    const int pagesBefore = store.pageCount();
    const std::vector<int> delaysBefore = store.delays();

    ImportWorker worker;
    std::atomic_int progressCalls{0};
    QObject::connect(&worker, &ImportWorker::progress, &worker,
                     [&](int, int) {
                         ++progressCalls;
                         worker.cancel();
                     },
                     Qt::DirectConnection);
    ASSERT_TRUE(worker.start({file, ImportRegion::Full, 64, 48}));
    ImportResult r = worker.takeResult();
    EXPECT_FALSE(worker.isRunning());
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(progressCalls.load(), 1);
    EXPECT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(store.pageCount(), pagesBefore);
    EXPECT_EQ(store.delays(), delaysBefore);

    // Closing the dialog in the middle of a conversion: stop and wait.
    ASSERT_TRUE(worker.start({file, ImportRegion::Full, 64, 48}));
    worker.cancelAndWait();
    EXPECT_FALSE(worker.isRunning());
}

TEST_F(PictureImportTest, OpenAnimationReplacesThePagesUnlessCancelled)
{
    const QString file = writeCrs(QStringLiteral("two.crs"), 48, {uniformPage(48, 1, 300), uniformPage(48, 2, 500)});
    AnimationStore store(48);
    store.newAnimation();
    store.addPage();
    store.setDocumentPath(QStringLiteral("old.crs"));

    std::atomic_bool cancel{true};
    EXPECT_FALSE(openAnimation(store, importPictureFile({file, ImportRegion::Full, 64, 48}, &cancel)));
    EXPECT_EQ(store.pageCount(), 2);
    EXPECT_EQ(store.documentPath(), QStringLiteral("old.crs"));

    ASSERT_TRUE(openAnimation(store, importPictureFile({file, ImportRegion::Full, 64, 48})));
    EXPECT_EQ(store.delays(), (std::vector<int>{300, 500}));
    EXPECT_EQ(store.page(2).colourAt(24 + 24 * 48), 2);
    EXPECT_TRUE(store.documentPath().isEmpty());
    EXPECT_TRUE(store.isModified());

    const common::Status bad = openAnimation(store, importPictureFile({path(QStringLiteral("none.gif"))}));
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.message.isEmpty());
    EXPECT_EQ(store.pageCount(), 1);  // the one dark page the editor shows
}
