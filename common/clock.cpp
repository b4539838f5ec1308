#include "common/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace common {

bool Clock::sleepUnlessStopped(int ms, StopFlag &stop)
{
    int left = std::max(ms, 0);
    do {
        if (stop.isRaised())
            return false;
        const int piece = std::min(left, kStopCheckMs);
        sleepMs(piece);
        left -= piece;
    } while (left > 0);
    return !stop.isRaised();
}

// The real clock's wait on a stop flag: one sleep, cut short by raise().
class SystemClockWaits {
public:
    static bool sleepUnlessStopped(int ms, StopFlag &stop)
    {
        std::unique_lock lock(stop.m_mutex);
        return !stop.m_wake.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)),
                                     [&stop] { return stop.m_raised.load(); });
    }
};

namespace {

class SystemClock : public Clock {
public:
    std::uint32_t tickMs() override
    {
        using namespace std::chrono;
        return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    QDateTime localTime() override { return QDateTime::currentDateTime(); }

    bool sleepUnlessStopped(int ms, StopFlag &stop) override
    {
        return SystemClockWaits::sleepUnlessStopped(ms, stop);
    }
};

} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace common
