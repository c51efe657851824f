#include "ui/controls/SunkenFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>
#include <qdrawutil.h>

namespace tutarix {

// Over a style of the application's own kind, as the rest of the window is drawn in.
SunkenFrameStyle::SunkenFrameStyle(QObject* parent)
    : QProxyStyle(QApplication::style()->name()) {
    setParent(parent);
}

// Qt draws each line of the Windows panel one device pixel wide at every screen scale.
void SunkenFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0) {
        qDrawWinPanel(painter, option->rect, option->palette, true, &option->palette.base());
        return;
    }
    if (element == PE_FrameLineEdit) {
        qDrawWinPanel(painter, option->rect, option->palette, true);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace tutarix
