#include "halvane/ui/back_animation_box.h"

#include "halvane/ui/ui_messages.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace halvane::ui {

BackAnimationBox::BackAnimationBox(const QString &accessibleName, QWidget *parent) : QPushButton(parent)
{
    setAccessibleName(accessibleName);
    // A sunken white box with the file name at its left, as a field looks.
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 4px; }"));
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click, Space or Enter to choose a back animation; right-click or Delete for none"));
    connect(this, &QPushButton::clicked, this, &BackAnimationBox::chooseRequested);
}

void BackAnimationBox::setFileName(const QString &fileName)
{
    setText(fileName);
    // Read after the name: "Hour Back Animation, a.bmp".
    setAccessibleDescription(fileName);
}

void BackAnimationBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit cleared();
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void BackAnimationBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chooseRequested();
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit cleared();
        break;
    default:
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
}

QString chooseBackAnimation(QWidget *parent, const QString &animationsFolder)
{
    const QString path = chooseFile(
        {parent, false, animationsFolder,
         QCoreApplication::translate("halvane::ui", "Animation file(*.bmp; *.jpg; *.crs)") +
             QStringLiteral(" (*.bmp *.jpg *.crs *.BMP *.JPG *.CRS)"),
         QString()});
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

} // namespace halvane::ui
