#pragma once

#include <QProxyStyle>

namespace tutarix {

// The application's style, with a line edit's frame drawn as the sunken three-dimensional edge of
// a Windows edit field: two pixels wide, dark then shadow along the top and the left, light then
// midlight along the bottom and the right, from the outside in, in the widget's palette. Inside
// the frame the application's style lays out and draws everything as before (the text, its
// margins, the selection and the caret), over the palette's base. The contents keep the place
// that the application's style gives them, so that the text stands where it stood: the inner line
// of the edge lies in the margin beside the text, which only a text wider than the field reaches.
class SunkenFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit SunkenFrameStyle(QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace tutarix
