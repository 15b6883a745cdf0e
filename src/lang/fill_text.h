// Templates of the texts tables: values go in at {1}, {2}, ...
#pragma once

#include <initializer_list>
#include <string>

namespace tarkhal {

// The template with {1}, {2}, ... replaced by the values in order.
std::string fillText(const char* text, std::initializer_list<std::string> values);

} // namespace tarkhal
