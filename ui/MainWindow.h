#pragma once

#include "core/AmountText.h"
#include "conversion/Converter.h"
#include "ui/TextLabel.h"
#include "ui/AmountEdit.h"
#include "ui/BitmapImage.h"
#include "ui/BitmapList.h"
#include "ui/FramedBox.h"
#include "ui/RaisedLabel.h"
#include "ui/ShadowButton.h"

#include <QTimer>
#include <QWidget>

namespace tutarix {

// The main window: the banner, the TL and YTL columns, and the price, paid and balance rows,
// each with its two amount fields and their words.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const Separators& separators, QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    const Separators m_separators;

public:
    // The components, created in this order (later ones lie above earlier ones).
    RaisedLabel* const VrLabel5 = new RaisedLabel(QStringLiteral("YTL"), this);
    RaisedLabel* const VrLabel4 = new RaisedLabel(QStringLiteral("TL"), this);
    RaisedLabel* const VrLabel3 = new RaisedLabel(QStringLiteral("Kalan Bakiye"), this);
    RaisedLabel* const VrLabel2 = new RaisedLabel(QStringLiteral("Ödenen Miktar"), this);
    RaisedLabel* const VrLabel1 = new RaisedLabel(QStringLiteral("Mal / Hizmet Fiyatı"), this);
    FramedBox* const VrBorder3 = new FramedBox(this);
    FramedBox* const VrBorder2 = new FramedBox(this);
    FramedBox* const VrBorder1 = new FramedBox(this);
    AmountEdit* const PBNumEdit6 = new AmountEdit(m_separators, this);
    AmountEdit* const PBNumEdit5 = new AmountEdit(m_separators, this);
    AmountEdit* const PBNumEdit4 = new AmountEdit(m_separators, this);
    AmountEdit* const PBNumEdit3 = new AmountEdit(m_separators, this);
    AmountEdit* const PBNumEdit2 = new AmountEdit(m_separators, this);
    AmountEdit* const PBNumEdit1 = new AmountEdit(m_separators, this);
    TextLabel* const Label9 = new TextLabel(this);
    TextLabel* const Label7 = new TextLabel(this);
    TextLabel* const Label5 = new TextLabel(this);
    TextLabel* const Label4 = new TextLabel(this);
    TextLabel* const Label3 = new TextLabel(this);
    TextLabel* const Label11 = new TextLabel(this);
    ShadowButton* const VrShadowButton1 = new ShadowButton(QStringLiteral("Kapat"), this);
    ShadowButton* const VrShadowButton2 = new ShadowButton(QStringLiteral("Hakkında"), this);
    BitmapList* const VrBitmapList1 = new BitmapList(this);
    BitmapImage* const VrBitmapImage1 = new BitmapImage(this);
    QTimer* const Timer1 = new QTimer(this);

    // The amount handlers run the converter's operations of the same names.
    void PBNumEdit1Change() { m_converter.PBNumEdit1Change(); }
    void PBNumEdit2KeyUp() { m_converter.PBNumEdit2KeyUp(); }
    void PBNumEdit3Change() { m_converter.PBNumEdit3Change(); }
    void PBNumEdit4KeyUp() { m_converter.PBNumEdit4KeyUp(); }
    void VrLabel3Click() { m_converter.VrLabel3Click(); }
    void VrShadowButton1Click();
    void VrBitmapImage1Click();
    void VrShadowButton2Click();
    void Timer1Timer();

private:
    void layOut();
    void bindEvents();

    Converter m_converter{{*PBNumEdit1, *PBNumEdit2, *PBNumEdit3, *PBNumEdit4, *PBNumEdit5,
                           *PBNumEdit6, *Label3, *Label4, *Label5, *Label7, *Label9, *Label11}};
};

// The main window, set at start-up.
extern MainWindow* Form1;

} // namespace tutarix
