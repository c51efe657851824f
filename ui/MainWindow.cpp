/*
 * Sets up the main window's look and wiring. The constructor prepares the frame, has layOut()
 * place and style the controls, has bindEvents() connect their signals to the handlers, and then
 * starts the timer. layOut() reads the window's width and the captions of the row labels, so both
 * must be right before it runs. The banner begins on index 1, and the timer moves it to index 0.
 */
#include "ui/MainWindow.h"

#include "ui/AppFonts.h"
#include "ui/DialogFrame.h"
#include "ui/Maker.h"
#include "ui/AboutWindow.h"

#include <QDesktopServices>
#include <QUrl>

namespace tutarix {

// Neither the constructor nor the destructor touches this pointer, so it stays null until it is
// assigned elsewhere.
MainWindow* Form1 = nullptr;

namespace {

constexpr QColor Navy(0, 0, 128);
constexpr QColor Maroon(128, 0, 0);
constexpr QColor Lime(0, 255, 0);
constexpr QColor Black(0, 0, 0);
constexpr QColor DarkGreen(0, 91, 0);

// Sets both foreground roles, because Qt's text editors draw with Text and its labels with
// WindowText. An invalid `background`, such as QColor(), leaves the Base colour as it was.
void setTextColors(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid())
        palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(const Separators& separators, QWidget* parent)
    : QWidget(parent)
    , m_separators(separators) {
    setUpDialogFrame(*this, maker::applicationTitle(), {755, 559});
    // Laying out before binding keeps any signal the fields send while being set up from reaching
    // this window's handlers.
    layOut();
    bindEvents();
    PBNumEdit1->setFocus();
    Timer1->start(1000);
}

// Being destroyed closes the window, which moves the focus out of a field; the field's tidying
// must not reach the handlers of a window that is going away.
MainWindow::~MainWindow() {
    // This belongs in the destructor body: once the QWidget base is being destroyed, the
    // MainWindow part that the handlers work on is already gone.
    for (AmountEdit* field :
         {PBNumEdit1, PBNumEdit2, PBNumEdit3, PBNumEdit4, PBNumEdit5, PBNumEdit6})
        field->disconnect(this);
}

void MainWindow::layOut() {
    const auto heading = [](RaisedLabel* label, QRect box, QColor color, bool autoSize) {
        label->setFont(AppFonts::heading());
        label->setFontColor(color);
        label->setGeometry(box);
        label->setAutoSize(autoSize);
    };
    heading(VrLabel5, {480, 112, 100, 25}, Navy, false);
    heading(VrLabel4, {224, 112, 100, 25}, Navy, false);
    heading(VrLabel3, {19, 381, 112, 26}, DarkGreen, true);
    heading(VrLabel2, {19, 261, 126, 26}, DarkGreen, true);
    heading(VrLabel1, {19, 142, 157, 26}, DarkGreen, true);

    // The rows share fixed offsets from the top of their border: the caption 2 pixels above it,
    // the fields 16 below and the words 48 below. For the first row that is 144, then 142, 160 and
    // 192. Moving a row means moving all of these together.
    VrBorder3->setGeometry(186, 383, 535, 105);
    VrBorder2->setGeometry(186, 263, 535, 105);
    VrBorder1->setGeometry(186, 144, 535, 105);

    // The accessible name is put together once from the row's caption at this moment, so a caption
    // changed later does not reach it.
    const auto field = [](AmountEdit* edit, QRect box, bool tl, bool readOnly, RaisedLabel* row) {
        // A screen reader names the field by its row and currency, and reads its text.
        edit->setAccessibleName(row->caption() +
                                (tl ? QStringLiteral(" TL") : QStringLiteral(" YTL")));
        edit->setFont(AppFonts::amount());
        if (tl)
            setTextColors(edit, Lime, Black);
        else
            setTextColors(edit, Maroon, QColor());
        edit->setDecimals(tl ? -1 : 2);
        edit->setReadOnly(readOnly);
        edit->setGeometry(box);
    };
    field(PBNumEdit6, {208, 399, 145, 24}, true, true, VrLabel3);
    field(PBNumEdit5, {480, 399, 113, 24}, false, true, VrLabel3);
    field(PBNumEdit4, {480, 279, 113, 24}, false, false, VrLabel2);
    field(PBNumEdit3, {208, 279, 145, 24}, true, false, VrLabel2);
    field(PBNumEdit2, {480, 160, 113, 24}, false, false, VrLabel1);
    field(PBNumEdit1, {208, 160, 145, 24}, true, false, VrLabel1);
    // Each call puts its second field right after its first, so the calls must stay in this order.
    // PBNumEdit6 comes before PBNumEdit5 because it is the left one, which keeps every row running
    // from left to right.
    setTabOrder(PBNumEdit1, PBNumEdit2);
    setTabOrder(PBNumEdit2, PBNumEdit3);
    setTabOrder(PBNumEdit3, PBNumEdit4);
    setTabOrder(PBNumEdit4, PBNumEdit6);
    setTabOrder(PBNumEdit6, PBNumEdit5);

    const auto words = [](TextLabel* label, QRect box, QColor color) {
        setTextColors(label, color, QColor());
        label->setGeometry(box);
        label->setCaption(QStringLiteral("."));
    };
    words(Label9, {480, 431, 209, 41}, Maroon);
    words(Label7, {211, 311, 206, 41}, Navy);
    words(Label5, {480, 311, 209, 41}, Maroon);
    words(Label4, {211, 192, 206, 41}, Navy);
    words(Label3, {480, 192, 209, 41}, Maroon);
    words(Label11, {211, 431, 206, 41}, Navy);

    VrShadowButton1->setGeometry(608, 512, 110, 30);
    VrShadowButton2->setGeometry(496, 512, 110, 30);

    VrBitmapList1->append(QImage(QStringLiteral(":/banner.bmp")));
    VrBitmapImage1->setBitmapList(VrBitmapList1);
    // Pictures count from 0, so if the banner is the only one in the list, index 1 has no picture
    // until Timer1Timer selects 0.
    VrBitmapImage1->setBitmapIndex(1);
    // The width is read only once, so the banner does not follow a later resize of the window.
    VrBitmapImage1->setGeometry(0, 0, width(), 97);
}

// The editable TL fields act on changed, the editable YTL fields on keyReleased. The read-only
// PBNumEdit5 and PBNumEdit6 are bound to no handler here.
void MainWindow::bindEvents() {
    connect(PBNumEdit1, &AmountEdit::changed, this, &MainWindow::PBNumEdit1Change);
    connect(PBNumEdit2, &AmountEdit::keyReleased, this, &MainWindow::PBNumEdit2KeyUp);
    connect(PBNumEdit3, &AmountEdit::changed, this, &MainWindow::PBNumEdit3Change);
    connect(PBNumEdit4, &AmountEdit::keyReleased, this, &MainWindow::PBNumEdit4KeyUp);
    connect(VrLabel3, &RaisedLabel::clicked, this, &MainWindow::VrLabel3Click);
    connect(VrShadowButton1, &ShadowButton::clicked, this, &MainWindow::VrShadowButton1Click);
    connect(VrBitmapImage1, &BitmapImage::clicked, this, &MainWindow::VrBitmapImage1Click);
    connect(VrShadowButton2, &ShadowButton::clicked, this, &MainWindow::VrShadowButton2Click);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
}

void MainWindow::VrShadowButton1Click() {
    close();
}

// The desktop opens the maker's site in the default browser; whether it could is not our concern.
void MainWindow::VrBitmapImage1Click() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(maker::SiteAddress)));
}

void MainWindow::VrShadowButton2Click() {
    // Without a Form2 the click does nothing.
    if (Form2)
        Form2->exec();
}

void MainWindow::Timer1Timer() {
    VrBitmapImage1->setBitmapIndex(0);
}

} // namespace tutarix
