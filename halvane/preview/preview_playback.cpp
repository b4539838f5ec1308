#include "halvane/preview/preview_playback.h"

#include "halvane/preview/dot_grid.h"

namespace halvane::preview {

namespace {

// Draws each step on the dot grid and waits its time unless the dialog
// asked the preview to end.
class DialogSink : public StepSink {
public:
    DialogSink(common::Clock &clock, int dotSize, const PreviewPlayback::PictureHandler &onPicture,
               const PreviewPlayback::MessageHandler &onMessage, common::StopFlag &stop)
        : m_clock(clock), m_dotSize(dotSize), m_onPicture(onPicture), m_onMessage(onMessage),
          m_stop(stop)
    {
    }

    bool show(const QImage &canvas, int durationMs) override
    {
        if (m_onPicture)
            m_onPicture(dotGridImage(canvas, m_dotSize));
        return m_clock.sleepUnlessStopped(durationMs, m_stop);
    }

    void message(const QString &text) override
    {
        if (m_onMessage)
            m_onMessage(text);
    }

private:
    common::Clock &m_clock;
    int m_dotSize;
    const PreviewPlayback::PictureHandler &m_onPicture;
    const PreviewPlayback::MessageHandler &m_onMessage;
    common::StopFlag &m_stop;
};

} // namespace

PreviewPlayback::PreviewPlayback(common::Clock &clock, int dotSize, PictureHandler onPicture,
                                 MessageHandler onMessage)
    : m_clock(clock), m_dotSize(dotSize), m_onPicture(std::move(onPicture)),
      m_onMessage(std::move(onMessage))
{
}

PreviewPlayback::~PreviewPlayback()
{
    m_stop.raise();
    wait();
}

void PreviewPlayback::start(PreviewLoop loop)
{
    if (m_started || m_stop.isRaised())
        return;
    m_started = true;
    m_running = true;
    m_thread = std::thread(&PreviewPlayback::run, this, std::move(loop));
}

void PreviewPlayback::run(const PreviewLoop &loop)
{
    DialogSink sink(m_clock, m_dotSize, m_onPicture, m_onMessage, m_stop);
    if (loop)
        loop(sink);
    m_running = false;
    m_finished = true;
}

bool PreviewPlayback::requestClose()
{
    // Decided before the stop: a stop wakes the loop at once, and a preview
    // that ends because of this request must not close the dialog with it.
    const bool closes = m_finished || !m_started;
    m_stop.raise();
    return closes;
}

void PreviewPlayback::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace halvane::preview
