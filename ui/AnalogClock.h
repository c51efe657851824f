#pragma once

#include <QTime>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

namespace tutarix {

class ClockTimerThread;

// An analog clock of the local time with hour, minute and second hands and twelve hour marks,
// drawn lime on black. Its ticks come from a timer thread of its own and run on the GUI thread.
class AnalogClock : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    static constexpr std::chrono::milliseconds DefaultInterval{1000};

    // Reads the time once and starts ticking.
    explicit AnalogClock(QWidget* parent = nullptr);
    ~AnalogClock() override;

    bool isActive() const;
    void setActive(bool active);

    std::chrono::milliseconds interval() const { return m_interval; }
    void setInterval(std::chrono::milliseconds interval);

    // Where ticks read the time of day; the system's local time unless set.
    void setTimeSource(std::function<QTime()> source);

    // The hour, minute and second read at the latest tick.
    QTime shownTime() const { return QTime(m_hour, m_minute, m_second); }

    // Reads the time and redraws when the second or the minute has changed.
    void tick();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void readTime();

    std::function<QTime()> m_timeSource;
    std::chrono::milliseconds m_interval = DefaultInterval;
    std::unique_ptr<ClockTimerThread> m_timer;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

} // namespace tutarix
