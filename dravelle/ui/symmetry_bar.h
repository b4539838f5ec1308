#pragma once

#include "dravelle/editor/symmetry.h"

#include <QToolBar>

class QActionGroup;
class QMenu;

namespace dravelle::ui {

class SquareWidget;

// The symmetry the dot tools draw with: a tool bar of six toggles (one of
// them always on) whose actions the Tools menu's Symmetry submenu shares, with
// Ctrl+0 .. Ctrl+5 as keys. Choosing one sets it on the editing square.
class SymmetryBar : public QToolBar {
    Q_OBJECT

public:
    SymmetryBar(SquareWidget *square, QWidget *parent = nullptr);

    // Adds the Symmetry submenu with the same actions to `menu`.
    void addSubmenuTo(QMenu *menu);
    QAction *action(editor::Symmetry symmetry) const;

private:
    SquareWidget *m_square;
    QActionGroup *m_group;
};

} // namespace dravelle::ui
