#include "ui/receipt/Receipt.h"

#include "ui/support/Maker.h"
#include "ui/support/Windows1254.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QDir>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tutarix {

namespace {

// A face that the package depends on, so that every receipt looks the same and embeds it.
QFont ReceiptFont(double points, bool bold = false) {
    // The style hint matters only when the family is not installed: Qt then looks for another sans
    // serif face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::runtime_error Failure(const QString& message) {
    // toStdString gives UTF-8, so what() has to be read back as UTF-8 for the Turkish letters to
    // survive.
    return std::runtime_error(message.toStdString());
}

// The printer's or the user's margins where they are wider, ours where they are narrower.
void KeepMargins(QPagedPaintDevice& device) {
    // Each side is settled by itself: margins of 10 mm left and 20 mm top become 15 and 20.
    const QMarginsF current = device.pageLayout().margins(QPageLayout::Millimeter);
    const double least = Receipt::MarginMm;
    device.setPageMargins(QMarginsF(std::max(current.left(), least), std::max(current.top(), least),
                                    std::max(current.right(), least),
                                    std::max(current.bottom(), least)),
                          QPageLayout::Millimeter);
}

// Writes `bytes` into `file`; false, the file then telling why, where the system does not take
// them all. Where it takes only a part, as a full disk takes what it has room for, Qt gives no
// reason: the write of the rest fails with the system's own. The file is unbuffered, so that
// every failure is one of these writes, which QSaveFile remembers: in Qt 6.4 its commit() takes
// a failure of the last flush of a buffer for success and puts the cut file in place.
bool WriteWhole(QSaveFile& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

Receipt::Receipt(SlipAmounts amounts, QString priceCaption, QString paidCaption, QDateTime issued)
    : m_amounts(std::move(amounts))
    , m_priceCaption(std::move(priceCaption))
    , m_paidCaption(std::move(paidCaption))
    , m_issued(std::move(issued)) {}

QString Receipt::documentName() {
    return QStringLiteral("Bilgi Fişi");
}

QPageSize Receipt::pageSizeFor(const QLocale& locale) {
    // Only the US system gives Letter; Qt keeps the UK's imperial system apart, so a UK locale
    // gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

double Receipt::layOut(QPainter& painter, double width, bool paint) const {
    // Device units in a millimetre: at 1200 dpi, 1200 / 25.4 is about 47.2. The painter's scale
    // does not change the device's dpi, so these lengths and the point-sized fonts shrink together
    // under it.
    const double mm = painter.device()->logicalDpiY() / 25.4;
    double y = 0;
    // Sets `text` in `box` (its height unbounded) and gives the room it took.
    const auto text = [&](const QFont& font, QRectF box, int flags, const QString& shown) {
        painter.setFont(font);
        box.setHeight(1e6);
        QRectF taken;
        // Both branches have to give the same height for the same box and flags; otherwise the
        // scale found by measuring would not fit what is painted.
        if (paint)
            painter.drawText(box, flags, shown, &taken);
        else
            taken = painter.boundingRect(box, flags, shown);
        return taken.height();
    };
    const auto rule = [&] {
        if (paint) {
            painter.setPen(QPen(Qt::gray, 0.3 * mm, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(0, y), QPointF(width, y));
            // Text takes its colour from this pen too, so a gray one left here would gray the
            // entries below.
            painter.setPen(Qt::black);
        }
    };
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    // Only the amounts and their words wrap; the heading lines and the captions stay on one line
    // whatever the width.
    const int wrapped = left | Qt::TextWordWrap;

    // The heading: what the slip is, on the left, the date and time on the right; then the
    // program and its maker.
    const QFont title = ReceiptFont(20, true);
    const QFont small = ReceiptFont(10);
    // y stays put until the date and time are set, because they share the title's band: the date
    // at its top, the time from half its height down.
    const double titleHeight = text(title, {0, y, width, 0}, left, QStringLiteral("BİLGİ FİŞİ"));
    text(small, {0, y, width, 0}, right,
         QStringLiteral("Tarih: ") + m_issued.toString(QStringLiteral("dd.MM.yyyy")));
    text(small, {0, y + titleHeight / 2, width, 0}, right,
         QStringLiteral("Saat: ") + m_issued.toString(QStringLiteral("HH:mm")));
    y += titleHeight;
    y += text(ReceiptFont(11, true), {0, y, width, 0}, left, QStringLiteral("Mali değeri yoktur"));
    y += text(small, {0, y, width, 0}, left,
              QStringLiteral("Tutarix · ") + QString::fromLatin1(maker::SiteName));
    y += 3 * mm;
    rule();
    y += 5 * mm;

    // Each entry: its caption, the amount in YTL with TL beside it, its words under it.
    const QFont caption = ReceiptFont(13, true);
    const QFont amount = ReceiptFont(12, true);
    const QFont words = ReceiptFont(11);
    const double indent = 6 * mm;
    const auto entry = [&](const QString& name, const SlipAmounts::Figure& figure,
                           const QString& wordsBefore) {
        y += text(caption, {0, y, width, 0}, left, name) + 1.5 * mm;
        // The width loses what the indent adds, so that wrapped lines still end at the column's
        // right edge.
        y += text(amount, {indent, y, width - indent, 0}, wrapped,
                  QString::fromStdString(figure.ytl) + QStringLiteral(" YTL (") +
                      QString::fromStdString(figure.tl) + QStringLiteral(" TL)")) +
             0.5 * mm;
        y += text(words, {indent, y, width - indent, 0}, wrapped,
                  wordsBefore + FromWindows1254(figure.words));
        y += 5 * mm;
    };
    entry(m_priceCaption, m_amounts.price(), QStringLiteral("Yalnız "));
    entry(m_paidCaption, m_amounts.paid(), {});
    // A settled balance adds no third entry, so the height depends on the amounts and has to be
    // measured anew for each receipt.
    switch (m_amounts.balance()) {
    case SlipAmounts::Balance::ChangeDue:
        entry(QStringLiteral("Para Üstü"), m_amounts.balanceFigure(), {});
        break;
    case SlipAmounts::Balance::Owed:
        entry(QStringLiteral("Kalan Borç"), m_amounts.balanceFigure(), {});
        break;
    case SlipAmounts::Balance::Settled:
        break;
    }
    // The last entry left 5 mm below itself; taking back 1.5 puts the closing rule 3.5 mm under
    // its words.
    y -= 1.5 * mm;
    rule();
    y += 5 * mm;

    // Down to the last rule, its pen's width included.
    return y - 5 * mm + 0.3 * mm;
}

void Receipt::draw(QPagedPaintDevice& device) const {
    // This comes before the painter begins and before the width and height are read, since both
    // cover only the area inside the margins.
    KeepMargins(device);
    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(QStringLiteral("Makbuz için sayfa açılamadı"));
    painter.setRenderHint(QPainter::Antialiasing);
    // A page too short for the receipt gets it smaller, never cut.
    const double width = device.width();
    const double needed = layOut(painter, width, false);
    // Only ever shrinks: a receipt 1200 units high on a page of 900 gets 0.75, and one that fits
    // keeps 1.
    const double scale = needed > device.height() ? device.height() / needed : 1.0;
    painter.scale(scale, scale);
    // The column is widened by what the scale takes away: at 0.75 a page 600 wide is laid out as
    // 800 and comes out 600 again. A wider column needs no more lines than the measured one, so
    // the height still fits.
    layOut(painter, width / scale, true);
    // Ended by hand because the destructor would drop the result, and a failure here has to reach
    // the caller.
    if (!painter.end())
        throw Failure(QStringLiteral("Makbuz sayfaya çizilemedi"));
}

void Receipt::print(QPrinter& printer) const {
    draw(printer);
    // Asked once draw has ended its painter, so that an error state left by the job also becomes
    // an exception.
    if (printer.printerState() == QPrinter::Error)
        throw Failure(QStringLiteral("Makbuz yazdırılamadı"));
}

void Receipt::writePdf(const QString& path, const QPageSize& pageSize) const {
    const auto notSaved = [&path](const QString& reason) {
        return Failure(QStringLiteral("Makbuz kaydedilemedi: ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" (") + reason + u')');
    };
    // Made in memory, where nothing fails unseen: the PDF writer does not look at what its writes
    // return.
    QByteArray pdf;
    {
        QBuffer memory(&pdf);
        memory.open(QIODevice::WriteOnly);
        QPdfWriter writer(&memory);
        writer.setPageSize(pageSize);
        writer.setTitle(documentName());
        writer.setCreator(maker::ApplicationTitle());
        draw(writer);
    }
    // Written beside the path and put in its place only once whole; a save file that is not
    // committed removes what it wrote.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteWhole(file, pdf) ||
        !file.commit())
        throw notSaved(file.errorString());
}

} // namespace tutarix
