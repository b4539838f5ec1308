#include "dravelle/ui/square_widget.h"

#include "dravelle/editor/page_view.h"
#include "dravelle/ui/ui_icons.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace dravelle::ui {

using editor::CellGeometry;
using editor::DotTools;
using editor::ToolEffect;

SquareWidget::SquareWidget(document::AnimationStore &store, QWidget *parent)
    : QWidget(parent),
      m_store(store),
      m_tools(std::make_unique<DotTools>(store, 8)),
      m_keyCell(store.resolution() / 2, store.resolution() / 2)
{
    setAccessibleName(tr("Editing square"));
    setFocusPolicy(Qt::StrongFocus);
    describeKeyCell();
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize SquareWidget::sizeHint() const
{
    const int side = m_store.resolution() * 7 + 1;
    return {side, side};
}

QSize SquareWidget::minimumSizeHint() const
{
    const int side = m_store.resolution() * CellGeometry::kMinCellSize + 1;
    return {side, side};
}

QPoint SquareWidget::squareOrigin() const
{
    const int side = m_tools->square().geometry().squareSize();
    return {std::max(0, (width() - side) / 2), std::max(0, (height() - side) / 2)};
}

void SquareWidget::setTool(editor::Tool tool)
{
    m_tools->setTool(tool);
    updateCursor(mapFromGlobal(QCursor::pos()));
}

void SquareWidget::setSymmetry(editor::Symmetry symmetry)
{
    m_tools->setSymmetry(symmetry);
    m_axesStale = true;
    update();
}

void SquareWidget::redrawPage()
{
    apply(m_tools->redraw());
}

void SquareWidget::showPreview(const QImage &picture)
{
    m_preview = picture;
    update();
}

// A new cell size means a new square; the tool and the colours stay.
void SquareWidget::fitCellSize()
{
    const int f = CellGeometry::cellSizeFor(width(), height(), m_store.resolution());
    if (f == cellSize() || m_tools->isStroking())
        return;
    auto tools = std::make_unique<DotTools>(m_store, f);
    tools->setTool(m_tools->tool());
    tools->setDrawingColour(m_tools->drawingColour());
    tools->setEraseColour(m_tools->eraseColour());
    tools->setSymmetry(m_tools->symmetry());
    m_tools = std::move(tools);
    m_tools->redraw();
}

void SquareWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCellSize();
}

void SquareWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QPoint origin = squareOrigin();
    const QImage &square = m_tools->square().image();
    if (!m_preview.isNull() && m_preview.size() == square.size())
        painter.drawImage(origin, m_preview);
    else if (m_store.hasAnimation()) {
        painter.drawImage(origin, squareWithAxes());
    } else
        painter.fillRect(QRect(origin, square.size()), QColor(editor::kGridColour));
    if (hasFocus()) {
        // The keyboard's cell cursor: an orange frame edged in black around
        // the cell, seen on every colour a dot can show.
        const QRect cell = m_tools->square().geometry().cellRect(m_keyCell).translated(origin).adjusted(-2, -2, 1, 1);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(cell);
        painter.setPen(QPen(QColor(255, 160, 0), 1));
        painter.drawRect(cell);
    }
}

// The square as shown with the symmetry's axes drawn over it, one pixel
// wider and taller than the square for the axes' far ends. The axes are drawn
// once per cell size and symmetry; then each repaint copies in only the cells
// the tools changed and puts back the axes' pixels among them. The square the
// strokes read back from never holds the axes.
const QImage &SquareWidget::squareWithAxes()
{
    const QImage &square = m_tools->square().image();
    const QRegion changed = m_tools->square().takeChanged();
    const int side = square.width() + 1;
    const QRgb background = palette().window().color().rgb();
    const bool onion = m_onionSkin && m_store.currentPage() >= 2;
    if (m_axesStale || m_shown.width() != side || m_shownBackground != background || onion || m_shownOnion) {
        // The onion skin redraws the whole square at every repaint; the axes
        // stay as they are until the symmetry, the size or the resolution changes.
        if (m_axesStale || m_axisRows.size() != size_t(side) || m_axisResolution != m_store.resolution()) {
            m_axisRows = axisRows(side);
            m_axisResolution = m_store.resolution();
        }
        m_shown = QImage(side, side, QImage::Format_RGB32);
        m_shown.fill(background);
        QPainter(&m_shown).drawImage(0, 0, shownSquare());
        for (int y = 0; y < side; ++y)
            for (const auto &[x, colour] : m_axisRows[y])
                m_shown.setPixel(x, y, colour);
        m_axesStale = false;
        m_shownBackground = background;
        m_shownOnion = onion;
        return m_shown;
    }
    for (const QRect &r : changed) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
            const auto *from = reinterpret_cast<const QRgb *>(square.constScanLine(y));
            std::copy(from + r.left(), from + r.right() + 1, line + r.left());
            for (const auto &[x, colour] : m_axisRows[y])
                if (x >= r.left() && x <= r.right())
                    line[x] = colour;
        }
    }
    return m_shown;
}

// The pixels of the symmetry's axes over a square of `side` pixels, row by
// row (x and colour): faint lines, one pixel wide, in whole pixels.
std::vector<std::vector<std::pair<int, QRgb>>> SquareWidget::axisRows(int side) const
{
    std::vector<std::vector<std::pair<int, QRgb>>> rows(static_cast<size_t>(side));
    const auto axes = editor::symmetryAxes(m_tools->symmetry(), m_store.resolution());
    if (axes.empty())
        return rows;
    QImage layer(side, side, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        const int f = cellSize();
        painter.setPen(QPen(QColor(60, 90, 140), 0));
        for (const QLineF &axis : axes)
            painter.drawLine((axis.p1() * f).toPoint(), (axis.p2() * f).toPoint());
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                rows[size_t(y)].emplace_back(x, layer.pixel(x, y));
    return rows;
}

void SquareWidget::setOnionSkin(bool on)
{
    m_onionSkin = on;
    update();
}

QImage SquareWidget::shownSquare() const
{
    const QImage &square = m_tools->square().image();
    if (!m_onionSkin || m_store.currentPage() < 2)
        return square;
    return editor::withOnionSkin(square, m_tools->square().geometry(),
                                 m_store.composedPage(m_store.currentPage() - 1));
}

void SquareWidget::apply(const ToolEffect &effect)
{
    if (effect.squareChanged)
        update();
    if (effect.colourPicked)
        emit colourPicked(m_tools->drawingColour());
    if (effect.pageCommitted) {
        fitCellSize();  // a resize during the stroke waited for its end
        emit pageCommitted();
    }
}

// A stroke begins (by the mouse or the keyboard) unless the guard refuses it.
void SquareWidget::beginStroke(const std::function<ToolEffect()> &down)
{
    if (!m_tools->isStroking() && m_refuseInput && m_refuseInput())
        return;
    const bool wasStroking = m_tools->isStroking();
    apply(down());
    if (!wasStroking && m_tools->isStroking())
        emit strokeStarted();
}

void SquareWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = toSquare(event->position().toPoint());
    if (m_tools->square().geometry().containsPixel(p) && !m_tools->isStroking()) {
        m_keyCell = m_tools->square().geometry().cellAt(p);
        describeKeyCell();
    }
    if (event->button() == Qt::LeftButton)
        beginStroke([&] { return m_tools->leftDown(p); });
    else if (event->button() == Qt::RightButton)
        beginStroke([&] { return m_tools->rightDown(p); });
}

void SquareWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    updateCursor(pos);
    if (event->buttons() & Qt::LeftButton)
        apply(m_tools->leftMove(toSquare(pos)));
    else if (event->buttons() & Qt::RightButton)
        apply(m_tools->rightMove(toSquare(pos)));
}

void SquareWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_keyShape = false;
        apply(m_tools->leftUp());
    } else if (event->button() == Qt::RightButton) {
        apply(m_tools->rightUp());
    }
}

bool SquareWidget::moveKeyCell(int key)
{
    QPoint step;
    switch (key) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return false;
    }
    const int last = m_store.resolution() - 1;
    m_keyCell = QPoint(std::clamp(m_keyCell.x() + step.x(), 0, last), std::clamp(m_keyCell.y() + step.y(), 0, last));
    // A shape begun by the keyboard follows the cursor, as it follows the mouse.
    if (m_keyShape)
        apply(m_tools->leftMove(m_tools->square().geometry().strokePoint(m_keyCell)));
    describeKeyCell();
    update();
    return true;
}

// Space: a click of the left button at the cursor; the shapes begin at the
// first Space and end at the second. Shift+Space: a click of the right one.
void SquareWidget::keyStroke(bool erase)
{
    const QPoint p = m_tools->square().geometry().strokePoint(m_keyCell);
    if (m_keyShape) {
        m_keyShape = false;
        apply(m_tools->leftMove(p));
        apply(m_tools->leftUp());
        return;
    }
    if (m_tools->isStroking())  // the mouse is drawing
        return;
    if (erase) {
        beginStroke([&] { return m_tools->rightDown(p); });
        apply(m_tools->rightUp());
        return;
    }
    const editor::Tool tool = m_tools->tool();
    beginStroke([&] { return m_tools->leftDown(p); });
    if (tool == editor::Tool::Line || tool == editor::Tool::Rectangle || tool == editor::Tool::Ellipse)
        m_keyShape = m_tools->isStroking();
    else
        apply(m_tools->leftUp());
}

void SquareWidget::keyPressEvent(QKeyEvent *event)
{
    if (moveKeyCell(event->key())) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        keyStroke(event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SquareWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void SquareWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// A screen reader tells where the keyboard draws.
void SquareWidget::describeKeyCell()
{
    setAccessibleDescription(tr("Column %1, row %2").arg(m_keyCell.x() + 1).arg(m_keyCell.y() + 1));
}

// The tool's cursor over the square, the normal one around it. A tool's
// cursor is an SVG drawn to a pixmap: it is made once per tool and set only
// when it changes, not on every move of the mouse.
void SquareWidget::updateCursor(QPoint widgetPos)
{
    if (!m_tools->square().geometry().containsPixel(toSquare(widgetPos))) {
        unsetCursor();
        return;
    }
    const editor::Tool tool = m_tools->tool();
    if (m_cursorTool == tool && testAttribute(Qt::WA_SetCursor))
        return;
    if (m_cursorTool != tool) {
        m_toolCursor = toolCursor(tool);
        m_cursorTool = tool;
    }
    setCursor(m_toolCursor);
}

} // namespace dravelle::ui
