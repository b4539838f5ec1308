#pragma once

#include <QImage>
#include <QRect>

#include <functional>

namespace dravelle::editor {

// The frames an import turns into pages, drawn in order: the frames of a
// GIF, the single picture of a JPG or BMP, or the frames taken from a video.
class ImportFrames {
public:
    virtual ~ImportFrames() = default;

    // The frames walk() draws, already within the page bound.
    virtual int count() const = 0;
    // An animation's frames go into the chosen region over what the canvas
    // holds; a single picture fills a fresh black square.
    virtual bool isAnimation() const = 0;
    virtual int delayMs(int i) const = 0;
    // Draws frame after frame into `canvas`, calling visit(i) after frame i;
    // stops at once when visit returns false. A frame that cannot be had ends
    // the walk early.
    virtual void walk(QImage &canvas, const QRect &region, const std::function<bool(int)> &visit) = 0;
};

} // namespace dravelle::editor
