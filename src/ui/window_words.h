// The window texts (lang/window_texts.h) as the widgets take them.
#pragma once

#include "lang/window_texts.h"

#include <QString>

#include <initializer_list>
#include <string>

namespace tarkhal {

inline QString words(WindowText id, int language) {
    return QString::fromUtf8(windowText(id, language));
}

// A template's text with its values, which are UTF-8.
inline QString words(WindowText id, int language, std::initializer_list<std::string> values) {
    return QString::fromStdString(fillText(windowText(id, language), values));
}

} // namespace tarkhal
