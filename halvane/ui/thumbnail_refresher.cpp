#include "halvane/ui/thumbnail_refresher.h"

#include "common/clock.h"

#include <algorithm>

namespace halvane::ui {

ThumbnailRefresher::ThumbnailRefresher(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QImage>();
    m_workers = std::make_unique<preview::ThumbnailWorkers>(
        [this](int box, const QImage &image) { gather(box, image); }, common::systemClock());
    m_poll.setInterval(preview::ThumbnailWorkers::kIdleCheckMs);
    connect(&m_poll, &QTimer::timeout, this, &ThumbnailRefresher::poll);
    // While pictures keep coming the timer keeps ticking, one wake-up per
    // gathering; the first tick that finds nothing stops it.
    m_handOver.setInterval(kGatherMs);
    connect(&m_handOver, &QTimer::timeout, this, &ThumbnailRefresher::handOver);
}

ThumbnailRefresher::~ThumbnailRefresher()
{
    m_workers->requestStop();
    m_workers.reset(); // joins the workers, each ends within one step
}

void ThumbnailRefresher::gather(int box, const QImage &image)
{
    const std::lock_guard lock(m_gatheredMutex);
    m_gathered[size_t(box)] = image;
    m_hasGathered[size_t(box)] = true;
    if (m_handOverAsked)
        return;
    m_handOverAsked = true;
    // The first picture after a pause starts the timer on this object's thread.
    QMetaObject::invokeMethod(this, [this] { m_handOver.start(); }, Qt::QueuedConnection);
}

void ThumbnailRefresher::handOver()
{
    std::array<QImage, preview::ThumbnailWorkers::kBoxCount> images;
    std::array<bool, preview::ThumbnailWorkers::kBoxCount> present{};
    bool any = false;
    {
        const std::lock_guard lock(m_gatheredMutex);
        images.swap(m_gathered);
        present.swap(m_hasGathered);
        any = std::find(present.begin(), present.end(), true) != present.end();
        // A picture gathered after this asks for the timer again.
        m_handOverAsked = any;
    }
    if (!any) {
        m_handOver.stop();
        return;
    }
    for (size_t box = 0; box < images.size(); ++box)
        if (present[box])
            emit thumbnail(int(box), images[box]);
}

void ThumbnailRefresher::refresh(LoopsFactory makeLoops)
{
    m_pendingLoops = std::move(makeLoops);
    m_workers->requestStop();
    if (!m_poll.isActive()) {
        m_poll.start();
        if (m_workers->allIdle())
            poll(); // nothing to wait for: start now
    }
}

void ThumbnailRefresher::whenStopped(std::function<void()> action)
{
    m_pendingLoops = nullptr;
    m_pendingActions.push_back(std::move(action));
    m_workers->requestStop();
    if (!m_poll.isActive())
        m_poll.start();
}

void ThumbnailRefresher::poll()
{
    if (!m_workers->allIdle())
        return;
    m_poll.stop();
    if (!m_pendingActions.empty()) {
        const auto actions = std::move(m_pendingActions);
        m_pendingActions.clear();
        emit stopped();
        for (const auto &action : actions)
            action();
        return;
    }
    if (m_pendingLoops) {
        const LoopsFactory make = std::move(m_pendingLoops);
        m_pendingLoops = nullptr;
        m_workers->start(make()); // lowers the stop flag; all idle, so no wait
    }
}

} // namespace halvane::ui
