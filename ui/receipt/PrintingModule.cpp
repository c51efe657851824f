/*
 * Loads the printing plugin on first demand and hands out its interface, caching the pointer so
 * that later calls skip the loader.
 */
#include "ui/receipt/PrintingModule.h"

#include "ui/receipt/ReceiptPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <stdexcept>
#include <utility>

namespace tutarix {

PrintingModule::PrintingModule()
    : PrintingModule(installedPath()) {}

PrintingModule::PrintingModule(QString path)
    : m_path(std::move(path)) {}

// Out of line: the header declares the loader without defining it. The module stays loaded.
PrintingModule::~PrintingModule() = default;

const ReceiptPrinting& PrintingModule::loaded() {
    if (m_printing)
        return *m_printing;
    // The loader outlives a failed attempt while m_printing stays null, so the next call tries
    // again with the same path.
    if (!m_loader)
        m_loader = std::make_unique<QPluginLoader>(m_path);
    QObject* const instance = m_loader->instance();
    m_printing = qobject_cast<ReceiptPrinting*>(instance);
    // Null covers two cases: no instance at all, where the loader knows why, or an object without
    // this interface, where it has no error to give.
    if (!m_printing) {
        const QString why = instance ? QStringLiteral("%1 makbuz yazdırmayı sağlamıyor")
                                           .arg(QDir::toNativeSeparators(m_path))
                                     : m_loader->errorString();
        throw std::runtime_error(
            (QStringLiteral("Makbuz yazdırılamadı: yazdırma desteği yüklenemedi (") + why + u')')
                .toStdString());
    }
    return *m_printing;
}

// cleanPath() folds `..` by text alone: /opt/bin with /../lib/p.so gives /opt/lib/p.so.
QString PrintingModule::installedPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" TUTARIX_PRINTING_MODULE));
}

} // namespace tutarix
