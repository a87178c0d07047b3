/*
 * Runs a particle effect: reads its settings and texture from a file, then ages, moves and emits
 * particles frame by frame until it is spent. fromFile fills the private state, onEnter starts the
 * updates, and update handles the living particles before it calls emit for new ones. When
 * emission has ended and the last particle is gone, the updates stop and the node may remove
 * itself. The random numbers are seeded from the file name, so the same file with the same frame
 * times repeats the same effect.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Data.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Texture.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

uint32_t seedOf(const std::string& file) {
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on.
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : file) h = (h ^ c) * 16777619u;
    return h;
}

// Layouts make their "emitter" nodes as particle systems.
[[maybe_unused]] const bool g_pluggedIntoLayouts = [] {
    // Runs while the globals are initialised; the bool exists only to give this call a place.
    LayoutReader::setEmitterMaker([](const std::string& file) -> Node* { return ParticleSystem::fromFile(file); });
    return true;
}();

}  // namespace

// Created by fromFile alone, so the accessors and update check for a system that has none.
struct ParticleSystem::Impl {
    ParticleConfig config;
    std::minstd_rand random;
    Ref<Texture> texture;
    std::vector<Particle> particles;
    double elapsed = 0;
    double owed = 0;  // particles due but not yet emitted

    // Uniform in [-1, 1].
    float spread() { return float(std::uniform_real_distribution<double>(-1.0, 1.0)(random)); }
    // Base 10 with variance 3 gives 7 to 13. A variance of 0 draws no random number, so making one
    // non-zero shifts all later draws.
    float vary(float base, float variance) { return variance == 0 ? base : base + variance * spread(); }
};

ParticleSystem* ParticleSystem::fromFile(const std::string& plist) {
    Dict* d = plist::readDict(plist);  // logs and records a missing file itself
    if (!d) {
        log("particles %s: not read", plist.c_str());
        return nullptr;
    }
    ParticleConfig config;
    std::string error;
    if (!ParticleConfig::read(d, config, error)) {
        log("particles %s: %s", plist.c_str(), error.c_str());
        return nullptr;
    }
    ParticleSystem* p = engine::make<ParticleSystem>();
    p->init();
    p->impl_ = new Impl;
    p->impl_->config = config;
    p->impl_->random.seed(seedOf(plist));
    p->impl_->texture = TextureCache::shared().load(config.texture);
    // update emits only below maxParticles, so the vector need not grow while running.
    p->impl_->particles.reserve(size_t(config.maxParticles));
    return p;
}

ParticleSystem::~ParticleSystem() { delete impl_; }

bool ParticleSystem::done() const { return !active_ && particleCount() == 0; }

size_t ParticleSystem::particleCount() const { return impl_ ? impl_->particles.size() : 0; }

const std::vector<Particle>& ParticleSystem::particles() const {
    static const std::vector<Particle> none;
    return impl_ ? impl_->particles : none;
}

const ParticleConfig& ParticleSystem::config() const {
    static const ParticleConfig none;
    return impl_ ? impl_->config : none;
}

Texture* ParticleSystem::texture() const { return impl_ ? impl_->texture.get() : nullptr; }

// Particles already in flight live on; update finishes the system once they are gone.
void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::emit() {
    Impl& m = *impl_;
    const ParticleConfig& c = m.config;
    Particle p;
    // The floor keeps life above 0, since the deltas below divide by it.
    p.life = std::max(0.001f, m.vary(c.life, c.lifeVariance));
    const float angle = m.vary(c.angle, c.angleVariance) * kRadiansPerDegree;
    const float speed = m.vary(c.speed, c.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = std::max(0.0f, m.vary(c.startSize, c.startSizeVariance));
    // Change per second: from size 10 to 4 over 2 seconds is -3.
    p.sizeDelta = (std::max(0.0f, m.vary(c.endSize, c.endSizeVariance)) - p.size) / p.life;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(m.vary(c.startColor[i], c.startColorVariance[i]), 0.0f, 255.0f);
        const float end = std::clamp(m.vary(c.endColor[i], c.endColorVariance[i]), 0.0f, 255.0f);
        p.colorDelta[i] = (end - p.color[i]) / p.life;
    }
    m.particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (!impl_) return;
    Impl& m = *impl_;
    const ParticleConfig& c = m.config;
    // Age what is there, then emit what the rate owes for this frame.
    for (size_t i = 0; i < m.particles.size();) {
        Particle& p = m.particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, so removal is cheap but the order is not kept. i
            // stays put, so the moved particle is aged in this frame too.
            p = m.particles.back();
            m.particles.pop_back();
            continue;
        }
        p.velocity = p.velocity + c.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        for (int k = 0; k < 4; ++k) p.color[k] = std::clamp(p.color[k] + p.colorDelta[k] * dt, 0.0f, 255.0f);
        ++i;
    }
    if (active_) {
        // Fractions carry over between frames: a rate of 50 at 1/60 s adds about 0.83, so the
        // first frame emits nothing and the second emits one.
        m.owed += double(c.rate) * dt;
        while (m.owed >= 1 && m.particles.size() < size_t(c.maxParticles)) {
            emit();
            m.owed -= 1;
        }
        // While the system is full the debt is capped at 1, so freed places are not followed by a
        // burst of overdue particles.
        if (m.particles.size() >= size_t(c.maxParticles)) m.owed = std::min(m.owed, 1.0);
        m.elapsed += dt;
        // The small margin absorbs rounding in the summed frame times. A negative duration never
        // ends emission here.
        if (c.duration >= 0 && m.elapsed >= c.duration - 1e-9) active_ = false;
    }
    if (done()) {
        unscheduleUpdate();
        // Kept last, because the removal may drop the final reference to this object.
        if (autoRemove_ && parent()) removeFromParent(true);
    }
}

}  // namespace engine
