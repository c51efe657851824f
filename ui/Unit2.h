#pragma once

#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TVrAnalogClock.h"
#include "ui/TVrBlotter.h"
#include "ui/TVrBorder.h"

#include <QDialog>

namespace tutarix {

// The About window: the program's name and its maker's, and a running clock. Created once,
// shown modally, and only hidden when closed.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    TVrBorder* const VrBorder1 = new TVrBorder(this);
    TVrBlotter* const VrBlotter1 = new TVrBlotter(this);
    TVrAnalogClock* const VrAnalogClock1 = new TVrAnalogClock(VrBlotter1);
    TLabel* const Label2 = new TLabel(VrBlotter1);
    TGroupBox* const GroupBox1;
    TLabel* const Label3 = new TLabel(GroupBox1);
    TLabel* const Label4 = new TLabel(GroupBox1);

protected:
    // Neither Esc nor Enter closes this window; only its close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

// The About window, set at start-up.
extern TForm2* Form2;

} // namespace tutarix
