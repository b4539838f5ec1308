// Open Animation's import dialog: the playing picture, the region and
// threshold, the conversion on the worker and every way of closing it.

#include "dialog_test_support.h"
#include "tests/common/a11y_audit.h"
#include "tests/dravelle/crs_pages.h"

#include "dravelle/document/animation_store.h"
#include "dravelle/document/crs_writer.h"
#include "dravelle/ui/animated_picture.h"
#include "dravelle/ui/import_dlg.h"
#include "dravelle/ui/open_animation.h"
#include "dravelle/ui/video_dots_player.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace dravelle;
using document::AnimationStore;
using document::CrsPage;
using document::DotPage;

namespace {

constexpr int kWait = 30000;

// Every cross dot of the page shows `colour`.
bool allCrossDots(const DotPage &page, int colour)
{
    for (int i = 0; i < page.dotCount(); ++i)
        if (page.isCrossDot(i) && page.colourAt(i) != colour)
            return false;
    return true;
}

void chooseRegion(ui::ImportDlg &dialog, const char *name)
{
    auto *radio = findNamed<QRadioButton>(&dialog, QLatin1String(name));
    QVERIFY(radio);
    clickBox(radio);
    QVERIFY(radio->isChecked());
}

void setThreshold(ui::ImportDlg &dialog, const QString &digits)
{
    auto *gray = findNamed<QSpinBox>(&dialog, QStringLiteral("Gray"));
    QVERIFY(gray);
    gray->selectAll();
    QTest::keyClicks(gray, digits);
}

// GetAnimations, then wait until the conversion has put its pages in.
void convert(ui::ImportDlg &dialog)
{
    auto *ok = findNamed<QPushButton>(&dialog, QStringLiteral("OK"));
    auto *get = findNamed<QPushButton>(&dialog, QStringLiteral("GetAnimations"));
    QVERIFY(ok && get);
    clickNamed(&dialog, QStringLiteral("GetAnimations"));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kWait);
    QVERIFY(get->isEnabled());
}

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void singlePictureFillsTheWholeSquare()
    {
        for (const char *format : {"BMP", "JPG"}) {
            const QString file = m_dir.filePath(QStringLiteral("white.") + QString::fromLatin1(format).toLower());
            QImage image(12, 9, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(file, format));
            AnimationStore store(48);
            store.newAnimation();
            ui::ImportDlg dialog(store, file);
            dialog.show();
            QTRY_COMPARE_WITH_TIMEOUT(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(), QStringLiteral("1"), kWait);
            chooseRegion(dialog, "Horizontal");
            convert(dialog);
            QCOMPARE(store.pageCount(), 1);
            QCOMPARE(store.delay(1), 200);
            QVERIFY(allCrossDots(store.page(1), document::kColourWhite));
            clickNamed(&dialog, QStringLiteral("OK"));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void framesBecomePagesWithTheirDelays()
    {
        const QString file = writeCrs(QStringLiteral("three.crs"), 48,
                                      {uniformPage(48, 1, 20), uniformPage(48, 2, 50), uniformPage(48, 4, 100)});
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(), QStringLiteral("3"), kWait);
        convert(dialog);
        QCOMPARE(store.delays(), (std::vector<int>{100, 50, 100}));
        QVERIFY(allCrossDots(store.page(2), document::kColourBitGreen));
        auto *progress = findNamed<QProgressBar>(&dialog, QStringLiteral("Progress"));
        QCOMPARE(progress->value(), 3);
        QCOMPARE(progress->maximum(), 3);
    }

    void horizontalLeavesTheVerticalEndsDark()
    {
        for (int r : {48, 64}) {
            const QString file = writeCrs(QStringLiteral("white%1.crs").arg(r), r,
                                          {uniformPage(r, 7, 200), uniformPage(r, 7, 200)});
            AnimationStore store(r);
            store.newAnimation();
            ui::ImportDlg dialog(store, file);
            dialog.show();
            chooseRegion(dialog, "Horizontal");
            convert(dialog);
            for (const DotPage &page : store.pages()) {
                QVERIFY(rowsDark(page, r, 0, 15));
                QVERIFY(rowsDark(page, r, r - 16, r - 1));
                // The band shows the whole picture squeezed: its middle column is lit.
                QCOMPARE(page.colourAt(r / 2 + 16 * r), document::kColourWhite);
                QCOMPARE(page.colourAt(r / 2 + (r - 17) * r), document::kColourWhite);
            }
        }
    }

    void thresholdPerChannel()
    {
        const QString file = m_dir.filePath(QStringLiteral("dim.bmp"));
        QImage image(10, 7, QImage::Format_RGB32);
        image.fill(qRgb(1, 128, 0));
        QVERIFY(image.save(file, "BMP"));
        struct Case { QString digits; int colour; };
        for (const Case &c : {Case{QStringLiteral("0"), document::kColourBitRed | document::kColourBitGreen},
                              Case{QStringLiteral("64"), document::kColourBitGreen},
                              Case{QStringLiteral("255"), 0}}) {
            AnimationStore store(48);
            store.newAnimation();
            ui::ImportDlg dialog(store, file);
            dialog.show();
            setThreshold(dialog, c.digits);
            convert(dialog);
            QVERIFY2(allCrossDots(store.page(1), c.colour), qPrintable(c.digits));
        }
    }

    void thresholdStaysWithin0To255()
    {
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, m_dir.filePath(QStringLiteral("none.gif")));
        dialog.show();
        auto *gray = findNamed<QSpinBox>(&dialog, QStringLiteral("Gray"));
        QCOMPARE(gray->value(), 64);
        setThreshold(dialog, QStringLiteral("300"));
        QVERIFY(gray->value() <= 255);
        setThreshold(dialog, QStringLiteral("-1"));
        QVERIFY(gray->value() >= 0);
    }

    // Dither, chosen by keys, shows its dots before GetAnimations and makes
    // them: a quarter grey picture lights about a quarter of the cross.
    void ditherIsPreviewedThenMade()
    {
        const QString file = m_dir.filePath(QStringLiteral("grey.bmp"));
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(qRgb(64, 64, 64));
        QVERIFY(image.save(file, "BMP"));
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        auto *preview = findNamed<QLabel>(&dialog, QStringLiteral("Dots preview"));
        QVERIFY(preview);
        const QImage dark = preview->pixmap().toImage();
        auto *dots = findNamed<QComboBox>(&dialog, QStringLiteral("Dots"));
        QVERIFY(dots);
        dots->setFocus();
        QTest::keyClick(dots, Qt::Key_Down);
        QTest::keyClick(dots, Qt::Key_Down);
        QCOMPARE(dots->currentText(), QStringLiteral("Dither"));
        QVERIFY(!findNamed<QSpinBox>(&dialog, QStringLiteral("Gray"))->isEnabled());
        QVERIFY(preview->pixmap().toImage() != dark);
        convert(dialog);
        QVERIFY(std::abs(store.page(1).litDotCount() - 320) <= 32);
    }

    // A video: its frame count and rate, its pages playing in dots, and
    // every second frame of it.
    void videoFramesWithAStep()
    {
        const QString file = m_dir.filePath(QStringLiteral("clip.webm"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                                QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("color=c=green:s=64x48:r=10:d=1"),
                                                QStringLiteral("-c:v"), QStringLiteral("libvpx"), file});
        QVERIFY(ffmpeg.waitForFinished(kWait));
        QCOMPARE(ffmpeg.exitCode(), 0);
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        // The container is read on the dialog's worker.
        QTRY_COMPARE_WITH_TIMEOUT(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(),
                                  QStringLiteral("10"), kWait);
        QCOMPARE(findNamed<QLineEdit>(&dialog, QStringLiteral("Frame rate"))->text(), QLocale().toString(10.0, 'f', 2));
        const QStringList offenders = a11yOffenders(&dialog);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.videoDots()->pageCount(), 10, kWait);
        auto *step = findNamed<QSpinBox>(&dialog, QStringLiteral("Every Nth frame"));
        QVERIFY(step);
        step->selectAll();
        QTest::keyClicks(step, "2");
        QTRY_COMPARE_WITH_TIMEOUT(dialog.videoDots()->pageCount(), 5, kWait);
        convert(dialog);
        QCOMPARE(store.delays(), std::vector<int>(5, 200));
        QVERIFY(allCrossDots(store.page(5), document::kColourBitGreen));
    }

    // Open Animation of a .crs the editor wrote gives its pages back.
    void crsOfTheSameResolutionComesBack()
    {
        std::vector<CrsPage> written;
        for (int colour = 0; colour < 8; ++colour) {
            CrsPage page = uniformPage(64, colour, 100 * (colour + 1));
            page.colours[std::size_t(30 + 40 * 64)] = std::uint8_t(7 - colour);
            written.push_back(page);
        }
        const QString file = writeCrs(QStringLiteral("eight.crs"), 64, written);
        AnimationStore store(64);
        store.newAnimation();
        store.workingPage().setColourAt(20 + 20 * 64, document::kColourWhite);
        store.commitWorkingPage();
        ModalAnswerer answerer([](QWidget *modal) {
            auto *dialog = qobject_cast<ui::ImportDlg *>(modal);
            QVERIFY(dialog);
            convert(*dialog);
            clickNamed(dialog, QStringLiteral("OK"));
        });
        QVERIFY(ui::openAnimationFile(store, file, nullptr));
        QCOMPARE(store.pageCount(), 8);
        for (int k = 0; k < 8; ++k) {
            const DotPage &page = store.page(k + 1);
            QCOMPARE(store.delay(k + 1), 100 * (k + 1));
            for (int i = 0; i < page.dotCount(); ++i)
                if (page.isCrossDot(i))
                    QCOMPARE(page.colourAt(i), int(written[std::size_t(k)].colours[std::size_t(i)]));
        }
        QVERIFY(store.isModified());
        QVERIFY(store.documentPath().isEmpty());
    }

    void cancelBeforeAnyConversionKeepsTheEmptyPage()
    {
        const QString file = writeCrs(QStringLiteral("two.crs"), 48, {uniformPage(48, 1, 200), uniformPage(48, 7, 200)});
        AnimationStore store(48);
        store.newAnimation();
        store.workingPage().setColourAt(20 + 20 * 48, document::kColourWhite);
        store.commitWorkingPage();
        ModalAnswerer answerer([](QWidget *modal) { clickNamed(modal, QStringLiteral("Cancel")); });
        QVERIFY(!ui::openAnimationFile(store, file, nullptr));
        QCOMPARE(store.pageCount(), 1);
        QCOMPARE(store.page(1), DotPage::crossMask(48));
        QCOMPARE(store.delay(1), 200);
    }

    // Closing while the worker converts, in each way a user can: the worker
    // is stopped and waited for before the dialog goes, and none of its
    // pages reach the store.
    void closingDuringAConversionStopsAndWaits()
    {
        const QString file = writeManyFrames(QStringLiteral("many.crs"));
        enum Way { CancelButton, EscapeKey, CloseWindow, Destroy };
        for (Way way : {CancelButton, EscapeKey, CloseWindow, Destroy}) {
            AnimationStore store(64);
            store.newAnimation();
            auto *dialog = new ui::ImportDlg(store, file);
            dialog->show();
            QTRY_COMPARE_WITH_TIMEOUT(findNamed<QLineEdit>(dialog, QStringLiteral("Frames"))->text(), QStringLiteral("300"), kWait);
            clickNamed(dialog, QStringLiteral("GetAnimations"));
            QVERIFY(!findNamed<QPushButton>(dialog, QStringLiteral("GetAnimations"))->isEnabled());
            QVERIFY(!findNamed<QPushButton>(dialog, QStringLiteral("OK"))->isEnabled());
            switch (way) {
            case CancelButton: clickNamed(dialog, QStringLiteral("Cancel")); break;
            case EscapeKey: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case CloseWindow: dialog->close(); break;
            case Destroy: break;
            }
            if (way != Destroy) {
                QVERIFY(!dialog->isConverting());
                QVERIFY(!dialog->isVisible());
                QVERIFY(!dialog->picture()->isPlaying());
                QCoreApplication::processEvents();
            }
            delete dialog;
            QCoreApplication::processEvents();
            QCOMPARE(store.pageCount(), 1);
            QCOMPARE(store.page(1), DotPage::crossMask(64));
        }
    }

    // The file is read on a worker: the dialog is there before the frames
    // are counted, and GetAnimations pressed meanwhile waits for them.
    void readingOnAWorker()
    {
        const QString file = writeManyFrames(QStringLiteral("read.crs"));
        AnimationStore store(64);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        QVERIFY(dialog.isReading());
        QCOMPARE(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(), QStringLiteral("counting..."));
        clickNamed(&dialog, QStringLiteral("GetAnimations"));
        QVERIFY(!findNamed<QPushButton>(&dialog, QStringLiteral("GetAnimations"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(findNamed<QPushButton>(&dialog, QStringLiteral("OK"))->isEnabled(), kWait);
        QCOMPARE(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(), QStringLiteral("300"));
        QCOMPARE(store.pageCount(), 300);
        QVERIFY(allCrossDots(store.page(300), 1 + 299 % 7));
        QVERIFY(dialog.picture()->isPlaying());
    }

    // Cancel, or the dialog going, while the file is being read: the reading
    // is stopped and waited for, and what it still reports goes nowhere.
    void closingWhileReadingStopsIt()
    {
        const QString file = writeManyFrames(QStringLiteral("reading.crs"));
        for (bool cancel : {true, false}) {
            AnimationStore store(64);
            store.newAnimation();
            auto *dialog = new ui::ImportDlg(store, file);
            dialog->show();
            QVERIFY(dialog->isReading());
            if (cancel) {
                clickNamed(dialog, QStringLiteral("Cancel"));
                QVERIFY(!dialog->isReading());
                QVERIFY(!dialog->isVisible());
                QCoreApplication::processEvents();
                QVERIFY(!dialog->picture()->isPlaying());
            }
            delete dialog;
            QCoreApplication::processEvents();
            QCOMPARE(store.pageCount(), 1);
            QCOMPARE(store.page(1), DotPage::crossMask(64));
        }
    }

    void unreadableFileSaysWhy()
    {
        const QString file = m_dir.filePath(QStringLiteral("broken.gif"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("GIF89a not really");
        out.close();
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(findNamed<QLineEdit>(&dialog, QStringLiteral("Frames"))->text(), QStringLiteral("1"), kWait);
        // The error line is read as what it says; what it is for is its description.
        QLabel *error = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->accessibleDescription() == QLatin1String("Error"))
                error = label;
        QVERIFY(error && error->isVisible());
        QVERIFY(!error->text().isEmpty());
        QVERIFY(error->accessibleName().isEmpty());
        QVERIFY(!dialog.picture()->isPlaying());

        ModalAnswerer answerer;
        clickNamed(&dialog, QStringLiteral("GetAnimations"));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.messages().size(), 1, kWait);
        QVERIFY(!findNamed<QPushButton>(&dialog, QStringLiteral("OK"))->isEnabled());
        QCOMPARE(store.page(1), DotPage::crossMask(48));
    }

    // The picture plays in the chosen region; a region change starts again
    // from the first frame on black; closing stops it.
    void playbackRestartsOnARegionChange()
    {
        const QString file = writeCrs(QStringLiteral("play.crs"), 48,
                                      {uniformPage(48, 1, 20), uniformPage(48, 2, 20), uniformPage(48, 4, 20)});
        AnimationStore store(48);
        store.newAnimation();
        ui::ImportDlg dialog(store, file);
        dialog.show();
        ui::AnimatedPicture *picture = dialog.picture();
        QTRY_VERIFY_WITH_TIMEOUT(picture->isPlaying(), kWait);
        QCOMPARE(picture->square().pixel(24, 24), qRgb(255, 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(picture->currentFrame() > 0, kWait);

        chooseRegion(dialog, "Vertical");
        QCOMPARE(picture->currentFrame(), 0);
        QCOMPARE(picture->square().pixel(5, 20), qRgb(0, 0, 0));
        QCOMPARE(picture->square().pixel(24, 20), qRgb(255, 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(picture->currentFrame() == 2, kWait);
        QCOMPARE(picture->square().pixel(5, 20), qRgb(0, 0, 0));
        QCOMPARE(picture->square().pixel(24, 20), qRgb(0, 0, 255));

        clickNamed(&dialog, QStringLiteral("Cancel"));
        QVERIFY(!picture->isPlaying());
    }

    void droppedPaths()
    {
        const QString crs = writeCrs(QStringLiteral("Drop.CRS"), 48, {uniformPage(48, 1, 200)});
        QVERIFY(ui::acceptsDroppedPath(crs));
        const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile(text).open(QIODevice::WriteOnly);
        QVERIFY(!ui::acceptsDroppedPath(text));
        QVERIFY(!ui::acceptsDroppedPath(m_dir.filePath(QStringLiteral("missing.gif"))));
        QDir().mkpath(m_dir.filePath(QStringLiteral("folder.gif")));
        QVERIFY(!ui::acceptsDroppedPath(m_dir.filePath(QStringLiteral("folder.gif"))));
    }

private:
    // 300 frames of 64 x 64, each lit in colour 1 + i % 7: long enough to
    // be closed while it is read or converted.
    QString writeManyFrames(const QString &name)
    {
        std::vector<CrsPage> many;
        for (int i = 0; i < 300; ++i)
            many.push_back(uniformPage(64, 1 + i % 7, 100));
        return writeCrs(name, 64, many);
    }

    QString writeCrs(const QString &name, int r, const std::vector<CrsPage> &pages)
    {
        const QString file = m_dir.filePath(name);
        const common::Status status = document::writeCrsFile(file, r, pages);
        if (!status)
            qWarning() << status.message;
        return file;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(ImportDialogTest)
#include "test_import_dialog.moc"
