#pragma once
// The named, keyframed sequences of a layout, as the SequencePlayer plays them.
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Weak.h"

namespace engine {

enum class TrackProp { Position, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Color, Frame };

// "position", "scale", ... -> the property; false for an unknown name.
bool trackPropNamed(const std::string& name, TrackProp& out);
const char* trackPropName(TrackProp p);
// "linear", "bounceOut", "expoIn", "expoOut", "expoInOut", "easeIn", "easeOut", "easeInOut",
// "backOut" -> the curve; false for an unknown name.
bool curveNamed(const std::string& name, Curve& out);

// One key of a track. Which value field counts depends on the track's property. The curve
// shapes the stretch that ends at this key.
struct SequenceKey {
    double t = 0;
    Curve curve = Curve::Linear;
    float number = 0;   // scale, scaleX, scaleY, rotation, opacity
    bool flag = false;  // visible
    Color3 color;       // color
    Point point;        // position (already resolved against the parent)
    std::string frame;  // frame
};

struct SequenceTrack {
    Weak<Node> node;
    TrackProp prop = TrackProp::Position;
    std::vector<SequenceKey> keys;  // times never decrease
};

struct Sequence {
    std::string name;
    double duration = 0;
    std::vector<SequenceTrack> tracks;
};

// Sampling rules, shared by layouts and clips: before the first key the property is left alone
// (false); between two keys the value moves along the later key's curve; after the last key it
// holds the last value. Discrete values (visible, frame) take the latest key at or before `t`.
bool sampleNumber(const std::vector<SequenceKey>& keys, double t, float& out);
bool samplePoint(const std::vector<SequenceKey>& keys, double t, Point& out);
bool sampleColor(const std::vector<SequenceKey>& keys, double t, Color3& out);
const SequenceKey* latestKey(const std::vector<SequenceKey>& keys, double t);

// Puts the keyed value at time t on a node. A frame is a frame name first, then a picture file.
void applyKeys(Node* node, TrackProp prop, const std::vector<SequenceKey>& keys, double t);
// Puts the track's value at time t on its node (a no-op when the node is gone).
void applyTrack(const SequenceTrack& track, double t);
// Shows a frame (when the frame cache knows it) or else a picture file on a sprite node.
void showFrameOrFile(Node* node, const std::string& name);

}  // namespace engine
