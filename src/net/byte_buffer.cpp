#include "net/byte_buffer.h"

#include <algorithm>

namespace tarkhal {

void append(ByteBuffer& a, const ByteBuffer& b) {
    // b may be a itself: grow first, then copy from b as it stands after growing,
    // whose first bytes are still the old ones.
    const std::size_t old = a.size();
    const std::size_t n = b.size();
    a.resize(old + n);
    std::copy_n(b.begin(), n, a.begin() + static_cast<std::ptrdiff_t>(old));
}

bool dropFront(ByteBuffer& a, std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= a.size()) return false;
    a.erase(a.begin(), a.begin() + n);
    return true;
}

void setBit(std::int16_t flag, std::int32_t k, std::uint8_t& x) {
    if ((flag & 0xFF) == 0 || k < 0 || k > 7) return;
    x = static_cast<std::uint8_t>(x | (1u << k));
}

bool testBit(std::int32_t k, std::uint8_t x) {
    return k >= 0 && k <= 7 && ((x >> k) & 1u) != 0;
}

} // namespace tarkhal
