#include "ui/controls/AnalogClock.h"

#include "ui/controls/ClockTimerThread.h"
#include "ui/controls/Colors.h"
#include "ui/support/ErrorReporter.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tutarix {

namespace {

constexpr int RadiusInset = 10;
constexpr int MarkReach = 2; // a mark fills the square this far around its point

// The point `length` pixels from `centre` at `degrees` clockwise from 12 o'clock, rounded to
// whole pixels.
QPoint PointAt(QPoint centre, int length, double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return centre + QPoint(static_cast<int>(std::lround(length * std::sin(radians))),
                           static_cast<int>(-std::lround(length * std::cos(radians))));
}

} // namespace

AnalogClock::AnalogClock(ErrorReporter& errors, QWidget* parent)
    : QWidget(parent)
    , m_errors(errors)
    , m_timeSource(&QTime::currentTime) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    readTime();
    nameTime();
    setActive(true);
}

AnalogClock::~AnalogClock() = default;

bool AnalogClock::isActive() const {
    return m_timer != nullptr;
}

void AnalogClock::setActive(bool active) {
    if (active == isActive())
        return;
    if (active)
        m_timer = std::make_unique<ClockTimerThread>(
            m_interval, [this] { m_errors.guard([this] { tick(); }); });
    else
        m_timer.reset();
}

void AnalogClock::setInterval(std::chrono::milliseconds interval) {
    m_interval = interval;
    if (isActive()) {
        setActive(false);
        setActive(true);
    }
}

void AnalogClock::setTimeSource(std::function<QTime()> source) {
    m_timeSource = std::move(source);
}

void AnalogClock::readTime() {
    const QTime now = m_timeSource();
    m_hour = now.hour();
    m_minute = now.minute();
    m_second = now.second();
}

void AnalogClock::nameTime() {
    setAccessibleName(QStringLiteral("Saat ") + QTime(m_hour, m_minute).toString(u"hh:mm"));
}

void AnalogClock::tick() {
    const int hour = m_hour;
    const int minute = m_minute;
    const int second = m_second;
    readTime();
    if (m_minute != minute || m_hour != hour)
        nameTime();
    if (m_second != second || m_minute != minute)
        update();
}

QSize AnalogClock::sizeHint() const noexcept {
    return {121, 121};
}

void AnalogClock::paintEvent(QPaintEvent*) noexcept {
    using namespace colors;
    // No antialiasing: every line end and mark lands on the exact pixel computed here.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(Black));

    const QPoint centre(width() / 2, height() / 2);
    const int radius = std::min(width() / 2, height() / 2) - RadiusInset;

    painter.setPen(QColor(Green));
    painter.setBrush(QColor(Lime));
    for (int hour = 0; hour < 12; ++hour) {
        const QPoint mark = PointAt(centre, radius, hour * 30.0);
        // The disc's square runs from 2 px left of and above the mark to 2 px right of and below
        // it, the far edges not included: 4 x 4 pixels. An outlined QRect covers one pixel more
        // than its size, hence 3.
        painter.drawEllipse(QRect(mark - QPoint(MarkReach, MarkReach),
                                  QSize(2 * MarkReach - 1, 2 * MarkReach - 1)));
    }

    painter.setPen(QColor(Lime));
    painter.drawLine(centre, PointAt(centre, radius * 90 / 100, m_minute * 6.0));
    painter.drawLine(centre,
                     PointAt(centre, radius * 70 / 100, (m_hour % 12) * 30.0 + m_minute * 0.5));
    const double secondAngle = m_second * 6.0;
    painter.drawLine(PointAt(centre, radius * 30 / 100, secondAngle + 180.0),
                     PointAt(centre, radius, secondAngle));
}

} // namespace tutarix
