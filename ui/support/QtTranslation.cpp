/*
 * Loads Qt's own catalogue for a Turkish locale and leaves others untouched.
 */
#include "ui/support/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tutarix {

bool InstallQtTranslation(QCoreApplication& application, const QLocale& locale) {
    if (locale.language() != QLocale::Turkish)
        return false;
    // Installing doesn't pass ownership; as the application's child, the translator lives as long
    // as it is needed.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tutarix
