#include "dravelle/editor/picture_import.h"
#include "tests/common/temp_dir.h"

#include "tests/common/program_run.h"

using namespace dravelle::document;
using namespace dravelle::editor;

namespace {

// Runs dravelle-cli as a user would, in an application folder of its own.
class DravelleCliTest : public TempDirTest {
protected:
    ProgramRun cli(const QStringList &args)
    {
        return runInAppDir(QStringLiteral(DRAVELLE_CLI), m_dir.path(), args);
    }

    ImportResult read(const QString &name, int r)
    {
        return importPictureFile({path(name), ImportRegion::Full, kDefaultThreshold, r});
    }
};

TEST_F(DravelleCliTest, EveryCommandExplainsItselfWithHelp)
{
    for (const char *command : {"template", "effect", "import", "words", "delay", "reverse", "info"}) {
        const auto r = cli({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(r.exitCode, 0) << command;
        EXPECT_TRUE(r.out.contains(QStringLiteral("dravelle-cli [--app-dir DIR] %1").arg(QString::fromLatin1(command))))
            << r.out.toStdString();
    }
    const auto all = cli({QStringLiteral("--help")});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_TRUE(all.out.contains(QStringLiteral("Exit status: 0 done, 2 bad arguments")));
}

} // namespace

TEST_F(DravelleCliTest, TemplateTakesTheResolutionFromTheIniFile)
{
    ASSERT_EQ(cli({QStringLiteral("template"), QStringLiteral("cross"), QStringLiteral("-o"), path(QStringLiteral("a.crs"))}).exitCode, 0);
    EXPECT_EQ(read(QStringLiteral("a.crs"), 48).pages.size(), 16u);
    EXPECT_EQ(readFile(QStringLiteral("a.crs")).mid(6, 2), QByteArray("\x30\x00", 2)) << "48 x 48 without Dravelle.ini";

    writeFile(QStringLiteral("Dravelle.ini"), "[BOOT]\nRESOLUTION=1\nDNOTSHOWAGAIN=1\n");
    ASSERT_EQ(cli({QStringLiteral("template"), QStringLiteral("cross"), QStringLiteral("-o"), path(QStringLiteral("b.crs"))}).exitCode, 0);
    EXPECT_EQ(readFile(QStringLiteral("b.crs")).mid(6, 2), QByteArray("\x40\x00", 2));
    EXPECT_EQ(read(QStringLiteral("b.crs"), 64).pages.size(), 32u);

    ASSERT_EQ(cli({QStringLiteral("template"), QStringLiteral("cross"), QStringLiteral("--res"), QStringLiteral("48"),
                   QStringLiteral("-o"), path(QStringLiteral("c.crs"))}).exitCode, 0);
    EXPECT_EQ(readFile(QStringLiteral("c.crs")).mid(6, 2), QByteArray("\x30\x00", 2)) << "--res wins";
}

TEST_F(DravelleCliTest, PageCommandsWorkOnAFile)
{
    const QString in = path(QStringLiteral("rect.crs"));
    ASSERT_EQ(cli({QStringLiteral("template"), QStringLiteral("rectangle"), QStringLiteral("-o"), in}).exitCode, 0);

    ASSERT_EQ(cli({QStringLiteral("delay"), QStringLiteral("70"), in, QStringLiteral("-o"), path(QStringLiteral("d.crs"))}).exitCode, 0);
    EXPECT_EQ(read(QStringLiteral("d.crs"), 48).delays, std::vector<int>(24, 70));

    ASSERT_EQ(cli({QStringLiteral("reverse"), QStringLiteral("--red"), QStringLiteral("--page"), QStringLiteral("2"), in,
                   QStringLiteral("-o"), path(QStringLiteral("r.crs"))}).exitCode, 0);
    const ImportResult reversed = read(QStringLiteral("r.crs"), 48);
    EXPECT_EQ(reversed.pages[1].colourAt(23 + 23 * 48), kColourBitGreen | kColourBitBlue) << "white less red";
    EXPECT_EQ(reversed.pages[1].colourAt(20 + 5 * 48), kColourBitRed) << "dark plus red";
    EXPECT_EQ(reversed.pages[0].colourAt(20 + 5 * 48), 0) << "only page 2";

    const auto info = cli({QStringLiteral("info"), in});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.out.contains(QStringLiteral("Pages:      24"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("     1       200         4\n"))) << info.out.toStdString();
}

// Left half grey 90, right half grey 230: the fixed threshold lights both,
// the automatic one only the light half.
TEST_F(DravelleCliTest, ImportChoosesItsThresholdFromThePicture)
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(qRgb(90, 90, 90));
    for (int y = 0; y < 48; ++y)
        for (int x = 24; x < 48; ++x)
            picture.setPixel(x, y, qRgb(230, 230, 230));
    ASSERT_TRUE(picture.save(path(QStringLiteral("two.bmp")), "BMP"));
    const auto import = [this](const QString &threshold, const QString &out) {
        return cli({QStringLiteral("import"), path(QStringLiteral("two.bmp")), QStringLiteral("--threshold"), threshold,
                    QStringLiteral("--res"), QStringLiteral("48"), QStringLiteral("-o"), path(out)})
            .exitCode;
    };
    ASSERT_EQ(import(QStringLiteral("auto"), QStringLiteral("auto.crs")), 0);
    ASSERT_EQ(import(QStringLiteral("64"), QStringLiteral("fixed.crs")), 0);
    ASSERT_EQ(import(QStringLiteral("dither"), QStringLiteral("dither.crs")), 0);
    const DotPage automatic = read(QStringLiteral("auto.crs"), 48).pages.at(0);
    EXPECT_EQ(automatic.colourAt(20 + 30 * 48), 0);
    EXPECT_EQ(automatic.colourAt(30 + 30 * 48), kColourWhite);
    EXPECT_EQ(automatic.litDotCount(), 640);
    EXPECT_EQ(read(QStringLiteral("fixed.crs"), 48).pages.at(0).litDotCount(), 1280);
    const DotPage dithered = read(QStringLiteral("dither.crs"), 48).pages.at(0);
    EXPECT_GT(dithered.litDotCount(), 640) << "the light half nearly all lit, the dark one partly";
    EXPECT_LT(dithered.litDotCount(), 1280);
}

TEST_F(DravelleCliTest, EffectsWithTheirParameters)
{
    ASSERT_EQ(cli({QStringLiteral("effect"), QStringLiteral("pulse"), QStringLiteral("--steps"), QStringLiteral("4"),
                   QStringLiteral("--res"), QStringLiteral("64"), QStringLiteral("-o"), path(QStringLiteral("p.crs"))})
                  .exitCode,
              0);
    const ImportResult pulse = read(QStringLiteral("p.crs"), 64);
    EXPECT_EQ(pulse.pages.size(), 8u);
    EXPECT_EQ(pulse.delays, std::vector<int>(8, 60));
    EXPECT_EQ(pulse.pages[3].litDotCount(), 3072);

    // Scroll Picture takes the picture's first page.
    const QString in = path(QStringLiteral("rect.crs"));
    ASSERT_EQ(cli({QStringLiteral("template"), QStringLiteral("rectangle"), QStringLiteral("--res"), QStringLiteral("48"),
                   QStringLiteral("-o"), in}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("effect"), QStringLiteral("scroll"), QStringLiteral("--picture"), in,
                   QStringLiteral("--direction"), QStringLiteral("up"), QStringLiteral("--res"), QStringLiteral("48"),
                   QStringLiteral("-o"), path(QStringLiteral("s.crs"))}).exitCode, 0);
    const ImportResult scrolled = read(QStringLiteral("s.crs"), 48);
    ASSERT_EQ(scrolled.pages.size(), 48u);
    EXPECT_EQ(scrolled.pages[0].litDotCount(), 4) << "the rectangle template's first page: the 2 x 2 centre";
    EXPECT_EQ(scrolled.pages[3].colourAt(23 + 20 * 48), kColourWhite);
}

TEST_F(DravelleCliTest, WordsWithMoveOutAddRPages)
{
    const auto words = [this](const QString &out, bool moveOut) {
        QStringList args{QStringLiteral("words"), QStringLiteral("Hi there"), QStringLiteral("--color"),
                         QStringLiteral("cyan"), QStringLiteral("--res"), QStringLiteral("64"),
                         QStringLiteral("-o"), path(out)};
        if (moveOut)
            args << QStringLiteral("--move-out");
        return cli(args).exitCode;
    };
    ASSERT_EQ(words(QStringLiteral("w.crs"), false), 0);
    ASSERT_EQ(words(QStringLiteral("m.crs"), true), 0);
    const ImportResult plain = read(QStringLiteral("w.crs"), 64);
    const ImportResult out = read(QStringLiteral("m.crs"), 64);
    EXPECT_GT(plain.pages.size(), 20u);
    EXPECT_EQ(out.pages.size(), plain.pages.size() + 64);
    EXPECT_EQ(out.pages.back().litDotCount(), 0) << "the text has left the cross";
}

TEST_F(DravelleCliTest, BadArgumentsExit2AndFilesExit3)
{
    const QString out = path(QStringLiteral("x.crs"));
    const QStringList usage[] = {
        {},
        {QStringLiteral("template"), QStringLiteral("cross")},
        {QStringLiteral("template"), QStringLiteral("star"), QStringLiteral("-o"), out},
        {QStringLiteral("template"), QStringLiteral("cross"), QStringLiteral("--res"), QStringLiteral("50"), QStringLiteral("-o"), out},
        {QStringLiteral("template"), QStringLiteral("cross"), QStringLiteral("--bogus"), QStringLiteral("-o"), out},
        {QStringLiteral("delay"), QStringLiteral("-5"), out, QStringLiteral("-o"), out},
        {QStringLiteral("words"), QStringLiteral("x"), QStringLiteral("--size"), QStringLiteral("9"), QStringLiteral("-o"), out},
        {QStringLiteral("words"), QStringLiteral("x"), QStringLiteral("--color"), QStringLiteral("Pink"), QStringLiteral("-o"), out},
        {QStringLiteral("import"), out, QStringLiteral("--gray"), QStringLiteral("256"), QStringLiteral("-o"), out},
        {QStringLiteral("import"), out, QStringLiteral("--threshold"), QStringLiteral("otsu"), QStringLiteral("-o"), out},
        {QStringLiteral("effect"), QStringLiteral("fireworks"), QStringLiteral("-o"), out},
        {QStringLiteral("effect"), QStringLiteral("spiral"), QStringLiteral("--direction"), QStringLiteral("sideways"), QStringLiteral("-o"), out},
        {QStringLiteral("effect"), QStringLiteral("pulse"), QStringLiteral("--steps"), QStringLiteral("1"), QStringLiteral("-o"), out},
        {QStringLiteral("reverse"), QStringLiteral("--all"), QStringLiteral("--page"), QStringLiteral("1"), out, QStringLiteral("-o"), out},
        {QStringLiteral("frobnicate")},
    };
    for (const QStringList &args : usage) {
        const auto r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("dravelle-cli: ")) || args.isEmpty()) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));

    EXPECT_EQ(cli({QStringLiteral("info"), path(QStringLiteral("missing.crs"))}).exitCode, 3);
    writeFile(QStringLiteral("text.gif"), "not a picture");
    EXPECT_EQ(cli({QStringLiteral("import"), path(QStringLiteral("text.gif")), QStringLiteral("-o"), out}).exitCode, 3);
    EXPECT_EQ(cli({QStringLiteral("template"), QStringLiteral("circle"), QStringLiteral("-o"),
                   path(QStringLiteral("no/folder/x.crs"))}).exitCode, 3);
}
