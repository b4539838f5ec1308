#pragma once

#include "halvane/preview/thumbnail_workers.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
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
// widget. The workers' pictures are gathered and handed over together every
// kGatherMs, the latest of each box, so fifteen playing boxes wake the window
// and repaint it once per gathering instead of once per picture; the timer
// stops as soon as a gathering finds nothing.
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

    // How long pictures are gathered before they are handed over.
    static constexpr int kGatherMs = 40;

signals:
    // A new picture for box 0..14 (from the workers' threads, gathered).
    void thumbnail(int box, const QImage &image);
    // The workers have stopped (a stop asked for by whenStopped()).
    void stopped();

private:
    void poll();
    // Called on a worker's thread with its box's new picture.
    void gather(int box, const QImage &image);
    // Hands the gathered pictures over, on this object's thread.
    void handOver();

    std::unique_ptr<preview::ThumbnailWorkers> m_workers;
    QTimer m_poll;
    LoopsFactory m_pendingLoops;
    std::vector<std::function<void()>> m_pendingActions;

    QTimer m_handOver;
    std::mutex m_gatheredMutex; // guards the three below
    std::array<QImage, preview::ThumbnailWorkers::kBoxCount> m_gathered;
    std::array<bool, preview::ThumbnailWorkers::kBoxCount> m_hasGathered{};
    bool m_handOverAsked = false;
};

} // namespace halvane::ui
