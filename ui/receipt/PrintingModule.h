#pragma once

#include <QString>

#include <memory>

class QPluginLoader;

namespace tutarix {

class ReceiptPrinting;

// The receipt's printing, loaded from its module the first time it is asked for and kept for the
// life of the program. The module is taken from the program's own library folder alone, beside
// the program as installed or as built, never from a path that the environment could steer.
class PrintingModule {
public:
    // The module installed with the program.
    PrintingModule();
    // The module at `path` (by tests).
    explicit PrintingModule(QString path);
    ~PrintingModule();

    // Throws std::runtime_error telling why where the module cannot be loaded.
    const ReceiptPrinting& loaded();

    // Where the program's own module lies: its library folder as seen from the folder of the
    // running program.
    static QString installedPath();

private:
    QString m_path;
    std::unique_ptr<QPluginLoader> m_loader;
    const ReceiptPrinting* m_printing = nullptr;
};

} // namespace tutarix
