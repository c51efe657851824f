/*
 * Sounds the first ring at once and leaves the rest to a repeating timer that stops after the
 * last.
 */
#include "ui/support/WarningBell.h"

#include <algorithm>
#include <utility>

namespace tutarix {

WarningBell::WarningBell(std::function<void()> sound)
    : m_sound(std::move(sound)) {
    m_timer.setInterval(Interval);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (--m_due == 0)
            m_timer.stop();
        m_sound();
    });
}

void WarningBell::ring(std::size_t refused) {
    if (refused == 0)
        return;
    // The ring sounded below is already taken off: 3 refused leave 2 to the timer, 1 leaves none.
    m_due = std::min(refused, MostRings) - 1;
    if (m_due > 0)
        m_timer.start();
    else
        m_timer.stop();
    m_sound();
}

} // namespace tutarix
