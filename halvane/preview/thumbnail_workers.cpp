#include "halvane/preview/thumbnail_workers.h"

#include "halvane/encode/dot_image.h"
#include "halvane/preview/canvas.h"

#include <algorithm>

namespace halvane::preview {

namespace {

QImage blackThumbnail()
{
    return encode::blackImage(kThumbnailSize, kThumbnailSize);
}

// Shows the steps of one thumbnail loop: a canvas whose pixels differ from
// the last one shown is stretched to 32 x 32 and handed on with the tick it
// is due at; one that shows the same (a message between its seconds, a still
// picture, an animation's repeated frames) costs no stretch and no repaint.
// The next step is due the step's time later; once that lies more than
// kAheadMs ahead of the clock, the worker sleeps unless the stop flag rises.
class ThumbnailSink : public StepSink {
public:
    ThumbnailSink(int box, const ThumbnailWorkers::ImageHandler &onImage, common::Clock &clock,
                  common::StopFlag &stop, std::uint32_t startTick)
        : m_box(box), m_onImage(onImage), m_clock(clock), m_stop(stop), m_due(startTick)
    {
    }

    bool show(const QImage &canvas, int durationMs) override
    {
        if (!m_shown || (canvas.cacheKey() != m_last.cacheKey() && canvas != m_last)) {
            m_last = canvas;
            m_shown = true;
            m_onImage(m_box, thumbnailImage(canvas), m_due);
        }
        m_due += std::uint32_t(std::max(durationMs, 0));
        const int ahead = int(m_due - m_clock.tickMs());
        if (ahead <= ThumbnailWorkers::kAheadMs)
            return !m_stop.isRaised();
        return m_clock.sleepUnlessStopped(ahead - ThumbnailWorkers::kAheadMs / 2, m_stop);
    }

    // A thumbnail has no room for messages; the Preview dialog shows them.
    void message(const QString &) override {}

    bool shownAnything() const { return m_shown; }
    std::uint32_t due() const { return m_due; }

private:
    int m_box;
    const ThumbnailWorkers::ImageHandler &m_onImage;
    common::Clock &m_clock;
    common::StopFlag &m_stop;
    std::uint32_t m_due; // when the next step is due
    QImage m_last;       // the canvas last handed on (shared, not copied)
    bool m_shown = false;
};

} // namespace

ThumbnailWorkers::ThumbnailWorkers(ImageHandler onImage, common::Clock &clock)
    : m_onImage(std::move(onImage)), m_clock(clock)
{
    for (auto &idle : m_idle)
        idle = true;
}

ThumbnailWorkers::~ThumbnailWorkers()
{
    requestStop();
    joinAll();
}

void ThumbnailWorkers::start(const std::vector<PreviewLoop> &loops)
{
    if (!allIdle())
        stopAndWait();
    joinAll();
    m_stop.lower();
    const std::uint32_t now = m_clock.tickMs();
    int started = 0;
    for (int box = 0; box < kBoxCount; ++box) {
        if (box >= int(loops.size()) || !loops[size_t(box)]) {
            m_onImage(box, blackThumbnail(), now);
            continue;
        }
        // Busy from now on, before the thread runs, so that a refresh right
        // after this call waits for it.
        m_idle[size_t(box)] = false;
        const int delay = started++ * kStartSpacingMs;
        m_threads[size_t(box)] = std::thread(&ThumbnailWorkers::run, this, box, delay,
                                             now + std::uint32_t(delay), loops[size_t(box)]);
    }
}

void ThumbnailWorkers::run(int box, int startDelayMs, std::uint32_t startTick, const PreviewLoop &loop)
{
    if (m_clock.sleepUnlessStopped(startDelayMs, m_stop)) {
        ThumbnailSink sink(box, m_onImage, m_clock, m_stop, startTick);
        loop(sink);
        if (!sink.shownAnything())
            m_onImage(box, blackThumbnail(), sink.due());
    }
    m_idle[size_t(box)] = true;
}

void ThumbnailWorkers::requestStop()
{
    m_stop.raise();
}

bool ThumbnailWorkers::allIdle() const
{
    for (const auto &idle : m_idle)
        if (!idle)
            return false;
    return true;
}

bool ThumbnailWorkers::isIdle(int box) const
{
    return box < 0 || box >= kBoxCount || m_idle[size_t(box)];
}

void ThumbnailWorkers::stopAndWait()
{
    requestStop();
    while (!allIdle())
        m_clock.sleepMs(kIdleCheckMs);
}

void ThumbnailWorkers::refresh(const std::vector<PreviewLoop> &loops)
{
    stopAndWait();
    start(loops);
}

void ThumbnailWorkers::joinAll()
{
    for (std::thread &t : m_threads)
        if (t.joinable())
            t.join();
}

} // namespace halvane::preview
