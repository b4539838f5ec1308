#include "dravelle/editor/editing_square.h"


#include <algorithm>
#include <vector>

namespace dravelle::editor {

using namespace dravelle::document;

EditingSquare::EditingSquare(AnimationStore &store, int cellSize)
    : m_store(store),
      m_geometry{store.resolution(), std::max(cellSize, CellGeometry::kMinCellSize)},
      m_image(m_geometry.squareSize(), m_geometry.squareSize(), QImage::Format_RGB32)
{
    redraw();
}

void EditingSquare::redraw()
{
    drawPage(m_image, m_geometry, m_store.workingPage());
    m_changed = QRegion(m_image.rect());
}

bool EditingSquare::containsCell(QPoint cell) const
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < m_geometry.resolution && cell.y() < m_geometry.resolution;
}

bool EditingSquare::isCornerCell(QPoint cell) const
{
    return !m_store.workingPage().isCrossDot(m_geometry.indexOf(cell));
}

void EditingSquare::paintCell(QPoint cell, QRgb colour)
{
    if (!containsCell(cell) || isCornerCell(cell))
        return;
    if (colour == kRestore)
        colour = displayColour(m_store.workingPage(), m_geometry.indexOf(cell));
    // Straight into the lines: a stroke with symmetry paints up to eight cells
    // a move, and a painter for each would cost more than the cells.
    const QRect r = m_geometry.cellRect(cell);
    m_changed += r;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, colour | 0xff000000u);
    }
}

QRgb EditingSquare::shownColour(QPoint cell) const
{
    return m_image.pixel(m_geometry.strokePoint(cell));
}

void EditingSquare::floodFill(QPoint start, QRgb colour)
{
    if (!containsCell(start))
        return;
    const QRgb target = shownColour(start);
    if (target == kCornerGrey || target == colour)
        return;
    // Explicit stack instead of recursion: the region can hold every cell.
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint cell = pending.back();
        pending.pop_back();
        if (!containsCell(cell) || isCornerCell(cell) || shownColour(cell) != target)
            continue;
        paintCell(cell, colour);
        pending.push_back(cell + QPoint(1, 0));
        pending.push_back(cell + QPoint(-1, 0));
        pending.push_back(cell + QPoint(0, 1));
        pending.push_back(cell + QPoint(0, -1));
    }
}

void EditingSquare::readBack()
{
    DotPage &page = m_store.workingPage();
    for (int y = 0; y < m_geometry.resolution; ++y)
        for (int x = 0; x < m_geometry.resolution; ++x) {
            const int index = m_geometry.indexOf({x, y});
            if (!page.isCrossDot(index))
                continue;
            const QRgb pixel = m_image.pixel(m_geometry.readBackPixel({x, y}));
            int bits = 0;
            if (qRed(pixel) == 255)
                bits |= kColourBitRed;
            if (qGreen(pixel) == 255)
                bits |= kColourBitGreen;
            if (qBlue(pixel) == 255)
                bits |= kColourBitBlue;
            page.setColourAt(index, bits);
        }
}

} // namespace dravelle::editor
