// Little-endian fields in bytes that cross the program's edge. A reader that
// would pass the end turns ok() false for good and gives 0 from then on, so it
// never looks beyond its span.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <vector>

namespace tarkhal {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return at_; }

    std::uint8_t u8() { return take(1) ? bytes_[at_ - 1] : std::uint8_t{0}; }
    std::uint16_t u16() {
        if (!take(2)) return 0;
        return static_cast<std::uint16_t>(bytes_[at_ - 2] | (bytes_[at_ - 1] << 8));
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int k = 1; k <= 4; ++k) v = (v << 8) | bytes_[at_ - static_cast<std::size_t>(k)];
        return static_cast<std::int32_t>(v);
    }
    // As many 16-bit fields as `out` holds, all or none: zeros when fewer
    // bytes are left.
    void i16s(std::span<std::int16_t> out) {
        if (!take(2 * out.size())) {
            std::fill(out.begin(), out.end(), std::int16_t{0});
            return;
        }
        const std::uint8_t* p = bytes_.data() + (at_ - 2 * out.size());
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out.data(), p, 2 * out.size());
        } else {
            for (std::int16_t& v : out) {
                v = static_cast<std::int16_t>(p[0] | (p[1] << 8));
                p += 2;
            }
        }
    }
    // The next n bytes, or an empty span when fewer are left.
    std::span<const std::uint8_t> bytes(std::size_t n) {
        if (!take(n)) return {};
        return bytes_.subspan(at_ - n, n);
    }

  private:
    bool take(std::size_t n) {
        if (!ok_ || n > bytes_.size() - at_) {
            ok_ = false;
            return false;
        }
        at_ += n;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The writing side: appends little-endian fields to a byte vector.
class ByteWriter {
  public:
    void u8(std::uint8_t v) { *room(1) = v; }
    void u16(std::uint16_t v) {
        std::uint8_t* p = room(2);
        p[0] = static_cast<std::uint8_t>(v & 0xFF);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    }
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        std::uint8_t* p = room(4);
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>((u >> (8 * k)) & 0xFF);
    }
    void i16s(std::span<const std::int16_t> values) {
        std::uint8_t* p = room(2 * values.size());
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, values.data(), 2 * values.size());
        } else {
            for (const std::int16_t v : values) {
                const auto u = static_cast<std::uint16_t>(v);
                *p++ = static_cast<std::uint8_t>(u & 0xFF);
                *p++ = static_cast<std::uint8_t>(u >> 8);
            }
        }
    }
    // A text or a run of bytes, copied whole.
    template <std::ranges::contiguous_range Bytes>
    requires(sizeof(std::ranges::range_value_t<Bytes>) == 1) void bytes(const Bytes& b) {
        const std::size_t n = std::ranges::size(b);
        std::uint8_t* p = room(n);
        if (n > 0) std::memcpy(p, std::ranges::data(b), n);
    }
    // Room for n bytes in all, so that a record of known length grows once.
    void reserve(std::size_t n) {
        if (out_.size() < n) out_.resize(n);
    }
    // The bytes written; writing may go on after.
    std::vector<std::uint8_t>& data() {
        out_.resize(size_);
        return out_;
    }

  private:
    // The next n bytes of the vector, which is kept at least as long as what
    // has been written, so that a field is a plain store.
    std::uint8_t* room(std::size_t n) {
        if (out_.size() - size_ < n) out_.resize(std::max(2 * out_.size(), size_ + n + 32));
        std::uint8_t* p = out_.data() + size_;
        size_ += n;
        return p;
    }

    std::vector<std::uint8_t> out_;
    std::size_t size_ = 0;
};

} // namespace tarkhal
