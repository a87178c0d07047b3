#pragma once
// Small checked readers over rapidjson values for our resource formats: each read names the
// path of the value in the file when it fails, and the first fault is kept.
#include <rapidjson/document.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/Geometry.h"

namespace engine {
namespace json {

using Value = rapidjson::Value;

// Parses bytes (iteratively, so deep nesting cannot exhaust the stack). False with a message.
bool parseBytes(const uint8_t* data, size_t size, rapidjson::Document& doc, std::string& error);

class Checker {
public:
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records a fault (only the first one is kept); always false.
    bool fail(const std::string& path, const std::string& what);

    // Fails on any member of `obj` not in `allowed`.
    bool onlyKeys(const Value& obj, const std::string& path, std::initializer_list<const char*> allowed);
    bool onlyKeys(const Value& obj, const std::string& path, const char* const* allowed, size_t n);

    // Typed reads. A missing key leaves `out` alone and succeeds unless `required`.
    bool text(const Value& obj, const char* key, const std::string& path, std::string& out, bool required = false);
    bool number(const Value& obj, const char* key, const std::string& path, double& out, bool required = false);
    bool number(const Value& v, const std::string& path, double& out);  // a finite number
    bool floating(const Value& obj, const char* key, const std::string& path, float& out, bool required = false);
    bool integer(const Value& obj, const char* key, const std::string& path, int& out, bool required = false);
    bool boolean(const Value& obj, const char* key, const std::string& path, bool& out);
    bool boolean(const Value& v, const std::string& path, bool& out);
    // [r, g, b] or [r, g, b, a], channels 0..255 (a defaults to 255).
    bool color(const Value& v, const std::string& path, Color4& out, bool allowAlpha);
    bool point(const Value& v, const std::string& path, Point& out);  // [x, y]

private:
    std::string error_;
};

std::string child(const std::string& path, const char* key);
std::string index(const std::string& path, size_t i);

}  // namespace json
}  // namespace engine
