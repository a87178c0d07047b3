#include "ArtManifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace art {
namespace {

using rapidjson::Value;

struct Reader {
    std::string error;
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    bool text(const Value& v, const char* key, const std::string& where, std::string& out, bool required) {
        if (!v.HasMember(key)) return !required || fail(where, std::string("\"") + key + "\" missing");
        if (!v[key].IsString() || v[key].GetStringLength() == 0) return fail(where + "." + key, "expected a text");
        out = v[key].GetString();
        return true;
    }

    bool picture(const Value& v, const std::string& where, const char* nameKey, Picture& p) {
        if (!v.IsObject()) return fail(where, "expected an object");
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            const std::string k = it->name.GetString();
            if (k != nameKey && k != "size" && k != "shape" && k != "colour" && k != "label" && k != "kind")
                return fail(where + "." + k, "unknown key");
        }
        if (!text(v, nameKey, where, p.path, true)) return false;
        if (!v.HasMember("size") || !v["size"].IsArray() || v["size"].Size() != 2 || !v["size"][0].IsInt() ||
            !v["size"][1].IsInt())
            return fail(where + ".size", "expected [w, h]");
        p.width = v["size"][0].GetInt();
        p.height = v["size"][1].GetInt();
        if (p.width < 1 || p.height < 1 || p.width > Manifest::kMaxSide || p.height > Manifest::kMaxSide)
            return fail(where + ".size", "sides are 1.." + std::to_string(Manifest::kMaxSide));
        if (!text(v, "shape", where, p.shape, true)) return false;
        if (p.shape != "circle" && p.shape != "rect" && p.shape != "rounded" && p.shape != "box")
            return fail(where + ".shape", "expected \"circle\", \"rect\", \"rounded\" or \"box\"");
        if (!v.HasMember("colour") || !v["colour"].IsArray() || v["colour"].Size() < 3 || v["colour"].Size() > 4)
            return fail(where + ".colour", "expected [r, g, b, a?]");
        p.colour = {0, 0, 0, 255};
        for (rapidjson::SizeType i = 0; i < v["colour"].Size(); ++i) {
            const Value& c = v["colour"][i];
            if (!c.IsInt() || c.GetInt() < 0 || c.GetInt() > 255) return fail(where + ".colour", "channels are 0..255");
            p.colour[i] = uint8_t(c.GetInt());
        }
        if (v.HasMember("label") && !v["label"].IsString()) return fail(where + ".label", "expected a text");
        if (v.HasMember("label")) p.label = v["label"].GetString();
        return true;
    }

    bool number(const Value& v, const char* key, const std::string& where, double& out) {
        if (!v.HasMember(key)) return fail(where, std::string("\"") + key + "\" missing");
        if (!v[key].IsNumber()) return fail(where + "." + key, "expected a number");
        out = v[key].GetDouble();
        return true;
    }

    bool sound(const Value& v, const std::string& where, Sound& s) {
        if (!v.IsObject()) return fail(where, "expected an object");
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            const std::string k = it->name.GetString();
            if (k != "path" && k != "seconds" && k != "tone") return fail(where + "." + k, "unknown key");
        }
        if (!text(v, "path", where, s.path, true)) return false;
        if (!number(v, "seconds", where, s.seconds)) return false;
        // At least one whole sample (the count is rounded); NaN fails both comparisons.
        if (!(s.seconds * kSoundRate >= 0.5 && s.seconds <= Manifest::kMaxSeconds))
            return fail(where + ".seconds", "expected one sample (1/" + std::to_string(kSoundRate) +
                                                " s) to " + std::to_string(int(Manifest::kMaxSeconds)) + " s");
        if (!number(v, "tone", where, s.tone)) return false;
        if (!(s.tone >= 0 && s.tone < Manifest::kMaxTone))
            return fail(where + ".tone", "expected 0 (silence) or a pitch below " +
                                             std::to_string(int(Manifest::kMaxTone)) + " Hz");
        return true;
    }
};

bool endsWith(const std::string& p, const char* tail) {
    const size_t n = std::char_traits<char>::length(tail);
    return p.size() > n && p.compare(p.size() - n, n, tail) == 0;
}

bool pngName(const std::string& p) { return endsWith(p, ".png"); }

bool safePath(const std::string& p) {
    // Generated files stay inside the resource folder.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
    std::stringstream s(p);
    std::string part;
    while (std::getline(s, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

long Sound::samples() const { return std::lround(seconds * kSoundRate); }

std::string Sheet::texturePath() const {
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".png";
}

bool Manifest::parse(const std::string& json, Manifest& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (d.HasParseError()) {
        error = "offset " + std::to_string(d.GetErrorOffset()) + ": " + rapidjson::GetParseError_En(d.GetParseError());
        return false;
    }
    Reader r;
    Manifest m;
    std::set<std::string> outputs, frameNames;
    auto fail = [&](const std::string& where, const std::string& what) {
        r.fail(where, what);
        error = r.error;
        return false;
    };
    if (!d.IsObject()) return fail("(top)", "expected an object");
    if (!d.HasMember("format") || !d["format"].IsString() || std::string(d["format"].GetString()) != "art/1")
        return fail("format", "expected \"art/1\"");
    if (d.HasMember("fonts")) {
        if (!d["fonts"].IsArray()) return fail("fonts", "expected an array");
        for (rapidjson::SizeType i = 0; i < d["fonts"].Size(); ++i) {
            if (!d["fonts"][i].IsString()) return fail("fonts[" + std::to_string(i) + "]", "expected a text");
            m.fonts.push_back(d["fonts"][i].GetString());
        }
    }
    if (!d.HasMember("entries") || !d["entries"].IsArray()) return fail("entries", "expected an array");
    const Value& entries = d["entries"];
    for (rapidjson::SizeType i = 0; i < entries.Size(); ++i) {
        const std::string where = "entries[" + std::to_string(i) + "]";
        const Value& e = entries[i];
        const bool sheet = e.IsObject() && e.HasMember("kind") && e["kind"].IsString() &&
                           std::string(e["kind"].GetString()) == "sheet";
        if (e.IsObject() && e.HasMember("kind") && !sheet &&
            !(e["kind"].IsString() && std::string(e["kind"].GetString()) == "picture"))
            return fail(where + ".kind", "expected \"picture\" or \"sheet\"");
        if (!sheet) {
            Picture p;
            if (!r.picture(e, where, "path", p)) return (error = r.error), false;
            if (!safePath(p.path) || !pngName(p.path)) return fail(where + ".path", "expected a relative \".png\" path");
            if (!outputs.insert(p.path).second) return fail(where + ".path", "\"" + p.path + "\" is listed twice");
            m.pictures.push_back(p);
            continue;
        }
        Sheet s;
        for (auto it = e.MemberBegin(); it != e.MemberEnd(); ++it) {
            const std::string k = it->name.GetString();
            if (k != "kind" && k != "path" && k != "frames") return fail(where + "." + k, "unknown key");
        }
        if (!r.text(e, "path", where, s.path, true)) return (error = r.error), false;
        if (!safePath(s.path) || s.path.size() < 7 || s.path.compare(s.path.size() - 6, 6, ".plist") != 0)
            return fail(where + ".path", "expected a relative \".plist\" path");
        if (!outputs.insert(s.path).second || !outputs.insert(s.texturePath()).second)
            return fail(where + ".path", "\"" + s.path + "\" or its picture is listed twice");
        if (!e.HasMember("frames") || !e["frames"].IsArray() || e["frames"].Empty())
            return fail(where + ".frames", "expected a non-empty array");
        for (rapidjson::SizeType k = 0; k < e["frames"].Size(); ++k) {
            Picture p;
            const std::string fw = where + ".frames[" + std::to_string(k) + "]";
            if (!r.picture(e["frames"][k], fw, "name", p)) return (error = r.error), false;
            if (!frameNames.insert(p.path).second) return fail(fw + ".name", "frame \"" + p.path + "\" is listed twice");
            s.frames.push_back(p);
        }
        m.sheets.push_back(s);
    }
    if (d.HasMember("sounds")) {
        if (!d["sounds"].IsArray()) return fail("sounds", "expected an array");
        for (rapidjson::SizeType i = 0; i < d["sounds"].Size(); ++i) {
            const std::string where = "sounds[" + std::to_string(i) + "]";
            Sound s;
            if (!r.sound(d["sounds"][i], where, s)) return (error = r.error), false;
            if (!safePath(s.path) || !(endsWith(s.path, ".wav") || endsWith(s.path, ".ogg")))
                return fail(where + ".path", "expected a relative \".wav\" or \".ogg\" path");
            if (!outputs.insert(s.path).second) return fail(where + ".path", "\"" + s.path + "\" is listed twice");
            m.sounds.push_back(s);
        }
    }
    out = std::move(m);
    return true;
}

bool Manifest::read(const std::string& file, Manifest& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "(file): cannot be read";
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    return parse(s.str(), out, error);
}

}  // namespace art
