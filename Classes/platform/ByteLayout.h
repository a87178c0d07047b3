#pragma once
// Little-endian fields for the game's small binary files: every file is a one-byte version
// followed by plain fields, packed one after another.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bytes {

void putU8(std::vector<uint8_t>& out, uint8_t v);
void putU16(std::vector<uint8_t>& out, uint16_t v);
void putU32(std::vector<uint8_t>& out, uint32_t v);

// Read the field at `at`; false (and `v` untouched) when the field does not fit in `in`.
bool getU16(const std::vector<uint8_t>& in, size_t at, uint16_t& v);
bool getU32(const std::vector<uint8_t>& in, size_t at, uint32_t& v);

// The line every binary file of the game logs when it cannot be opened (or written): "Could
// not open file: " and the path. It goes through the engine's log like every other message
// (whose default sink is the error stream).
void reportOpenFailure(const std::string& path);

}  // namespace bytes
