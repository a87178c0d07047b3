#pragma once
// XML property lists (tinyxml2). Every leaf is kept as text (Str): <string> its text,
// <integer>/<real> their literal text, <true/> "1", <false/> "0". <date> and <data> are
// refused with a log. A missing or malformed file is a logged error and a null result.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Data.h"

namespace engine {
namespace plist {

// `path` is resolved through Files (resource roots, writable folder, absolute paths).
// Results are autoreleased.
Dict* readDict(const std::string& path);
List* readList(const std::string& path);
Dict* parseDict(const uint8_t* data, size_t size, const std::string& nameForLog = "<bytes>");
List* parseList(const uint8_t* data, size_t size, const std::string& nameForLog = "<bytes>");
// Writes a dictionary (of Str, List and Dict values) as an XML property list.
bool writeDict(const Dict* dict, const std::string& fullPath);

}  // namespace plist
}  // namespace engine
