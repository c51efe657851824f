/*
 * Joins the texts of two fields and their labels into one description per field. A change signal
 * only starts a zero timer, whose timeout rebuilds both descriptions, since each one quotes both
 * halves.
 */
#include "ui/accessibility/RowDescription.h"

#include "ui/controls/AmountEdit.h"
#include "ui/controls/WordsLabel.h"

namespace tutarix {

namespace {

QString Told(const RowDescription::Half& half) {
    return half.field->text() + u' ' + half.currency + QStringLiteral(", ") + half.words->text();
}

QString Describe(const RowDescription::Half& own, const RowDescription::Half& twin) {
    return Told(own) + QStringLiteral("; ") + Told(twin);
}

} // namespace

RowDescription::RowDescription(const Half& tl, const Half& ytl, QObject* parent)
    : QObject(parent)
    , m_tl(tl)
    , m_ytl(ytl) {
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &RowDescription::describeBoth);
    const auto later = [this] {
        // Starting a timer that is already running restarts it, so a text change and a words
        // change within one event end in a single timeout.
        m_pending.start();
    };
    for (const Half& half : {m_tl, m_ytl}) {
        connect(half.field, &QLineEdit::textChanged, this, later);
        connect(half.words, &WordsLabel::wordsShown, this, later);
    }
    // Called directly, so both descriptions exist before the event loop next runs.
    describeBoth();
}

// A field whose description stays as it was announces nothing.
void RowDescription::describeBoth() noexcept {
    m_tl.field->setAccessibleDescription(Describe(m_tl, m_ytl));
    m_ytl.field->setAccessibleDescription(Describe(m_ytl, m_tl));
}

} // namespace tutarix
