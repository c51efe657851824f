#include "app/CommandLine.h"
#include "ui/AboutWindow.h"
#include "ui/Accessibility.h"
#include "ui/AppFonts.h"
#include "ui/ErrorReporter.h"
#include "ui/LocaleSeparators.h"
#include "ui/MainWindow.h"
#include "ui/Maker.h"
#include "ui/QtTranslation.h"

#include <QApplication>
#include <QIcon>

using namespace tutarix;

int main(int argc, char** argv) {
    // Any argument is for the command line, which needs no display.
    if (argc > 1)
        return RunCommandLine(argc, argv);

    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/tutarix.png")));
    // Ties the windows to the installed desktop entry, whose icon the desktop then shows.
    QApplication::setDesktopFileName(QString::fromLatin1(maker::ApplicationId));
    AppFonts::registerBundledFaces();
    installQtTranslation(application, QLocale::system());
    // Before any window, so that a screen reader meets every control as it is meant to be read.
    installAccessibleInterfaces();

    // The user's separators, read once: amounts keep this form for the life of the program.
    const Separators separators = LocaleSeparators(QLocale::system());

    ErrorReporter errors(maker::applicationTitle());
    MainWindow mainWindow(separators, errors);
    AboutWindow about(errors, &mainWindow);
    mainWindow.setAboutWindow(&about);

    mainWindow.show();
    return QApplication::exec();
}
