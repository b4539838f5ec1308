#include "halvane/ui/thumbnail_box.h"

#include "halvane/preview/canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace halvane::ui {

namespace {

constexpr QRgb kBackground = 0xFF202020u;
constexpr QRgb kEdge = 0xFF808080u;

// A box is a picture to a screen reader, named by the play list panel.
QAccessibleInterface *accessibleBox(const QString &className, QObject *object)
{
    if (className == QLatin1String(ThumbnailBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

ThumbnailBox::ThumbnailBox(int side, QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleBox);
        return true;
    }();
    (void)factoryInstalled;
    setFixedSize(side, side);
    // Every pixel is painted here: nothing behind the box needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ThumbnailBox::pictureRect() const
{
    return {1, 1, preview::kThumbnailSize, preview::kThumbnailSize};
}

void ThumbnailBox::setImage(const QImage &image)
{
    if (image.cacheKey() == m_image.cacheKey() || image == m_image)
        return;
    m_image = image;
    update(pictureRect());
}

void ThumbnailBox::clear()
{
    if (m_image.isNull())
        return;
    m_image = QImage();
    update(pictureRect());
}

void ThumbnailBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    if (!picture.contains(event->rect())) {
        painter.fillRect(rect(), QColor::fromRgb(kBackground));
        painter.setPen(QColor::fromRgb(kEdge));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_image.isNull())
        painter.fillRect(picture, QColor::fromRgb(kBackground));
    else
        painter.drawImage(picture, m_image);
}

} // namespace halvane::ui
