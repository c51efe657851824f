#include "ui/controls/AmountEdit.h"

#include "ui/support/ErrorReporter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <string_view>
#include <utility>

namespace tutarix {

namespace {

// QLineEdit's own space between its text room and the text, left and right.
constexpr int LineEditMargin = 2;

// An amount is ASCII unless a separator of the user's is not: up to the first other character,
// a UTF-16 position and a UTF-8 offset are the same number.
std::size_t Utf8Offset(const QString& text, int position) {
    const QStringView before = QStringView(text).left(position);
    if (std::all_of(before.begin(), before.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return static_cast<std::size_t>(before.size());
    return static_cast<std::size_t>(before.toUtf8().size());
}

int QtPosition(const std::string& text, std::size_t offset) {
    const std::string_view before(text.data(), std::min(offset, text.size()));
    if (std::all_of(before.begin(), before.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return static_cast<int>(before.size());
    return static_cast<int>(
        QString::fromUtf8(before.data(), static_cast<qsizetype>(before.size())).size());
}

// A key that types into the field: a character with at most Shift or from the keypad, or Backspace
// or Delete alone. No standard key (copy, paste, undo, moving the caret) is one of these on any
// platform, so Qt's tables of them need not be searched for it.
bool IsTypingKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.key() < Qt::Key_Escape) {
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
               modifiers == Qt::KeypadModifier;
    }
    return (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) &&
           modifiers == Qt::NoModifier;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

ReleasedKey ReleasedKeyOf(int key) {
    if (IsEnter(key))
        return ReleasedKey::Enter;
    return key == Qt::Key_Space ? ReleasedKey::Space : ReleasedKey::Other;
}

// What stands for the characters that a cut end hides.
const QString Ellipsis = QStringLiteral("\u2026");

// The text laid out on one line as the line edit lays out its own.
void LayOutLine(QTextLayout& layout, Qt::LayoutDirection direction) {
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

FocusReason FocusReasonOf(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
        return FocusReason::Tab;
    case Qt::BacktabFocusReason:
        return FocusReason::Backtab;
    case Qt::MouseFocusReason:
        return FocusReason::Mouse;
    case Qt::ActiveWindowFocusReason:
        return FocusReason::ActiveWindow;
    case Qt::PopupFocusReason:
        return FocusReason::Popup;
    default:
        return FocusReason::Other;
    }
}

} // namespace

AmountEdit::AmountEdit(AmountFieldModel& model, ErrorReporter& errors, QWidget* parent)
    : QLineEdit(parent)
    , m_model(model)
    , m_errors(errors)
    , m_bell([this] {
        QApplication::beep();
        emit refused();
    }) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    // Only digits, separators, "-" and "E" are ever typed: no input method is needed.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setReadOnly(model.isReadOnly());
    m_model.setView(this);
    showState();
    // Wherever the caret or the selection moves, by keys, the mouse, a program or a screen
    // reader, the model follows.
    connect(this, &QLineEdit::cursorPositionChanged, this, &AmountEdit::takeSelection);
    connect(this, &QLineEdit::selectionChanged, this, &AmountEdit::takeSelection);
}

// The model outlives its view, and keeps no pointer to one that is gone.
AmountEdit::~AmountEdit() {
    m_model.setView(nullptr);
}

void AmountEdit::showState() {
    if (m_batching)
        return;
    const QScopedValueRollback showing(m_showing, true);
    const std::string& modelText = m_model.text();
    const QString shown = QString::fromStdString(modelText);
    if (text() != shown)
        setText(shown);
    const int start = QtPosition(modelText, m_model.selectionStart());
    const int end = QtPosition(modelText, m_model.selectionEnd());
    const int caret = QtPosition(modelText, m_model.caret());
    if (start != end) {
        if (selectionStart() != start || selectionEnd() != end || cursorPosition() != caret)
            setSelection(caret == start ? end : start, caret == start ? start - end : end - start);
    } else if (hasSelectedText() || cursorPosition() != caret) {
        setCursorPosition(caret);
    }
}

void AmountEdit::takeSelection() {
    m_errors.guard([this] {
        const QString current = text();
        if (m_showing || current != QString::fromStdString(m_model.text()))
            return;
        const std::size_t caret = Utf8Offset(current, cursorPosition());
        if (hasSelectedText()) {
            m_model.select(Utf8Offset(current, selectionStart()),
                           Utf8Offset(current, selectionEnd()), caret);
        } else {
            m_model.setCaret(caret);
        }
    });
}

void AmountEdit::refuseUnless(bool accepted) {
    if (!accepted)
        m_bell.ring(1);
}

// Characters typed or pasted in order; a ring of the bell for each one refused. A paste is shown
// once, when it ends, rather than laid out again for every character: the model's changes on the
// way are not shown, and its state is shown here at the end.
template <typename Edit> void AmountEdit::typeBatched(const QString& text, Edit&& edit) {
    const bool batching = text.size() > 1;
    Typed typed;
    try {
        const QScopedValueRollback batch(m_batching, batching);
        typed = edit(text.toStdString());
    } catch (...) {
        // What was typed before the failing character stays, and shows under the error box.
        if (batching)
            showState();
        throw;
    }
    if (batching)
        showState();
    m_bell.ring(typed.refused);
}

// Typed as a paste, and shown once when it ends.
bool AmountEdit::replaceFromOutside(int start, int end, const QString& text) {
    bool accepted = false;
    const auto replace = [&] {
        const QString current = QString::fromStdString(m_model.text());
        const int size = static_cast<int>(current.size());
        const std::size_t from = Utf8Offset(current, std::clamp(std::min(start, end), 0, size));
        const std::size_t to = Utf8Offset(current, std::clamp(std::max(start, end), 0, size));
        typeBatched(text, [&](const std::string& utf8) {
            accepted = m_model.replace(from, to, utf8);
            return Typed{accepted ? 0u : 1u};
        });
    };
    // The screen reader waits for the answer, which the box's own event loop would hold back.
    m_errors.guard(replace, ErrorReporter::Opening::Queued);
    return accepted;
}

QRect AmountEdit::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).adjusted(LineEditMargin, 0, -LineEditMargin, 0);
}

bool AmountEdit::cutsText() const {
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

int AmountEdit::textLeft() const {
    const QString shown = text();
    if (!cutsText())
        return textRoom().right() - 1 - fontMetrics().horizontalAdvance(shown);
    // The caret stands in the middle of the rectangle that the line edit gives for it.
    const QRect caret = cursorRect();
    return caret.x() + caret.width() / 2 -
           fontMetrics().horizontalAdvance(shown.left(cursorPosition()));
}

// Worked out when the mouse asks, as for the word labels.
QString AmountEdit::wholeTextWhereCut() const {
    return cutsText() ? text() : QString();
}

void AmountEdit::copySelection() {
    if (m_model.hasSelection())
        QApplication::clipboard()->setText(QString::fromStdString(m_model.copy()));
}

void AmountEdit::cutSelection() {
    refuseUnless(m_model.cut([](const std::string& cut) {
        QApplication::clipboard()->setText(QString::fromStdString(cut));
    }));
}

void AmountEdit::pasteFrom(QClipboard::Mode mode) {
    typeBatched(QApplication::clipboard()->text(mode),
                [this](const std::string& text) { return m_model.paste(text); });
}

// Qt offers every key press to the shortcuts first, as a shortcut override that the line edit
// answers: it keeps a typing key from them where the field is editable, and Ctrl+P or Ctrl+S never.
// The press that a shortcut took never arrives. The tooltip is set as the mouse comes to rest on
// the field, and shown as any other.
bool AmountEdit::event(QEvent* event) {
    m_errors.guard([this, event] {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            m_offeredKey = static_cast<QKeyEvent*>(event)->key();
            break;
        case QEvent::KeyPress:
            m_offeredKey = 0;
            // Seen here, before the line edit moves the focus on at a Tab: the Tab is down too.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                m_model.pressKey();
            break;
        case QEvent::ToolTip:
            if (const QString whole = wholeTextWhereCut(); toolTip() != whole)
                setToolTip(whole);
            break;
        default:
            break;
        }
    });
    return QLineEdit::event(event);
}

// Every key goes to the model, which shows what it changed; moving the caret and selecting are
// the line edit's.
void AmountEdit::keyPressEvent(QKeyEvent* event) {
    m_errors.guard([this, event] {
        const bool keypad = event->modifiers() & Qt::KeypadModifier;
        const bool command = !IsTypingKey(*event);
        if (keypad && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
            refuseUnless(m_model.typeDecimalSeparator());
        } else if (command && event == QKeySequence::Copy) {
            copySelection();
        } else if (command && event == QKeySequence::Cut) {
            cutSelection();
        } else if (command && event == QKeySequence::Paste) {
            pasteFrom(QClipboard::Clipboard);
        } else if (IsEnter(event->key())) {
            refuseUnless(m_model.pressEnter());
        } else if (event->key() == Qt::Key_Backspace &&
                   !(event->modifiers() & ~Qt::ShiftModifier)) {
            refuseUnless(m_model.erase(EraseDirection::Backward));
        } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            refuseUnless(m_model.erase(EraseDirection::Forward));
        } else if (const QString typed = event->text(); !typed.isEmpty() && typed.at(0).isPrint()) {
            typeBatched(typed, [this](const std::string& text) { return m_model.typeText(text); });
        } else {
            // The caret and the selection that the line edit moves, the model follows. An edit of
            // the line edit's own (undo, deleting words) the model never sees: it is refused, and
            // the field shows the model's text again.
            const QString before = text();
            QLineEdit::keyPressEvent(event);
            if (text() != before) {
                refuseUnless(false);
                showState();
            }
        }
    });
}

void AmountEdit::keyReleaseEvent(QKeyEvent* event) {
    m_errors.guard([this, event] {
        // Holding a key down repeats its press, not its release.
        if (event->isAutoRepeat()) {
            QLineEdit::keyReleaseEvent(event);
            return;
        }
        if (std::exchange(m_offeredKey, 0) != 0)
            m_model.takeShortcut();
        else
            m_model.releaseKey(ReleasedKeyOf(event->key()));
    });
}

void AmountEdit::focusInEvent(QFocusEvent* event) {
    m_errors.guard([this, event] {
        m_offeredKey = 0;
        QLineEdit::focusInEvent(event);
        m_selectingOnClick = event->reason() == Qt::MouseFocusReason;
        m_model.focusIn(FocusReasonOf(event->reason()));
    });
}

void AmountEdit::focusOutEvent(QFocusEvent* event) {
    m_errors.guard([this, event] {
        m_offeredKey = 0;
        m_selectingOnClick = false;
        QLineEdit::focusOutEvent(event);
        m_model.focusOut(FocusReasonOf(event->reason()));
    });
}

// A middle click pastes the X selection where it points, as into a field that had the focus
// already, and so the press places the caret there even where it gave the field the focus; the
// whole text that the focus selected is no X selection, so the one pasted is still the user's.
void AmountEdit::mousePressEvent(QMouseEvent* event) {
    m_errors.guard([this, event] {
        if (event->button() == Qt::MiddleButton && pastesSelection())
            m_selectingOnClick = false;
        if (m_selectingOnClick) {
            event->accept();
            return;
        }
        QLineEdit::mousePressEvent(event);
    });
}

void AmountEdit::mouseMoveEvent(QMouseEvent* event) {
    m_errors.guard([this, event] {
        if (m_selectingOnClick) {
            event->accept();
            return;
        }
        QLineEdit::mouseMoveEvent(event);
    });
}

void AmountEdit::mouseReleaseEvent(QMouseEvent* event) {
    m_errors.guard([this, event] {
        if (m_selectingOnClick) {
            m_selectingOnClick = false;
            event->accept();
            return;
        }
        // A read-only field pastes nothing, and beeps no more than a line edit does.
        if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
            if (pastesSelection())
                pasteFrom(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    });
}

bool AmountEdit::pastesSelection() const {
    return !isReadOnly() && QApplication::clipboard()->supportsSelection();
}

// The line edit draws the text as it always does; only a field that is not being typed in marks
// what it cuts, so that a cut amount never looks like another one. With the focus the user
// scrolls the text as in any line edit. A cut text runs on to the edge of the line edit's
// contents, which the inner line of a two-pixel frame takes: the frame goes over it again.
void AmountEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    m_errors.guard([this] {
        if (!cutsText())
            return;
        if (!m_model.hasFocus())
            markCutEnds();
        if (hasFrame())
            drawFrameOverText();
    });
}

void AmountEdit::drawFrameOverText() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
}

void AmountEdit::markCutEnds() {
    const QString shown = text();
    QTextLayout layout(shown, font());
    LayOutLine(layout, layoutDirection());
    const QTextLine line = layout.lineAt(0);
    // The caret's rectangle spans the line.
    const QRect caret = cursorRect();
    const QPointF origin(textLeft(), caret.top());
    const auto xAt = [&](int position) {
        return origin.x() + line.cursorToX(position);
    };
    // The line edit draws its text in its room and in the margins beside it.
    const QRect visible = textRoom().adjusted(-LineEditMargin, 0, LineEditMargin, 0);
    const int size = static_cast<int>(shown.size());
    const bool startCut = xAt(0) < visible.left();
    const bool endCut = xAt(size) > visible.right() + 1;
    if (!startCut && !endCut)
        return;

    const QFontMetricsF metrics(font());
    const QString startMark = (shown.startsWith(u'-') ? QStringLiteral("-") : QString()) + Ellipsis;
    // What stays shows whole, and begins and ends with a digit.
    int first = 0;
    if (startCut) {
        const qreal from = visible.left() + metrics.horizontalAdvance(startMark);
        while (first < size && (xAt(first) < from || !shown.at(first).isDigit()))
            ++first;
    }
    int last = size;
    if (endCut) {
        const qreal to = visible.right() + 1 - metrics.horizontalAdvance(Ellipsis);
        while (last > first && (xAt(last) > to || !shown.at(last - 1).isDigit()))
            --last;
    }

    QPainter painter(this);
    painter.setClipRect(visible);
    const QPalette& colors = palette();
    painter.setPen(colors.color(QPalette::Text));
    const qreal baseline = origin.y() + line.ascent();
    // Covers [from, to) of the line and writes `mark` there against the side of what stays.
    const auto cover = [&](qreal from, qreal to, const QString& mark, Qt::Alignment side) {
        painter.fillRect(QRectF(from, caret.top(), to - from, caret.height()), colors.base());
        const qreal width = metrics.horizontalAdvance(mark);
        painter.drawText(QPointF(side == Qt::AlignRight ? to - width : from, baseline), mark);
    };
    if (startCut)
        cover(visible.left(), xAt(first), startMark, Qt::AlignRight);
    if (endCut)
        cover(xAt(last), visible.right() + 1, Ellipsis, Qt::AlignLeft);
}

// Each entry is an entry point of its own: it runs inside the menu's event loop.
void AmountEdit::contextMenuEvent(QContextMenuEvent* event) {
    m_errors.guard([this, event] {
        QMenu menu(this);
        const auto entry = [&menu, this](const QString& text, auto work) {
            return menu.addAction(text, this, [this, work] { m_errors.guard(work); });
        };
        const bool selection = hasSelectedText();
        const bool editable = !isReadOnly();
        entry(tr("Kes"), [this] { cutSelection(); })->setEnabled(selection && editable);
        entry(tr("Kopyala"), [this] { copySelection(); })->setEnabled(selection);
        entry(tr("Yapıştır"), [this] { pasteFrom(QClipboard::Clipboard); })->setEnabled(editable);
        menu.addSeparator();
        entry(tr("Tümünü Seç"), [this] { m_model.selectAll(); });
        menu.exec(event->globalPos());
    });
}

} // namespace tutarix
