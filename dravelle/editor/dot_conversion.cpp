#include "dravelle/editor/dot_conversion.h"

#include "common/cross_geometry.h"

#include <QString>

#include <vector>

namespace dravelle::editor {

using namespace dravelle::document;

namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int channelValue(QRgb pixel, int channel)
{
    return channel == kRedChannel ? qRed(pixel) : channel == kGreenChannel ? qGreen(pixel) : qBlue(pixel);
}

// A page whose channel c of dot (x, y) is on when lit(x, y, c, value).
template <typename Lit>
DotPage pageBy(const QImage &canvas, Lit lit)
{
    const int r = canvas.width();
    DotPage page = DotPage::crossMask(r);
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x) {
            const int index = x + y * r;
            if (!page.isCrossDot(index))
                continue;
            const QRgb pixel = canvas.pixel(x, y);
            int bits = 0;
            for (int c = 0; c < kChannelCount; ++c)
                if (lit(x, y, c, channelValue(pixel, c)))
                    bits |= channelBit(c);
            page.setColourAt(index, bits);
        }
    return page;
}

} // namespace

std::optional<ThresholdChoice> thresholdByName(const QString &text)
{
    if (text.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
        return ThresholdChoice{ThresholdMode::Automatic, 0};
    if (text.compare(QLatin1String("dither"), Qt::CaseInsensitive) == 0)
        return ThresholdChoice{ThresholdMode::Dither, 0};
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return ThresholdChoice{ThresholdMode::Gray, value};
}

void addToHistogram(Histogram &histogram, const QImage &canvas, const QRect &area)
{
    const int r = canvas.width();
    const QRect inside = area & QRect(0, 0, r, r);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!common::CrossGeometry::inCross(r, x, y))
                continue;
            const QRgb pixel = canvas.pixel(x, y);
            for (int c = 0; c < kChannelCount; ++c)
                ++histogram[std::size_t(channelValue(pixel, c))];
        }
}

int otsuThreshold(const Histogram &histogram, int fallback)
{
    double total = 0;
    double sum = 0;
    for (int v = 0; v < 256; ++v) {
        total += double(histogram[std::size_t(v)]);
        sum += double(v) * double(histogram[std::size_t(v)]);
    }
    // Between-class variance for each t, up to the constant factor 1 / total^2.
    std::vector<double> variance(256, -1.0);
    double below = 0;
    double belowSum = 0;
    double best = 0;
    for (int t = 0; t < 255; ++t) {
        below += double(histogram[std::size_t(t)]);
        belowSum += double(t) * double(histogram[std::size_t(t)]);
        const double above = total - below;
        if (below == 0 || above == 0)
            continue;
        const double spread = belowSum * total - sum * below;
        variance[std::size_t(t)] = spread * spread / (below * above);
        best = std::max(best, variance[std::size_t(t)]);
    }
    if (best <= 0)
        return fallback;
    int first = -1;
    int last = -1;
    for (int t = 0; t < 255; ++t)
        if (variance[std::size_t(t)] >= best * (1 - 1e-12)) {
            if (first < 0)
                first = t;
            last = t;
        }
    return (first + last) / 2;
}

DotPage thresholdedPage(const QImage &canvas, int threshold)
{
    return pageBy(canvas, [threshold](int, int, int, int value) { return value > threshold; });
}

DotPage bayerDitheredPage(const QImage &canvas)
{
    return pageBy(canvas, [](int x, int y, int, int value) { return value > 16 * kBayer[y % 4][x % 4] + 8; });
}

DotPage errorDiffusedPage(const QImage &canvas)
{
    const int r = canvas.width();
    // The three channels of the whole square with the error diffused so far;
    // a row and a column more on each side save the bounds checks.
    const int w = r + 2;
    std::vector<float> values(std::size_t(kChannelCount * w * (r + 1)), 0.0f);
    auto at = [&](int c, int x, int y) -> float & { return values[std::size_t(c * w * (r + 1) + y * w + x + 1)]; };
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x)
            for (int c = 0; c < kChannelCount; ++c)
                at(c, x, y) = float(channelValue(canvas.pixel(x, y), c));
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x)
            for (int c = 0; c < kChannelCount; ++c) {
                const float old = at(c, x, y);
                const float error = old - (old >= 128.0f ? 255.0f : 0.0f);
                at(c, x + 1, y) += error * 7 / 16;
                at(c, x - 1, y + 1) += error * 3 / 16;
                at(c, x, y + 1) += error * 5 / 16;
                at(c, x + 1, y + 1) += error * 1 / 16;
            }
    return pageBy(canvas, [&](int x, int y, int c, int) { return at(c, x, y) >= 128.0f; });
}

DotPage convertedPage(const QImage &canvas, ThresholdMode mode, int threshold, bool animation)
{
    if (mode != ThresholdMode::Dither)
        return thresholdedPage(canvas, threshold);
    return animation ? bayerDitheredPage(canvas) : errorDiffusedPage(canvas);
}

} // namespace dravelle::editor
