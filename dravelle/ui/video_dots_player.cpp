#include "dravelle/ui/video_dots_player.h"

#include "dravelle/editor/page_view.h"

namespace dravelle::ui {

VideoDotsPlayer::VideoDotsPlayer(QWidget *parent) : QLabel(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &VideoDotsPlayer::showNext);
    connect(&m_worker, &editor::ImportWorker::finished, this, &VideoDotsPlayer::decoded, Qt::QueuedConnection);
}

VideoDotsPlayer::~VideoDotsPlayer()
{
    m_worker.cancelAndWait();
}

void VideoDotsPlayer::play(editor::ImportOptions options)
{
    stop();
    options.maxPages = kPages;
    m_resolution = options.resolution;
    setMinimumSize(m_resolution * kZoom, m_resolution * kZoom);
    m_worker.start(options);
}

void VideoDotsPlayer::stop()
{
    m_timer.stop();
    m_worker.cancelAndWait();
}

// A cancelled decoding's notice may arrive after the next one began: only a
// finished, uncancelled result is played.
void VideoDotsPlayer::decoded()
{
    if (m_worker.isRunning())
        return;
    editor::ImportResult result = m_worker.takeResult();
    if (result.cancelled || result.pages.empty())
        return;
    m_pages = std::move(result.pages);
    m_delays = std::move(result.delays);
    m_shown = 0;
    showNext();
}

void VideoDotsPlayer::showNext()
{
    if (m_pages.empty())
        return;
    const std::size_t i = std::size_t(m_shown);
    const QImage dots = editor::pageImage(m_pages[i], m_resolution);
    setPixmap(QPixmap::fromImage(dots.scaled(dots.size() * kZoom)));
    m_timer.start(m_delays[i]);
    m_shown = (m_shown + 1) % int(m_pages.size());
}

} // namespace dravelle::ui
