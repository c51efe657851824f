#pragma once

#include "ui/GroupFrame.h"
#include "ui/TextLabel.h"
#include "ui/AnalogClock.h"
#include "ui/Blotter.h"
#include "ui/FramedBox.h"

#include <QDialog>

namespace tutarix {

// The About window: the program's name and its maker's, and a running clock. Created once,
// shown modally, and only hidden when closed.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    FramedBox* const VrBorder1 = new FramedBox(this);
    Blotter* const VrBlotter1 = new Blotter(this);
    AnalogClock* const VrAnalogClock1 = new AnalogClock(VrBlotter1);
    TextLabel* const Label2 = new TextLabel(VrBlotter1);
    GroupFrame* const GroupBox1;
    TextLabel* const Label3 = new TextLabel(GroupBox1);
    TextLabel* const Label4 = new TextLabel(GroupBox1);

protected:
    // Neither Esc nor Enter closes this window; only its close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

// The About window, set at start-up.
extern AboutWindow* Form2;

} // namespace tutarix
