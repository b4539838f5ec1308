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

    // One wait, cut short by raise().
    bool sleepUnlessStopped(int ms, StopFlag &stop) override { return stop.waitUnlessRaised(ms); }
};

} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace common
