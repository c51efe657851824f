#include "ui/Receipt.h"

#include "ui/Maker.h"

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
QFont receiptFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// The printer's or the user's margins where they are wider, ours where they are narrower.
void keepMargins(QPagedPaintDevice& device) {
    const QMarginsF current = device.pageLayout().margins(QPageLayout::Millimeter);
    const double least = Receipt::MarginMm;
    device.setPageMargins(QMarginsF(std::max(current.left(), least), std::max(current.top(), least),
                                    std::max(current.right(), least),
                                    std::max(current.bottom(), least)),
                          QPageLayout::Millimeter);
}

} // namespace

Receipt::Receipt(ShownAmounts amounts, QDateTime issued)
    : m_amounts(std::move(amounts))
    , m_issued(std::move(issued)) {}

QPageSize Receipt::pageSizeFor(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

double Receipt::layOut(QPainter& painter, double width, bool paint) const {
    const double mm = painter.device()->logicalDpiY() / 25.4;
    double y = 0;
    // Sets `text` in `box` (its height unbounded) and gives the room it took.
    const auto text = [&](const QFont& font, QRectF box, int flags, const QString& shown) {
        painter.setFont(font);
        box.setHeight(1e6);
        QRectF taken;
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
            painter.setPen(Qt::black);
        }
    };
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    const int wrapped = left | Qt::TextWordWrap;

    // The heading: the program and its maker on the left, the date and time on the right.
    const QFont title = receiptFont(20, true);
    const QFont small = receiptFont(10);
    const double titleHeight = text(title, {0, y, width, 0}, left, QStringLiteral("Tutarix"));
    text(small, {0, y, width, 0}, right,
         QStringLiteral("Tarih: ") + m_issued.toString(QStringLiteral("dd.MM.yyyy")));
    text(small, {0, y + titleHeight / 2, width, 0}, right,
         QStringLiteral("Saat: ") + m_issued.toString(QStringLiteral("HH:mm")));
    y += titleHeight;
    y += text(small, {0, y, width, 0}, left, QString::fromLatin1(maker::SiteName));
    y += 3 * mm;
    rule();
    y += 5 * mm;

    // Each row: its caption, then each amount with its words under it.
    const QFont caption = receiptFont(13, true);
    const QFont currency = receiptFont(12); // on the amount's baseline
    const QFont amount = receiptFont(12, true);
    const QFont words = receiptFont(11);
    const double indent = 6 * mm;
    const double column = 22 * mm;
    for (const ShownAmounts::Line& line : m_amounts.lines()) {
        y += text(caption, {0, y, width, 0}, left, line.caption) + 2 * mm;
        for (const auto& [name, figure] : {std::pair{QStringLiteral("TL"), &line.tl},
                                           std::pair{QStringLiteral("YTL"), &line.ytl}}) {
            text(currency, {indent, y, column - indent, 0}, left, name);
            y += text(amount, {column, y, width - column, 0}, left, figure->text) + 0.5 * mm;
            y += text(words, {column, y, width - column, 0}, wrapped, figure->invoiceWords());
            y += 2.5 * mm;
        }
        y += 1.5 * mm;
        rule();
        y += 5 * mm;
    }
    // Down to the last rule, its pen's width included.
    return y - 5 * mm + 0.3 * mm;
}

void Receipt::draw(QPagedPaintDevice& device) const {
    keepMargins(device);
    QPainter painter;
    if (!painter.begin(&device))
        throw failure(QStringLiteral("Makbuz için sayfa açılamadı"));
    painter.setRenderHint(QPainter::Antialiasing);
    // A page too short for the receipt gets it smaller, never cut.
    const double width = device.width();
    const double needed = layOut(painter, width, false);
    const double scale = needed > device.height() ? device.height() / needed : 1.0;
    painter.scale(scale, scale);
    layOut(painter, width / scale, true);
    if (!painter.end())
        throw failure(QStringLiteral("Makbuz sayfaya çizilemedi"));
}

void Receipt::print(QPrinter& printer) const {
    draw(printer);
    if (printer.printerState() == QPrinter::Error)
        throw failure(QStringLiteral("Makbuz yazdırılamadı"));
}

void Receipt::writePdf(const QString& path, const QPageSize& pageSize) const {
    const auto notSaved = [&path](const QString& reason) {
        return failure(QStringLiteral("Makbuz kaydedilemedi: ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" (") + reason + u')');
    };
    // Written beside the path and put in its place only once whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw notSaved(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageSize(pageSize);
        writer.setTitle(QStringLiteral("Makbuz"));
        writer.setCreator(maker::applicationTitle());
        draw(writer);
    }
    if (!file.commit())
        throw notSaved(file.errorString());
}

} // namespace tutarix
