/*
 * Appends integers to a byte vector low byte first and reads them back from a given offset.
 */
#include "platform/ByteLayout.h"

#include "engine/Log.h"

namespace bytes {

void putU8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }

void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t((v >> shift) & 0xFF));
}

bool getU16(const std::vector<uint8_t>& in, size_t at, uint16_t& v) {
    // Testing `at` against the size first keeps the unsigned subtraction from wrapping. With 5
    // bytes, offset 3 fits and offset 4 does not.
    if (at > in.size() || in.size() - at < 2) return false;
    v = uint16_t(in[at] | (in[at + 1] << 8));
    return true;
}

bool getU32(const std::vector<uint8_t>& in, size_t at, uint32_t& v) {
    if (at > in.size() || in.size() - at < 4) return false;
    // Each byte is widened to unsigned before its shift, since 128 << 24 does not fit a signed
    // int.
    v = uint32_t(in[at]) | (uint32_t(in[at + 1]) << 8) | (uint32_t(in[at + 2]) << 16) | (uint32_t(in[at + 3]) << 24);
    return true;
}

void reportOpenFailure(const std::string& path) { engine::log("Could not open file: %s", path.c_str()); }

}  // namespace bytes
