#include "ui/windows/ShownAmounts.h"

#include "ui/support/Windows1254.h"

#include <QStringList>

namespace tutarix {

namespace {

ShownAmounts::Figure Shown(Calculator& calculator, Row row, Currency currency) {
    const AmountFieldModel& field = calculator.field(row, currency);
    // The amount as a spreadsheet of any locale reads it: a decimal point and no grouping.
    const Separators plain{".", ""};
    return {QString::fromStdString(field.text()), calculator.words(row, currency).text(),
            FormatAmount(field.value(), field.decimals(), plain, Notation::Plain)};
}

// A cell's text in HTML: its markup escaped, and each blank that HTML would fold into the one
// before it, or drop at either end, written as a character reference, which LibreOffice keeps
// (the YTL words keep two blanks before "YTL" and before "Krş", and "İki " its trailing one).
// LibreOffice drops a cell's first blank whatever its form, so a text that starts with one
// gives it a plain blank to drop.
QString HtmlText(const QString& text) {
    const QString escaped = text.toHtmlEscaped();
    QString html;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != u' ')
            html += escaped[i];
        else if (i == 0)
            html += QStringLiteral(" &#32;");
        else if (i + 1 == escaped.size() || escaped[i - 1] == u' ')
            html += QStringLiteral("&#32;");
        else
            html += u' ';
    }
    return html;
}

QString TextCell(const QString& text) {
    return QStringLiteral("<td>") + HtmlText(text) + QStringLiteral("</td>");
}

// LibreOffice reads a cell's number from its "sdval" in the language its "sdnum" names, here
// 1033 (en-US), whose decimal point the value is written with, and shows it in the format that
// follows, also written as in en-US: grouped in thousands, with as many decimals as the value.
QString AmountCell(const ShownAmounts::Figure& figure) {
    const QString value = QString::fromStdString(figure.value);
    const qsizetype point = value.indexOf(u'.');
    QString format = QStringLiteral("#,##0");
    if (point >= 0)
        format += u'.' + QString(value.size() - point - 1, u'0');
    return QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;%2\">%3</td>")
        .arg(value.toHtmlEscaped(), format, HtmlText(figure.text));
}

} // namespace

// Decoded at each call; the stored bytes stay as they are.
QString ShownAmounts::Figure::shownWords() const {
    return FromWindows1254(words);
}

ShownAmounts::ShownAmounts(Calculator& calculator, const std::array<QString, 3>& captions) {
    calculator.requireInStep();
    const Row rows[] = {Row::Price, Row::Paid, Row::Balance};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = {captions[i], Shown(calculator, rows[i], Currency::Tl),
                      Shown(calculator, rows[i], Currency::Ytl)};
    }
}

QString ShownAmounts::tabSeparated() const {
    QString table;
    for (const Line& line : m_lines) {
        table += QStringList{line.caption, line.tl.text, line.ytl.text, line.tl.shownWords(),
                             line.ytl.shownWords()}
                     .join(u'\t');
        // The last row ends with a newline too, so the table has three.
        table += u'\n';
    }
    return table;
}

QString ShownAmounts::html() const {
    // The character set is named as LibreOffice names it in the HTML it writes.
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n"
                       "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n"
                       "</head>\n<body>\n<table>\n");
    for (const Line& line : m_lines) {
        html += QStringLiteral("<tr>") + TextCell(line.caption) + AmountCell(line.tl) +
                AmountCell(line.ytl) + TextCell(line.tl.shownWords()) +
                TextCell(line.ytl.shownWords()) + QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html;
}

} // namespace tutarix
