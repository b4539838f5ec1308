#include "tools/cross-sim/line_cross.h"

#include <algorithm>

namespace cross_sim {

using Clock = std::chrono::steady_clock;

LineCross::LineCross(CrossConfig config) : m_cross(std::move(config)) {}

LineCross::~LineCross()
{
    stopLine();
}

common::Status LineCross::useStateFolder(const QString &folder)
{
    std::lock_guard lock(m_mutex);
    return m_cross.useStateFolder(folder);
}

void LineCross::requestSelfTest()
{
    std::lock_guard lock(m_mutex);
    queue(m_cross.selfTest());
}

bool LineCross::waitForCommands(int count, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_cross.state().commandsSeen >= count; });
}

void LineCross::startLine()
{
    m_stop.store(false);
    m_thread = std::thread([this] { run(); });
}

void LineCross::stopLine()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void LineCross::run()
{
    while (!m_stop.load()) {
        serviceLine();
        if (m_selfTestRepeat.load() && Clock::now() >= m_nextRepeat) {
            std::lock_guard lock(m_mutex);
            queue({{m_cross.selfTestFrame(), 0}});
            m_nextRepeat = Clock::now() + std::chrono::milliseconds(kSelfTestSpacingMs);
        }
        writeDue();
    }
}

void LineCross::receive(QByteArrayView bytes)
{
    const int baud = lineBaud();
    {
        std::lock_guard lock(m_mutex);
        queue(m_cross.receive(bytes, baud));
    }
    m_changed.notify_all();
}

void LineCross::queue(const std::vector<Outgoing> &outgoing)
{
    const TimePoint now = Clock::now();
    for (const Outgoing &o : outgoing) {
        Pending p{now + std::chrono::milliseconds(o.delayMs), o.bytes};
        auto at = std::upper_bound(m_pending.begin(), m_pending.end(), p.due,
                                   [](TimePoint due, const Pending &q) { return due < q.due; });
        m_pending.insert(at, std::move(p));
    }
}

void LineCross::writeDue()
{
    std::lock_guard lock(m_mutex);
    while (!m_pending.empty() && m_pending.front().due <= Clock::now()) {
        if (lineBaud() != m_cross.config().baudRate) {
            // The host listens at another rate: on a real line these bytes
            // would arrive as noise. Our lines have no rate, so drop them.
            m_pending.pop_front();
            continue;
        }
        QByteArray &bytes = m_pending.front().bytes;
        const qint64 n = writeLine(bytes);
        // n < 0: the host has stopped reading (the frame is lost, as on a
        // real line) or the line is gone.
        if (n > 0 && n < bytes.size()) {
            bytes.remove(0, n);
            return;
        }
        m_pending.pop_front();
    }
}

} // namespace cross_sim
