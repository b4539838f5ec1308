#pragma once

#include "common/gif/gif_frame_decoder.h"
#include "common/gif/gif_layout.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

namespace common::gif {

// One frame's colour indices as giflib decoded them (width x height of its
// rectangle, rows top to bottom) and its palette: what a load's checking
// decode leaves behind, so that showing the frame needs no second decode.
struct DecodedFrame {
    int width = 0;
    int height = 0;
    std::vector<quint8> indices;
    FramePalette palette{};
};

// Composes the frames of one GIF, in order, onto a canvas of its logical
// screen that starts black. A frame is drawn into its rectangle (clipped to
// the canvas) without its transparent pixels; its disposal takes effect after
// it has been shown: method 2 clears its rectangle to black, method 3 puts
// back what lay under it, other methods leave it. Frames handed over decoded
// are drawn from their indices; the others are decoded again on every pass,
// so memory stays at the file, the decoded frames the loader chose to keep
// and two canvases, whatever the number of frames.
class GifCompositor {
public:
    GifCompositor() = default;
    // `decoded[i]`, where present and not null, is frame i already decoded;
    // copies of the compositor share them.
    GifCompositor(QByteArray data, QSize logicalSize, std::vector<GifFrameBlock> frames,
                  std::vector<std::shared_ptr<const DecodedFrame>> decoded = {});

    int frameCount() const { return static_cast<int>(m_frames.size()); }
    const GifFrameBlock &frame(int i) const { return m_frames[static_cast<size_t>(i)]; }

    // The canvas showing frame i (Format_RGB32); null out of range. Going on
    // to the next frame costs one frame; going back starts again at frame 0.
    QImage compose(int i);

    // Appends the frames `fuller` has beyond this one's when it composes the
    // same file and begins with the same frames; where this one's
    // composition has come stays. False (nothing changed) otherwise.
    bool takeFramesFrom(const GifCompositor &fuller);

private:
    void restart();
    void draw(int i);
    void dispose(const GifFrameBlock &frame, const QImage &saved);
    QRect clipped(const GifFrameBlock &frame) const;

    QByteArray m_data;
    QSize m_size;
    std::vector<GifFrameBlock> m_frames;
    std::vector<std::shared_ptr<const DecodedFrame>> m_decoded;
    QImage m_canvas;       // after the disposal of frame m_next - 1
    int m_next = 0;
    int m_shownIndex = -1; // the frame m_shown shows
    QImage m_shown;
};

} // namespace common::gif
