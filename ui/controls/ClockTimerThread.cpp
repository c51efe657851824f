#include "ui/controls/ClockTimerThread.h"

#include <utility>

namespace tutarix {

ClockTimerThread::ClockTimerThread(std::chrono::milliseconds interval, std::function<void()> onTick)
    : m_interval(interval)
    , m_onTick(std::move(onTick)) {
    // A new thread takes the priority of the GUI thread that starts it: the normal one.
    m_thread = std::thread(&ClockTimerThread::run, this);
}

ClockTimerThread::~ClockTimerThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // A tick handed over but not yet run is still queued for this object; ~QObject discards
    // it, so it never runs against a clock that is gone.
}

bool ClockTimerThread::isTickPending() const {
    const std::lock_guard lock(m_mutex);
    return m_tickPending;
}

void ClockTimerThread::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_wake.wait_for(lock, m_interval, [this] { return m_stopping; }))
            return;
        m_tickPending = true;
        // This object belongs to the GUI thread, so the call is queued there.
        QMetaObject::invokeMethod(this, &ClockTimerThread::runTick, Qt::QueuedConnection);
        m_wake.wait(lock, [this] { return !m_tickPending || m_stopping; });
    }
}

void ClockTimerThread::runTick() noexcept {
    m_onTick();
    {
        const std::lock_guard lock(m_mutex);
        m_tickPending = false;
    }
    m_wake.notify_all();
}

} // namespace tutarix
