#pragma once

#include "conversion/Calculator.h"
#include "ui/receipt/ReceiptDialogs.h"

#include <QWidget>

#include <array>

class QAction;
class QTimer;

namespace tutarix {

class AboutWindow;
class AmountEdit;
class PictureView;
class PictureList;
class ErrorReporter;
class FramedBox;
class RaisedLabel;
class Receipt;
class ShadowButton;
class ShownAmounts;
class WordsLabel;

// The main window: the banner, the TL and YTL columns, and the price, paid and balance rows,
// each with its two amount fields and their words. It shows the Calculator handed to it, which
// holds the amounts, runs the conversions and outlives the window; the window binds the controls
// to it and reports what fails.
// Every component keeps its original name as its object name (docs/components.md).
//
// A right click outside the amount fields opens the window's menu: "Kopyala" on a word label,
// then copying the amounts as a table, printing the receipt (Ctrl+P), its print preview and
// saving it as a PDF (Ctrl+S); the two keys work wherever the focus is in the window.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(Calculator& calculator, ErrorReporter& errors, QWidget* parent = nullptr);

    // The amount field that shows `which` of the calculator's fields.
    AmountEdit* field(Field which) const { return m_fields[IndexOf(which)]; }

    // The dialogs and the clock of the receipt commands: the standard ones unless replaced.
    ReceiptDialogs& receiptDialogs() { return m_receiptDialogs; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::array<AmountEdit*, Fields.size()> makeFields();
    std::array<WordsLabel*, Fields.size()> makeWords();
    WordsLabel* words(Field which) const { return m_words[IndexOf(which)]; }
    RaisedLabel* caption(Row row) const;
    void layOut();
    void bindEvents();
    QAction* command(const QString& text, const QKeySequence& keys = {});
    // What the rows show now; the receipt of the amounts they hold, which throws telling why
    // where it cannot be made.
    ShownAmounts shownAmounts();
    Receipt receipt();

    // What the window's own events run, each reporting what fails.
    void recomputeBalance();
    void closeWindow();
    void showAbout();
    void openMakerSite();
    void showBannerPicture();
    void copyAmounts();
    void printReceipt();
    void previewReceipt();
    void saveReceiptAsPdf();

    Calculator& m_calculator;
    ErrorReporter& m_errors;
    // The About window that "Hakkında" shows, made when first shown rather than at start-up.
    AboutWindow* m_about = nullptr;
    ReceiptDialogs m_receiptDialogs;

    // The components, created in this order: later ones lie above earlier ones.
    RaisedLabel* const m_ytlHeading;
    RaisedLabel* const m_tlHeading;
    RaisedLabel* const m_balanceCaption;
    RaisedLabel* const m_paidCaption;
    RaisedLabel* const m_priceCaption;
    FramedBox* const m_balanceFrame;
    FramedBox* const m_paidFrame;
    FramedBox* const m_priceFrame;
    // The amount fields and their words, each at the index of its Field.
    const std::array<AmountEdit*, Fields.size()> m_fields;
    const std::array<WordsLabel*, Fields.size()> m_words;
    ShadowButton* const m_closeButton;
    ShadowButton* const m_aboutButton;
    PictureList* const m_bannerPictures;
    PictureView* const m_banner;
    QTimer* const m_bannerTimer;

    // The window's commands, in its menu and on its keys.
    QAction* const m_copyAmountsAction;
    QAction* const m_printAction;
    QAction* const m_previewAction;
    QAction* const m_savePdfAction;
};

} // namespace tutarix
