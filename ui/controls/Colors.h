#pragma once

#include <QRgb>

// The fixed colours of the windows and the controls they are drawn with.
namespace tutarix::colors {

inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb DarkGreen = qRgb(0, 91, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);

} // namespace tutarix::colors
