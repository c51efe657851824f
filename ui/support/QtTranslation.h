#pragma once

#include <QLocale>

class QCoreApplication;

namespace tutarix {

// Qt's own texts (the buttons of a message box, the standard dialogs) in Turkish where the user's
// locale is Turkish, as the rest of the window is. The translation comes with Qt's translations
// package; where it is missing Qt keeps its English texts, which is no error.
bool InstallQtTranslation(QCoreApplication& application, const QLocale& locale);

} // namespace tutarix
