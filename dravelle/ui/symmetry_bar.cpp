#include "dravelle/ui/symmetry_bar.h"

#include "dravelle/ui/square_widget.h"
#include "dravelle/ui/ui_icons.h"

#include <QActionGroup>
#include <QMenu>

namespace dravelle::ui {

using editor::Symmetry;

namespace {

struct SymmetryEntry {
    Symmetry symmetry;
    const char *name;
    const char *icon;
};

// In the order of kSymmetries, which gives the keys Ctrl+0 .. Ctrl+5.
constexpr SymmetryEntry kEntries[] = {
    {Symmetry::Off, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "No Symmetry"), "symmetry_off"},
    {Symmetry::MirrorLeftRight, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "Mirror Left-Right"),
     "symmetry_mirror_x"},
    {Symmetry::MirrorTopBottom, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "Mirror Top-Bottom"),
     "symmetry_mirror_y"},
    {Symmetry::BothMirrors, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "Both Mirrors"), "symmetry_mirrors"},
    {Symmetry::FourFold, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "Four-Fold Turn"), "symmetry_four"},
    {Symmetry::EightFold, QT_TRANSLATE_NOOP("dravelle::ui::SymmetryBar", "Eight-Fold"), "symmetry_eight"},
};

} // namespace

SymmetryBar::SymmetryBar(SquareWidget *square, QWidget *parent)
    : QToolBar(tr("Symmetry"), parent), m_square(square), m_group(new QActionGroup(this))
{
    setObjectName(QStringLiteral("symmetryBar"));
    int key = 0;
    for (const SymmetryEntry &entry : kEntries) {
        QAction *action = addAction(dravelleIcon(QString::fromLatin1(entry.icon)), tr(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.symmetry == Symmetry::Off);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + key++)));
        action->setData(int(entry.symmetry));
        m_group->addAction(action);
        const Symmetry symmetry = entry.symmetry;
        connect(action, &QAction::triggered, this, [this, symmetry] { m_square->setSymmetry(symmetry); });
    }
}

void SymmetryBar::addSubmenuTo(QMenu *menu)
{
    QMenu *submenu = menu->addMenu(tr("&Symmetry"));
    submenu->addActions(m_group->actions());
}

QAction *SymmetryBar::action(Symmetry symmetry) const
{
    for (QAction *action : m_group->actions())
        if (action->data().toInt() == int(symmetry))
            return action;
    return nullptr;
}

} // namespace dravelle::ui
