#include "dravelle/editor/symmetry.h"

#include <algorithm>
#include <span>

namespace dravelle::editor {

namespace {

// The eight maps of the square onto itself, as (x, y) -> (a, b) with m = R - 1:
// identity, mirror left-right, mirror top-bottom, half turn, quarter turn
// clockwise, quarter turn anticlockwise, and the two diagonal mirrors.
enum Map { Identity, MirrorX, MirrorY, HalfTurn, TurnRight, TurnLeft, Diagonal, AntiDiagonal };

QPoint mapped(QPoint p, int m, Map map)
{
    const int x = p.x();
    const int y = p.y();
    switch (map) {
    case Identity:
        return {x, y};
    case MirrorX:
        return {m - x, y};
    case MirrorY:
        return {x, m - y};
    case HalfTurn:
        return {m - x, m - y};
    case TurnRight:
        return {m - y, x};
    case TurnLeft:
        return {y, m - x};
    case Diagonal:
        return {y, x};
    case AntiDiagonal:
        return {m - y, m - x};
    }
    return p;
}

// The maps of each symmetry; fixed tables, as every painted cell asks.
std::span<const Map> mapsOf(Symmetry symmetry)
{
    static constexpr Map kOff[] = {Identity};
    static constexpr Map kLeftRight[] = {Identity, MirrorX};
    static constexpr Map kTopBottom[] = {Identity, MirrorY};
    static constexpr Map kBoth[] = {Identity, MirrorX, MirrorY, HalfTurn};
    static constexpr Map kFour[] = {Identity, TurnRight, HalfTurn, TurnLeft};
    static constexpr Map kEight[] = {Identity, MirrorX, MirrorY, HalfTurn, TurnRight, TurnLeft, Diagonal, AntiDiagonal};
    switch (symmetry) {
    case Symmetry::Off:
        return kOff;
    case Symmetry::MirrorLeftRight:
        return kLeftRight;
    case Symmetry::MirrorTopBottom:
        return kTopBottom;
    case Symmetry::BothMirrors:
        return kBoth;
    case Symmetry::FourFold:
        return kFour;
    case Symmetry::EightFold:
        return kEight;
    }
    return kOff;
}

} // namespace

std::vector<QPoint> symmetricImages(QPoint cell, int resolution, Symmetry symmetry)
{
    const bool inside = cell.x() >= 0 && cell.y() >= 0 && cell.x() < resolution && cell.y() < resolution;
    if (!inside)
        return {cell};
    std::vector<QPoint> images;
    for (Map map : mapsOf(symmetry)) {
        const QPoint image = mapped(cell, resolution - 1, map);
        if (std::find(images.begin(), images.end(), image) == images.end())
            images.push_back(image);
    }
    return images;
}

std::vector<QLineF> symmetryAxes(Symmetry symmetry, int resolution)
{
    const qreal r = resolution;
    const qreal c = r / 2;
    const QLineF vertical(c, 0, c, r);
    const QLineF horizontal(0, c, r, c);
    switch (symmetry) {
    case Symmetry::Off:
        return {};
    case Symmetry::MirrorLeftRight:
        return {vertical};
    case Symmetry::MirrorTopBottom:
        return {horizontal};
    case Symmetry::BothMirrors:
    case Symmetry::FourFold:
        return {vertical, horizontal};
    case Symmetry::EightFold:
        return {vertical, horizontal, QLineF(0, 0, r, r), QLineF(r, 0, 0, r)};
    }
    return {};
}

} // namespace dravelle::editor
