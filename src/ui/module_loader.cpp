#include "ui/module_loader.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tarkhal {

QFunctionPointer moduleEntry(const char* name, const char* entry, QString& error) {
    // Only the program's own folder: never a module found by a search path.
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                    QLatin1String(name));
    if (!module.load()) {
        error = module.errorString();
        return nullptr;
    }
    const QFunctionPointer found = module.resolve(entry);
    if (!found) error = module.errorString();
    return found;
}

QString moduleMissingText(const QString& part, const QString& error) {
    return part + QStringLiteral(" could not be loaded: ") + error;
}

} // namespace tarkhal
