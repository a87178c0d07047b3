/*
 * Turns manifest JSON into Picture, Sheet, Sound and Font values and stops at the first thing the
 * format doesn't allow. parse fills a local Manifest, with Reader checking one object at a time
 * against the tables of shapes, icons and poses, and hands it to the caller only when the whole
 * text has passed. Output paths and frame names go into sets on the way, which is how duplicates
 * are found. readFolder does this for each file of a folder, repeats the duplicate check across
 * files and joins the lists. A failure travels up as false, with the place and the reason in
 * error.
 */
#include "ArtManifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace art {
namespace {

using rapidjson::Value;

// How a shape treats a field: No refuses it, Optional takes it or leaves it, Needed refuses a
// picture without it.
enum class Use { No, Optional, Needed };

// Which of the optional fields each shape draws.
struct ShapeRule {
    const char* shape;
    Use icon;
    // A plain bool is enough because no shape insists on an accent; false means the key is
    // refused.
    bool accent;
    Use pose;
};

// A shape is accepted by the parser once it has a row here, and the row order is the order
// shapes() and the error message list them in.
constexpr ShapeRule kShapes[] = {
    {"circle", Use::No, false, Use::No},      {"rect", Use::No, false, Use::No},
    {"rounded", Use::No, false, Use::No},     {"box", Use::No, false, Use::No},
    {"ball", Use::Optional, false, Use::No},  {"shine", Use::No, false, Use::No},
    {"seam", Use::No, false, Use::No},        {"icon", Use::Needed, false, Use::No},
    {"button", Use::Optional, true, Use::No}, {"round-button", Use::Optional, true, Use::No},
    {"panel", Use::Optional, true, Use::No},  {"plate", Use::Optional, false, Use::No},
    {"bar", Use::No, false, Use::No},         {"track", Use::No, false, Use::No},
    {"thumb", Use::Optional, false, Use::No}, {"gradient", Use::No, true, Use::No},
    {"glow", Use::No, false, Use::No},        {"ground", Use::No, true, Use::No},
    {"stand", Use::No, true, Use::No},        {"figure", Use::No, true, Use::Needed},
    {"portrait", Use::No, true, Use::Needed},
};

// The result points into the static table, so it stays valid; it is null for an unknown shape,
// which picture() must test before it reads the rule.
const ShapeRule* ruleOf(const std::string& shape) {
    for (const ShapeRule& r : kShapes)
        if (shape == r.shape) return &r;
    return nullptr;
}

// Marks: simple outlines that tell the ball colours apart without their colour.
const char* const kMarks[] = {"heart", "star", "diamond", "square",   "moon",
                              "drop",  "leaf", "circle",  "triangle", "hexagon"};

// Everything else a picture may show.
const char* const kIcons[] = {
    // special tiles
    "blast", "crate", "bomb", "wicket", "joker", "rainbow", "clock",
    // store, rewards and social
    "lock", "ticket", "gift", "coin", "cart", "trophy", "medal", "crown", "lightning", "calendar", "person", "friends",
    "mail", "video",
    // controls
    "gear", "sound", "mute", "music", "home", "pause", "play", "retry", "next", "back", "close", "arrow-left",
    "arrow-right", "arrow-up", "arrow-down", "tick", "plus", "minus", "info", "question", "menu",
    // the game
    "bat", "ball", "hand", "flag", "pin"};

// Quotes and joins names for an error message: normal and pressed become "normal", "pressed". The
// comma is written before each name but the first, so none trails.
std::string listed(const std::vector<std::string>& names) {
    std::string s;
    for (size_t i = 0; i < names.size(); ++i) s += (i ? ", \"" : "\"") + names[i] + "\"";
    return s;
}

// Holds the checks for single JSON objects and the error they share; parse uses one Reader for a
// whole text. The methods return false once something is wrong, and the caller must then stop and
// pass the error on.
struct Reader {
    std::string error;
    bool fail(const std::string& where, const std::string& what) {
        // The first error is kept, so a later, less exact one can't replace it. Returning false
        // lets a check end with "return fail(...)".
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // An absent optional key succeeds and leaves out untouched, which is how the "normal" preset
    // in Picture::state survives. A key that is present must hold a non-empty text, required or
    // not.
    bool text(const Value& v, const char* key, const std::string& where, std::string& out, bool required) {
        if (!v.HasMember(key)) return !required || fail(where, std::string("\"") + key + "\" missing");
        if (!v[key].IsString() || v[key].GetStringLength() == 0) return fail(where + "." + key, "expected a text");
        out = v[key].GetString();
        return true;
    }

    // An absent key leaves out unset, which is different from any colour given: the shape then
    // uses its own.
    bool colour(const Value& v, const char* key, const std::string& where, std::optional<Colour>& out) {
        if (!v.HasMember(key)) return true;
        const Value& c = v[key];
        if (!c.IsArray() || c.Size() < 3 || c.Size() > 4) return fail(where + "." + key, "expected [r, g, b, a?]");
        // Alpha starts opaque, so [40, 160, 60] becomes 40, 160, 60, 255 and a fourth number
        // replaces the 255.
        Colour k{0, 0, 0, 255};
        for (rapidjson::SizeType i = 0; i < c.Size(); ++i) {
            // IsInt also turns down 40.0, which the JSON parser stores as a double. The range
            // check comes before the cast because uint8_t would wrap 256 to 0.
            if (!c[i].IsInt() || c[i].GetInt() < 0 || c[i].GetInt() > 255)
                return fail(where + "." + key, "channels are 0..255");
            k[i] = uint8_t(c[i].GetInt());
        }
        out = k;
        return true;
    }

    bool oneOf(const Value& v, const char* key, const std::string& where, const std::vector<std::string>& names,
               std::string& out) {
        if (!text(v, key, where, out, false)) return false;
        // The key is looked for again because text() also succeeds when it is absent. An empty
        // pose would otherwise be searched for in the list and refused.
        if (!v.HasMember(key) || std::find(names.begin(), names.end(), out) != names.end()) return true;
        return fail(where + "." + key, "\"" + out + "\" is not one of " + listed(names));
    }

    // Serves both entries and sheet frames: nameKey is "path" for the first and "name" for the
    // second, and the value lands in p.path either way. p should be freshly made, since absent
    // optional fields keep what it already holds.
    bool picture(const Value& v, const std::string& where, const char* nameKey, Picture& p) {
        if (!v.IsObject()) return fail(where, "expected an object");
        static const std::set<std::string> keys = {"size", "shape", "colour", "label", "kind",
                                                   "icon", "ink",   "accent", "state", "pose"};
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            const std::string k = it->name.GetString();
            // An unknown key is an error so that a misspelling such as "color" is reported instead
            // of quietly giving the default colour.
            if (k != nameKey && !keys.count(k)) return fail(where + "." + k, "unknown key");
        }
        if (!text(v, nameKey, where, p.path, true)) return false;
        // The order of the tests matters: each one makes the next access valid, as RapidJSON
        // asserts on a missing member, a wrong type or an index past the end.
        if (!v.HasMember("size") || !v["size"].IsArray() || v["size"].Size() != 2 || !v["size"][0].IsInt() ||
            !v["size"][1].IsInt())
            return fail(where + ".size", "expected [w, h]");
        p.width = v["size"][0].GetInt();
        p.height = v["size"][1].GetInt();
        if (p.width < 1 || p.height < 1 || p.width > Manifest::kMaxSide || p.height > Manifest::kMaxSide)
            return fail(where + ".size", "sides are 1.." + std::to_string(Manifest::kMaxSide));
        if (!text(v, "shape", where, p.shape, true)) return false;
        const ShapeRule* rule = ruleOf(p.shape);
        if (!rule) return fail(where + ".shape", "expected one of " + listed(Manifest::shapes()));
        if (!colour(v, "colour", where, p.colour) || !colour(v, "ink", where, p.ink) ||
            !colour(v, "accent", where, p.accent))
            return false;
        // The label doesn't go through text() because an empty one is allowed here.
        if (v.HasMember("label") && !v["label"].IsString()) return fail(where + ".label", "expected a text");
        if (v.HasMember("label")) p.label = v["label"].GetString();
        if (!oneOf(v, "state", where, {"normal", "pressed", "disabled"}, p.state) ||
            !oneOf(v, "pose", where, Manifest::poses(), p.pose) || !text(v, "icon", where, p.icon, false))
            return false;
        const auto& icons = Manifest::iconNames();
        // The test is on the key, not on p.icon, since an absent icon leaves an empty string that
        // is in no list.
        if (v.HasMember("icon") && std::find(icons.begin(), icons.end(), p.icon) == icons.end())
            return fail(where + ".icon", "\"" + p.icon + "\" is not an icon (Manifest::iconNames)");
        // A field the shape does not draw is a mistake worth hearing about.
        if (rule->icon == Use::Needed && p.icon.empty()) return fail(where, "\"icon\" missing");
        // A "circle" with "icon": "heart" gets this far, as heart is a known icon, and is refused
        // here because its rule says No.
        if (rule->icon == Use::No && v.HasMember("icon"))
            return fail(where + ".icon", "not drawn on a \"" + p.shape + "\"");
        if (!rule->accent && v.HasMember("accent"))
            return fail(where + ".accent", "not drawn on a \"" + p.shape + "\"");
        if (rule->pose == Use::No && v.HasMember("pose"))
            return fail(where + ".pose", "not drawn on a \"" + p.shape + "\"");
        if (rule->pose == Use::Needed && p.pose.empty()) return fail(where, "\"pose\" missing");
        return true;
    }

    // Unlike text() this has no optional form. IsNumber takes whole numbers too, so "seconds": 1
    // is as good as 1.0.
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
        // The lower limit checked next is half a sample, the point from which samples() rounds up
        // to 1. The upper one, 30 s, comes to 661500 samples.
        if (!number(v, "seconds", where, s.seconds)) return false;
        // At least one whole sample (the count is rounded); NaN fails both comparisons.
        if (!(s.seconds * kSoundRate >= 0.5 && s.seconds <= Manifest::kMaxSeconds))
            return fail(where + ".seconds", "expected one sample (1/" + std::to_string(kSoundRate) + " s) to " +
                                                std::to_string(int(Manifest::kMaxSeconds)) + " s");
        if (!number(v, "tone", where, s.tone)) return false;
        // Written as a negated range so that NaN is refused as well. The upper end is excluded:
        // 11025 Hz, half the sample rate, is already too high.
        if (!(s.tone >= 0 && s.tone < Manifest::kMaxTone))
            return fail(where + ".tone",
                        "expected 0 (silence) or a pitch below " + std::to_string(int(Manifest::kMaxTone)) + " Hz");
        return true;
    }
};

// The strict > asks for at least one character before the tail, so ".png" alone doesn't count as a
// picture's name. It also keeps size() - n from wrapping below zero.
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
    // Whole parts are compared, so "GameUI/../a.png" is refused at its second part while a name
    // such as "a..b.png" passes.
    while (std::getline(s, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

// 0.2 s gives 4410 samples. lround goes to the nearest whole number, where a cast would drop a
// sample whenever the product falls just short of one.
long Sound::samples() const { return std::lround(seconds * kSoundRate); }

// "Animations/Tiles/tiles.plist" becomes "Animations/Tiles/tiles.png". A path from parse ends in
// ".plist", so its last dot is the extension's; a path with no dot just gets ".png" added.
std::string Sheet::texturePath() const {
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".png";
}

// A sheet adds two files, its plist and its texture. Frames add none, as they live inside the
// sheet's picture.
std::vector<std::string> Manifest::outputs() const {
    std::vector<std::string> out;
    for (const Picture& p : pictures) out.push_back(p.path);
    for (const Sheet& s : sheets) {
        out.push_back(s.path);
        out.push_back(s.texturePath());
    }
    for (const Sound& s : sounds) out.push_back(s.path);
    // Fonts in one folder share a licence file, so it is listed once per folder: two fonts in
    // "GameUI/" add one "GameUI/" licence, and "Arail" adds one at the top.
    std::set<std::string> licences;
    for (const Font& f : fonts) {
        out.push_back(f.name);
        const size_t slash = f.name.rfind('/');
        const std::string licence = (slash == std::string::npos ? "" : f.name.substr(0, slash + 1)) + kFontLicence;
        if (licences.insert(licence).second) out.push_back(licence);
    }
    return out;
}

// Compares the full name with its folder, exactly as the manifest gives it.
bool Manifest::isFont(const std::string& name) const {
    return std::any_of(fonts.begin(), fonts.end(), [&](const Font& f) { return f.name == name; });
}

// Built from kShapes on the first call, so this list can't drift from the rules. The static makes
// the returned reference valid for the rest of the run.
const std::vector<std::string>& Manifest::shapes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const ShapeRule& r : kShapes) n.push_back(r.shape);
        return n;
    }();
    return names;
}

// The marks come first, then the other icons; picture() accepts an icon only if it is in this
// joined list.
const std::vector<std::string>& Manifest::iconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(std::begin(kMarks), std::end(kMarks));
        for (const char* i : kIcons) n.push_back(i);
        return n;
    }();
    return names;
}

bool Manifest::isMark(const std::string& icon) {
    // The elements are C strings but icon is a std::string, so the comparison is by content and
    // not by pointer.
    return std::find(std::begin(kMarks), std::end(kMarks), icon) != std::end(kMarks);
}

const std::vector<std::string>& Manifest::poses() {
    static const std::vector<std::string> names = {"batsman", "bowler", "coach"};
    return names;
}

// out is written only on success and error only on failure, so a caller's old manifest survives a
// bad text.
bool Manifest::parse(const std::string& json, Manifest& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (d.HasParseError()) {
        error = "offset " + std::to_string(d.GetErrorOffset()) + ": " + rapidjson::GetParseError_En(d.GetParseError());
        return false;
    }
    Reader r;
    Manifest m;
    // These sets live as long as the whole parse, so a frame name must be unique over all sheets,
    // not just in its own. Frames have a separate set because they are not files: a frame may
    // share its name with a picture.
    std::set<std::string> outputs, frameNames;
    // For faults found by parse itself. r.error is still empty whenever this runs, because a
    // failed Reader call returns at once with its own message.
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
            const std::string where = "fonts[" + std::to_string(i) + "]";
            const Value& v = d["fonts"][i];
            Font f;
            // The short form, a bare string, means the regular face.
            if (v.IsString()) {
                f.name = v.GetString();
            } else if (v.IsObject()) {
                for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
                    const std::string k = it->name.GetString();
                    if (k != "name" && k != "face") return fail(where + "." + k, "unknown key");
                }
                std::string face;
                if (!r.text(v, "name", where, f.name, true) || !r.oneOf(v, "face", where, {"regular", "bold"}, face))
                    return (error = r.error), false;
                // face stays empty when the key is absent, which also gives the regular face.
                f.bold = face == "bold";
            } else {
                return fail(where, "expected a font name or {\"name\", \"face\"}");
            }
            if (!safePath(f.name)) return fail(where, "expected a relative path");
            // outputs() adds a licence file beside each font, so a font of that name would claim
            // the same path. The second test finds it in a subfolder.
            if (f.name == kFontLicence || endsWith(f.name, (std::string("/") + kFontLicence).c_str()))
                return fail(where, std::string("\"") + kFontLicence + "\" is the fonts' licence");
            if (!outputs.insert(f.name).second) return fail(where, "\"" + f.name + "\" is listed twice");
            m.fonts.push_back(f);
        }
    }
    if (!d.HasMember("entries") || !d["entries"].IsArray()) return fail("entries", "expected an array");
    const Value& entries = d["entries"];
    for (rapidjson::SizeType i = 0; i < entries.Size(); ++i) {
        const std::string where = "entries[" + std::to_string(i) + "]";
        const Value& e = entries[i];
        // An entry that isn't an object makes sheet false and falls through to picture(), which
        // reports it.
        const bool sheet = e.IsObject() && e.HasMember("kind") && e["kind"].IsString() &&
                           std::string(e["kind"].GetString()) == "sheet";
        // An entry without "kind" is a picture; only a kind that is present and names something
        // else is refused.
        if (e.IsObject() && e.HasMember("kind") && !sheet &&
            !(e["kind"].IsString() && std::string(e["kind"].GetString()) == "picture"))
            return fail(where + ".kind", "expected \"picture\" or \"sheet\"");
        if (!sheet) {
            Picture p;
            if (!r.picture(e, where, "path", p)) return (error = r.error), false;
            if (!safePath(p.path) || !pngName(p.path))
                return fail(where + ".path", "expected a relative \".png\" path");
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
        // ".plist" has 6 characters, so a length of 7 means at least one before it, and size() - 6
        // can't wrap.
        if (!safePath(s.path) || s.path.size() < 7 || s.path.compare(s.path.size() - 6, 6, ".plist") != 0)
            return fail(where + ".path", "expected a relative \".plist\" path");
        // The sheet claims its texture's path as well, so "a.plist" clashes with a picture entry
        // "a.png".
        if (!outputs.insert(s.path).second || !outputs.insert(s.texturePath()).second)
            return fail(where + ".path", "\"" + s.path + "\" or its picture is listed twice");
        if (!e.HasMember("frames") || !e["frames"].IsArray() || e["frames"].Empty())
            return fail(where + ".frames", "expected a non-empty array");
        for (rapidjson::SizeType k = 0; k < e["frames"].Size(); ++k) {
            Picture p;
            const std::string fw = where + ".frames[" + std::to_string(k) + "]";
            if (!r.picture(e["frames"][k], fw, "name", p)) return (error = r.error), false;
            if (!frameNames.insert(p.path).second)
                return fail(fw + ".name", "frame \"" + p.path + "\" is listed twice");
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
    // Reached only when every section has passed.
    out = std::move(m);
    return true;
}

bool Manifest::read(const std::string& file, Manifest& out, std::string& error) {
    // Binary mode keeps line ends as they are, so the offset in a syntax error is the byte offset
    // in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "(file): cannot be read";
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    return parse(s.str(), out, error);
}

std::vector<std::string> Manifest::folderFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // With ec a folder that can't be opened gives an empty loop instead of an exception.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name != "manifest.json" && endsWith(name, ".json")) names.push_back(name);
    }
    // A directory is listed in no fixed order, so sorting makes the result the same everywhere.
    // "manifest.json" is put in front afterwards, even if it isn't there: readFolder then fails on
    // it by name instead of returning an empty manifest.
    std::sort(names.begin(), names.end());
    names.insert(names.begin(), "manifest.json");
    return names;
}

bool Manifest::readFolder(const std::string& folder, Manifest& out, std::string& error) {
    Manifest all;
    std::set<std::string> outputs, frameNames;
    for (const std::string& name : folderFiles(folder)) {
        Manifest m;
        if (!read(folder + "/" + name, m, error)) {
            // The file's name goes before the place inside it, as in "shop.json: entries[3].size:
            // expected [w, h]".
            error = name + ": " + error;
            return false;
        }
        // Going through outputs() brings in the sheets' textures, which have no entry of their
        // own. m holds no duplicates itself, so a failed insert means that an earlier file has the
        // path.
        for (const std::string& o : m.outputs())
            if (!outputs.insert(o).second) {
                error = name + ": \"" + o + "\" is listed in another file too";
                return false;
            }
        for (const Sheet& s : m.sheets)
            for (const Picture& f : s.frames)
                if (!frameNames.insert(f.path).second) {
                    error = name + ": frame \"" + f.path + "\" is listed in another file too";
                    return false;
                }
        // Joined only after m has passed both checks, in reading order; out stays untouched until
        // all the files are in.
        all.pictures.insert(all.pictures.end(), m.pictures.begin(), m.pictures.end());
        all.sheets.insert(all.sheets.end(), m.sheets.begin(), m.sheets.end());
        all.sounds.insert(all.sounds.end(), m.sounds.begin(), m.sounds.end());
        all.fonts.insert(all.fonts.end(), m.fonts.begin(), m.fonts.end());
    }
    out = std::move(all);
    return true;
}

}  // namespace art
