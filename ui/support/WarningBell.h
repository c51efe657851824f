#pragma once

#include <QTimer>

#include <chrono>
#include <cstddef>
#include <functional>

namespace tutarix {

// The warning bell of a field that refuses what is typed or pasted: a ring for every character
// refused, so that a paste tells by ear how many of its characters did not go in. The first
// rings at once and the others one after another, Interval apart: rings asked for together
// sound as one. A refusal rings MostRings times at most: a long paste refuses thousands of
// digits, whose rings would go on for minutes. Rings still due when the next refusal comes
// give way to its own, so that the bell never runs on behind the keys.
class WarningBell {
public:
    static constexpr std::size_t MostRings = 5;
    static constexpr std::chrono::milliseconds Interval{200};

    // `sound` rings the bell once.
    explicit WarningBell(std::function<void()> sound);

    // Rings once for each of `refused` characters, MostRings times at most.
    void ring(std::size_t refused);

private:
    std::function<void()> m_sound;
    QTimer m_timer;
    std::size_t m_due = 0;
};

} // namespace tutarix
