/*
 * Builds a fixed palette from a constant table with one row for each colour role, giving its
 * enabled and disabled colours. The table's completeness and order are proved during compilation,
 * so the function that copies the rows into the palette checks nothing at run time. No state is
 * kept between calls.
 */
#include "ui/controls/ClassicPalette.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace tutarix {

namespace {

// A role's colour in an active or inactive window and in a disabled control.
struct Shade {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr std::array<Shade, QPalette::NColorRoles> Shades{{
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::NoRole, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
}};

// Row i must hold role i, which over NColorRoles rows means that each role occurs exactly once. A
// row left out would leave a zeroed one at the end, whose role 0 (WindowText) differs from its
// index, so the build stops.
constexpr bool EachRoleInItsPlace() {
    for (std::size_t i = 0; i < Shades.size(); ++i)
        if (Shades[i].role != static_cast<QPalette::ColorRole>(i))
            return false;
    return true;
}
static_assert(EachRoleInItsPlace());

} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const Shade& shade : Shades) {
        // fromRgba keeps the alpha that QColor's QRgb constructor ignores: PlaceholderText stays
        // half transparent at 128 instead of turning solid black at 255.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, shade.role, QColor::fromRgba(shade.enabled));
        palette.setColor(QPalette::Disabled, shade.role, QColor::fromRgba(shade.disabled));
    }
    return palette;
}

} // namespace tutarix
