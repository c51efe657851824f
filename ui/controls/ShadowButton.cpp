#include "ui/controls/ShadowButton.h"

#include "ui/controls/Colors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tutarix {

namespace {

constexpr int Margin = 1;
constexpr int Depth = 4;       // how far the shadow lies right of and below the face
constexpr int DepthAdjust = 2; // how far face and shadow move towards each other when held
constexpr int CaptionPadding = 8;

struct Span {
    int left;
    int right;
};

// The pixels of a rounded rectangle, one span a row: those whose centres lie in the shape
// covering `box` with corners of `diameter`. Computed here rather than left to QPainter, whose
// aliased rounded rectangles come out lopsided at this size.
std::vector<Span> RoundedSpans(const QRect& box, int diameter) {
    const double radius = diameter / 2.0;
    const double top = box.top();
    const double bottom = box.bottom() + 1.0;
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(std::max(0, box.height())));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double centre = y + 0.5;
        double dy = 0.0;
        if (centre < top + radius)
            dy = top + radius - centre;
        else if (centre > bottom - radius)
            dy = centre - (bottom - radius);
        const double dx = radius - std::sqrt(std::max(0.0, radius * radius - dy * dy));
        spans.push_back({static_cast<int>(std::ceil(box.left() + dx - 0.5)),
                         static_cast<int>(std::floor(box.right() + 0.5 - dx))});
    }
    return spans;
}

// Fills the shape with `fill` and gives it a one-pixel `outline`: every pixel of the shape with
// a neighbour above, below, left or right outside it.
void DrawRoundedShape(QPainter& painter, const QRect& box, int diameter, const QColor& outline,
                      const QColor& fill) {
    const std::vector<Span> spans = RoundedSpans(box, diameter);
    const int rows = static_cast<int>(spans.size());
    for (int row = 0; row < rows; ++row) {
        const int y = box.top() + row;
        const Span span = spans[row];
        painter.fillRect(QRect(QPoint(span.left, y), QPoint(span.right, y)), outline);
        if (row == 0 || row == rows - 1)
            continue;
        const Span above = spans[row - 1];
        const Span below = spans[row + 1];
        const int left = std::max({span.left + 1, above.left, below.left});
        const int right = std::min({span.right - 1, above.right, below.right});
        if (left <= right)
            painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), fill);
    }
}

} // namespace

ShadowButton::ShadowButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setText(text);
}

// The box less a margin on every side and less the shadow's depth on the right and at the
// bottom: for 110 x 30 the pixels (1, 1) to (104, 24), so the shadow ends at (108, 28) and a
// one-pixel margin of the parent's colour stays all round.
QRect ShadowButton::faceRect() const {
    return {Margin, Margin, width() - 2 * Margin - Depth, height() - 2 * Margin - Depth};
}

QSize ShadowButton::sizeHint() const noexcept {
    const QFontMetrics metrics(font());
    const int extra = 2 * Margin + Depth + 2 * CaptionPadding;
    return {metrics.horizontalAdvance(text()) + extra, metrics.height() + extra};
}

void ShadowButton::paintEvent(QPaintEvent*) noexcept {
    const QRect face = faceRect();
    const int diameter = std::min(face.width(), face.height()) / 4;
    const int faceShift = isDown() ? DepthAdjust : 0;
    const int shadowShift = isDown() ? Depth - DepthAdjust : Depth;

    // Nothing else is painted: the parent's background shows around face and shadow.
    QPainter painter(this);
    // QPalette::Dark is what Qt's Windows palette takes the system's button-shadow colour into.
    const QColor shadow = palette().color(QPalette::Dark);
    DrawRoundedShape(painter, face.translated(shadowShift, shadowShift), diameter, shadow, shadow);
    const QRect shownFace = face.translated(faceShift, faceShift);
    DrawRoundedShape(painter, shownFace, diameter, QColor(colors::Lime), QColor(colors::Black));

    painter.setFont(font());
    painter.setPen(QColor(colors::White));
    painter.drawText(shownFace, Qt::AlignCenter | Qt::TextSingleLine, text());
}

// "On the face" means inside the face's bounding rectangle in the released look: the corners
// cut by the rounding are too small to matter, and the hit area must not move with the face
// while the button is held.
bool ShadowButton::hitButton(const QPoint& position) const noexcept {
    return faceRect().contains(position);
}

} // namespace tutarix
