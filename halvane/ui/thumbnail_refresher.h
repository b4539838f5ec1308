#pragma once

#include "halvane/preview/thumbnail_workers.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace halvane::ui {

// The fifteen thumbnail workers seen from the window's thread, which never
// waits for them. A refresh raises the stop flag and returns; a timer looks
// every 100 ms and starts the new loops once every worker is idle. A second
// refresh while one waits replaces it (only the latest loops start). The
// same wait serves New, Open and closing: whenStopped() runs its action on
// this thread once all workers have stopped.
//
// Pictures come from the workers' threads to the window's only through the
// signal thumbnail(), emitted on this object's thread; no worker touches a
// widget. The workers draw ahead, so each picture waits here for its time.
// Pictures are shown on a beat counted from the start of the loops, each at
// the first beat from its tick on (the latest of each box when several are
// due): boxes are repainted together, at most 25 times a second, one precise
// timer is set for the next beat that has a picture, and a group that shows
// nothing new sets no timer at all. The beat is kShowEveryMs, or longer when
// every box changes at multiples of a longer step: fifteen animations at one
// speed are repainted once per step, each at the same point of its step.
class ThumbnailRefresher : public QObject {
    Q_OBJECT

public:
    using LoopsFactory = std::function<std::vector<preview::PreviewLoop>()>;

    explicit ThumbnailRefresher(QObject *parent = nullptr);
    ~ThumbnailRefresher() override;

    // Starts `makeLoops()`'s loops once the running ones have stopped; the
    // loops are made at that moment, so they see the project as it is then.
    void refresh(LoopsFactory makeLoops);
    // Stops every worker; `action` runs once all are idle. A pending refresh
    // is dropped.
    void whenStopped(std::function<void()> action);
    // Whether a refresh or a stop is waiting for the workers.
    bool isWaiting() const { return m_poll.isActive(); }
    bool allIdle() const { return m_workers->allIdle(); }

    // The shortest beat pictures are shown on, and the longest.
    static constexpr int kShowEveryMs = 40;
    static constexpr int kLongestBeatMs = 100;
    // A picture this close to its tick is shown with those that are due.
    static constexpr int kEarlyMs = 2;

signals:
    // A new picture for box 0..14, when it is due.
    void thumbnail(int box, const QImage &image);
    // The workers have stopped (a stop asked for by whenStopped()).
    void stopped();

private:
    void poll();
    // Called on a worker's thread with its box's new picture and its tick.
    void gather(int box, const QImage &image, std::uint32_t dueTick);
    // Hands over the pictures that are due and sets the timer for the next
    // one, on this object's thread.
    void showDue();
    // Forgets the waiting pictures and the step of loops that have ended, and
    // counts the beats from now.
    void dropWaiting();
    // The beat a picture due at `dueTick` is shown on.
    std::uint32_t showTickFor(std::uint32_t dueTick) const;

    struct Waiting {
        std::uint32_t dueTick;
        QImage image;
    };

    std::unique_ptr<preview::ThumbnailWorkers> m_workers;
    QTimer m_poll;
    LoopsFactory m_pendingLoops;
    std::vector<std::function<void()>> m_pendingActions;

    QTimer m_showTimer;
    std::mutex m_waitingMutex; // guards the six below
    std::uint32_t m_origin = 0; // where the beats are counted from
    // The greatest common step of the boxes' pictures so far (0: none seen),
    // each box's last tick, and the beat that follows from the step.
    std::uint32_t m_stepMs = 0;
    std::array<std::optional<std::uint32_t>, preview::ThumbnailWorkers::kBoxCount> m_lastDue;
    int m_beatMs = kShowEveryMs;
    std::array<std::deque<Waiting>, preview::ThumbnailWorkers::kBoxCount> m_waiting;
    // The tick the timer is set for, or is about to be; none while nothing waits.
    std::optional<std::uint32_t> m_showAt;
};

} // namespace halvane::ui
