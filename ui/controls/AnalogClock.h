#pragma once

#include <QTime>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

namespace tutarix {

class ClockTimerThread;
class ErrorReporter;

// An analog clock of the local time with hour, minute and second hands and twelve hour marks,
// drawn lime on black, and named for a screen reader by the hour and minute it shows ("Saat
// 14:05"), renamed as the minute hand moves on, not at every second. Its ticks come from a timer
// thread of its own and run on the GUI thread; what a tick throws is reported there.
class AnalogClock : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    static constexpr std::chrono::milliseconds DefaultInterval{1000};

    // Reads the time once and starts ticking.
    explicit AnalogClock(ErrorReporter& errors, QWidget* parent = nullptr);
    ~AnalogClock() override;

    bool isActive() const;
    void setActive(bool active);

    std::chrono::milliseconds interval() const { return m_interval; }
    void setInterval(std::chrono::milliseconds interval);

    // Where ticks read the time of day; the system's local time unless set.
    void setTimeSource(std::function<QTime()> source);

    // The hour, minute and second read at the latest tick.
    QTime shownTime() const { return QTime(m_hour, m_minute, m_second); }

    // Reads the time and redraws when the second or the minute has changed; renames the clock
    // when the minute has.
    void tick();

    // Nothing to throw: a fixed size.
    QSize sizeHint() const noexcept override;

protected:
    // Nothing to throw: it only draws the face from the time already read.
    void paintEvent(QPaintEvent* event) noexcept override;

private:
    void readTime();
    // The accessible name, which Qt announces as it changes: once a minute.
    void nameTime();

    ErrorReporter& m_errors;
    std::function<QTime()> m_timeSource;
    std::chrono::milliseconds m_interval = DefaultInterval;
    std::unique_ptr<ClockTimerThread> m_timer;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

} // namespace tutarix
