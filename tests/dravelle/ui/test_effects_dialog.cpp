// Template > Effects...: the list, each effect's own fields, and the preview
// playing the pages the effect would make.

#include "dialog_test_support.h"

#include "dravelle/ui/effects_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

using namespace dravelle;
using document::DotPage;

class EffectsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsFollowTheEffectAndThePreviewPlays()
    {
        DotPage page = DotPage::crossMask(48);
        page.setColourAt(20 + 20 * 48, document::kColourBitRed);
        ui::EffectsDlg dialog(48, page);
        dialog.show();
        auto *list = findNamed<QListWidget>(&dialog, QStringLiteral("Effects"));
        QVERIFY(list);
        QCOMPARE(list->count(), 6);
        QVERIFY(findNamed<QSpinBox>(&dialog, QStringLiteral("Density (%)"))->isVisible());
        QVERIFY(!findNamed<QComboBox>(&dialog, QStringLiteral("Direction"))->isVisible());

        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);  // Scroll Picture
        QCOMPARE(dialog.effect(), editor::Effect::ScrollPicture);
        QVERIFY(!findNamed<QSpinBox>(&dialog, QStringLiteral("Density (%)"))->isVisible());
        auto *direction = findNamed<QComboBox>(&dialog, QStringLiteral("Direction"));
        QVERIFY(direction->isVisible());
        direction->setFocus();
        QTest::keyClick(direction, Qt::Key_Down);  // Right
        QCOMPARE(dialog.parameters().direction, editor::ScrollDirection::Right);
        QCOMPARE(dialog.previewAnimation().pages.size(), std::size_t(48));
        QCOMPARE(dialog.previewAnimation().pages[2].colourAt(22 + 20 * 48), document::kColourBitRed);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewPage() >= 2, 5000);
        QVERIFY(!findNamed<QLabel>(&dialog, QStringLiteral("Effect preview"))->pixmap().isNull());
    }
};

QTEST_MAIN(EffectsDialogTest)
#include "test_effects_dialog.moc"
