#pragma once
// A layout file (format "layout/1", JSON) read into plain values: the node tree and the
// sequences, checked against the format but not built. LayoutReader builds nodes from it;
// the resource checker walks it. Nothing here needs the stage or any resource.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sequence.h"

namespace engine {

// A length: points, or a fraction of the parent's size ("50%").
struct Length {
    float value = 0;
    bool percent = false;
    float resolve(float parent) const { return percent ? value * parent / 100.0f : value; }
};

struct LengthPair {
    Length x, y;
    Point point(Size parent) const { return {x.resolve(parent.width), y.resolve(parent.height)}; }
    Size size(Size parent) const { return {x.resolve(parent.width), y.resolve(parent.height)}; }
};

struct NodeSpec {
    std::string type;  // element, panel, color, gradient, picture, text, buttons, button, clip, emitter
    std::string cls;   // a registered loader's class name, or empty
    std::string path;  // where in the file: "root.children[2]"
    std::string member, id;
    bool memberOnRoot = true;  // "memberTarget": "root" (default) or "owner"
    std::string callback;      // buttons only
    bool callbackOnRoot = true;
    int tag = -1, z = 0;
    std::optional<LengthPair> pos, size;
    std::optional<Point> anchor;
    std::optional<float> scale, scaleX, scaleY, rotation;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Color3> color;  // tint (every type but color and gradient)
    Color4 fill;                  // color: "color" [r, g, b, a?]
    Color4 from, to;              // gradient: "from", "to"
    std::string file, frame;      // picture ("file" or "frame"), clip and emitter ("file")
    std::string text, font;       // text
    float fontSize = 12;
    std::string normal, selected, disabled;  // button
    bool enabled = true;
    int clipId = 0;  // clip: the animation id its listener is told
    std::vector<NodeSpec> children;
};

struct KeySpec {
    double t = 0;
    Curve curve = Curve::Linear;
    float number = 0;
    bool flag = false;
    Color3 color;
    LengthPair pair;  // position, resolved against the animated node's parent when built
    std::string frame;
};

struct TrackSpec {
    std::string node;  // a member or id of the layout
    TrackProp prop = TrackProp::Position;
    std::vector<KeySpec> keys;
    std::string path;
};

struct SequenceSpec {
    std::string name;
    double duration = 0;
    std::vector<TrackSpec> tracks;
};

struct LayoutDoc {
    NodeSpec root;
    std::vector<SequenceSpec> sequences;

    // Reads and checks a layout/1 document. On a fault: false, and `error` says where
    // ("root.children[1].pos: expected a number or \"N%\"").
    static bool parse(const uint8_t* data, size_t size, LayoutDoc& out, std::string& error);

    static constexpr int kMaxDepth = 48;
    static constexpr size_t kMaxNodes = 4096;
};

// "12", 12, "50%" -> a length; false for anything else.
bool parseLengthText(const std::string& text, Length& out);

}  // namespace engine
