#include "ui/windows/ShownAmounts.h"

#include "ui/support/Windows1254.h"

#include <QStringList>

namespace tutarix {

namespace {

ShownAmounts::Figure Shown(Calculator& calculator, Row row, Currency currency) {
    return {QString::fromStdString(calculator.field(row, currency).text()),
            calculator.words(row, currency).text()};
}

} // namespace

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
        table += u'\n';
    }
    return table;
}

} // namespace tutarix
