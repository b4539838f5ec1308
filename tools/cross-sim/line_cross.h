#pragma once

#include "common/status.h"
#include "tools/cross-sim/virtual_cross.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace cross_sim {

// A virtual cross on some line: a thread takes what the host writes, hands it
// to the cross at the rate the line runs at, and writes the cross's answers
// back when they are due. The line itself (a pseudo-terminal, a TCP
// connection) is the subclass's; it must call stopLine() in its destructor,
// before its own members go.
class LineCross {
public:
    explicit LineCross(CrossConfig config);
    virtual ~LineCross();
    LineCross(const LineCross &) = delete;
    LineCross &operator=(const LineCross &) = delete;

    // Keeps the state in `folder` (call before start).
    common::Status useStateFolder(const QString &folder);

    // Sends the three self-test frames, a second apart.
    void requestSelfTest();
    // While on, sends one self-test frame every second.
    void setSelfTestRepeat(bool on) { m_selfTestRepeat.store(on); }

    // Runs `f` on the cross under the lock (for looking at its state).
    template <class F>
    auto withCross(F f) const
    {
        std::lock_guard lock(m_mutex);
        return f(m_cross);
    }
    // Waits until the cross has seen `count` frames addressed to it in all,
    // at most `timeoutMs`; false when the time ran out first.
    bool waitForCommands(int count, int timeoutMs) const;

protected:
    static constexpr int kPollMs = 5;

    void startLine();
    void stopLine();
    // The cross's own settings (fixed once made).
    const CrossConfig &crossConfig() const { return m_cross.config(); }
    bool stopping() const { return m_stop.load(); }

    // Waits at most kPollMs for the host and hands what came to receive().
    virtual void serviceLine() = 0;
    // The rate the host's side of the line runs at now.
    virtual int lineBaud() const = 0;
    // Writes answer bytes: how many went, or -1 when they are lost.
    virtual qint64 writeLine(const QByteArray &bytes) = 0;
    // Bytes from the host, at the line's rate.
    void receive(QByteArrayView bytes);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Pending {
        TimePoint due;
        QByteArray bytes;
    };

    void run();
    void queue(const std::vector<Outgoing> &outgoing);
    void writeDue();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    VirtualCross m_cross;
    std::deque<Pending> m_pending; // in the order they are due
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_selfTestRepeat{false};
    TimePoint m_nextRepeat{};
    std::thread m_thread;
};

} // namespace cross_sim
