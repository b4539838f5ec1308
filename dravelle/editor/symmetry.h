#pragma once

#include <QLineF>
#include <QPoint>

#include <vector>

namespace dravelle::editor {

// The symmetries a stroke can be drawn with. The cross is symmetric under
// every mirror and quarter turn of its square, so each image of a cross dot is
// a cross dot too.
enum class Symmetry {
    Off,
    MirrorLeftRight,  // about the vertical axis
    MirrorTopBottom,  // about the horizontal axis
    BothMirrors,      // both axes: four images
    FourFold,         // quarter turns about the centre: four images
    EightFold,        // every mirror and turn of the square: eight images
};

inline constexpr Symmetry kSymmetries[] = {Symmetry::Off,         Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom,
                                           Symmetry::BothMirrors, Symmetry::FourFold,        Symmetry::EightFold};

// The centre of an R x R square lies on the grid line between dots, not on a
// dot: column x mirrors to column R - 1 - x (so 23 <-> 24 at R = 48 and
// 31 <-> 32 at R = 64, 0 <-> R - 1), row y likewise to R - 1 - y, and a
// quarter turn clockwise takes (x, y) to (R - 1 - y, x). No dot is its own
// image under a mirror or turn, except on the diagonals for the diagonal
// mirrors (x = y or x + y = R - 1).
//
// The distinct images of `cell` under the symmetry, the cell itself first.
// Cells outside the square have no images but themselves.
std::vector<QPoint> symmetricImages(QPoint cell, int resolution, Symmetry symmetry);

// The axes of the symmetry in dot units, the square spanning 0..R: the
// mirror lines and, for the turns, the lines through the centre between the
// turned quarters. Display only.
std::vector<QLineF> symmetryAxes(Symmetry symmetry, int resolution);

} // namespace dravelle::editor
