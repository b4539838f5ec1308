#include "halvane/ui/edit_field.h"

#include "halvane/ui/cell_list.h"
#include "halvane/ui/ui_messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace halvane::ui {

EditField::EditField(Commit commit, Shown shown, QWidget *parent)
    : QLineEdit(parent), m_commit(std::move(commit)), m_shown(std::move(shown))
{
}

void EditField::showValue()
{
    const int caret = cursorPosition();
    setText(m_shown());
    setCursorPosition(std::min(caret, int(text().size())));
}

bool EditField::endEdit()
{
    if (!isModified())
        return true;
    setModified(false);
    const common::Status status = m_commit(text());
    showValue();
    if (status || status.message.isEmpty())
        return true;
    showMessage(this, status.message);
    return false;
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        endEdit();
    QLineEdit::keyPressEvent(event);
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    // A box or menu over the window, or another window, leaves the edit open.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        endEdit();
    QLineEdit::focusOutEvent(event);
}

bool endEditInProgress(QWidget *window)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !window->isAncestorOf(focused))
        return true;
    if (auto *field = qobject_cast<EditField *>(focused))
        return field->endEdit();
    for (QWidget *widget = focused; widget && widget != window; widget = widget->parentWidget())
        if (auto *list = qobject_cast<CellList *>(widget))
            return list->endEdit();
    return true;
}

} // namespace halvane::ui
