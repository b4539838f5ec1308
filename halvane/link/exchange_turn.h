#pragma once

#include <atomic>
#include <functional>

namespace halvane::link {

// One exchange with the cross at a time in this program. The start-up
// search, the send and the windows' exchanges each hold the turn for their
// whole exchange (a search opens and closes the port several times), so no
// exchange of ours finds the port taken by another of ours: it waits its
// turn instead. The wait is bounded; after it the exchange tries the port
// anyway, and a port still held is reported as the link reports it.
class ExchangeTurn {
public:
    // How long an exchange waits for the one before it.
    static constexpr int kWaitMs = 5000;

    ExchangeTurn() = default;
    ExchangeTurn(const ExchangeTurn &) = delete;
    ExchangeTurn &operator=(const ExchangeTurn &) = delete;
    ~ExchangeTurn();

    // Takes the turn, waiting at most `boundMs` while another exchange holds
    // it. `waiting` (when given) hears true when the wait begins and false
    // when it ends; a raised `cancel` ends the wait with common::JobCancelled.
    // True when the turn is held.
    bool take(int boundMs = kWaitMs, const std::atomic<bool> *cancel = nullptr,
              const std::function<void(bool)> &waiting = {});

private:
    bool m_held = false;
};

} // namespace halvane::link
