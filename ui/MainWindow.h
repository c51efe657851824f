#pragma once

#include "conversion/Calculator.h"

#include <QWidget>

class QTimer;

namespace tutarix {

class AboutWindow;
class AmountEdit;
class BitmapImage;
class BitmapList;
class ErrorReporter;
class FramedBox;
class RaisedLabel;
class ShadowButton;
class WordsLabel;

// The main window: the banner, the TL and YTL columns, and the price, paid and balance rows,
// each with its two amount fields and their words. It shows a Calculator, which holds the
// amounts and runs the conversions; the window binds the controls to it and reports what fails.
// Every component keeps its original name as its object name (docs/components.md).
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(const Separators& separators, ErrorReporter& errors, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About window that "Hakkında" shows; none until it is handed over.
    void setAboutWindow(AboutWindow* about) { m_about = about; }

    Calculator& calculator() { return m_calculator; }

private:
    void layOut();
    void bindEvents();

    // What the window's own events run, each reporting what fails.
    void recomputeBalance();
    void closeWindow();
    void showAbout();
    void openMakerSite();
    void showBannerPicture();

    ErrorReporter& m_errors;
    Calculator m_calculator;
    AboutWindow* m_about = nullptr;

    // The components, created in this order: later ones lie above earlier ones.
    RaisedLabel* const m_ytlHeading;
    RaisedLabel* const m_tlHeading;
    RaisedLabel* const m_balanceCaption;
    RaisedLabel* const m_paidCaption;
    RaisedLabel* const m_priceCaption;
    FramedBox* const m_balanceFrame;
    FramedBox* const m_paidFrame;
    FramedBox* const m_priceFrame;
    AmountEdit* const m_tlBalance;
    AmountEdit* const m_ytlBalance;
    AmountEdit* const m_ytlPaid;
    AmountEdit* const m_tlPaid;
    AmountEdit* const m_ytlPrice;
    AmountEdit* const m_tlPrice;
    WordsLabel* const m_ytlBalanceWords;
    WordsLabel* const m_tlPaidWords;
    WordsLabel* const m_ytlPaidWords;
    WordsLabel* const m_tlPriceWords;
    WordsLabel* const m_ytlPriceWords;
    WordsLabel* const m_tlBalanceWords;
    ShadowButton* const m_closeButton;
    ShadowButton* const m_aboutButton;
    BitmapList* const m_bannerPictures;
    BitmapImage* const m_banner;
    QTimer* const m_bannerTimer;
};

} // namespace tutarix
