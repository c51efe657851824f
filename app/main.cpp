#include "ui/AppFonts.h"
#include "ui/LocaleSeparators.h"
#include "ui/Maker.h"
#include "ui/TApplication.h"
#include "ui/MainWindow.h"
#include "ui/AboutWindow.h"

#include <QIcon>

using namespace tutarix;

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.setTitle(maker::applicationTitle());
    application.setWindowIcon(QIcon(QStringLiteral(":/tutarix.png")));
    // Ties the windows to the installed desktop entry, whose icon the desktop then shows.
    TApplication::setDesktopFileName(QString::fromLatin1(maker::ApplicationId));
    AppFonts::registerBundledFaces();

    // The user's separators, read once: amounts keep this form for the life of the program.
    const Separators separators = LocaleSeparators(QLocale::system());

    MainWindow form1(separators);
    Form1 = &form1;
    AboutWindow form2;
    Form2 = &form2;

    form1.show();
    const int result = TApplication::exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return result;
}
