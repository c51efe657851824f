#include "ui/windows/DialogFrame.h"

#include "ui/controls/AppFonts.h"
#include "ui/controls/ClassicPalette.h"
#include "ui/windows/FixedWindowState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tutarix {

void SetUpDialogFrame(QWidget& window, const QString& title, QSize clientSize) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(title);
    window.setFont(AppFonts::window());
    QPalette palette = ClassicPalette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    // Fixed in size and in its normal state, whatever the desktop asks of it.
    new FixedWindowState(window, clientSize);
    // A hidden window keeps this place, or where it was moved to, for its next showing.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize,
                                           QGuiApplication::primaryScreen()->availableGeometry()));
}

} // namespace tutarix
