// Halvane's main window driven through its controls, in an application
// folder of its own.
#include "halvane/link/serial_port.h"
#include "halvane/project/play_project.h"
#include "halvane/settings/halvane_config.h"
#include "halvane/ui/cell_list.h"
#include "halvane/ui/halvane_app.h"
#include "halvane/ui/main_window.h"
#include "halvane/ui/memory_meter.h"
#include "halvane/ui/thumbnail_box.h"
#include "tools/cross-sim/pty_cross.h"
#include "tests/common/a11y_audit.h"
#include "ui_fixture.h"

#include "common/profile.h"
#include "common/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTest>
#include <QUrl>

using halvane::ui::CellList;
using halvane::ui::HalvaneApp;
using halvane::ui::MainWindow;
using ::byName;

namespace {

// A Qt Test suite that drives the application's main window through its widgets, the way a user
// would. Each test starts with a fresh application folder and a fresh Prompts object, then calls
// open() to build a HalvaneApp on that folder and show its window. Answers to dialogs are queued
// in the Prompts object before the action that needs them, and the questions, messages and file
// requests it records are read back afterwards. Helpers in the anonymous namespace build
// play-project files, find controls and read files, and kSearchTimeoutMs bounds the waits for the
// cross search to finish.
constexpr int kSearchTimeoutMs = 20000;

// A project file of `names` (pictures made in the folder, or message keywords).
QString makeProject(const ui_test::AppFolder &folder, const QStringList &names)
{
    // Pictures are written into the folder before the project's animation library is built from
    // it, so appendToPlayList can find them; names without ".bmp", such as "Hour" or "Text1", go
    // to appendToPlayList unchanged as message entries.
    for (const QString &name : names)
        if (name.endsWith(".bmp"))
            folder.addPicture(name);
    halvane::project::PlayProject project(halvane::project::AnimationLibrary(folder.animations()));
    (void)project.newProject(0);
    for (const QString &name : names)
        if (!project.appendToPlayList(name))
            qFatal("fixture: cannot add %s", qPrintable(name));
    const QString path = folder.path() + "fixture.plst";
    if (!project.saveAs(path))
        qFatal("fixture: cannot save");
    return path;
}

// Names are zero-padded to at least two digits, so pictures(3) gives pic00.bmp, pic01.bmp and
// pic02.bmp, and pictures(30) runs from pic00.bmp to pic29.bmp.
QStringList pictures(int count, const QString &prefix = "pic")
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1%2.bmp").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Searches every child QAction of the window and returns the first whose text matches exactly;
// nullptr lets tests check that a menu entry such as a recent file has gone.
QAction *menuAction(const QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Thumbnail boxes are found by the object name "Thumbnail N", counting from 1; a box that cannot
// be found counts as having no picture.
bool hasPicture(const QWidget *window, int box)
{
    const auto *thumbnail = byName<halvane::ui::ThumbnailBox>(window, QStringLiteral("Thumbnail %1").arg(box));
    return thumbnail && thumbnail->hasPicture();
}

// Column 1 holds the animation's name; -1 means no row has that name, which tests use to check
// that a row was removed.
int rowOf(const CellList *list, const QString &name)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->itemText(row, 1) == name)
            return row;
    return -1;
}

// A file that cannot be opened yields an empty array rather than an error.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ticks the check box in column 0 by keyboard: the cell is made current first, so that Space acts
// on that row.
void tick(CellList *list, int row)
{
    list->setCurrentCell(row, 0);
    QTest::keyClick(list->viewport(), Qt::Key_Space);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ui_test::AppFolder> m_folder;
    // Scripted dialogs: tests fill files and answers before an action and read questions, messages
    // and fileRequests after it.
    std::unique_ptr<ui_test::Prompts> m_prompts;
    // Owns the application for one test; open() replaces it, and cleanup destroys it.
    std::unique_ptr<HalvaneApp> m_app;

    // An empty project path opens an untitled project, and search=true starts the search for a
    // cross, which tests then wait on with searchDone(). The fixed window size keeps the layout
    // behind childAt, visualRect and the visibility checks the same on every run.
    MainWindow *open(const QString &project = QString(), bool search = false)
    {
        m_app = std::make_unique<HalvaneApp>(m_folder->path());
        MainWindow *window = m_app->mainWindow(project, search, {});
        window->resize(1280, 760);
        window->show();
        return window;
    }
    // The animation list is found by its object name, and so is every other control the tests use.
    CellList *animationList(MainWindow *window) { return byName<CellList>(window, "Animation List"); }

private slots:
    // QtTest runs init before each test function, so no test sees another test's folder, pictures
    // or leftover scripted answers.
    void init()
    {
        m_folder = std::make_unique<ui_test::AppFolder>();
        m_prompts = std::make_unique<ui_test::Prompts>();
    }
    // Objects are destroyed in the reverse order of creation, so the app, which was built on the
    // folder's path, is gone before the folder.
    void cleanup()
    {
        m_app.reset();
        m_prompts.reset();
        m_folder.reset();
    }

    // The first pane is read at once, while the search is still running, and then again after it
    // finishes, when the text gains a "!". With one picture and one Hour entry, boxes 1 and 2 both
    // get a thumbnail and box 3 stays empty, so the message entry has a thumbnail too.
    void withoutCrossThePanesSayNotFoundAndThumbnailsStart()
    {
        MainWindow *window = open(makeProject(*m_folder, {"one.bmp", "Hour"}), true);
        QCOMPARE(window->statusTexts()[0], QString("        Can't find cross          "));
        QTRY_VERIFY_WITH_TIMEOUT(window->searchDone(), kSearchTimeoutMs);
        const std::array<QString, 3> panes = window->statusTexts();
        QCOMPARE(panes[0], QString("   Can't find cross!     "));
        QCOMPARE(panes[1], QString("   COM : --     "));
        QCOMPARE(panes[2], QString("   Baudrate : ------     "));
        // Thumbnails load after the window is shown, hence the polling wait.
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(window, 1) && hasPicture(window, 2), 5000);
        QVERIFY(!hasPicture(window, 3));
    }

    // The simulated cross is registered as COM1 in the PORTS section of the ini file, and the test
    // then opens COM1 itself at 9600 baud. The search therefore finds the port taken and must
    // explain why, both in the status bar and in the tooltip of the label described as "Cross".
    void aCrossOnAPortThatCannotBeUsedIsExplained()
    {
        // The only cross is on a port another program (here the test) holds.
        cross_sim::PtyCross cross;
        QVERIFY(cross.start().ok);
        QVERIFY(common::WritePrivateProfileStringA("PORTS", "COM1", cross.devicePath(), m_folder->ini()));
        halvane::link::SerialPortOpener opener(m_folder->ini());
        // `held` stays alive until the end of the test, so the port remains busy for the whole
        // search.
        const auto held = opener.open(1, 9600);
        QVERIFY(held);
        MainWindow *window = open(QString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(window->searchDone(), kSearchTimeoutMs);
        QCOMPARE(window->statusTexts()[0], QString("   Can't find cross!     "));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("COM1 could not be used: see the cross's pane."));
        const QString why = QStringLiteral("COM1 (%1) is busy: held by this program").arg(cross.devicePath());
        QVERIFY(byDescription<QLabel>(window, "Cross")->toolTip().startsWith(why));
    }

    // The same setup as above but with the port left free: the panes show the kind of cross found,
    // the port number and the baud rate.
    void startUpFindsTheVirtualCross()
    {
        cross_sim::PtyCross cross;
        QVERIFY(cross.start().ok);
        QVERIFY(common::WritePrivateProfileStringA("PORTS", "COM1", cross.devicePath(), m_folder->ini()));
        MainWindow *window = open(QString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(window->searchDone(), kSearchTimeoutMs);
        const std::array<QString, 3> panes = window->statusTexts();
        QCOMPARE(panes[0], QString("   Single Color CROSS 48x48    "));
        QCOMPARE(panes[1], QString("   COM : 1     "));
        QCOMPARE(panes[2], QString("   Baudrate : 9600     "));
    }

    // With 20 entries Group2 is shown and Group3 is not. Box 15 filling in the first group shows
    // that a group has 15 boxes, so the second group holds entries 16 to 20: boxes 1 to 5 are
    // filled and boxes 6 to 15 are cleared. currentGroup counts from zero, so Group2 gives 1.
    void secondGroupShowsFiveThumbnailsAndTenClearedBoxes()
    {
        MainWindow *window = open(makeProject(*m_folder, pictures(20)));
        auto *group2 = byName<QRadioButton>(window, "Group2");
        QVERIFY(group2 && group2->isVisible());
        QVERIFY(!byName<QRadioButton>(window, "Group3")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(window, 15), 5000);
        QTest::mouseClick(group2, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(window, 5), 5000);
        for (int box = 1; box <= 5; ++box)
            QTRY_VERIFY_WITH_TIMEOUT(hasPicture(window, box), 5000);
        for (int box = 6; box <= 15; ++box)
            QVERIFY2(!hasPicture(window, box), qPrintable(QString::number(box)));
        QCOMPARE(m_app->project().currentGroup(), 1);
    }

    // The name is typed without its extension, and ".plst" is added to both the saved file and the
    // title. Only the first 21 characters of the filter are compared, which is the text "playlist
    // file(*.plst)".
    void titleFollowsSaveAsWithinASecond()
    {
        MainWindow *window = open();
        QCOMPARE(window->windowTitle(), QString("Halvane -- Untitled"));
        const QString path = m_folder->path() + "mine";
        m_prompts->files = {path};
        menuAction(window, "Save Play Project as")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), "Halvane -- " + path + ".plst", 1000);
        QVERIFY(QFile::exists(path + ".plst"));
        QCOMPARE(m_prompts->fileRequests.back().filter.left(21), QString("playlist file(*.plst)"));

        // The same name typed again without its extension: asked before the
        // file is replaced, and No keeps it byte for byte.
        const QByteArray before = fileBytes(path + ".plst");
        // Ticking Hour Select dirties the project, so the second Save As has changes to write.
        // Answering No must leave both the file and the dirty flag as they were.
        QTest::mouseClick(byName<QCheckBox>(window, "Hour Select"), Qt::LeftButton);
        m_prompts->files = {path};
        m_prompts->answers = {QMessageBox::No};
        menuAction(window, "Save Play Project as")->trigger();
        QCOMPARE(m_prompts->questions.size(), 1);
        QVERIFY(m_prompts->questions[0].contains("mine.plst already exists"));
        QCOMPARE(fileBytes(path + ".plst"), before);
        QVERIFY(m_app->project().isDirty());
    }

    // The meter measures what a send would build and measures again after
    // a change of the play list, of a text or of Halvane.ini.
    void memoryMeterFollowsTheProject()
    {
        MainWindow *window = open(makeProject(*m_folder, {"one.bmp", "Hour"}));
        auto *meter = byDescription<QLabel>(window, "Cross memory");
        QVERIFY(meter && meter->isVisible());
        auto usage = [window] { return window->memoryMeter()->usage(); };
        // The usage is empty until the first measurement finishes, so the test polls for it before
        // reading any region.
        QTRY_VERIFY_WITH_TIMEOUT(usage().has_value(), 10000);
        QCOMPARE(usage()->regions[0].bytes, std::size_t(2 * 16 + 2));
        const std::size_t pictureBytes = usage()->regions[1].bytes;
        QVERIFY(pictureBytes > 2);
        QCOMPARE(usage()->regions[2].bytes, std::size_t(0));
        // Text and tooltip are printed on failure so a changed wording is easy to spot.
        QVERIFY2(meter->text().contains("TOC 1%") && meter->text().contains("send 0:"), qPrintable(meter->text()));
        QVERIFY(meter->toolTip().contains("Animations: " + QString::number(pictureBytes) + " of 7274496 bytes"));

        QVERIFY(m_app->project().appendToPlayList("Text1"));
        QTRY_COMPARE_WITH_TIMEOUT(usage()->regions[0].bytes, std::size_t(3 * 16 + 2), 10000);
        // Adding Text1 makes region 2 non-zero even before anything is typed; the text typed next
        // must make it grow further.
        QVERIFY(usage()->regions[2].bytes > 0);
        const std::size_t emptyText = usage()->regions[2].bytes;
        QTest::keyClicks(byName<QLineEdit>(window, "Text1"), "A longer text than none");
        QTRY_VERIFY_WITH_TIMEOUT(usage()->regions[2].bytes > emptyText, 10000);

        // Another program makes it a 64 cross: the meter is told, nothing polls.
        QVERIFY(halvane::settings::writeCrossResolution(m_folder->ini(), 64).ok);
        // The ini file is changed from outside the window; pictures measured for a 64 cross must
        // take more bytes than the value recorded before.
        QTRY_VERIFY_WITH_TIMEOUT(usage()->regions[1].bytes > pictureBytes, 10000);
    }

    // Recent files are listed newest first: after Save As the list is second then fixture, and
    // menuText(index, path) builds the matching menu entries 0 and 1.
    void recentProjectsOpenAfterTheQuestionAndForgetMissingFiles()
    {
        const QString fixture = makeProject(*m_folder, {"one.bmp"});
        MainWindow *window = open(fixture);
        const QString second = m_folder->path() + "second.plst";
        m_prompts->files = {second};
        menuAction(window, "Save Play Project as")->trigger();
        // A separate RecentFiles object reads the stored list, so the check covers what was saved,
        // not only what the menu shows.
        QCOMPARE(common::RecentFiles("halvane").files(), (QStringList{second, fixture}));
        QVERIFY(menuAction(window, common::RecentFiles::menuText(0, second)));
        QAction *toFixture = menuAction(window, common::RecentFiles::menuText(1, fixture));
        QVERIFY(toFixture);

        // A change first: the save question comes before the other project opens.
        QTest::keyClicks(byName<QLineEdit>(window, "Text1"), "unsaved");
        m_prompts->answers = {QMessageBox::No};
        // Answering No to the save question opens the fixture without writing the typed text, and
        // the fixture then moves to the front of the list.
        toFixture->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->project().path(), fixture, 5000);
        QCOMPARE(m_prompts->questions, QStringList{"Do you want save the changes before closing?"});
        QCOMPARE(common::RecentFiles("halvane").files().first(), fixture);

        // A project that has gone is taken off the list with a word to the user.
        QVERIFY(QFile::remove(second));
        // second is now entry 1. Its file was removed, so triggering it shows one message naming
        // the path, drops it from the list and the menu, and leaves the open project unchanged.
        menuAction(window, common::RecentFiles::menuText(1, second))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->messages.size(), 1, 5000);
        QVERIFY2(m_prompts->messages[0].contains(second), qPrintable(m_prompts->messages[0]));
        QCOMPARE(common::RecentFiles("halvane").files(), QStringList{fixture});
        QVERIFY(!menuAction(window, common::RecentFiles::menuText(1, second)));
        QCOMPARE(m_app->project().path(), fixture);
    }

    void droppedFilesAddAnimationsOrOpenAProject()
    {
        MainWindow *window = open();
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString outside = m_folder->path() + "outside.bmp";
        QVERIFY(picture.save(outside, "BMP"));
        QFile notes(m_folder->path() + "notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        // Builds drag data that carries the given paths as local-file URLs, in the form a file
        // manager would supply.
        const auto files = [](const QStringList &paths) {
            auto data = std::make_unique<QMimeData>();
            QList<QUrl> urls;
            for (const QString &path : paths)
                urls << QUrl::fromLocalFile(path);
            data->setUrls(urls);
            return data;
        };
        // The event is ignored before it is sent, so isAccepted() afterwards reports only what the
        // target decided. The temporary returned by files(...) lives until the end of the full
        // expression that calls send, so it outlives the event that points to it.
        const auto send = [](QWidget *target, QEvent::Type type, const QMimeData &data) {
            std::unique_ptr<QDropEvent> event;
            if (type == QEvent::DragEnter)
                event = std::make_unique<QDragEnterEvent>(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                                          Qt::NoModifier);
            else
                event = std::make_unique<QDropEvent>(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                                     Qt::NoModifier);
            event->ignore();
            QApplication::sendEvent(target, event.get());
            return event->isAccepted();
        };
        // A drop is delivered to the widget its drag entered, as a real one.
        const auto dropOn = [&send](QWidget *target, const QMimeData &data) {
            // && stops early: no Drop is sent when the DragEnter is refused.
            return send(target, QEvent::DragEnter, data) && send(target, QEvent::Drop, data);
        };
        QVERIFY(window->acceptDrops());
        // A text file on its own is refused at DragEnter. Mixed with a picture, the drop is
        // accepted, the picture is added and the text file is passed over without a message.
        QVERIFY(!send(window, QEvent::DragEnter, *files({notes.fileName()})));
        QVERIFY(dropOn(window, *files({outside, notes.fileName()})));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(animationList(window), "outside.bmp") >= 0, 5000);
        QVERIFY2(QFile::exists(m_folder->animations() + "outside.bmp"), "copied in as Add does");
        QVERIFY(m_prompts->messages.isEmpty());

        // A row of the animation list dropped onto the play list joins it, ticked.
        CellList *list = animationList(window);
        const int row = rowOf(list, "outside.bmp");
        // The row's drag data comes from the list's own model, using the name column, so the drop
        // carries the same data a real drag from the list would.
        std::unique_ptr<QMimeData> dragged(list->model()->mimeData({list->model()->index(row, 1)}));
        QVERIFY(dragged);
        auto *tree = byName<QTreeWidget>(window, "Play List");
        QVERIFY(dropOn(tree->viewport(), *dragged));
        QCOMPARE(m_app->project().data().playList.size(), 1);
        QCOMPARE(m_app->project().data().playList[0].name, QString("outside.bmp"));
        QVERIFY(list->checkbox(row, 0));
        QCOMPARE(tree->topLevelItemCount(), 1);
        // A second drop of the same row must leave the play list at one entry.
        QVERIFY(dropOn(tree->viewport(), *dragged));
        QCOMPARE(m_app->project().data().playList.size(), 1); // dropped twice, listed once

        // A play project dropped opens as Open does, after the save question.
        const QString project = makeProject(*m_folder, {"Hour"});
        // The window has changes from the earlier drop, so a save question is expected; No opens
        // the dropped project without saving.
        m_prompts->answers = {QMessageBox::No};
        QVERIFY(dropOn(window, *files({project})));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->project().path(), project, 5000);
        QCOMPARE(m_prompts->questions.size(), 1);
    }

    // 256 characters are typed and only 255 are kept, both in the field and in the project's first
    // text.
    void fieldsTakeTheirLimits()
    {
        MainWindow *window = open();
        auto *text = byName<QLineEdit>(window, "Text1");
        QTest::keyClicks(text, QString(256, QLatin1Char('a')));
        QCOMPARE(text->text().size(), 255);
        QCOMPARE(m_app->project().text(0).text.size(), 255);

        auto *hour = byName<QLineEdit>(window, "Hour Time(s)");
        const int hourTime = m_app->project().item(0).time;
        hour->selectAll();
        QTest::keyClicks(hour, "1001");
        QTest::keyClick(hour, Qt::Key_Return);
        // "1001" fails the 1 to 1000 rule. The message comes once, when the edit ends, and the
        // field then shows the project's value again.
        QCOMPARE(m_prompts->messages, QStringList{"Please enter an integer between 1 and 1000."});
        QCOMPARE(m_app->project().item(0).time, hourTime); // no prefix was kept while typing
        QCOMPARE(hour->text(), QString::number(hourTime));
        auto *date = byName<QLineEdit>(window, "Date Time(s)");
        date->selectAll();
        QTest::keyClicks(date, "5000");
        QTest::keyClick(date, Qt::Key_Return);
        // The Date field takes 5000, so the 1 to 1000 rule checked above is not applied to it.
        QCOMPARE(m_app->project().item(1).time, 5000);

        // An emptied Offset, or a lone "-", shows the project's value again when the edit ends.
        auto *offset = byName<QLineEdit>(window, "Text2 Offset");
        const QString kept = QString::number(m_app->project().text(1).offset);
        // Runs twice: once leaving the field empty, and once leaving only a minus sign.
        for (const char *typed : {"", "-"}) {
            offset->selectAll();
            QTest::keyClick(offset, Qt::Key_Backspace);
            QTest::keyClicks(offset, typed);
            QTest::keyClick(offset, Qt::Key_Return);
            QCOMPARE(offset->text(), kept);
        }

        // A character the project cannot keep: one prompt, the field shows the project's text.
        auto *second = byName<QLineEdit>(window, "Text2");
        m_prompts->messages.clear();
        // Typing "ab" and pressing Left puts the cursor at 1. The refused character is dropped,
        // the cursor stays at 1, and the "c" typed next lands there, giving "acb" with no second
        // prompt.
        QTest::keyClicks(second, "ab");
        QTest::keyClick(second, Qt::Key_Left);
        QTest::sendKeyEvent(QTest::Click, second, Qt::Key_unknown, QString::fromUtf8("ł"), Qt::NoModifier);
        QCOMPARE(m_prompts->messages, QStringList{"The text has characters that a play project cannot hold."});
        QCOMPARE(second->text(), m_app->project().text(1).text);
        QCOMPARE(second->cursorPosition(), 1);
        QTest::keyClicks(second, "c");
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_app->project().text(1).text, QString("acb"));

        // The Bold button changes both the field's font and the project's bold flag.
        QTest::mouseClick(byName<QAbstractButton>(window, "Text1 Bold"), Qt::LeftButton);
        QVERIFY(text->font().bold());
        QCOMPARE(m_app->project().text(0).bold, 1);
        const QStringList fonts = {"Liberation Sans", "DejaVu Sans", "Liberation Serif"};
        auto *fontList = byName<QComboBox>(window, "Text1 Fonts");
        // The font list offers exactly three families, checked by the count and by the name of the
        // third.
        QCOMPARE(fontList->count(), 3);
        QCOMPARE(fontList->itemText(2), fonts[2]);
    }

    // Ctrl+S in the middle of an out-of-range edit: the prompt comes first
    // and the file stays as it was.
    void aPendingEditIsValidatedBeforeTheCommand()
    {
        const QString path = makeProject(*m_folder, {"Hour"});
        MainWindow *window = open(path);
        // The window must be active before the test sets the focus and sends the Ctrl+S shortcut
        // to it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QByteArray before = fileBytes(path);
        auto *hour = byName<QLineEdit>(window, "Hour Time(s)");
        hour->setFocus();
        hour->selectAll();
        QTest::keyClicks(hour, "1500");
        // Ctrl+S is pressed while "1500" is still being typed: the value is checked before the
        // save runs, so the save never writes it.
        QTest::keyClick(hour, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_prompts->messages, QStringList{"Please enter an integer between 1 and 1000."});
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(hour->text(), QString::number(m_app->project().item(0).time));
        // The focus stays in the field, so the user can correct the value there.
        QVERIFY(hour->hasFocus());
    }

    // Three notches of the wheel over every kind of value control that has
    // not the focus: nothing in the project changes.
    void theWheelChangesNoValueThatHasNotTheFocus()
    {
        MainWindow *window = open(makeProject(*m_folder, {"x.bmp", "Text1"}));
        // No control has the focus, so every wheel event below reaches a control that does not
        // have it.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        // The project's revision counter is read before the wheel events, so any change to the
        // project, even one that was undone, would show in the final comparison.
        const quint64 revision = m_app->project().revision();
        // The point is mapped to the window and childAt picks the deepest widget under it, so the
        // event reaches the widget a real wheel would hit. Each notch is a vertical delta of -120,
        // the usual size of one wheel step.
        const auto turnOver = [window](QWidget *over, QPoint local) {
            const QPoint at = over->mapTo(window, local);
            QWidget *target = window->childAt(at);
            QVERIFY(target);
            const QPoint pos = target->mapFrom(window, at);
            for (int notch = 0; notch < 3; ++notch) {
                QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &wheel);
            }
        };
        CellList *list = animationList(window);
        // One pass over every column of the first row of the animation list, including its check
        // box and Speed cells.
        for (int column = 0; column < list->columnCount(); ++column)
            turnOver(list->viewport(), list->visualRect(list->model()->index(0, column)).center());
        for (QWidget *control : window->findChildren<QComboBox *>())
            turnOver(control, control->rect().center());
        for (QWidget *control : window->findChildren<QSlider *>())
            turnOver(control, control->rect().center());
        QCOMPARE(m_app->project().revision(), revision);
        // The Speed cell still shows "4", the value a new animation gets (see
        // animationListFromTheFolder).
        QCOMPARE(list->itemText(0, 3), QString("4"));
    }

    void theWindowPassesTheAccessibilityAudit()
    {
        MainWindow *window = open(makeProject(*m_folder, {"x.bmp", "Hour"}));
        // The audit returns one line for each offending control; they are joined into the failure
        // message.
        const QStringList offenders = a11yOffenders(window);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join('\n')));
    }

    // A right click on a box with no picture still leaves it empty. A left click asks for a file
    // starting in the animations folder, and the project stores only the file name.
    void rightClickEmptiesTheBackAnimationBox()
    {
        m_folder->addPicture("back.bmp");
        MainWindow *window = open();
        auto *box = byName<QAbstractButton>(window, "Hour Back Animation");
        QTest::mouseClick(box, Qt::RightButton);
        QCOMPARE(box->text(), QString());
        QCOMPARE(m_app->project().item(0).backAnimation, QString());

        m_prompts->files = {m_folder->animations() + "back.bmp"};
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), QString("back.bmp"));
        QCOMPARE(m_prompts->fileRequests.back().folder, m_folder->animations());
        QCOMPARE(m_app->project().item(0).backAnimation, QString("back.bmp"));
        QTest::mouseClick(box, Qt::RightButton);
        QCOMPARE(box->text(), QString());
        QCOMPARE(m_app->project().item(0).backAnimation, QString());

        // By keyboard alone: the box takes the focus, Space chooses, Delete clears.
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        m_prompts->files = {m_folder->animations() + "back.bmp"};
        // Space must run the same file request as a left click, so a chosen file is queued again
        // first.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(m_app->project().item(0).backAnimation, QString("back.bmp"));
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(m_app->project().item(0).backAnimation, QString());
        QCOMPARE(box->text(), QString());
    }

    // Both .BMP and .jpg are listed, so the extension is matched regardless of case, while the
    // empty c.gif is not listed. The rows are sorted by name, and a new animation shows speed "4"
    // and "None" in column 4.
    void animationListFromTheFolder()
    {
        m_folder->addPicture("b.BMP");
        m_folder->addPicture("a.jpg");
        QFile(m_folder->animations() + "c.gif").open(QIODevice::WriteOnly);
        MainWindow *window = open();
        CellList *list = animationList(window);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->itemText(0, 1), QString("a.jpg"));
        QCOMPARE(list->itemText(1, 1), QString("b.BMP"));
        QCOMPARE(list->itemText(0, 3), QString("4"));
        QCOMPARE(list->itemText(0, 4), QString("None"));
    }

    void loopRefusesLettersAndOffSurvivesReopening()
    {
        MainWindow *window = open(makeProject(*m_folder, {"x.bmp"}));
        CellList *list = animationList(window);
        list->setCurrentCell(0, 2);
        QTest::keyClick(list->viewport(), Qt::Key_F2);
        // The editor that F2 has just opened is taken as the last QLineEdit under the viewport.
        QLineEdit *editor = list->viewport()->findChildren<QLineEdit *>().last();
        editor->selectAll();
        // "12a" is refused as a whole; the Loop cell keeps its earlier "1" rather than the "12" in
        // front of the letter.
        QTest::keyClicks(editor, "12a");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->messages.size(), 1, 2000);
        QCOMPARE(m_prompts->messages[0],
                 QString("The characters can't be shown in the parameter LOOP of animation!"));
        QCOMPARE(list->itemText(0, 2), QString("1"));

        // The Speed cell holds its choice; F2 opens its drop-down.
        list->setCurrentCell(0, 3);
        QTest::keyClick(list->viewport(), Qt::Key_F2);
        auto *speed = list->viewport()->findChild<QComboBox *>();
        QVERIFY(speed);
        QCOMPARE(speed->accessibleName(), QString("x.bmp Speed"));
        // End picks the last choice, which the cell shows as "OFF" and the project stores as speed
        // 8.
        QTest::keyClick(speed, Qt::Key_End);
        QCOMPARE(list->itemText(0, 3), QString("OFF"));
        QCOMPARE(m_app->project().animations()[0].speed, 8);
        const QString path = m_app->project().path();
        // Reopening the same path with Yes to the save question writes OFF before the project is
        // read back. The cell then shows what the file holds, not what was left in the window.
        m_prompts->answers = {QMessageBox::Yes}; // save the changes
        m_prompts->files = {path};
        menuAction(window, "Open Play Project")->trigger();
        // The file request shows that the save question has been answered and the Open dialog has
        // been reached.
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->fileRequests.size(), std::size_t(1), 3000);
        QTRY_VERIFY2_WITH_TIMEOUT(!m_app->project().isDirty(), qPrintable(m_prompts->messages.join("|")), 3000);
        QCOMPARE(list->itemText(0, 3), QString("OFF"));
    }

    void afterASortingAddEveryRowActsOnItsOwnEntry()
    {
        m_folder->addPicture("m.bmp");
        m_folder->addPicture("z.bmp");
        QTemporaryDir elsewhere;
        // The picture lies outside the application folder, so Add has to copy it into the
        // animations folder.
        QImage(8, 8, QImage::Format_RGB32).save(elsewhere.path() + "/a.bmp", "BMP");
        MainWindow *window = open();
        CellList *list = animationList(window);
        m_prompts->files = {elsewhere.path() + "/a.bmp"};
        QTest::mouseClick(byName<QAbstractButton>(window, "Add"), Qt::LeftButton);
        // a.bmp sorts before m.bmp and z.bmp, which moves every earlier row down by one; rows are
        // therefore looked up by name with rowOf rather than by number.
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->itemText(0, 1), QString("a.bmp"));
        QVERIFY(QFile::exists(m_folder->animations() + "a.bmp"));
        tick(list, rowOf(list, "z.bmp"));
        QCOMPARE(m_app->project().playList().size(), 1);
        QCOMPARE(m_app->project().playList()[0].name, QString("z.bmp"));
        QVERIFY(list->checkbox(rowOf(list, "z.bmp"), 0));

        // Delete refuses the ticked one and removes the one selected.
        list->setCurrentCell(rowOf(list, "z.bmp"), 1);
        QTest::mouseClick(byName<QAbstractButton>(window, "Delete"), Qt::LeftButton);
        QCOMPARE(m_prompts->messages, QStringList{"The animation can't be delete because it is selected!"});
        list->setCurrentCell(rowOf(list, "m.bmp"), 1);
        QTest::mouseClick(byName<QAbstractButton>(window, "Delete"), Qt::LeftButton);
        QCOMPARE(rowOf(list, "m.bmp"), -1);
        QVERIFY(m_app->project().findAnimation("m.bmp") == nullptr);
        QVERIFY(m_app->project().findAnimation("z.bmp") != nullptr);
    }

    // Delete takes the selected row and leaves none selected; a double-click
    // edits Loop, toggles Select once, and opens the Preview on the name.
    void theAnimationListActsOnWhatIsMeant()
    {
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
            m_folder->addPicture(name);
        QStringList previews;
        // Dialog hooks replace the Preview dialog with a recorder, so the test can see which names
        // would be previewed; open() cannot be used here because it passes no hooks.
        halvane::ui::DialogHooks hooks;
        hooks.preview = [&previews](QWidget *, halvane::preview::PreviewKind, const QString &name) {
            previews << name;
        };
        m_app = std::make_unique<HalvaneApp>(m_folder->path());
        MainWindow *window = m_app->mainWindow(QString(), false, hooks);
        window->resize(1280, 760);
        window->show();
        CellList *list = animationList(window);
        QWidget *cells = list->viewport();

        // The first Delete removes a.bmp and leaves no row selected, so the second click finds
        // nothing to delete and shows no message.
        list->setCurrentCell(0, 1);
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(byName<QAbstractButton>(window, "Delete"), Qt::LeftButton);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->itemText(0, 1), QString("b.bmp"));
        QVERIFY(m_prompts->messages.isEmpty());

        // A double-click as Qt delivers it: press, release, press, double-click, release.
        const auto doubleClick = [cells](QPoint at) {
            QTest::mouseClick(cells, Qt::LeftButton, {}, at);
            QTest::mousePress(cells, Qt::LeftButton, {}, at);
            QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
            QTest::mouseRelease(cells, Qt::LeftButton, {}, at);
        };
        const auto centre = [list](int row, int column) {
            return list->visualRect(list->model()->index(row, column)).center();
        };
        // A double-click on the Loop column opens its editor and no preview; Escape then closes
        // the editor without a change.
        doubleClick(centre(0, 2));
        QVERIFY(previews.isEmpty());
        auto *loop = cells->findChild<QLineEdit *>();
        QVERIFY(loop && loop->isVisible());
        QTest::keyClick(loop, Qt::Key_Escape);

        // The option is set up as the view would draw row 1, column 0, so the style gives the
        // rectangle of that row's check box.
        QStyleOptionViewItem option;
        option.initFrom(cells);
        option.rect = list->visualRect(list->model()->index(1, 0));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        doubleClick(list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center());
        // The double-click on the check box must tick it once, not tick and untick it, leaving one
        // play-list entry.
        QVERIFY(list->checkbox(1, 0));
        QCOMPARE(m_app->project().playList().size(), 1);
        QVERIFY(previews.isEmpty());

        doubleClick(centre(1, 1));
        // The double-click on the name column previews that row's animation; after a.bmp was
        // deleted, row 1 is c.bmp.
        QCOMPARE(previews, QStringList{"c.bmp"});
    }

    // A play list of 30 pictures counts as full. Ticking one more animation shows a message,
    // leaves its box unticked and keeps the list at 30.
    void aFullPlayListTicksTheBoxBack()
    {
        QStringList names = pictures(30);
        m_folder->addPicture("extra.bmp");
        MainWindow *window = open(makeProject(*m_folder, names));
        CellList *list = animationList(window);
        tick(list, rowOf(list, "extra.bmp"));
        QCOMPARE(m_prompts->messages,
                 QStringList{"You can't add any MESSAGE to Play List as Play List is full!"});
        QVERIFY(!list->checkbox(rowOf(list, "extra.bmp"), 0));
        QCOMPARE(m_app->project().playList().size(), 30);
        auto *hour = byName<QCheckBox>(window, "Hour Select");
        // A message entry is refused in the same way, which brings the count of messages to two.
        QTest::mouseClick(hour, Qt::LeftButton);
        QVERIFY(!hour->isChecked());
        QCOMPARE(m_prompts->messages.size(), 2);
    }

    void upMovesTheSelectedEntryAndEscapeKeepsTheWindow()
    {
        MainWindow *window = open(makeProject(*m_folder, {"a.bmp", "Hour", "b.bmp"}));
        auto *tree = byName<QTreeWidget>(window, "Play List");
        // The entries are a.bmp, Hour and b.bmp. b.bmp is selected at index 2, and Up moves it to
        // index 1.
        tree->setCurrentItem(tree->topLevelItem(2));
        QTest::mouseClick(byName<QAbstractButton>(window, "Up"), Qt::LeftButton);
        QCOMPARE(m_app->project().playList()[1].name, QString("b.bmp"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("b.bmp"));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(1)); // the moved entry stays selected
        QVERIFY(m_app->project().isDirty());
        QTest::mouseClick(byName<QAbstractButton>(window, "Down"), Qt::LeftButton);
        // After the first Down, b.bmp is last again, so the second Down has nothing to do and the
        // order stays the same.
        QTest::mouseClick(byName<QAbstractButton>(window, "Down"), Qt::LeftButton); // at the end: nothing
        QCOMPARE(m_app->project().playList()[2].name, QString("b.bmp"));
        QTest::keyClick(window, Qt::Key_Escape);
        // The wait gives a close triggered by Escape time to take effect before visibility is
        // checked.
        QTest::qWait(100);
        QVERIFY(window->isVisible());
    }

    void entriesWhoseFileHasGoneAreReported()
    {
        // gone.bmp is removed after the project is saved, so the project names a file the folder
        // no longer holds.
        const QString project = makeProject(*m_folder, {"keep.bmp", "gone.bmp"});
        QFile::remove(m_folder->animations() + "gone.bmp");
        MainWindow *window = open(project);
        QVERIFY(window->statusBar()->currentMessage().contains("gone.bmp"));
        QVERIFY(!window->statusBar()->currentMessage().contains("keep.bmp"));
        // The status bar names only the missing file, and the animation list shows only the file
        // that is still there.
        QCOMPARE(animationList(window)->rowCount(), 1);
    }

    void aCancelledSaveAsAbandonsTheClose()
    {
        MainWindow *window = open();
        QTest::mouseClick(byName<QCheckBox>(window, "Hour Select"), Qt::LeftButton);
        QVERIFY(m_app->project().isDirty());
        m_prompts->answers = {QMessageBox::Yes};
        // An empty file name stands for a cancelled Save As dialog. Yes to the save question then
        // leads nowhere, so the close is abandoned and the changes are kept.
        m_prompts->files = {QString()}; // the Save As dialog cancelled
        window->close();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->questions.size(), 1, 3000);
        QCOMPARE(m_prompts->questions[0], QString("Do you want save the changes before closing?"));
        // The wait gives a deferred close time to happen before the test checks that the window is
        // still shown.
        QTest::qWait(200);
        QVERIFY(window->isVisible());
        QVERIFY(m_app->project().isDirty());

        // No closes the window without saving.
        m_prompts->answers = {QMessageBox::No};
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 3000);
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot as a test
// function.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
