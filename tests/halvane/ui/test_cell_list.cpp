// The cell list driven as a user would: keys on check box and text cells,
// choices in drop-downs.
#include "halvane/preview/step_sink.h"
#include "halvane/ui/cell_list.h"
#include "halvane/ui/thumbnail_box.h"
#include "halvane/ui/thumbnail_refresher.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

using halvane::ui::CellList;

class TestCellList : public QObject {
    Q_OBJECT

    CellList *makeList()
    {
        auto *list = new CellList;
        list->setColumns({"Select", "Name", "Loop", "Speed"});
        for (int row = 0; row < 3; ++row) {
            list->insertItem(row, QString());
            list->setCheckbox(row, 0, false);
            list->setItemText(row, 1, QStringLiteral("row%1").arg(row));
            list->setEdit(row, 2);
            list->setItemText(row, 2, "1");
            list->setComboBox(row, 3, {"1", "2", "3", "OFF"}, row, QStringLiteral("row%1 Speed").arg(row));
        }
        list->resize(500, 300);
        list->show();
        return list;
    }

    static void toggle(CellList *list, int row, int column)
    {
        list->setCurrentCell(row, column);
        QTest::keyClick(list->viewport(), Qt::Key_Space);
    }

private slots:
    void checkboxNotifiesRowAndColumnAndTicksBackSilently()
    {
        std::unique_ptr<CellList> list(makeList());
        QSignalSpy spy(list.get(), &CellList::checkboxClicked);
        // A list that refuses the tick, as a full play list does.
        connect(list.get(), &CellList::checkboxClicked, list.get(),
                [&](int row, int column) { list->setCheckbox(row, column, false); });
        toggle(list.get(), 1, 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
        QVERIFY(!list->checkbox(1, 0));
        QVERIFY(!list->checkbox(0, 0));
        // The next tick is a new toggle, announced again.
        toggle(list.get(), 1, 0);
        QCOMPARE(spy.count(), 2);
    }

    void settersSendNothing()
    {
        std::unique_ptr<CellList> list(makeList());
        QSignalSpy checks(list.get(), &CellList::checkboxClicked);
        QSignalSpy edits(list.get(), &CellList::editEnded);
        QSignalSpy combos(list.get(), &CellList::comboSelection);
        list->setCheckbox(2, 0, true);
        list->setItemText(2, 2, "7");
        list->setComboChoice(2, 3, 0);
        list->setItemAlignment(2, 2, Qt::AlignCenter);
        QVERIFY(list->checkbox(2, 0));
        QCOMPARE(list->comboChoice(2, 3), 0);
        QCOMPARE(checks.count() + edits.count() + combos.count(), 0);
    }

    void dropDownShowsItsChoiceBeforeOpeningAndNotifies()
    {
        std::unique_ptr<CellList> list(makeList());
        // The cell itself holds the choice, named for screen readers.
        QCOMPARE(list->itemText(2, 3), QString("3"));
        QCOMPARE(list->item(2, 3)->data(Qt::AccessibleTextRole).toString(), QString("row2 Speed"));
        QSignalSpy spy(list.get(), &CellList::comboSelection);
        list->setCurrentCell(2, 3);
        QTest::keyClick(list->viewport(), Qt::Key_F2);
        auto *box = list->viewport()->findChild<QComboBox *>();
        QVERIFY(box);
        QCOMPARE(box->currentText(), QString("3"));
        QCOMPARE(box->accessibleName(), QString("row2 Speed"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        QCOMPARE(list->itemText(2, 3), QString("OFF"));
        // A screen reader reads the name, then the choice shown.
        QCOMPARE(list->item(2, 3)->data(Qt::AccessibleDescriptionRole).toString(), QString("OFF"));
    }

    void editEndsWithRowAndColumn()
    {
        std::unique_ptr<CellList> list(makeList());
        QSignalSpy spy(list.get(), &CellList::editEnded);
        list->setCurrentCell(1, 2);
        QTest::keyClick(list->viewport(), Qt::Key_F2);
        auto editors = list->viewport()->findChildren<QLineEdit *>();
        QVERIFY(!editors.isEmpty());
        QLineEdit *editor = editors.last();
        editor->selectAll();
        QTest::keyClicks(editor, "25");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        QCOMPARE(list->itemText(1, 2), QString("25"));
        // A plain text cell is not editable.
        QVERIFY(!(list->item(1, 1)->flags() & Qt::ItemIsEditable));
    }
};

// The refresh on the window's thread: it never blocks, and only the latest
// of several waiting refreshes starts.
class TestThumbnailRefresher : public QObject {
    Q_OBJECT

    // A loop that draws until it is asked to stop, then takes `lingerMs` to
    // end, as a long drawing step would.
    static halvane::preview::PreviewLoop endless(std::atomic<int> *runs, int lingerMs = 0)
    {
        return [runs, lingerMs](halvane::preview::StepSink &sink) {
            ++*runs;
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(Qt::green);
            while (sink.show(image, 20)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(lingerMs));
            return false;
        };
    }

private slots:
    void refreshReturnsAtOnceAndTheLatestWins()
    {
        halvane::ui::ThumbnailRefresher refresher;
        std::atomic<int> first{0}, second{0}, third{0};
        QSignalSpy pictures(&refresher, &halvane::ui::ThumbnailRefresher::thumbnail);
        // A loop's picture goes out once per new canvas, from its first step on.
        qsizetype seen = 0;
        const auto drawnInBoxZero = [&pictures, &seen] {
            return std::any_of(pictures.cbegin() + seen, pictures.cend(),
                               [](const QList<QVariant> &args) { return args.at(0).toInt() == 0; });
        };
        refresher.refresh([&] { return std::vector{endless(&first, 300)}; });
        QTRY_VERIFY_WITH_TIMEOUT(first.load() == 1 && !refresher.allIdle(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(drawnInBoxZero(), 5000);
        seen = pictures.size();
        // Both return at once while the first still draws; only the last starts.
        refresher.refresh([&] { return std::vector{endless(&second)}; });
        QVERIFY(refresher.isWaiting());
        refresher.refresh([&] { return std::vector{endless(&third)}; });
        QTRY_COMPARE_WITH_TIMEOUT(third.load(), 1, 5000);
        QCOMPARE(second.load(), 0);
        // The boxes without a loop turn black at the start, box 0 shows the third loop.
        QTRY_VERIFY_WITH_TIMEOUT(drawnInBoxZero(), 5000);
    }

    // The workers draw ahead; a picture still appears only when its step comes.
    void aPictureDrawnAheadIsShownWhenItsStepComes()
    {
        halvane::ui::ThumbnailRefresher refresher;
        QElapsedTimer clock;
        std::map<QRgb, qint64> shownAt;
        connect(&refresher, &halvane::ui::ThumbnailRefresher::thumbnail, this,
                [&](int box, const QImage &image) {
                    if (box == 0)
                        shownAt.emplace(image.pixel(16, 16), clock.elapsed());
                });
        clock.start();
        refresher.refresh([] {
            return std::vector<halvane::preview::PreviewLoop>{[](halvane::preview::StepSink &sink) {
                QImage image(48, 48, QImage::Format_RGB32);
                image.fill(0xFFFF0000u);
                if (!sink.show(image, 400))
                    return false;
                image.fill(0xFF00FF00u);
                return sink.show(image, 20);
            }};
        });
        QTRY_VERIFY_WITH_TIMEOUT(shownAt.size() == 2, 5000);
        // The green step begins 400 ms after the loop does, which is after the
        // refresh was asked for (a busy machine can only make it later).
        const qint64 green = shownAt.at(0xFF00FF00u);
        QVERIFY(shownAt.at(0xFFFF0000u) < green);
        QVERIFY2(green >= 390, qPrintable(QStringLiteral("green shown after %1 ms").arg(green)));
    }

    // Three boxes stepping every 80 ms, begun 50 ms apart: each showing brings
    // a new picture to all three, so the window repaints once per step, not
    // on a faster beat that would catch the boxes one or two at a time.
    void boxesSteppingAlikeAreRepaintedTogetherOncePerStep()
    {
        halvane::ui::ThumbnailRefresher refresher;
        QElapsedTimer clock;
        // The boxes each showing brings, told apart by the event loop's turns:
        // everything handed over before the queued mark runs is one showing.
        std::vector<std::set<int>> showings;
        bool inShowing = false;
        QObject marks; // ends with this function, and its pending marks with it
        connect(&refresher, &halvane::ui::ThumbnailRefresher::thumbnail, this,
                [&](int box, const QImage &) {
                    if (box >= 3 || clock.elapsed() < 500) // the start, where the boxes begin one by one
                        return;
                    if (!inShowing) {
                        showings.emplace_back();
                        inShowing = true;
                        QMetaObject::invokeMethod(&marks, [&inShowing] { inShowing = false; }, Qt::QueuedConnection);
                    }
                    showings.back().insert(box);
                });
        const auto stepping = [](QRgb colour) -> halvane::preview::PreviewLoop {
            return [colour](halvane::preview::StepSink &sink) {
                QImage image(48, 48, QImage::Format_RGB32);
                for (int step = 0;; ++step) {
                    image.fill(step % 2 ? colour : 0xFF000000u);
                    if (!sink.show(image, 80))
                        return false;
                }
            };
        };
        clock.start();
        refresher.refresh([&] { return std::vector{stepping(0xFFFF0000u), stepping(0xFF00FF00u), stepping(0xFF0000FFu)}; });
        QTest::qWait(1500);
        QVERIFY2(showings.size() >= 5, qPrintable(QString::number(showings.size())));
        for (const auto &boxes : showings)
            QCOMPARE(boxes.size(), std::size_t(3));
    }

    void whenStoppedRunsOnceAllAreIdle()
    {
        halvane::ui::ThumbnailRefresher refresher;
        std::atomic<int> runs{0};
        refresher.refresh([&] { return std::vector{endless(&runs), endless(&runs)}; });
        QTRY_VERIFY_WITH_TIMEOUT(runs.load() == 2, 5000);
        bool idleWhenRun = false;
        int calls = 0;
        refresher.whenStopped([&] {
            ++calls;
            idleWhenRun = refresher.allIdle();
        });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
        QVERIFY(idleWhenRun);
        QVERIFY(!refresher.isWaiting());
    }
};

// A thumbnail box repaints only the picture's square, and nothing for a
// picture that looks like the one it shows: fifteen of them play all day.
class TestThumbnailBox : public QObject {
    Q_OBJECT

    // Counts the box's paint events and the area they cover.
    struct PaintCounter : QObject {
        int paints = 0;
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                painted += static_cast<QPaintEvent *>(event)->region();
            }
            return false;
        }
    };

    static QImage filled(QRgb colour)
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

private slots:
    void onlyAChangedPictureIsPaintedAndOnlyInItsSquare()
    {
        halvane::ui::ThumbnailBox box(35);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(50); // the first paint of the whole box is over
        PaintCounter counter;
        box.installEventFilter(&counter);
        box.setImage(filled(0xFF00FF00u));
        QTRY_COMPARE(counter.paints, 1);
        QCOMPARE(counter.painted, QRegion(box.pictureRect()));
        // A picture of its own with the same pixels, as the workers make them.
        box.setImage(filled(0xFF00FF00u));
        QTest::qWait(50);
        QCOMPARE(counter.paints, 1);
        box.setImage(filled(0xFF000000u));
        QTRY_COMPARE(counter.paints, 2);
        QCOMPARE(counter.painted, QRegion(box.pictureRect()));
        box.removeEventFilter(&counter);
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.pixel(box.pictureRect().topLeft()), 0xFF000000u);
        QCOMPARE(shown.pixel(0, 0), 0xFF808080u); // the edge
        QVERIFY(box.hasPicture());
        box.clear();
        QVERIFY(!box.hasPicture());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestCellList cells;
    TestThumbnailRefresher refresher;
    TestThumbnailBox box;
    return QTest::qExec(&cells, argc, argv) | QTest::qExec(&refresher, argc, argv) | QTest::qExec(&box, argc, argv);
}

#include "test_cell_list.moc"
