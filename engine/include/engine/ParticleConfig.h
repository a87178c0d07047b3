#pragma once
// A particle file: an XML property list of these keys (numbers as <real> or <integer>, points and
// colours in the text forms "{x,y}" and "{r,g,b,a}" with channels 0..255):
//   "texture" (picture file), "duration" (seconds, -1 = emits until stopped), "maxParticles",
//   "rate" (particles per second; default maxParticles / life), "life", "speed", "angle"
//   (degrees, 0 = right, 90 = up), "gravity" "{x,y}", "startColor", "endColor", "startSize",
//   "endSize", and for life, speed, angle, colours and sizes a "...Variance" (± that much);
//   "blend": "normal" (the default: drawn over what is below) or "additive" (adds its light).
// Required: texture, duration, maxParticles, life, startSize. endColor defaults to startColor,
// endSize to startSize, startColor to opaque white, the rest to 0.
#include <array>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Dict;

struct ParticleConfig {
    std::string texture;
    float duration = -1;
    int maxParticles = 0;
    float rate = 0;
    float life = 0, lifeVariance = 0;
    float speed = 0, speedVariance = 0;
    float angle = 0, angleVariance = 0;
    Point gravity;
    std::array<float, 4> startColor{255, 255, 255, 255}, startColorVariance{};
    std::array<float, 4> endColor{255, 255, 255, 255}, endColorVariance{};
    float startSize = 0, startSizeVariance = 0;
    float endSize = 0, endSizeVariance = 0;
    bool additive = false;

    static constexpr int kMaxParticles = 10000;

    // False with `error` naming the key at fault ("life: expected a number above 0").
    static bool read(const Dict* dict, ParticleConfig& out, std::string& error);
};

// One live particle.
struct Particle {
    Point pos, velocity;
    float life = 0;  // seconds left
    float size = 0, sizeDelta = 0;
    std::array<float, 4> color{}, colorDelta{};
};

}  // namespace engine
