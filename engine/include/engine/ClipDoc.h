#pragma once
// A ".sam" clip file (format "clip/1", JSON) read into plain values: the parts (pictures) and
// the sections with their frame counts and per-part keys. ClipPlayer plays it; the resource
// checker walks it. Nothing here needs the stage or any resource.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sequence.h"

namespace engine {

struct ClipPart {
    std::string name;
    std::string picture;  // a frame name ("frame") or a picture file ("file")
    bool pictureIsFile = false;
    int z = 0;
    Point pos;
    Point anchor{0.5f, 0.5f};
    float scaleX = 1, scaleY = 1, rotation = 0;
    uint8_t opacity = 255;
    bool visible = true;
};

// Keys of one property of one part within a section; key times are frame numbers.
struct ClipTrack {
    size_t part = 0;
    TrackProp prop = TrackProp::Position;
    std::vector<SequenceKey> keys;
};

struct ClipSection {
    std::string name;
    int frames = 1;
    std::vector<ClipTrack> tracks;
};

struct ClipDoc {
    double fps = 30;
    std::vector<std::string> sheets;
    Size size;
    std::vector<ClipPart> parts;
    std::vector<ClipSection> sections;

    const ClipSection* section(const std::string& name) const;
    long partIndex(const std::string& name) const;  // -1 when absent

    // Reads and checks a clip/1 document. On a fault: false, and `error` says where.
    static bool parse(const uint8_t* data, size_t size, ClipDoc& out, std::string& error);

    static constexpr double kMaxFps = 240;
    static constexpr int kMaxFrames = 100000;
    static constexpr size_t kMaxParts = 512;
    static constexpr size_t kMaxSections = 512;
};

}  // namespace engine
