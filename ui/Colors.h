#pragma once

#include <QRgb>

// The fixed colours the decorative controls draw with.
namespace tutarix::colors {

inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);

} // namespace tutarix::colors
