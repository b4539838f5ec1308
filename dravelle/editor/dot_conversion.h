#pragma once

#include "dravelle/document/dot_page.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>

class QString;

namespace dravelle::editor {

// How the 8-bit channels of a picture become dots, channel by channel:
// Gray: on above a fixed threshold.
// Automatic: on above a threshold chosen from the picture's histogram (Otsu's
//   method), one threshold for the whole animation.
// Dither: an animation is dithered with the ordered 4 x 4 Bayer matrix, fixed
//   to the dot positions, so a still area keeps its pattern from frame to frame
//   and does not shimmer; a single picture is dithered by error diffusion
//   (Floyd-Steinberg), which keeps more detail.
enum class ThresholdMode { Gray, Automatic, Dither };

// "auto", "dither" or a number 0..255 as the command line takes them.
struct ThresholdChoice {
    ThresholdMode mode = ThresholdMode::Gray;
    int threshold = 64;
};
std::optional<ThresholdChoice> thresholdByName(const QString &text);

// How many channel values of each level 0..255 a picture has.
using Histogram = std::array<std::uint64_t, 256>;

// Counts the three channels of every cross dot of an R x R canvas inside `area`.
void addToHistogram(Histogram &histogram, const QImage &canvas, const QRect &area);

// Otsu's threshold: the t that best splits the values into those <= t (off)
// and those > t (on), by the largest variance between the two classes. When
// several t split equally well (no values between two tones), the middle of
// them. A histogram with fewer than two distinct values gives `fallback`.
int otsuThreshold(const Histogram &histogram, int fallback);

// The page of an R x R canvas: a channel of a cross dot is on when its value
// is above the threshold; corners stay outside the cross.
document::DotPage thresholdedPage(const QImage &canvas, int threshold);
// Ordered dithering: a channel of dot (x, y) is on when its value is above
// 16 x B(x mod 4, y mod 4) + 8, B the 4 x 4 Bayer matrix (values 0..15).
document::DotPage bayerDitheredPage(const QImage &canvas);
// Floyd-Steinberg error diffusion in reading order, each channel on at 128
// and above (after the diffused error), the error spread 7/16 right,
// 3/16 below left, 5/16 below and 1/16 below right.
document::DotPage errorDiffusedPage(const QImage &canvas);

// The page of a canvas by the mode: Gray and Automatic by `threshold` (for
// Automatic the one chosen for the animation), Dither by the Bayer matrix
// for a frame of an animation and by error diffusion for a single picture.
document::DotPage convertedPage(const QImage &canvas, ThresholdMode mode, int threshold, bool animation);

} // namespace dravelle::editor
