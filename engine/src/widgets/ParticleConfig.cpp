/*
 * Turns the dictionary of a particle file into a checked ParticleConfig, or into a message about
 * the first key found at fault. A small reader parses each kind of value and remembers that first
 * fault, so the whole list is read straight through and judged once at the end. The order of the
 * reads matters, because the defaults for rate, end colour and end size come from values read
 * before them. The caller's config is written only on success.
 */
#include "engine/ParticleConfig.h"

#include <cmath>
#include <cstdlib>

#include "../gfx/TextForms.h"
#include "engine/Data.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace {

// Reads the keys of one particle file, remembering the first fault.
struct Reader {
    // Must not be null; read checks this before it builds the reader.
    const Dict* d;
    std::string error;

    // Returns false so that a check can fail and return in one expression.
    bool fail(const std::string& key, const std::string& what) {
        if (error.empty()) error = key + ": " + what;
        return false;
    }
    bool number(const std::string& key, float& out, bool required) {
        const Str* s = d->str(key);
        if (!s) return required ? fail(key, d->has(key) ? "expected a number" : "missing") : true;
        char* end = nullptr;
        const double v = std::strtod(s->s.c_str(), &end);
        // The whole text has to be a number: "12px" stops at the p and is refused. Empty text
        // needs its own test, since there end already points at the terminator. The 1e9 limit also
        // keeps the later conversion of maxParticles to int in range.
        if (s->s.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e9)
            return fail(key, "expected a number");
        out = float(v);
        return true;
    }
    bool atLeast(const std::string& key, float& out, float min, bool required) {
        if (!number(key, out, required)) return false;
        if (out < min) return fail(key, "expected at least " + std::to_string(int(min)));
        return true;
    }
    bool point(const std::string& key, Point& out) {
        if (!d->has(key)) return true;
        return parsePoint(d->textOf(key), out) || fail(key, "expected \"{x,y}\"");
    }
    bool color(const std::string& key, std::array<float, 4>& out) {
        if (!d->has(key)) return true;
        // Parsed into a local first, so a bad list or channel leaves the default in out untouched.
        std::array<float, 4> c{};
        if (!parseNumberList(d->textOf(key), c.data(), 4)) return fail(key, "expected \"{r,g,b,a}\"");
        for (float v : c)
            if (v < 0 || v > 255) return fail(key, "channels are 0..255");
        out = c;
        return true;
    }
};

}  // namespace

bool ParticleConfig::read(const Dict* dict, ParticleConfig& out, std::string& error) {
    if (!dict) {
        error = "not a dictionary";
        return false;
    }
    Reader r{dict, {}};
    ParticleConfig c;
    c.texture = dict->textOf("texture");
    if (c.texture.empty()) r.fail("texture", "missing");
    float max = 0;
    r.number("duration", c.duration, true);
    // -1 stands for emission without end; other negative values such as -0.5 are refused.
    if (r.error.empty() && c.duration < 0 && c.duration != -1) r.fail("duration", "expected -1 or at least 0");
    if (r.atLeast("maxParticles", max, 1, true) && (max > kMaxParticles || max != std::floor(max)))
        r.fail("maxParticles", "expected a whole number 1.." + std::to_string(kMaxParticles));
    c.maxParticles = int(max);
    if (r.number("life", c.life, true) && !(c.life > 0)) r.fail("life", "expected a number above 0");
    r.atLeast("lifeVariance", c.lifeVariance, 0, false);
    // The default rate keeps the system about full: 100 particles living 2 seconds give 50 a
    // second. The test avoids dividing by a life of 0, which has been reported but does not stop
    // the reading.
    c.rate = c.life > 0 ? float(c.maxParticles) / c.life : 0;
    r.atLeast("rate", c.rate, 0, false);
    r.number("speed", c.speed, false);
    r.atLeast("speedVariance", c.speedVariance, 0, false);
    r.number("angle", c.angle, false);
    r.atLeast("angleVariance", c.angleVariance, 0, false);
    r.point("gravity", c.gravity);
    r.color("startColor", c.startColor);
    // Must come after startColor is read and before endColor, so a file without an end colour
    // keeps the start colour.
    c.endColor = c.startColor;
    r.color("startColorVariance", c.startColorVariance);
    r.color("endColor", c.endColor);
    r.color("endColorVariance", c.endColorVariance);
    r.atLeast("startSize", c.startSize, 0, true);
    r.atLeast("startSizeVariance", c.startSizeVariance, 0, false);
    // The same for size: without endSize, particles aim for their starting size.
    c.endSize = c.startSize;
    r.atLeast("endSize", c.endSize, 0, false);
    r.atLeast("endSizeVariance", c.endSizeVariance, 0, false);
    if (dict->has("blend")) {
        const std::string blend = dict->textOf("blend");
        if (blend == "additive")
            c.additive = true;
        else if (blend != "normal")
            r.fail("blend", "expected \"normal\" or \"additive\"");
    }
    if (!r.error.empty()) {
        error = r.error;
        return false;
    }
    out = c;
    return true;
}

}  // namespace engine
