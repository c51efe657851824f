#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tutarix {

// A timer on a thread of its own. Every interval it hands a tick to the thread that created it
// (the GUI thread) and waits until that thread has run the tick, so the tick never runs
// concurrently with anything on the GUI thread. Ticking starts at construction; destruction
// stops the thread, waits for it to end and drops a tick handed over but not yet run. The tick
// must not throw: it runs where Qt calls it, so it reports its own errors.
class ClockTimerThread final : public QObject {
    Q_OBJECT

public:
    ClockTimerThread(std::chrono::milliseconds interval, std::function<void()> onTick);
    ~ClockTimerThread() override;

    std::chrono::milliseconds interval() const { return m_interval; }

    // True from the moment a tick is handed over until the GUI thread has run it.
    bool isTickPending() const;

private:
    void run();
    // Nothing to throw: the tick reports its own errors, and the rest only clears a flag.
    void runTick() noexcept;

    const std::chrono::milliseconds m_interval;
    const std::function<void()> m_onTick;

    // Guards both flags. The stop flag is set under it and the hand-over waits on it, so the
    // thread never waits for a GUI thread that is itself waiting for the thread to end.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_tickPending = false;

    std::thread m_thread;
};

} // namespace tutarix
