#include "halvane/link/exchange_turn.h"

#include "common/worker.h"

#include <chrono>
#include <mutex>

namespace halvane::link {
namespace {

std::timed_mutex &turn()
{
    static std::timed_mutex held;
    return held;
}

} // namespace

ExchangeTurn::~ExchangeTurn()
{
    if (m_held)
        turn().unlock();
}

bool ExchangeTurn::take(int boundMs, const std::atomic<bool> *cancel, const std::function<void(bool)> &waiting)
{
    if (m_held)
        return true;
    m_held = turn().try_lock();
    if (m_held)
        return true;
    if (waiting)
        waiting(true);
    // Short pieces, so a cancel ends the wait at once.
    constexpr auto kPiece = std::chrono::milliseconds(20);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!m_held && std::chrono::steady_clock::now() < end) {
        if (cancel && cancel->load(std::memory_order_acquire)) {
            if (waiting)
                waiting(false);
            throw common::JobCancelled{};
        }
        m_held = turn().try_lock_for(kPiece);
    }
    if (waiting)
        waiting(false);
    return m_held;
}

} // namespace halvane::link
