// Reading a layout/1 document into NodeSpecs and SequenceSpecs, checking every key.
#include "engine/LayoutDoc.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include "JsonFields.h"

namespace engine {

using json::child;
using json::index;
using json::Value;

// Reads "12.5" as a plain length and "50%" as 50 with percent set; the 50 is stored as written,
// not as 0.5. out is written only after all checks pass.
bool parseLengthText(const std::string& text, Length& out) {
    if (text.empty()) return false;
    const bool percent = text.back() == '%';
    const std::string body = percent ? text.substr(0, text.size() - 1) : text;
    // A lone "%" has no number in front of it.
    if (body.empty()) return false;
    char* end = nullptr;
    // strtod also skips leading white space; the character loop below refuses that, so " 5" is not
    // a length.
    const double v = std::strtod(body.c_str(), &end);
    // end must reach the end of the text, which turns away "12px" and "5 %". The bound is the one
    // Checker::number uses, so a length has the same range in either form.
    if (end != body.c_str() + body.size() || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
    // strtod takes "inf", "nan" and hex forms; a length is a plain decimal.
    for (char c : body)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    out.value = float(v);
    out.percent = percent;
    return true;
}

namespace {

// A new type must be added here, or node refuses it. Its own keys go in kindKeys and are read in
// Parser::kind, and LayoutBuilder::makeBase makes a plain node for a type it has no case for.
const char* const kTypes[] = {"element", "panel",   "color",  "gradient", "picture",
                              "text",    "buttons", "button", "clip",     "emitter"};

// A key that is in neither this list nor kindKeys is rejected before anything reads it. "color" is
// shared but has two meanings: the fill of a color node and the tint of other types.
const char* const kCommonKeys[] = {"type",   "class",    "member",  "memberTarget", "id",    "tag",
                                   "z",      "pos",      "anchor",  "size",         "scale", "scaleX",
                                   "scaleY", "rotation", "visible", "opacity",      "color", "children"};

// Keys each type adds to the common ones.
std::vector<const char*> kindKeys(const std::string& type) {
    // The entries point at string literals, so node can copy the pointers and let this vector go.
    if (type == "gradient") return {"from", "to"};
    if (type == "picture") return {"file", "frame"};
    if (type == "text") return {"text", "font", "fontSize"};
    if (type == "button") return {"normal", "selected", "disabled", "callback", "callbackTarget", "enabled"};
    if (type == "clip") return {"file", "clipId"};
    if (type == "emitter") return {"file"};
    return {};
}

// Holds the state of one parse. A method that meets a fault records it in c and returns false, and
// its callers pass the false up unchanged. The whole node tree must be read before the sequences,
// because tracks are checked against names.
class Parser {
public:
    json::Checker c;
    // Counts across the whole tree, not per parent, so the limit holds for the document.
    size_t nodes = 0;
    // Members and ids share this set, so a track may name its node by either. A repeated name is
    // accepted; LayoutBuilder takes the first node that has it.
    std::set<std::string> names;

    // A JSON number is a plain length, while text may be plain or a percentage: 20 and "20" give
    // the same result.
    bool length(const Value& v, const std::string& path, Length& out) {
        if (v.IsNumber()) {
            double d = 0;
            if (!c.number(v, path, d)) return false;
            out = {float(d), false};
            return true;
        }
        // parseLengthText leaves no message of its own, so the fault is recorded below, where the
        // path is known.
        if (v.IsString() && parseLengthText(v.GetString(), out)) return true;
        return c.fail(path, "expected a number or \"N%\"");
    }

    bool pair(const Value& v, const std::string& path, LengthPair& out) {
        if (!v.IsArray() || v.Size() != 2) return c.fail(path, "expected [x, y]");
        return length(v[0], index(path, 0), out.x) && length(v[1], index(path, 1), out.y);
    }

    // A missing key leaves the optional empty, which is how LayoutBuilder::place tells "not given"
    // from a given [0, 0].
    bool optPair(const Value& obj, const char* key, const std::string& path, std::optional<LengthPair>& out) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return true;
        LengthPair p;
        if (!pair(it->value, child(path, key), p)) return false;
        out = p;
        return true;
    }

    bool optFloat(const Value& obj, const char* key, const std::string& path, std::optional<float>& out) {
        // floating succeeds on a missing key, so presence is tested first; otherwise an absent
        // scale would be stored as a given 0.
        if (!obj.HasMember(key)) return true;
        float f = 0;
        if (!c.floating(obj, key, path, f)) return false;
        out = f;
        return true;
    }

    bool target(const Value& obj, const char* key, const std::string& path, bool& onRoot) {
        // text leaves t alone when the key is missing, so the default is the root. "owner" is
        // valid here, but LayoutBuilder connects nothing for it.
        std::string t = "root";
        if (!c.text(obj, key, path, t)) return false;
        if (t != "root" && t != "owner") return c.fail(child(path, key), "expected \"root\" or \"owner\"");
        onRoot = t == "root";
        return true;
    }

    bool node(const Value& v, const std::string& path, int depth, const std::string& parentType, NodeSpec& out) {
        // The root has depth 0, so a node at depth kMaxDepth is still accepted. The JSON parse is
        // iterative but this walk recurses once per level, so the test is what bounds the stack.
        if (depth > LayoutDoc::kMaxDepth) return c.fail(path, "nested too deeply");
        if (++nodes > LayoutDoc::kMaxNodes) return c.fail(path, "too many nodes");
        if (!v.IsObject()) return c.fail(path, "expected an object");
        out.path = path;
        // Read before the other keys, because the parent rules, the allowed keys and kind all
        // depend on the type.
        if (!c.text(v, "type", path, out.type, true)) return false;
        bool known = false;
        for (const char* t : kTypes) known = known || out.type == t;
        if (!known) return c.fail(child(path, "type"), "unknown type \"" + out.type + "\"");
        // This line and the next tie the two types together both ways. The root is read with an
        // empty parentType, so it can't be a button.
        if (out.type == "button" && parentType != "buttons") return c.fail(path, "a button must be a child of buttons");
        if (parentType == "buttons" && out.type != "button") return c.fail(path, "buttons hold only buttons");

        std::vector<const char*> allowed(std::begin(kCommonKeys), std::end(kCommonKeys));
        for (const char* k : kindKeys(out.type)) allowed.push_back(k);
        // Comes before the values are read, so a misspelt optional key is reported instead of
        // silently leaving its default.
        if (!c.onlyKeys(v, path, allowed.data(), allowed.size())) return false;

        if (!c.text(v, "class", path, out.cls) || !c.text(v, "member", path, out.member) ||
            !c.text(v, "id", path, out.id) || !target(v, "memberTarget", path, out.memberOnRoot) ||
            !c.integer(v, "tag", path, out.tag) || !c.integer(v, "z", path, out.z))
            return false;
        if (!out.member.empty()) names.insert(out.member);
        if (!out.id.empty()) names.insert(out.id);
        if (!optPair(v, "pos", path, out.pos) || !optPair(v, "size", path, out.size)) return false;
        if (v.HasMember("anchor")) {
            Point a;
            if (!c.point(v["anchor"], child(path, "anchor"), a)) return false;
            out.anchor = a;
        }
        if (!optFloat(v, "scale", path, out.scale) || !optFloat(v, "scaleX", path, out.scaleX) ||
            !optFloat(v, "scaleY", path, out.scaleY) || !optFloat(v, "rotation", path, out.rotation))
            return false;
        // The optional is filled only for a key that is present, so an absent one leaves the
        // node's own visibility alone.
        if (v.HasMember("visible")) {
            bool b = true;
            if (!c.boolean(v, "visible", path, b)) return false;
            out.visible = b;
        }
        if (v.HasMember("opacity")) {
            int o = 255;
            if (!c.integer(v, "opacity", path, o)) return false;
            // Must come before the narrowing to uint8_t, where 256 would turn into 0.
            if (o < 0 || o > 255) return c.fail(child(path, "opacity"), "expected 0..255");
            out.opacity = uint8_t(o);
        }
        if (!kind(v, path, out)) return false;

        auto kids = v.FindMember("children");
        if (kids != v.MemberEnd()) {
            const std::string kp = child(path, "children");
            if (!kids->value.IsArray()) return c.fail(kp, "expected an array");
            // Sized up front so each child is parsed straight into its own slot, which keeps
            // document order.
            out.children.resize(kids->value.Size());
            for (rapidjson::SizeType i = 0; i < kids->value.Size(); ++i)
                if (!node(kids->value[i], index(kp, i), depth + 1, out.type, out.children[i])) return false;
        }
        return true;
    }

    bool kind(const Value& v, const std::string& path, NodeSpec& out) {
        const std::string& t = out.type;
        if (t == "color") {
            // A color node without the key is opaque black. Its colour may carry alpha, while the
            // tint of other types, read below, takes three channels only.
            out.fill = {0, 0, 0, 255};
            if (v.HasMember("color") && !c.color(v["color"], child(path, "color"), out.fill, true)) return false;
        } else if (v.HasMember("color")) {
            Color4 col;
            if (!c.color(v["color"], child(path, "color"), col, false)) return false;
            out.color = Color3{col.r, col.g, col.b};
        }
        if (t == "gradient") {
            // Both ends must be given; there is no default for either.
            if (!v.HasMember("from") || !v.HasMember("to")) return c.fail(path, "a gradient needs \"from\" and \"to\"");
            if (!c.color(v["from"], child(path, "from"), out.from, true) ||
                !c.color(v["to"], child(path, "to"), out.to, true))
                return false;
        } else if (t == "picture") {
            if (!c.text(v, "file", path, out.file) || !c.text(v, "frame", path, out.frame)) return false;
            // Equal emptiness means both or neither. A file alone passes; file and frame together
            // fail, and so does an empty file with no frame.
            if (out.file.empty() == out.frame.empty())
                return c.fail(path, "a picture needs one of \"file\" or \"frame\"");
        } else if (t == "text") {
            if (!c.text(v, "text", path, out.text) || !c.text(v, "font", path, out.font) ||
                !c.floating(v, "fontSize", path, out.fontSize))
                return false;
            // When the key is missing, this tests the size NodeSpec starts with, so that default
            // must lie in the range too.
            if (!(out.fontSize > 0 && out.fontSize <= 1000))
                return c.fail(child(path, "fontSize"), "expected 0 < size <= 1000");
        } else if (t == "button") {
            if (!c.text(v, "normal", path, out.normal, true) || !c.text(v, "selected", path, out.selected) ||
                !c.text(v, "disabled", path, out.disabled) || !c.text(v, "callback", path, out.callback) ||
                !target(v, "callbackTarget", path, out.callbackOnRoot) || !c.boolean(v, "enabled", path, out.enabled))
                return false;
        } else if (t == "clip") {
            if (!c.text(v, "file", path, out.file, true) || !c.integer(v, "clipId", path, out.clipId)) return false;
        } else if (t == "emitter") {
            if (!c.text(v, "file", path, out.file, true)) return false;
        }
        return true;
    }

    // prop decides which one field of k is filled; the others keep their initial values, and the
    // reader of a key must go by the track's property.
    bool keyValue(const Value& v, const std::string& path, TrackProp prop, KeySpec& k) {
        switch (prop) {
            // The forms may be mixed, as in ["50%", 20]. The percentage stays unresolved until
            // LayoutBuilder knows the parent's size.
            case TrackProp::Position: return pair(v, path, k.pair);
            case TrackProp::Scale:
            case TrackProp::ScaleX:
            case TrackProp::ScaleY:
            case TrackProp::Rotation: {
                double d = 0;
                if (!c.number(v, path, d)) return false;
                k.number = float(d);
                return true;
            }
            case TrackProp::Opacity: {
                double d = 0;
                if (!c.number(v, path, d)) return false;
                // The value stays a number, so 127.5 is fine in a key although a node's own
                // opacity must be whole.
                if (d < 0 || d > 255) return c.fail(path, "expected 0..255");
                k.number = float(d);
                return true;
            }
            case TrackProp::Visible: return c.boolean(v, path, k.flag);
            case TrackProp::Color: {
                Color4 col;
                // Alpha is refused, as a colour key holds three channels; fading has its own
                // property.
                if (!c.color(v, path, col, false)) return false;
                k.color = {col.r, col.g, col.b};
                return true;
            }
            case TrackProp::Frame:
                if (!v.IsString() || v.GetStringLength() == 0) return c.fail(path, "expected a frame name");
                k.frame = v.GetString();
                return true;
        }
        return false;
    }

    bool track(const Value& v, const std::string& path, double duration, TrackSpec& out) {
        if (!v.IsObject()) return c.fail(path, "expected an object");
        if (!c.onlyKeys(v, path, {"node", "prop", "keys"})) return false;
        out.path = path;
        std::string prop;
        if (!c.text(v, "node", path, out.node, true) || !c.text(v, "prop", path, prop, true)) return false;
        // Needs names to be complete, so a track can point at a node anywhere in the tree.
        if (!names.count(out.node))
            return c.fail(child(path, "node"), "no member or id \"" + out.node + "\" in the layout");
        // Settled before the keys, because keyValue reads each value according to out.prop.
        if (!trackPropNamed(prop, out.prop)) return c.fail(child(path, "prop"), "unknown property \"" + prop + "\"");
        auto keys = v.FindMember("keys");
        const std::string kp = child(path, "keys");
        if (keys == v.MemberEnd() || !keys->value.IsArray() || keys->value.Size() == 0)
            return c.fail(kp, "expected a non-empty array of keys");
        for (rapidjson::SizeType i = 0; i < keys->value.Size(); ++i) {
            const Value& kv = keys->value[i];
            const std::string ip = index(kp, i);
            if (!kv.IsArray() || kv.Size() < 2 || kv.Size() > 3)
                return c.fail(ip, "expected [time, value] or [time, value, curve]");
            KeySpec k;
            if (!c.number(kv[0], index(ip, 0), k.t)) return false;
            // The small allowance forgives rounding in a last key: with a duration of 2, a time of
            // 2.0000000001 passes and 2.1 does not.
            if (k.t < 0 || k.t > duration + 1e-9) return c.fail(index(ip, 0), "key time outside the sequence");
            // Equal times are allowed, so 0, 1, 1, 2 passes and 0, 2, 1 fails. Comparing with the
            // last stored key is enough, as the stored ones are already in order.
            if (!out.keys.empty() && k.t < out.keys.back().t)
                return c.fail(index(ip, 0), "key times must not decrease");
            if (!keyValue(kv[1], index(ip, 1), out.prop, k)) return false;
            // Without a third element, k.curve keeps the value KeySpec starts with.
            if (kv.Size() == 3) {
                if (!kv[2].IsString() || !curveNamed(kv[2].GetString(), k.curve))
                    return c.fail(index(ip, 2), "unknown curve");
            }
            out.keys.push_back(std::move(k));
        }
        return true;
    }

    bool sequences(const Value& v, const std::string& path, std::vector<SequenceSpec>& out) {
        if (!v.IsArray()) return c.fail(path, "expected an array");
        std::set<std::string> seen;
        out.resize(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            const Value& s = v[i];
            const std::string sp = index(path, i);
            if (!s.IsObject()) return c.fail(sp, "expected an object");
            if (!c.onlyKeys(s, sp, {"name", "duration", "tracks"})) return false;
            SequenceSpec& seq = out[i];
            if (!c.text(s, "name", sp, seq.name, true) || !c.number(s, "duration", sp, seq.duration, true))
                return false;
            if (seq.name.empty()) return c.fail(child(sp, "name"), "empty name");
            // insert reports whether the name was new, so the second sequence of the same name
            // fails. Names are compared exactly, including case.
            if (!seen.insert(seq.name).second)
                return c.fail(child(sp, "name"), "sequence \"" + seq.name + "\" repeated");
            // Checked before the tracks, which measure their key times against it. A duration of 0
            // is allowed.
            if (seq.duration < 0 || seq.duration > 3600)
                return c.fail(child(sp, "duration"), "expected 0..3600 seconds");
            auto tracks = s.FindMember("tracks");
            // A sequence without tracks is valid and is kept with its name and duration.
            if (tracks == s.MemberEnd()) continue;
            const std::string tp = child(sp, "tracks");
            if (!tracks->value.IsArray()) return c.fail(tp, "expected an array");
            seq.tracks.resize(tracks->value.Size());
            for (rapidjson::SizeType j = 0; j < tracks->value.Size(); ++j)
                if (!track(tracks->value[j], index(tp, j), seq.duration, seq.tracks[j])) return false;
        }
        return true;
    }
};

}  // namespace

bool LayoutDoc::parse(const uint8_t* data, size_t size, LayoutDoc& out, std::string& error) {
    rapidjson::Document doc;
    if (!json::parseBytes(data, size, doc, error)) return false;
    Parser p;
    std::string format;
    // The path is empty at the top level, so a missing format is reported as "format: missing".
    if (!p.c.onlyKeys(doc, "", {"format", "root", "sequences"}) || !p.c.text(doc, "format", "", format, true)) {
        error = p.c.error();
        return false;
    }
    if (format != "layout/1") {
        error = "format: expected \"layout/1\", found \"" + format + "\"";
        return false;
    }
    if (!doc.HasMember("root")) {
        error = "root: missing";
        return false;
    }
    // Up to here out is untouched, so a file of another format leaves the caller's document as it
    // was. A fault after this line can leave out partly filled; use it only when parse returns
    // true.
    out = LayoutDoc();
    // The order matters: node fills p.names, and sequences checks its tracks against them. The
    // sequences key may be left out, but the root may not.
    if (!p.node(doc["root"], "root", 0, "", out.root) ||
        (doc.HasMember("sequences") && !p.sequences(doc["sequences"], "sequences", out.sequences))) {
        error = p.c.error();
        return false;
    }
    return true;
}

}  // namespace engine
