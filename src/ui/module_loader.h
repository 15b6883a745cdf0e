// Parts of the program that link large libraries of their own (the charts,
// the TCP sockets) live in modules beside the program and are loaded the
// first time they are wanted, so that starting the program does not load and
// bind those libraries.
#pragma once

#include <QString>

namespace tarkhal {

// Looks up `entry` in the module `name` (without prefix or suffix) in the
// program's own folder, loading the module if it is not loaded yet; the
// module stays loaded until the program ends. nullptr when the module or its
// entry cannot be found, with the reason in `error`.
QFunctionPointer moduleEntry(const char* name, const char* entry, QString& error);

// The message for a part of the program that could not be loaded.
QString moduleMissingText(const QString& part, const QString& error);

} // namespace tarkhal
