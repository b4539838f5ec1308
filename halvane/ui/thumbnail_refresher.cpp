#include "halvane/ui/thumbnail_refresher.h"

#include "common/clock.h"

#include <algorithm>
#include <numeric>

namespace halvane::ui {

namespace {

// The beat pictures are shown on, for boxes whose pictures change at
// multiples of `stepMs` (0 while that is not known yet): a divisor of the
// step from kShowEveryMs to kLongestBeatMs, the largest, so that every box
// is shown at the same point of each of its steps (a constant lag, no
// jerks); or, for a step shorter than kShowEveryMs, its smallest multiple
// from kShowEveryMs on. Boxes stepping at 80 ms are shown 12.5 times a
// second instead of 25, and a mix of rhythms keeps kShowEveryMs.
int showingBeatMs(std::uint32_t stepMs)
{
    const int shortest = ThumbnailRefresher::kShowEveryMs;
    const int longest = ThumbnailRefresher::kLongestBeatMs;
    if (stepMs == 0)
        return shortest;
    if (stepMs < std::uint32_t(shortest))
        return int((shortest + stepMs - 1) / stepMs * stepMs);
    for (int beat = longest; beat >= shortest; --beat)
        if (stepMs % std::uint32_t(beat) == 0)
            return beat;
    return shortest;
}

} // namespace

ThumbnailRefresher::ThumbnailRefresher(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QImage>();
    m_workers = std::make_unique<preview::ThumbnailWorkers>(
        [this](int box, const QImage &image, std::uint32_t due) { gather(box, image, due); },
        common::systemClock());
    m_poll.setInterval(preview::ThumbnailWorkers::kIdleCheckMs);
    connect(&m_poll, &QTimer::timeout, this, &ThumbnailRefresher::poll);
    m_showTimer.setSingleShot(true);
    m_showTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_showTimer, &QTimer::timeout, this, &ThumbnailRefresher::showDue);
}

ThumbnailRefresher::~ThumbnailRefresher()
{
    m_workers->requestStop();
    m_workers.reset(); // joins the workers, each ends within one step
}

std::uint32_t ThumbnailRefresher::showTickFor(std::uint32_t dueTick) const
{
    const int after = int(dueTick - m_origin) - kEarlyMs;
    if (after <= 0)
        return m_origin;
    return m_origin + std::uint32_t((after + m_beatMs - 1) / m_beatMs * m_beatMs);
}

void ThumbnailRefresher::gather(int box, const QImage &image, std::uint32_t dueTick)
{
    {
        const std::lock_guard lock(m_waitingMutex);
        const std::optional<std::uint32_t> previous = m_lastDue[size_t(box)];
        if (previous && int(dueTick - *previous) > 0) {
            // The beat follows the step, which changes only a few times per run.
            const std::uint32_t step = std::gcd(m_stepMs, dueTick - *previous);
            if (step != m_stepMs) {
                m_stepMs = step;
                m_beatMs = showingBeatMs(step);
            }
        }
        m_lastDue[size_t(box)] = dueTick;
        m_waiting[size_t(box)].push_back({dueTick, image});
        const std::uint32_t showAt = showTickFor(dueTick);
        // The timer comes in time for it: nothing to do on the window's thread.
        if (m_showAt && int(showAt - *m_showAt) >= 0)
            return;
        m_showAt = showAt;
    }
    QMetaObject::invokeMethod(this, &ThumbnailRefresher::showDue, Qt::QueuedConnection);
}

void ThumbnailRefresher::showDue()
{
    const std::uint32_t now = common::systemClock().tickMs();
    std::array<QImage, preview::ThumbnailWorkers::kBoxCount> due;
    std::optional<std::uint32_t> next;
    {
        const std::lock_guard lock(m_waitingMutex);
        for (size_t box = 0; box < m_waiting.size(); ++box) {
            std::deque<Waiting> &waiting = m_waiting[box];
            while (!waiting.empty() && int(waiting.front().dueTick - now) <= kEarlyMs) {
                due[box] = std::move(waiting.front().image);
                waiting.pop_front();
            }
            if (!waiting.empty()) {
                const std::uint32_t showAt = showTickFor(waiting.front().dueTick);
                if (!next || int(showAt - *next) < 0)
                    next = showAt;
            }
        }
        m_showAt = next;
    }
    if (next)
        m_showTimer.start(std::max(0, int(*next - now)));
    else
        m_showTimer.stop();
    for (size_t box = 0; box < due.size(); ++box)
        if (!due[box].isNull())
            emit thumbnail(int(box), due[box]);
}

void ThumbnailRefresher::dropWaiting()
{
    {
        const std::lock_guard lock(m_waitingMutex);
        for (auto &waiting : m_waiting)
            waiting.clear();
        m_lastDue.fill(std::nullopt);
        m_stepMs = 0;
        m_beatMs = kShowEveryMs;
        m_showAt.reset();
        m_origin = common::systemClock().tickMs();
    }
    m_showTimer.stop();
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
        dropWaiting();
        emit stopped();
        for (const auto &action : actions)
            action();
        return;
    }
    if (m_pendingLoops) {
        const LoopsFactory make = std::move(m_pendingLoops);
        m_pendingLoops = nullptr;
        dropWaiting(); // also sets the start of the showing times
        m_workers->start(make()); // lowers the stop flag; all idle, so no wait
    }
}

} // namespace halvane::ui
