// Keyframe sampling for layout sequences and clip sections.
#include "engine/Sequence.h"

#include <cmath>
#include <cstring>

#include "engine/Sprite.h"

namespace engine {
namespace {

struct Named {
    const char* name;
    int value;
};

const Named kProps[] = {
    {"position", int(TrackProp::Position)}, {"scale", int(TrackProp::Scale)},
    {"scaleX", int(TrackProp::ScaleX)},     {"scaleY", int(TrackProp::ScaleY)},
    {"rotation", int(TrackProp::Rotation)}, {"opacity", int(TrackProp::Opacity)},
    {"visible", int(TrackProp::Visible)},   {"color", int(TrackProp::Color)},
    {"frame", int(TrackProp::Frame)},
};

const Named kCurves[] = {
    {"linear", int(Curve::Linear)},   {"bounceOut", int(Curve::BounceOut)}, {"expoIn", int(Curve::ExpoIn)},
    {"expoOut", int(Curve::ExpoOut)}, {"expoInOut", int(Curve::ExpoInOut)}, {"easeIn", int(Curve::EaseIn)},
    {"easeOut", int(Curve::EaseOut)}, {"easeInOut", int(Curve::EaseInOut)}, {"backOut", int(Curve::BackOut)},
};

// Exact, case-sensitive match; out is left alone when the name is not in the table.
template <size_t N>
bool lookup(const Named (&table)[N], const std::string& name, int& out) {
    for (const Named& n : table) {
        if (name == n.name) {
            out = n.value;
            return true;
        }
    }
    return false;
}

// The stretch around t: the index of the first key after t (0: before all keys, size: after).
size_t after(const std::vector<SequenceKey>& keys, double t) {
    // Stops at the first later key, so keys must be sorted by time. The tolerance counts a key as
    // reached despite rounding: with keys at 0, 1 and 2, t = 1 gives index 2. Of several keys at
    // one time, the last wins.
    size_t i = 0;
    while (i < keys.size() && keys[i].t <= t + 1e-9) ++i;
    return i;
}

// The eased position of t between key i-1 and key i.
float blend(const std::vector<SequenceKey>& keys, size_t i, double t) {
    // Needs 0 < i < keys.size(); the samplers return early for both ends.
    const SequenceKey& a = keys[i - 1];
    const SequenceKey& b = keys[i];
    const double span = b.t - a.t;
    // Keys at 1 and 3 with t = 1.5 give 0.25. A span of zero counts as finished, which avoids
    // dividing by it.
    const float u = span > 0 ? float((t - a.t) / span) : 1.0f;
    // The curve belongs to the key being approached, not the one left behind. The input is clamped
    // because the tolerance in after() lets t lie slightly before a.t.
    return applyCurve(b.curve, u < 0 ? 0 : (u > 1 ? 1 : u));
}

// Rounds, then clamps before the cast, since a float outside 0..255 does not convert to uint8_t
// reliably: 254.6 becomes 255 and -3 becomes 0.
uint8_t channel(float v) {
    const float r = std::round(v);
    return uint8_t(r < 0 ? 0 : (r > 255 ? 255 : r));
}

}  // namespace

bool trackPropNamed(const std::string& name, TrackProp& out) {
    int v = 0;
    if (!lookup(kProps, name, v)) return false;
    out = TrackProp(v);
    return true;
}

const char* trackPropName(TrackProp p) {
    for (const Named& n : kProps)
        if (n.value == int(p)) return n.name;
    return "?";
}

bool curveNamed(const std::string& name, Curve& out) {
    int v = 0;
    if (!lookup(kCurves, name, v)) return false;
    out = Curve(v);
    return true;
}

// For values that jump rather than blend. The pointer refers into the caller's vector, so it lasts
// only as long as that vector is unchanged.
const SequenceKey* latestKey(const std::vector<SequenceKey>& keys, double t) {
    const size_t i = after(keys, t);
    return i == 0 ? nullptr : &keys[i - 1];
}

bool sampleNumber(const std::vector<SequenceKey>& keys, double t, float& out) {
    const size_t i = after(keys, t);
    if (i == 0) return false;
    if (i == keys.size()) {
        out = keys.back().number;
        return true;
    }
    const float e = blend(keys, i, t);
    out = keys[i - 1].number + (keys[i].number - keys[i - 1].number) * e;
    return true;
}

bool samplePoint(const std::vector<SequenceKey>& keys, double t, Point& out) {
    const size_t i = after(keys, t);
    if (i == 0) return false;
    if (i == keys.size()) {
        out = keys.back().point;
        return true;
    }
    const float e = blend(keys, i, t);
    const Point a = keys[i - 1].point, b = keys[i].point;
    out = {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e};
    return true;
}

bool sampleColor(const std::vector<SequenceKey>& keys, double t, Color3& out) {
    const size_t i = after(keys, t);
    if (i == 0) return false;
    if (i == keys.size()) {
        out = keys.back().color;
        return true;
    }
    const float e = blend(keys, i, t);
    const Color3 a = keys[i - 1].color, b = keys[i].color;
    // Each channel is blended as a float and rounded once at the end: halfway from 0 to 255 is
    // 127.5, stored as 128.
    out = {channel(a.r + (b.r - a.r) * e), channel(a.g + (b.g - a.g) * e), channel(a.b + (b.b - a.b) * e)};
    return true;
}

void showFrameOrFile(Node* node, const std::string& name) {
    auto* s = dynamic_cast<Sprite*>(node);
    // Tracks are applied on every step, so a picture already showing is left alone instead of
    // being set again.
    if (!s || s->pictureName() == name) return;
    // The name is tried as a sprite frame first and as a file only if that fails.
    if (!s->setFrameName(name)) s->resetFromFile(name);
}

void applyTrack(const SequenceTrack& track, double t) {
    if (Node* n = track.node.get()) applyKeys(n, track.prop, track.keys, t);
}

// Sets one property of the node to its value at time t. Before the first key no case calls a
// setter, so the node keeps what it had.
void applyKeys(Node* n, TrackProp prop, const std::vector<SequenceKey>& keys, double t) {
    float f = 0;
    switch (prop) {
        case TrackProp::Position: {
            Point p;
            if (samplePoint(keys, t, p)) n->setPosition(p);
            break;
        }
        case TrackProp::Scale:
            if (sampleNumber(keys, t, f)) n->setScale(f);
            break;
        case TrackProp::ScaleX:
            if (sampleNumber(keys, t, f)) n->setScaleX(f);
            break;
        case TrackProp::ScaleY:
            if (sampleNumber(keys, t, f)) n->setScaleY(f);
            break;
        case TrackProp::Rotation:
            if (sampleNumber(keys, t, f)) n->setRotation(f);
            break;
        case TrackProp::Opacity:
            if (sampleNumber(keys, t, f)) n->setOpacity(channel(f));
            break;
        case TrackProp::Visible:
            // Visibility, like the frame below, has no in-between: the latest key reached applies
            // until the next one.
            if (const SequenceKey* k = latestKey(keys, t)) n->setVisible(k->flag);
            break;
        case TrackProp::Color: {
            Color3 c;
            if (sampleColor(keys, t, c)) n->setColor(c);
            break;
        }
        case TrackProp::Frame:
            if (const SequenceKey* k = latestKey(keys, t)) showFrameOrFile(n, k->frame);
            break;
    }
}

}  // namespace engine
