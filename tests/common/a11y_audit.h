#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QSizeGrip>
#include <QStringList>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

// A window as a screen reader and a keyboard user meet it, checked in-process
// through Qt's accessibility interfaces. a11yOffenders(window) lists, in words,
// every place where the window fails them:
// - a control that takes the focus or acts (button, field, drop-down, spin box,
//   slider, list, and any check box or editable cell of a list) has no name;
// - a drop-down is read by its value alone (on Linux Qt names a combo box by its
//   current text unless it is labelled: a buddy label or a name of its own);
// - a label's name is not what it shows (a fixed name hides the shown text),
//   unless the label is an image;
// - a widget placed in a list's cell, which the accessibility bus never exposes;
// - a window without a title;
// - an enabled control that Tab never reaches.
// An empty list means the window passes.
namespace a11y_audit {

inline QString plainText(const QString &text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.remove(QLatin1Char('&'));
}

inline QString describe(const QWidget *widget)
{
    QString what = QString::fromLatin1(widget->metaObject()->className());
    QString shown;
    if (!widget->accessibleName().isEmpty())
        shown = widget->accessibleName();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        shown = plainText(button->text());
    else if (const auto *label = qobject_cast<const QLabel *>(widget))
        shown = plainText(label->text());
    if (!shown.isEmpty())
        what += QStringLiteral(" '%1'").arg(shown);
    else if (!widget->objectName().isEmpty())
        what += QStringLiteral(" #%1").arg(widget->objectName());
    // Where it sits helps to find an unnamed control.
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (!up->accessibleName().isEmpty()) {
            what += QStringLiteral(" in '%1'").arg(up->accessibleName());
            break;
        }
    }
    return what;
}

// Parts of a compound control (the edit of a spin box, the arrows of a tab bar,
// the scroll bars of a list) are read through the control itself.
inline bool isInnerPart(const QWidget *widget, const QWidget *window)
{
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QSizeGrip *>(widget)
        || qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QHeaderView *>(widget))
        return true;
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QTabBar *>(up) || qobject_cast<const QMenuBar *>(up))
            return true;
        // Tool bar buttons repeat commands of the menus, which the keyboard reaches.
        if (qobject_cast<const QToolBar *>(up))
            return true;
    }
    return false;
}

inline bool isInListCell(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const auto *view = parent ? qobject_cast<const QAbstractItemView *>(parent->parentWidget()) : nullptr;
    return view && parent == view->viewport();
}

inline bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

// A label buddy: Qt reports it among the field's relations as its Label
// (the bridge tells the bus "labelled by"); Labelled is the label's side.
inline bool isLabelled(QAccessibleInterface *iface)
{
    return !iface->relations(QAccessible::Label).isEmpty() || !iface->relations(QAccessible::Labelled).isEmpty();
}

inline bool comboIsNamed(const QComboBox *combo, QAccessibleInterface *iface)
{
    if (isLabelled(iface))
        return true;
    const QString name = iface->text(QAccessible::Name);
    return !name.isEmpty() && name != combo->currentText();
}

// Check boxes and editable cells of a list are controls of their own.
inline void auditCells(QAccessibleInterface *iface, const QWidget *view, QStringList &offenders, int depth = 0)
{
    if (!iface || depth > 3)
        return;
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        const bool acts = state.checkable || state.editable;
        if (acts && child->text(QAccessible::Name).trimmed().isEmpty()) {
            const QAccessibleTableCellInterface *cell = child->tableCellInterface();
            offenders << QStringLiteral("%1: the cell at row %2, column %3 can be checked or edited and has no name")
                             .arg(describe(view))
                             .arg(cell ? cell->rowIndex() : i)
                             .arg(cell ? cell->columnIndex() : 0);
        }
        if (child->role() == QAccessible::Row || child->role() == QAccessible::TreeItem)
            auditCells(child, view, offenders, depth + 1);
    }
}

inline void auditWidget(QWidget *widget, const QWidget *window, const QSet<QWidget *> &chain,
                        QStringList &offenders)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const bool image = !label->pixmap().isNull() || label->movie();
        const QString shown = plainText(label->text());
        // A label without text shows a picture (or nothing yet): its name is all it has.
        if (!image && !shown.isEmpty() && !label->accessibleName().isEmpty() && label->accessibleName() != shown)
            offenders << QStringLiteral("label showing '%1' is read as '%2'").arg(shown, label->accessibleName());
        return;
    }
    if (!isControl(widget) || isInnerPart(widget, window))
        return;
    if (isInListCell(widget)) {
        offenders << QStringLiteral("%1 is placed in a list's cell, where the accessibility bus never shows it")
                         .arg(describe(widget));
        return;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        if (!comboIsNamed(combo, iface))
            offenders << QStringLiteral("%1 is read by its value alone: no label or name of its own")
                             .arg(describe(widget));
    } else if (iface->text(QAccessible::Name).trimmed().isEmpty() && !isLabelled(iface)) {
        offenders << QStringLiteral("%1 has no name").arg(describe(widget));
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        auditCells(iface, view, offenders);
    if (widget->isEnabled() && !chain.contains(widget))
        offenders << QStringLiteral("%1 is never reached by Tab").arg(describe(widget));
}

// The widgets Tab visits in `window`, in order.
inline QSet<QWidget *> tabChain(QWidget *window)
{
    QSet<QWidget *> chain;
    QWidget *widget = window->nextInFocusChain();
    for (int guard = 0; widget && widget != window && guard < 10000; ++guard) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window))
            chain.insert(widget);
        widget = widget->nextInFocusChain();
    }
    return chain;
}

inline QStringList a11yOffenders(QWidget *window)
{
    QStringList offenders;
    if (window->isWindow() && window->windowTitle().trimmed().isEmpty())
        offenders << QStringLiteral("%1 has no title").arg(describe(window));
    const QSet<QWidget *> chain = tabChain(window);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        auditWidget(widget, window, chain, offenders);
    }
    return offenders;
}

} // namespace a11y_audit

using a11y_audit::a11yOffenders;
