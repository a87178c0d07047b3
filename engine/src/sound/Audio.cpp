// Music and effects. Effects get ids from 1 up; the ids of effects that may still be playing are
// kept so "stop all" reaches each of them (looping ones until stopped, plus the most recent
// one-shots, which a real mixer may still be playing).
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Limits the remembered one-shots only; looping effects do not count towards it.
constexpr size_t kOneShotsKept = 32;

float clamp01(float v) { return v > 1 ? 1 : (v >= 0 ? v : 0); }  // NaN reads 0

// An unknown file is recorded as a miss and nothing more: the callers still pass it on to the
// backend.
void checkSound(const std::string& file) {
    if (!Files::shared().known(file)) recordMiss("sound", file);
}

}  // namespace

// ---- AudioLog

std::vector<std::string> AudioLog::loopingEffects() const {
    // playEffect puts only loops into this list, so no test of the loop flag is needed.
    std::vector<std::string> out;
    for (const Playing& p : playing_) out.push_back(p.file);
    return out;
}

void AudioLog::playMusic(const std::string& file, bool loop) {
    events_.push_back({"playMusic", file, 0, loop});
    music_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void AudioLog::stopMusic(bool release) {
    // Logged before music_ is cleared, so the event still names the music that was stopped. The
    // last field carries release as 1 or 0.
    events_.push_back({"stopMusic", music_, 0, false, release ? 1.f : 0.f});
    musicPlaying_ = false;
    musicPaused_ = false;
    if (release) music_.clear();
}

void AudioLog::pauseMusic() {
    events_.push_back({"pauseMusic", music_, 0, false});
    // Only playing music becomes paused, so a pause after a stop does not let a later resumeMusic
    // start it again.
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPaused_ = true;
    }
}

void AudioLog::resumeMusic() {
    events_.push_back({"resumeMusic", music_, 0, false});
    if (musicPaused_) {
        musicPlaying_ = true;
        musicPaused_ = false;
    }
}

void AudioLog::playEffect(unsigned id, const std::string& file, bool loop) {
    events_.push_back({"playEffect", file, id, loop});
    if (loop) playing_.push_back({id, file, loop});  // a one-shot is over at once
}

// The name is looked up before the entry is erased, because the event needs it. A one-shot or an
// unknown id is logged with an empty name.
void AudioLog::stopEffect(unsigned id) {
    std::string file;
    for (const Playing& p : playing_)
        if (p.id == id) file = p.file;
    events_.push_back({"stopEffect", file, id, false});
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; }),
                   playing_.end());
}

void AudioLog::pauseAllEffects() { events_.push_back({"pauseAllEffects", {}, 0, false}); }
void AudioLog::resumeAllEffects() { events_.push_back({"resumeAllEffects", {}, 0, false}); }
void AudioLog::setMusicVolume(float v) { events_.push_back({"musicVolume", {}, 0, false, v}); }
void AudioLog::setEffectsVolume(float v) { events_.push_back({"effectsVolume", {}, 0, false, v}); }

// ---- Audio

Audio::Audio() : backend_(std::make_unique<AudioLog>()) {}

Audio& Audio::shared() {
    static Audio a;
    return a;
}

void Audio::playMusic(const std::string& file, bool loop) {
    checkSound(file);
    backend_->playMusic(file, loop);
}

void Audio::stopMusic(bool release) { backend_->stopMusic(release); }
void Audio::pauseMusic() { backend_->pauseMusic(); }
void Audio::resumeMusic() { backend_->resumeMusic(); }

unsigned Audio::playEffect(const std::string& file, bool loop) {
    checkSound(file);
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 is never an effect
    if (!loop) {
        size_t oneShots = 0;
        for (const Effect& e : effects_) oneShots += e.loop ? 0 : 1;
        // With 32 one-shots remembered, the 33rd pushes out the oldest. The count guarantees that
        // find_if hits an entry, so erase gets a valid iterator. The one pushed out is not
        // stopped; stopAllEffects merely no longer reaches it.
        if (oneShots >= kOneShotsKept) {
            auto oldest = std::find_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.loop; });
            effects_.erase(oldest);
        }
    }
    effects_.push_back({id, loop});
    backend_->playEffect(id, file, loop);
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (id == 0) return;
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; }),
                   effects_.end());
    // Passed on even when the id is not in effects_, so a one-shot pushed out of the list can
    // still be stopped by its id.
    backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
    std::vector<Effect> all;
    // The list is emptied before the backend is called, so the loop runs over a private copy and
    // effects_ is already clear if a backend calls back into here.
    all.swap(effects_);
    for (const Effect& e : all) backend_->stopEffect(e.id);
}

void Audio::pauseAllEffects() { backend_->pauseAllEffects(); }
void Audio::resumeAllEffects() { backend_->resumeAllEffects(); }

void Audio::setMusicVolume(float v) {
    // The clamped value is both kept and passed on: 1.5 reaches the backend as 1, and NaN as 0.
    musicVolume_ = clamp01(v);
    backend_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float v) {
    effectsVolume_ = clamp01(v);
    backend_->setEffectsVolume(effectsVolume_);
}

// A null backend brings back the log, so the other methods can call backend_ without a check.
void Audio::setBackend(std::unique_ptr<AudioBackend> b) { backend_ = b ? std::move(b) : std::make_unique<AudioLog>(); }

std::vector<unsigned> Audio::effectIds() const {
    std::vector<unsigned> ids;
    for (const Effect& e : effects_) ids.push_back(e.id);
    return ids;
}

void Audio::reset() {
    backend_ = std::make_unique<AudioLog>();
    // The first effect after a reset gets id 1 again, as in a fresh Audio.
    nextId_ = 1;
    effects_.clear();
    // Only the stored volumes change here; the new log starts without any volume event.
    musicVolume_ = effectsVolume_ = 1;
}

}  // namespace engine
