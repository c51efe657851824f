#include "ui/windows/MainWindow.h"

#include "core/ConversionError.h"

#include "ui/accessibility/RowDescription.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/AppFonts.h"
#include "ui/controls/Colors.h"
#include "ui/controls/FramedBox.h"
#include "ui/controls/PictureList.h"
#include "ui/controls/PictureView.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ShadowButton.h"
#include "ui/controls/SunkenFrameStyle.h"
#include "ui/controls/WordsLabel.h"
#include "ui/receipt/Receipt.h"
#include "ui/support/CompiledPictures.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/Maker.h"
#include "ui/support/NamedChild.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DialogFrame.h"
#include "ui/windows/ShownAmounts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace tutarix {

namespace {

const QColor Navy(colors::Navy);
const QColor Maroon(colors::Maroon);
const QColor Lime(colors::Lime);
const QColor Black(colors::Black);
const QColor DarkGreen(colors::DarkGreen);

void SetTextColors(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid())
        palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
}

// Where a field or its words stand on the window, and their original names.
struct FieldLook {
    Field field;
    const char* name;
    QRect box;
};

// In the order they are created, the order in which a screen reader finds them: later ones lie
// above earlier ones.
constexpr std::array<FieldLook, Fields.size()> FieldLooks{{
    {Field::TlBalance, "PBNumEdit6", {208, 399, 145, 24}},
    {Field::YtlBalance, "PBNumEdit5", {480, 399, 113, 24}},
    {Field::YtlPaid, "PBNumEdit4", {480, 279, 113, 24}},
    {Field::TlPaid, "PBNumEdit3", {208, 279, 145, 24}},
    {Field::YtlPrice, "PBNumEdit2", {480, 160, 113, 24}},
    {Field::TlPrice, "PBNumEdit1", {208, 160, 145, 24}},
}};
constexpr std::array<FieldLook, Fields.size()> WordsLooks{{
    {Field::YtlBalance, "Label9", {480, 431, 209, 41}},
    {Field::TlPaid, "Label7", {211, 311, 206, 41}},
    {Field::YtlPaid, "Label5", {480, 311, 209, 41}},
    {Field::TlPrice, "Label4", {211, 192, 206, 41}},
    {Field::YtlPrice, "Label3", {480, 192, 209, 41}},
    {Field::TlBalance, "Label11", {211, 431, 206, 41}},
}};

constexpr bool CoversEveryField(const std::array<FieldLook, Fields.size()>& looks) {
    unsigned seen = 0;
    for (const FieldLook& look : looks)
        seen |= 1u << IndexOf(look.field);
    return seen == (1u << Fields.size()) - 1;
}
static_assert(CoversEveryField(FieldLooks) && CoversEveryField(WordsLooks));

} // namespace

MainWindow::MainWindow(Calculator& calculator, ErrorReporter& errors, QWidget* parent)
    : QWidget(parent)
    , m_calculator(calculator)
    , m_errors(errors)
    , m_receiptDialogs(ReceiptDialogs::standard(this))
    , m_ytlHeading(NamedChild<RaisedLabel>("VrLabel5", QStringLiteral("YTL"), this))
    , m_tlHeading(NamedChild<RaisedLabel>("VrLabel4", QStringLiteral("TL"), this))
    , m_balanceCaption(NamedChild<RaisedLabel>("VrLabel3", QStringLiteral("Kalan Bakiye"), this))
    , m_paidCaption(NamedChild<RaisedLabel>("VrLabel2", QStringLiteral("Ödenen Miktar"), this))
    , m_priceCaption(
          NamedChild<RaisedLabel>("VrLabel1", QStringLiteral("Mal / Hizmet Fiyatı"), this))
    , m_balanceFrame(NamedChild<FramedBox>("VrBorder3", this))
    , m_paidFrame(NamedChild<FramedBox>("VrBorder2", this))
    , m_priceFrame(NamedChild<FramedBox>("VrBorder1", this))
    , m_fields(makeFields())
    , m_words(makeWords())
    , m_closeButton(NamedChild<ShadowButton>("VrShadowButton1", QStringLiteral("Kapat"), this))
    , m_aboutButton(NamedChild<ShadowButton>("VrShadowButton2", QStringLiteral("Hakkında"), this))
    , m_bannerPictures(NamedChild<PictureList>("VrBitmapList1", this))
    , m_banner(NamedChild<PictureView>("VrBitmapImage1", this))
    , m_bannerTimer(NamedChild<QTimer>("Timer1", this))
    , m_copyAmountsAction(command(QStringLiteral("Tutarları Kopyala")))
    , m_printAction(command(QStringLiteral("Makbuzu Yazdır…"), QKeySequence(Qt::CTRL | Qt::Key_P)))
    , m_previewAction(command(QStringLiteral("Baskı Önizleme…")))
    , m_savePdfAction(
          command(QStringLiteral("PDF Olarak Kaydet…"), QKeySequence(Qt::CTRL | Qt::Key_S))) {
    setObjectName(QStringLiteral("Form1"));
    SetUpDialogFrame(*this, maker::ApplicationTitle(), {755, 559});
    // The error boxes of the window's controls and of the About window over it stand over this
    // window, whichever window is active when they open.
    m_errors.setWindow(this);
    layOut();
    bindEvents();
    // The price in TL is where typing starts, its text selected.
    m_calculator.field(Row::Price, Currency::Tl).selectAll();
    field(Field::TlPrice)->setFocus();
    m_bannerTimer->start(1000);
}

std::array<AmountEdit*, Fields.size()> MainWindow::makeFields() {
    std::array<AmountEdit*, Fields.size()> made{};
    for (const FieldLook& look : FieldLooks)
        made[IndexOf(look.field)] =
            NamedChild<AmountEdit>(look.name, m_calculator.field(look.field), m_errors, this);
    return made;
}

std::array<WordsLabel*, Fields.size()> MainWindow::makeWords() {
    std::array<WordsLabel*, Fields.size()> made{};
    for (const FieldLook& look : WordsLooks)
        made[IndexOf(look.field)] =
            NamedChild<WordsLabel>(look.name, m_calculator.words(look.field), this);
    return made;
}

RaisedLabel* MainWindow::caption(Row row) const {
    switch (row) {
    case Row::Price:
        return m_priceCaption;
    case Row::Paid:
        return m_paidCaption;
    case Row::Balance:
        break;
    }
    return m_balanceCaption;
}

void MainWindow::layOut() {
    const auto heading = [](RaisedLabel* label, QRect box, QColor color, bool autoSize) {
        label->setFont(AppFonts::heading());
        label->setFontColor(color);
        label->setGeometry(box);
        label->setAutoSize(autoSize);
    };
    heading(m_ytlHeading, {480, 112, 100, 25}, Navy, false);
    heading(m_tlHeading, {224, 112, 100, 25}, Navy, false);
    heading(m_balanceCaption, {19, 381, 112, 26}, DarkGreen, true);
    heading(m_paidCaption, {19, 261, 126, 26}, DarkGreen, true);
    heading(m_priceCaption, {19, 142, 157, 26}, DarkGreen, true);

    m_balanceFrame->setGeometry(186, 383, 535, 105);
    m_paidFrame->setGeometry(186, 263, 535, 105);
    m_priceFrame->setGeometry(186, 144, 535, 105);

    // The fields have the sunken edge of an edit field.
    auto* const sunken = new SunkenFrameStyle(this);
    const auto showField = [sunken](AmountEdit* edit, QRect box, Currency currency,
                                    RaisedLabel* row) {
        edit->setStyle(sunken);
        const bool tl = currency == Currency::Tl;
        // A screen reader names the field by its row and currency, and reads its text.
        edit->setAccessibleName(row->text() +
                                (tl ? QStringLiteral(" TL") : QStringLiteral(" YTL")));
        edit->setFont(AppFonts::amount());
        if (tl)
            SetTextColors(edit, Lime, Black);
        else
            SetTextColors(edit, Maroon, QColor());
        edit->setGeometry(box);
    };
    for (const FieldLook& look : FieldLooks) {
        const FieldPlace& place = PlaceOf(look.field);
        showField(field(look.field), look.box, place.currency, caption(place.row));
    }
    for (std::size_t i = 1; i < Fields.size(); ++i)
        setTabOrder(field(Fields[i - 1].field), field(Fields[i].field));

    for (const FieldLook& look : WordsLooks) {
        WordsLabel* label = words(look.field);
        SetTextColors(label, PlaceOf(look.field).currency == Currency::Tl ? Navy : Maroon,
                      QColor());
        label->setGeometry(look.box);
        // Of a fixed size, a label asks the window for no new layout (which it has none of) at
        // every change of its words.
        label->setFixedSize(look.box.size());
    }

    m_closeButton->setGeometry(608, 512, 110, 30);
    m_aboutButton->setGeometry(496, 512, 110, 30);

    m_bannerPictures->append(CompiledBanner());
    m_banner->setPictureList(m_bannerPictures);
    m_banner->setPictureIndex(1);
    m_banner->setGeometry(0, 0, width(), 97);
    // A link to the maker's site, named by it for a screen reader.
    m_banner->setAccessibleName(QString::fromLatin1(maker::SiteName));
}

void MainWindow::bindEvents() {
    connect(m_balanceCaption, &RaisedLabel::clicked, this, &MainWindow::recomputeBalance);
    connect(m_closeButton, &ShadowButton::clicked, this, &MainWindow::closeWindow);
    connect(m_banner, &PictureView::clicked, this, &MainWindow::openMakerSite);
    connect(m_aboutButton, &ShadowButton::clicked, this, &MainWindow::showAbout);
    connect(m_bannerTimer, &QTimer::timeout, this, &MainWindow::showBannerPicture);
    connect(m_copyAmountsAction, &QAction::triggered, this, &MainWindow::copyAmounts);
    connect(m_printAction, &QAction::triggered, this, &MainWindow::printReceipt);
    connect(m_previewAction, &QAction::triggered, this, &MainWindow::previewReceipt);
    connect(m_savePdfAction, &QAction::triggered, this, &MainWindow::saveReceiptAsPdf);
    // A screen reader hears a row's amounts and words from whichever of its fields has the focus.
    // The fields are listed row by row, each row's TL field before its YTL field.
    for (std::size_t i = 0; i + 1 < Fields.size(); i += 2) {
        const Field tl = Fields[i].field;
        const Field ytl = Fields[i + 1].field;
        new RowDescription({field(tl), words(tl), QStringLiteral("TL")},
                           {field(ytl), words(ytl), QStringLiteral("YTL")}, this);
    }
}

// A command of the whole window: its keys work whichever control has the focus, and a held key
// runs it once.
QAction* MainWindow::command(const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);
    addAction(action);
    return action;
}

// The amount fields have their own menu; every other control leaves its right click to this one.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    m_errors.guard([this, event] {
        QMenu menu(this);
        if (auto* words = qobject_cast<WordsLabel*>(childAt(event->pos()))) {
            menu.addAction(QStringLiteral("Kopyala"), words,
                           [this, words] { m_errors.guard([words] { words->copyWords(); }); });
            menu.addSeparator();
        }
        menu.addAction(m_copyAmountsAction);
        menu.addSeparator();
        menu.addAction(m_printAction);
        menu.addAction(m_previewAction);
        menu.addAction(m_savePdfAction);
        menu.exec(event->globalPos());
    });
}

ShownAmounts MainWindow::shownAmounts() {
    return ShownAmounts(m_calculator,
                        {m_priceCaption->text(), m_paidCaption->text(), m_balanceCaption->text()});
}

Receipt MainWindow::receipt() {
    try {
        return Receipt(SlipAmounts(m_calculator), m_priceCaption->text(), m_paidCaption->text(),
                       m_receiptDialogs.now());
    } catch (const ConversionError& error) {
        throw std::runtime_error(std::string("Fiş hazırlanamadı: ") + error.what());
    }
}

void MainWindow::recomputeBalance() {
    m_errors.guard([this] { m_calculator.clickBalanceCaption(); });
}

void MainWindow::closeWindow() {
    m_errors.guard([this] { close(); });
}

void MainWindow::showAbout() {
    m_errors.guard([this] {
        if (!m_about)
            m_about = new AboutWindow(m_errors, this);
        m_about->exec();
    });
}

// The desktop opens the maker's site in the default browser; whether it could is not our concern.
void MainWindow::openMakerSite() {
    m_errors.guard(
        [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(maker::SiteAddress))); });
}

void MainWindow::showBannerPicture() {
    m_errors.guard([this] { m_banner->setPictureIndex(0); });
}

// Held to the receipt's rule: a table that cannot be made whole is reported, and the clipboard
// keeps what it had. A spreadsheet takes the HTML table, whose cells hold the amounts' values;
// whatever else takes the plain text.
void MainWindow::copyAmounts() {
    m_errors.guard([this] {
        try {
            const ShownAmounts shown = shownAmounts();
            auto table = std::make_unique<QMimeData>();
            table->setText(shown.tabSeparated());
            table->setHtml(shown.html());
            QApplication::clipboard()->setMimeData(table.release());
        } catch (const ConversionError& error) {
            throw std::runtime_error(std::string("Tutarlar kopyalanamadı: ") + error.what());
        }
    });
}

// Each receipt command makes the receipt first: one that cannot be made is reported before any
// dialog asks for a printer or a file.
void MainWindow::printReceipt() {
    m_errors.guard([this] {
        const Receipt made = receipt();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(Receipt::documentName());
        if (m_receiptDialogs.choosePrinter(printer))
            made.print(printer);
    });
}

void MainWindow::previewReceipt() {
    m_errors.guard([this] {
        const Receipt made = receipt();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(Receipt::documentName());
        printer.setPageSize(Receipt::pageSizeFor(QLocale::system()));
        // The preview draws again whenever its view changes, and once more to print.
        m_receiptDialogs.preview(printer, [this, &made](QPrinter& shown) {
            m_errors.guard([&made, &shown] { made.print(shown); });
        });
    });
}

void MainWindow::saveReceiptAsPdf() {
    m_errors.guard([this] {
        const Receipt made = receipt();
        const QString path = m_receiptDialogs.choosePdfPath();
        if (!path.isEmpty())
            made.writePdf(path, Receipt::pageSizeFor(QLocale::system()));
    });
}

} // namespace tutarix
