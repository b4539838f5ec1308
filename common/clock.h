#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace common {

// A request to stop that also ends the waits it interrupts: a thread asleep
// in Clock::sleepUnlessStopped() wakes as soon as the flag is raised instead
// of looking at it again and again. Safe for many threads at once.
class StopFlag {
public:
    void raise()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_raised = true;
        }
        m_wake.notify_all();
    }
    void lower() { m_raised = false; }
    bool isRaised() const { return m_raised.load(); }
    // Waits `ms` of real time unless the flag is raised before or during the
    // wait; returns whether the whole wait passed without it.
    bool waitUnlessRaised(int ms)
    {
        std::unique_lock lock(m_mutex);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms), [this] { return m_raised.load(); });
    }

private:
    std::atomic<bool> m_raised{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

// Time as the programs see it: a wrapping millisecond tick, sleeps and the
// local wall-clock time. Every wait of the protocol goes through one of these,
// so the link protocol and the preview loops can run in virtual time under test.
class Clock {
public:
    virtual ~Clock() = default;

    // A monotonic millisecond counter; it may wrap, callers subtract unsigned.
    virtual std::uint32_t tickMs() = 0;
    // Blocks the calling thread for at least `ms` milliseconds.
    virtual void sleepMs(int ms) = 0;
    // The computer's local date and time (for the cross clock).
    virtual QDateTime localTime() = 0;
    // Sleeps `ms` unless `stop` is raised before or during the sleep; returns
    // whether the whole sleep passed without it. This one sleeps in pieces of
    // at most kStopCheckMs and looks at the flag between them; the real
    // clock wakes at the moment the flag is raised.
    virtual bool sleepUnlessStopped(int ms, StopFlag &stop);

    // The longest piece of a waiting sleep on a clock that cannot be woken.
    static constexpr int kStopCheckMs = 100;
};

// The real clock: std::chrono::steady_clock, thread sleeps, the system's local time.
// Safe to use from several threads at once.
Clock &systemClock();

} // namespace common
