#pragma once

#include "core/AmountText.h"
#include "core/Converter.h"
#include "ui/TLabel.h"
#include "ui/TPBNumEdit.h"
#include "ui/TVrBitmapImage.h"
#include "ui/TVrBitmapList.h"
#include "ui/TVrBorder.h"
#include "ui/TVrLabel.h"
#include "ui/TVrShadowButton.h"

#include <QTimer>
#include <QWidget>

namespace tutarix {

// The main window: the banner, the TL and YTL columns, and the price, paid and balance rows,
// each with its two amount fields and their words.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(const Separators& separators, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    const Separators m_separators;

public:
    // The components, created in this order (later ones lie above earlier ones).
    TVrLabel* const VrLabel5 = new TVrLabel(QStringLiteral("YTL"), this);
    TVrLabel* const VrLabel4 = new TVrLabel(QStringLiteral("TL"), this);
    TVrLabel* const VrLabel3 = new TVrLabel(QStringLiteral("Kalan Bakiye"), this);
    TVrLabel* const VrLabel2 = new TVrLabel(QStringLiteral("Ödenen Miktar"), this);
    TVrLabel* const VrLabel1 = new TVrLabel(QStringLiteral("Mal / Hizmet Fiyatı"), this);
    TVrBorder* const VrBorder3 = new TVrBorder(this);
    TVrBorder* const VrBorder2 = new TVrBorder(this);
    TVrBorder* const VrBorder1 = new TVrBorder(this);
    TPBNumEdit* const PBNumEdit6 = new TPBNumEdit(m_separators, this);
    TPBNumEdit* const PBNumEdit5 = new TPBNumEdit(m_separators, this);
    TPBNumEdit* const PBNumEdit4 = new TPBNumEdit(m_separators, this);
    TPBNumEdit* const PBNumEdit3 = new TPBNumEdit(m_separators, this);
    TPBNumEdit* const PBNumEdit2 = new TPBNumEdit(m_separators, this);
    TPBNumEdit* const PBNumEdit1 = new TPBNumEdit(m_separators, this);
    TLabel* const Label9 = new TLabel(this);
    TLabel* const Label7 = new TLabel(this);
    TLabel* const Label5 = new TLabel(this);
    TLabel* const Label4 = new TLabel(this);
    TLabel* const Label3 = new TLabel(this);
    TLabel* const Label11 = new TLabel(this);
    TVrShadowButton* const VrShadowButton1 = new TVrShadowButton(QStringLiteral("Kapat"), this);
    TVrShadowButton* const VrShadowButton2 = new TVrShadowButton(QStringLiteral("Hakkında"), this);
    TVrBitmapList* const VrBitmapList1 = new TVrBitmapList(this);
    TVrBitmapImage* const VrBitmapImage1 = new TVrBitmapImage(this);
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
extern TForm1* Form1;

} // namespace tutarix
