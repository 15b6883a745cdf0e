#include "lang/fill_text.h"

#include <vector>

namespace tarkhal {

std::string fillText(const char* text, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    for (const char* p = text; *p != 0; ++p) {
        // {n} with one digit n from 1 to the number of values; anything else stays.
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}' &&
            static_cast<std::size_t>(p[1] - '1') < v.size()) {
            out += v[static_cast<std::size_t>(p[1] - '1')];
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace tarkhal
