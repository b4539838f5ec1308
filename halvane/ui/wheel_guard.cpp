#include "halvane/ui/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

namespace halvane::ui {

namespace {

// The controls whose value the wheel would change (scroll bars are for the wheel).
bool holdsAValue(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object) ||
        (qobject_cast<const QAbstractSlider *>(object) && !qobject_cast<const QScrollBar *>(object));
}

// True when `event` must not reach `watched`.
bool wheelGuardStops(QObject *watched, QEvent *event)
{
    // Every event of the program passes here: the type is the cheap test.
    if ((event->type() != QEvent::Polish && event->type() != QEvent::Wheel) || !holdsAValue(watched))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Polish) {
        // Qt gives these the focus on a wheel turn: then the turn would edit them.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || widget->hasFocus())
        return false;
    // Ignored and not delivered: Qt hands a user's turn to the parents,
    // and the view around the control scrolls.
    event->ignore();
    return true;
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return wheelGuardStops(watched, event) || QObject::eventFilter(watched, event);
    }
};

} // namespace

void installWheelGuard()
{
    static QPointer<WheelGuard> installed;
    if (installed || !qApp)
        return;
    installed = new WheelGuard(qApp);
    qApp->installEventFilter(installed);
}

} // namespace halvane::ui
