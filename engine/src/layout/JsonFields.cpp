/*
 * Turns raw bytes into a rapidjson document and reads typed values out of it. Parsing reports
 * through its own string argument, while a Checker method that meets a fault goes through
 * Checker::fail, which returns false, so callers can chain reads with || and stop at the first bad
 * one. Reads that take a key look the member up in an object and build its path; those that take a
 * bare value suit array elements and members already found. Outputs are written last, so a failed
 * read leaves them as they were.
 */
#include "JsonFields.h"

#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace json {

bool parseBytes(const uint8_t* data, size_t size, rapidjson::Document& doc, std::string& error) {
    // Anything but white space after the document is a fault too (rapidjson's default).
    doc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data), size);
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
                std::to_string(doc.GetErrorOffset());
        return false;
    }
    // Callers look members up on the document straight away, and that needs an object; valid JSON
    // such as [1, 2] stops here.
    if (!doc.IsObject()) {
        error = "the document is not a JSON object";
        return false;
    }
    return true;
}

// An empty path stands for the document itself: child("", "format") is "format", child("root",
// "size") is "root.size".
std::string child(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

bool Checker::fail(const std::string& path, const std::string& what) {
    // The colon makes the stored text non-empty even for an empty path and message; ok() relies on
    // that, as it takes an empty error_ to mean no fault.
    if (error_.empty()) error_ = path + ": " + what;
    return false;
}

bool Checker::onlyKeys(const Value& obj, const std::string& path, const char* const* allowed, size_t n) {
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it) {
        const char* name = it->name.GetString();
        bool known = false;
        for (size_t i = 0; i < n && !known; ++i) known = std::strcmp(allowed[i], name) == 0;
        if (!known) return fail(path, std::string("unknown key \"") + name + "\"");
    }
    return true;
}

bool Checker::onlyKeys(const Value& obj, const std::string& path, std::initializer_list<const char*> allowed) {
    return onlyKeys(obj, path, allowed.begin(), allowed.size());
}

bool Checker::text(const Value& obj, const char* key, const std::string& path, std::string& out, bool required) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return required ? fail(child(path, key), "missing") : true;
    if (!it->value.IsString()) return fail(child(path, key), "expected text");
    // Copying with the explicit length keeps text that contains a NUL character whole.
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool Checker::number(const Value& v, const std::string& path, double& out) {
    if (!v.IsNumber()) return fail(path, "expected a number");
    double d = v.GetDouble();
    // The bound lies far inside the range of float, so callers can narrow the result without
    // overflow.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return fail(path, "number out of range");
    out = d;
    return true;
}

bool Checker::number(const Value& obj, const char* key, const std::string& path, double& out, bool required) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return required ? fail(child(path, key), "missing") : true;
    return number(it->value, child(path, key), out);
}

bool Checker::floating(const Value& obj, const char* key, const std::string& path, float& out, bool required) {
    // Starting from the current value means a missing optional key writes the same value back.
    double d = out;
    if (!number(obj, key, path, d, required)) return false;
    out = float(d);
    return true;
}

bool Checker::integer(const Value& obj, const char* key, const std::string& path, int& out, bool required) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return required ? fail(child(path, key), "missing") : true;
    // rapidjson holds 3.0 as a double, so it is refused here, as is a whole number too big for
    // int.
    if (!it->value.IsInt()) return fail(child(path, key), "expected a whole number");
    out = it->value.GetInt();
    return true;
}

bool Checker::boolean(const Value& v, const std::string& path, bool& out) {
    if (!v.IsBool()) return fail(path, "expected true or false");
    out = v.GetBool();
    return true;
}

bool Checker::boolean(const Value& obj, const char* key, const std::string& path, bool& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return true;
    return boolean(it->value, child(path, key), out);
}

bool Checker::color(const Value& v, const std::string& path, Color4& out, bool allowAlpha) {
    // A value that is not an array counts as length 0 and so fails the length test below.
    const size_t n = v.IsArray() ? v.Size() : 0;
    if (n != 3 && !(allowAlpha && n == 4))
        return fail(path, allowAlpha ? "expected [r, g, b] or [r, g, b, a]" : "expected [r, g, b]");
    // The last entry is the alpha used when three channels are given: [255, 128, 0] becomes {255,
    // 128, 0, 255}.
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; ++i) {
        if (!v[rapidjson::SizeType(i)].IsInt() || v[rapidjson::SizeType(i)].GetInt() < 0 ||
            v[rapidjson::SizeType(i)].GetInt() > 255)
            return fail(index(path, i), "expected a colour channel 0..255");
        c[i] = v[rapidjson::SizeType(i)].GetInt();
    }
    out = {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(c[3])};
    return true;
}

bool Checker::point(const Value& v, const std::string& path, Point& out) {
    if (!v.IsArray() || v.Size() != 2) return fail(path, "expected [x, y]");
    double x = 0, y = 0;
    if (!number(v[0], index(path, 0), x) || !number(v[1], index(path, 1), y)) return false;
    out = {float(x), float(y)};
    return true;
}

}  // namespace json
}  // namespace engine
