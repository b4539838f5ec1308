#include "dravelle/ui/field_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace dravelle::ui {

namespace {

bool isAnimationKey(const QKeyEvent *key)
{
    for (QKeySequence::StandardKey standard :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste})
        if (key->matches(standard))
            return true;
    const QKeyCombination keys = key->keyCombination();
    return keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
           || keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
           || keys == QKeyCombination(Qt::ControlModifier, Qt::Key_D);
}

// Lets a field's shortcut override pass when the field is not being typed in.
class AnimationKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *field = qobject_cast<QLineEdit *>(watched);
        if (!field || field->isModified() || !isAnimationKey(static_cast<QKeyEvent *>(event)))
            return false;
        event->ignore();  // not overridden: the window's shortcut takes the key
        return true;
    }
};

} // namespace

void handOnAnimationKeys(QLineEdit *field)
{
    field->installEventFilter(new AnimationKeysFilter(field));
}

} // namespace dravelle::ui
