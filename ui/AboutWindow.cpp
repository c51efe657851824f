#include "ui/AboutWindow.h"

#include "ui/DialogFrame.h"
#include "ui/Maker.h"

#include <QKeyEvent>

namespace tutarix {

AboutWindow* Form2 = nullptr;

namespace {

void setLimeOnBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    widget->setPalette(palette);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
    , GroupBox1(new GroupFrame(u' ' + QString::fromLatin1(maker::SiteName) + u' ', VrBlotter1)) {
    setUpDialogFrame(*this, QStringLiteral("Tutarix [Hakkında]"), {444, 425});

    VrBorder1->setGeometry(16, 16, 417, 393);
    VrBlotter1->setGeometry(32, 32, 385, 361);
    VrAnalogClock1->setGeometry(16, 16, 121, 121);
    GroupBox1->setGeometry(40, 192, 305, 113);
    setLimeOnBlack(GroupBox1);

    const auto line = [](TextLabel* label, QPoint at, const QString& caption) {
        setLimeOnBlack(label);
        label->move(at);
        label->setAutoSize(true);
        label->setCaption(caption);
    };
    line(Label2, {72, 152}, QStringLiteral("Tutarix Velmaran nin Hediyesidir"));
    line(Label3, {94, 36}, QStringLiteral("Designed by Velmaran"));
    // "&&" shows one "&": a single one would mark an accelerator.
    line(Label4, {54, 68},
         QStringLiteral("Supported by ") + QString::fromLatin1(maker::SiteName) +
             QStringLiteral("  &&  ") + QString::fromLatin1(maker::SupportingSiteName));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tutarix
