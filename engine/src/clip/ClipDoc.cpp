// Reading a clip/1 document into parts and sections, checking every key.
#include "engine/ClipDoc.h"

#include <set>

#include "../layout/JsonFields.h"

namespace engine {

using json::child;
using json::index;
using json::Value;

// The pointer leads into `sections`, so it is good only while that vector is neither changed nor
// destroyed. An unknown name gives null.
const ClipSection* ClipDoc::section(const std::string& name) const {
    for (const ClipSection& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

// The index is a position in `parts`. Tracks store the same number in their `part` field, so the
// order of `parts` must not change once sections are read.
long ClipDoc::partIndex(const std::string& name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return long(i);
    return -1;
}

namespace {

// Fills a document in place, starting from top(). The methods return false at the first problem,
// and `c` holds the error text that ClipDoc::parse() passes on. A failed run leaves `doc` partly
// filled.
class Parser {
public:
    json::Checker c;
    ClipDoc& doc;
    explicit Parser(ClipDoc& d) : doc(d) {}

    bool part(const Value& v, const std::string& path, ClipPart& out) {
        if (!v.IsObject()) return c.fail(path, "expected an object");
        if (!c.onlyKeys(v, path,
                        {"name", "frame", "file", "z", "pos", "anchor", "scale", "scaleX", "scaleY", "rotation",
                         "opacity", "visible"}))
            return false;
        std::string frame, file;
        if (!c.text(v, "name", path, out.name, true) || !c.text(v, "frame", path, frame) ||
            !c.text(v, "file", path, file) || !c.integer(v, "z", path, out.z))
            return false;
        if (out.name.empty()) return c.fail(child(path, "name"), "empty name");
        // The two are equal when both texts are empty and also when both are given, so this one
        // test refuses both cases.
        if (frame.empty() == file.empty()) return c.fail(path, "a part needs one of \"frame\" or \"file\"");
        out.pictureIsFile = !file.empty();
        out.picture = out.pictureIsFile ? file : frame;
        if (v.HasMember("pos") && !c.point(v["pos"], child(path, "pos"), out.pos)) return false;
        if (v.HasMember("anchor") && !c.point(v["anchor"], child(path, "anchor"), out.anchor)) return false;
        // "scale" is spread over both axes before "scaleX" and "scaleY" are read, so a single axis
        // can override it: "scale" 2 with "scaleX" 3 gives 3 by 2.
        float scale = 1;
        if (!c.floating(v, "scale", path, scale)) return false;
        out.scaleX = out.scaleY = scale;
        if (!c.floating(v, "scaleX", path, out.scaleX) || !c.floating(v, "scaleY", path, out.scaleY) ||
            !c.floating(v, "rotation", path, out.rotation) || !c.boolean(v, "visible", path, out.visible))
            return false;
        // Read as an int so that the range is checked before narrowing; 256 put straight into a
        // uint8_t would become 0.
        int opacity = 255;
        if (!c.integer(v, "opacity", path, opacity)) return false;
        if (opacity < 0 || opacity > 255) return c.fail(child(path, "opacity"), "expected 0..255");
        out.opacity = uint8_t(opacity);
        return true;
    }

    // Adds the key to the part's track for `prop` (made on first use).
    static ClipTrack& trackFor(ClipSection& s, size_t part, TrackProp prop) {
        for (ClipTrack& t : s.tracks)
            if (t.part == part && t.prop == prop) return t;
        // The reference returned from here points into `s.tracks`, and the next track added may
        // move it. Use it at once and do not keep it.
        s.tracks.push_back({part, prop, {}});
        return s.tracks.back();
    }

    // Keys of one track never go back in time (a part listed twice would break that).
    bool push(ClipSection& s, size_t part, TrackProp prop, const SequenceKey& k, const std::string& path) {
        ClipTrack& t = trackFor(s, part, prop);
        // Equal times pass and stay in the order given. key() checks order within one array only,
        // so a part listed twice, with keys at 0 and 10 and then at 5, is caught here.
        if (!t.keys.empty() && k.t < t.keys.back().t) return c.fail(path, "key frames must not decrease");
        t.keys.push_back(k);
        return true;
    }

    // Splits one JSON key into a SequenceKey for each property it names, and puts each on its own
    // track. `lastF` carries the previous key's frame from call to call.
    bool key(const Value& v, const std::string& path, ClipSection& s, size_t part, double& lastF) {
        if (!v.IsObject()) return c.fail(path, "expected an object");
        if (!c.onlyKeys(v, path,
                        {"f", "pos", "scale", "scaleX", "scaleY", "rotation", "opacity", "visible", "frame", "curve"}))
            return false;
        double f = 0;
        if (!c.number(v, "f", path, f, true)) return false;
        // Fractional frames are accepted, and so is `f` equal to `frames`: that is the pose at
        // progress 1.
        if (f < 0 || f > s.frames) return c.fail(child(path, "f"), "frame outside the section");
        // This order holds across all properties of the part. A "pos" key at 10 followed by a
        // "rotation" key at 5 is refused, although the two go to different tracks.
        if (f < lastF) return c.fail(child(path, "f"), "key frames must not decrease");
        lastF = f;
        // Holds only what the properties share, the time and the curve. Each property starts from
        // a fresh copy, so the value of one never shows up in the key of another.
        SequenceKey base;
        base.t = f;
        std::string curve;
        if (!c.text(v, "curve", path, curve)) return false;
        // Without a "curve" the key keeps the default curve of SequenceKey.
        if (!curve.empty() && !curveNamed(curve, base.curve)) return c.fail(child(path, "curve"), "unknown curve");

        bool any = false;
        if (v.HasMember("pos")) {
            SequenceKey k = base;
            if (!c.point(v["pos"], child(path, "pos"), k.point)) return false;
            if (!push(s, part, TrackProp::Position, k, path)) return false;
            any = true;
        }
        struct NumberProp {
            const char* key;
            TrackProp prop;
        };
        // Here "scale" gets a track of its own. It is not split into the two axes as it is for a
        // part's rest pose.
        const NumberProp numbers[] = {{"scale", TrackProp::Scale},
                                      {"scaleX", TrackProp::ScaleX},
                                      {"scaleY", TrackProp::ScaleY},
                                      {"rotation", TrackProp::Rotation},
                                      {"opacity", TrackProp::Opacity}};
        for (const NumberProp& np : numbers) {
            if (!v.HasMember(np.key)) continue;
            SequenceKey k = base;
            double d = 0;
            if (!c.number(v[np.key], child(path, np.key), d)) return false;
            // Checked on the double, before it becomes a float. Fractions such as 127.5 are kept,
            // unlike in a part, where opacity is a whole number.
            if (np.prop == TrackProp::Opacity && (d < 0 || d > 255))
                return c.fail(child(path, np.key), "expected 0..255");
            k.number = float(d);
            if (!push(s, part, np.prop, k, path)) return false;
            any = true;
        }
        if (v.HasMember("visible")) {
            SequenceKey k = base;
            if (!c.boolean(v["visible"], child(path, "visible"), k.flag)) return false;
            if (!push(s, part, TrackProp::Visible, k, path)) return false;
            any = true;
        }
        if (v.HasMember("frame")) {
            SequenceKey k = base;
            if (!c.text(v, "frame", path, k.frame) || k.frame.empty())
                return c.fail(child(path, "frame"), "expected a frame name");
            if (!push(s, part, TrackProp::Frame, k, path)) return false;
            any = true;
        }
        // A key with nothing but "f" and "curve" would add to no track, so it is refused.
        if (!any) return c.fail(path, "a key sets nothing");
        return true;
    }

    bool section(const Value& v, const std::string& path, ClipSection& out) {
        if (!v.IsObject()) return c.fail(path, "expected an object");
        if (!c.onlyKeys(v, path, {"name", "frames", "keys"})) return false;
        if (!c.text(v, "name", path, out.name, true) || !c.integer(v, "frames", path, out.frames, true)) return false;
        if (out.name.empty()) return c.fail(child(path, "name"), "empty name");
        // At least one frame is needed because ClipPlayer divides the elapsed time by the
        // section's length.
        if (out.frames < 1 || out.frames > ClipDoc::kMaxFrames)
            return c.fail(child(path, "frames"), "expected 1.." + std::to_string(ClipDoc::kMaxFrames));
        auto keys = v.FindMember("keys");
        // A section without keys is valid. It has no tracks and holds the rest pose for its whole
        // length.
        if (keys == v.MemberEnd()) return true;
        const std::string kp = child(path, "keys");
        if (!keys->value.IsObject()) return c.fail(kp, "expected an object of parts");
        for (auto it = keys->value.MemberBegin(); it != keys->value.MemberEnd(); ++it) {
            const std::string partName = it->name.GetString();
            const std::string pp = child(kp, partName.c_str());
            const long part = doc.partIndex(partName);
            if (part < 0) return c.fail(pp, "no part \"" + partName + "\"");
            if (!it->value.IsArray()) return c.fail(pp, "expected an array of keys");
            // Starts again for each part, as the parts have separate timelines. A negative frame
            // is refused before the comparison, so 0 lets any valid first key through.
            double lastF = 0;
            for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i)
                if (!key(it->value[i], index(pp, i), out, size_t(part), lastF)) return false;
        }
        return true;
    }

    // The parts must be read before the sections, because section() looks up each part name in
    // `doc.parts`.
    bool top(const Value& d) {
        if (!c.onlyKeys(d, "", {"format", "fps", "sheets", "size", "parts", "sections"})) return false;
        std::string format;
        if (!c.text(d, "format", "", format, true)) return false;
        if (format != "clip/1") return c.fail("format", "expected \"clip/1\", found \"" + format + "\"");
        if (!c.number(d, "fps", "", doc.fps, true)) return false;
        // Written as a negated range test so that a NaN would fail it too. The message spells the
        // limit out as a number, so it has to be changed together with kMaxFps.
        if (!(doc.fps > 0 && doc.fps <= ClipDoc::kMaxFps)) return c.fail("fps", "expected 0 < fps <= 240");
        if (d.HasMember("size")) {
            Point p;
            if (!c.point(d["size"], "size", p)) return false;
            if (p.x < 0 || p.y < 0) return c.fail("size", "expected a size >= 0");
            doc.size = {p.x, p.y};
        }
        if (d.HasMember("sheets")) {
            const Value& s = d["sheets"];
            if (!s.IsArray()) return c.fail("sheets", "expected an array");
            for (rapidjson::SizeType i = 0; i < s.Size(); ++i) {
                if (!s[i].IsString() || s[i].GetStringLength() == 0)
                    return c.fail(index("sheets", i), "expected a file name");
                doc.sheets.push_back(s[i].GetString());
            }
        }
        if (d.HasMember("parts")) {
            const Value& p = d["parts"];
            if (!p.IsArray()) return c.fail("parts", "expected an array");
            if (p.Size() > ClipDoc::kMaxParts) return c.fail("parts", "too many parts");
            std::set<std::string> seen;
            // Sized once before filling, so the reference handed to part() stays valid through the
            // loop.
            doc.parts.resize(p.Size());
            for (rapidjson::SizeType i = 0; i < p.Size(); ++i) {
                if (!part(p[i], index("parts", i), doc.parts[i])) return false;
                // partIndex() returns the first match, so a second part of the same name could
                // never be reached by a key.
                if (!seen.insert(doc.parts[i].name).second)
                    return c.fail(index("parts", i), "part \"" + doc.parts[i].name + "\" repeated");
            }
        }
        // Unlike "sheets" and "parts", which may be left out, at least one section is required.
        auto secs = d.FindMember("sections");
        if (secs == d.MemberEnd() || !secs->value.IsArray() || secs->value.Size() == 0)
            return c.fail("sections", "expected a non-empty array");
        if (secs->value.Size() > ClipDoc::kMaxSections) return c.fail("sections", "too many sections");
        std::set<std::string> seen;
        doc.sections.resize(secs->value.Size());
        for (rapidjson::SizeType i = 0; i < secs->value.Size(); ++i) {
            if (!section(secs->value[i], index("sections", i), doc.sections[i])) return false;
            if (!seen.insert(doc.sections[i].name).second)
                return c.fail(index("sections", i), "section \"" + doc.sections[i].name + "\" repeated");
        }
        return true;
    }
};

}  // namespace

bool ClipDoc::parse(const uint8_t* data, size_t size, ClipDoc& out, std::string& error) {
    rapidjson::Document d;
    if (!json::parseBytes(data, size, d, error)) return false;
    // Bytes that do not parse as JSON leave `out` as it was. From here on its old content is gone,
    // and a failure in top() leaves a partial document, so use `out` only after a true result.
    out = ClipDoc();
    Parser p(out);
    if (!p.top(d)) {
        error = p.c.error();
        return false;
    }
    return true;
}

}  // namespace engine
