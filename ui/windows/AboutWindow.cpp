/*
 * Builds a fixed-size dialog out of nested controls and keeps three keys from closing it. The
 * constructor creates the controls, sets up the window's frame, then places and colours them, each
 * position counted from the control's own parent. Keys other than Esc, Return and Enter go on to
 * QDialog.
 */
#include "ui/windows/AboutWindow.h"

#include "ui/controls/AnalogClock.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Colors.h"
#include "ui/controls/FramedBox.h"
#include "ui/controls/GroupFrame.h"
#include "ui/controls/TextLabel.h"
#include "ui/support/Maker.h"
#include "ui/support/NamedChild.h"
#include "ui/windows/DialogFrame.h"

#include <QKeyEvent>

namespace tutarix {

namespace {

void SetLimeOnBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(colors::Black));
    palette.setColor(QPalette::WindowText, QColor(colors::Lime));
    widget->setPalette(palette);
}

} // namespace

// Members are made in the order the header declares them, so the panel and the maker box must stay
// declared before the controls that take them as parent.
AboutWindow::AboutWindow(ErrorReporter& errors, QWidget* parent)
    : QDialog(parent)
    , m_frame(NamedChild<FramedBox>("VrBorder1", this))
    , m_panel(NamedChild<BevelPanel>("VrBlotter1", this))
    , m_clock(NamedChild<AnalogClock>("VrAnalogClock1", errors, m_panel))
    , m_giftLine(NamedChild<TextLabel>("Label2", m_panel))
    , m_makerBox(NamedChild<GroupFrame>(
          "GroupBox1", u' ' + QString::fromLatin1(maker::SiteName) + u' ', m_panel))
    , m_designLine(NamedChild<TextLabel>("Label3", m_makerBox))
    , m_supportLine(NamedChild<TextLabel>("Label4", m_makerBox)) {
    setObjectName(QStringLiteral("Form2"));
    SetUpDialogFrame(*this, QStringLiteral("Tutarix [Hakkında]"), {444, 425});

    m_frame->setGeometry(16, 16, 417, 393);
    m_panel->setGeometry(32, 32, 385, 361);
    m_clock->setGeometry(16, 16, 121, 121);
    // Counted from the panel: 40, 192 in a panel at 32, 32 puts the box at 72, 224 in the window.
    m_makerBox->setGeometry(40, 192, 305, 113);
    SetLimeOnBlack(m_makerBox);

    const auto line = [](TextLabel* label, QPoint at, const QString& caption) {
        SetLimeOnBlack(label);
        label->move(at);
        label->setAutoSize(true);
        label->setText(caption);
    };
    line(m_giftLine, {72, 152}, QStringLiteral("Tutarix Velmaran nin Hediyesidir"));
    line(m_designLine, {94, 36}, QStringLiteral("Designed by Velmaran"));
    // "&&" shows one "&": a single one would mark an accelerator.
    line(m_supportLine, {54, 68},
         QStringLiteral("Supported by ") + QString::fromLatin1(maker::SiteName) +
             QStringLiteral("  &&  ") + QString::fromLatin1(maker::SupportingSiteName));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) noexcept {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QDialog is not called here, as it would reject the dialog on Esc and click a default
        // button on Enter.
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tutarix
