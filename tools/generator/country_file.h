// Writer of the country data file: 50 records of 60 bytes, little-endian.
#pragma once

#include "layout.h"

#include <string>
#include <vector>

namespace mapgen {

std::vector<char> countryFileBytes(const World& world, const Layout& layout);

} // namespace mapgen
