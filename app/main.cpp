#include "app/CommandLine.h"
#include "app/DisplayReachable.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/AppFonts.h"
#include "ui/support/CompiledPictures.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/LocaleSeparators.h"
#include "ui/support/Maker.h"
#include "ui/support/QtTranslation.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QSettings>

using namespace tutarix;

int main(int argc, char** argv) {
    // Any argument is for the command line, which needs no display.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    // Where no platform can show the window, Qt would abort the program as it makes the
    // QApplication, telling the user to reinstall it.
    if (!DisplayReachable())
        return NoDisplay();

    QApplication application(argc, argv);
    application.setWindowIcon(CompiledWindowIcon());
    // Ties the windows to the installed desktop entry, whose icon the desktop then shows.
    QApplication::setDesktopFileName(QString::fromLatin1(maker::ApplicationId));
    AppFonts::registerBundledFaces();
    InstallQtTranslation(application, QLocale::system());
    // Before any window, so that a screen reader meets every control as it is meant to be read.
    InstallAccessibleInterfaces();
    // The program keeps no settings. Qt's file dialog keeps its own, read when it opens and
    // written when it goes (its folders, history and view), in the user's settings of Qt
    // ("QtProject"), which every Qt program shares: those go where no file can be written or read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));

    // The user's separators, read once: amounts keep this form for the life of the program.
    const Separators separators = LocaleSeparators(QLocale::system());

    // The amounts and their conversions, made before the window that shows them and gone after
    // it, as is the error reporter.
    Calculator calculator(separators);
    ErrorReporter errors(maker::ApplicationTitle());
    MainWindow mainWindow(calculator, errors);

    mainWindow.show();
    return QApplication::exec();
}
