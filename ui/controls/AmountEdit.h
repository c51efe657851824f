#pragma once

#include "conversion/AmountFieldModel.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/WarningBell.h"

#include <QClipboard>
#include <QLineEdit>

namespace tutarix {

// A right-aligned one-line field for one amount: a view over an AmountFieldModel, which holds the
// text, caret and selection and every editing rule. The view hands the model the user's keys,
// clicks, pastes and focus changes and shows what the model holds; moving the caret and
// selecting are the line edit's own, and so is the drawing, to which a field not being typed in
// adds an ellipsis where the line edit cuts its amount. Whatever an event, a slot or a menu entry
// of the field throws, the model's handlers included, is reported here, where it entered our code.
class AmountEdit : public QLineEdit, private AmountFieldView {
    Q_OBJECT

public:
    AmountEdit(AmountFieldModel& model, ErrorReporter& errors, QWidget* parent = nullptr);
    ~AmountEdit() override;

    // The model outlives its view.
    AmountFieldModel& model() const { return m_model; }

    // A screen reader's write: the characters [start, end) of the text replaced under the
    // field's rules, and the row converted as at a key release. False, with the warning beep,
    // when refused. An error of the conversion is reported here, in a box that opens once the
    // screen reader has its answer.
    bool replaceFromOutside(int start, int end, const QString& text);

    // Where the line edit draws its text: the contents less the text margins and its own margin.
    QRect textRoom() const;
    // Whether the text is wider than its room, so that the line edit scrolls some of it away.
    bool cutsText() const;
    // Where the line edit last laid the text out: the left of its first character. A text that
    // fits stands at the right of the room, one that does not is scrolled to keep the caret in
    // sight.
    int textLeft() const;
    // The whole text where the field cuts it, else nothing: its tooltip.
    QString wholeTextWhereCut() const;

signals:
    // A key, character or command was refused: once for every ring of the warning bell.
    void refused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showState() override;
    // Where the field, not being typed in, shows less than its whole text: over what the line edit
    // drew at each end that it cut, an ellipsis, and before it the sign where the start is cut.
    void markCutEnds();
    // The style's frame of the line edit, drawn over whatever the text left at its edge.
    void drawFrameOverText();
    // Tells the model where the line edit put the caret and the selection.
    void takeSelection();
    template <typename Edit> void typeBatched(const QString& text, Edit&& edit);
    void refuseUnless(bool accepted);
    // What the keys and the menu's entries run, each inside the error guard of its entry point.
    void copySelection();
    void cutSelection();
    void pasteFrom(QClipboard::Mode mode);
    // Whether a middle click pastes the X selection here.
    bool pastesSelection() const;

    AmountFieldModel& m_model;
    ErrorReporter& m_errors;
    WarningBell m_bell;
    // A click that gives the field the focus selects the whole text instead of placing the caret,
    // unless it pastes the X selection.
    bool m_selectingOnClick = false;
    // Showing the model's state moves the line edit's caret; that is no move of the user's.
    bool m_showing = false;
    // While a paste types its characters, the field is shown once at the end.
    bool m_batching = false;
    // A key pressed here that was offered to the window's shortcuts and has not reached the
    // field: when a release comes first, a shortcut took it.
    int m_offeredKey = 0;
};

} // namespace tutarix
