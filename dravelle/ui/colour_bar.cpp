#include "dravelle/ui/colour_bar.h"

#include "dravelle/editor/colour_list.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace dravelle::ui {

using editor::rgbOfBits;

namespace {

// The bar's order: red, green, blue, yellow, purple, cyan, white, black.
const char *const kOrder[] = {QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Red"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Green"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Blue"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Yellow"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Purple"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Cyan"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "White"),
                              QT_TRANSLATE_NOOP("dravelle::ui::ColourBar", "Black")};

int bitsOfName(const char *name)
{
    return editor::colourBitsOfIndex(editor::colourIndexByName(QString::fromLatin1(name)));
}

} // namespace

ColourBox::ColourBox(int colourBits, const QString &name, QWidget *parent)
    : QAbstractButton(parent), m_bits(colourBits)
{
    setText(name);  // the button's name; the box shows the colour itself
    setToolTip(tr("%1: Space for the drawing colour, Shift+Space for the erase colour").arg(name));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(20, 20);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { emit picked(m_bits, Qt::LeftButton); });
}

void ColourBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(rgbOfBits(m_bits)));
    painter.setPen(palette().dark().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ColourBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit picked(m_bits, event->button());
}

void ColourBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        const bool erase = event->modifiers().testFlag(Qt::ShiftModifier);
        emit picked(m_bits, erase ? Qt::RightButton : Qt::LeftButton);
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

ColourPair::ColourPair(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Drawing and erase colour"));
    setMinimumSize(54, 54);
}

void ColourPair::setColours(int drawingBits, int eraseBits)
{
    m_drawing = drawingBits;
    m_erase = eraseBits;
    update();
}

void ColourPair::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = std::min(width(), height()) * 2 / 3;
    const QRect back(width() - side - 2, height() - side - 2, side, side);
    const QRect front(2, 2, side, side);
    painter.setPen(palette().dark().color());
    painter.setBrush(QColor(rgbOfBits(m_erase)));
    painter.drawRect(back);
    painter.setBrush(QColor(rgbOfBits(m_drawing)));
    painter.drawRect(front);
}

ColourBar::ColourBar(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    m_pair = new ColourPair(this);
    grid->addWidget(m_pair, 0, 0, 1, 2, Qt::AlignHCenter);
    for (int k = 0; k < 8; ++k) {
        auto *box = new ColourBox(bitsOfName(kOrder[k]), tr(kOrder[k]), this);
        grid->addWidget(box, 1 + k / 2, k % 2);
        connect(box, &ColourBox::picked, this, [this](int bits, Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                emit drawingColourPicked(bits);
            else
                emit eraseColourPicked(bits);
        });
    }
    grid->setRowStretch(5, 1);
}

void ColourBar::setColours(int drawingBits, int eraseBits)
{
    m_pair->setColours(drawingBits, eraseBits);
    QString names[2];
    for (const char *name : kOrder) {
        if (bitsOfName(name) == drawingBits)
            names[0] = tr(name);
        if (bitsOfName(name) == eraseBits)
            names[1] = tr(name);
    }
    m_pair->setAccessibleDescription(tr("Drawing colour %1, erase colour %2").arg(names[0], names[1]));
}

} // namespace dravelle::ui
