/*
 * Plays one piece of music and a set of short effects through SDL_mixer. open() must succeed
 * before anything else, and the destructor undoes its steps in reverse. Effects are loaded on
 * first use and kept in chunks_, while onChannel_ remembers which id was last started on each
 * channel so that an effect can be stopped by id later.
 */
#include "engine/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// NaN is replaced first because clamp would let it through to lround, which has no defined result
// for it.
int mixerVolume(float v) { return int(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    std::unique_ptr<MixerAudio> m(new MixerAudio);
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("sound: no audio: %s", SDL_GetError());
            return nullptr;
        }
        // Set only if the subsystem was started here, so audio that was already running is not
        // shut down on close.
        m->startedAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log("sound: no audio device: %s", Mix_GetError());
        if (m->startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so that the destructor, which runs on return, does not quit the subsystem a
        // second time.
        m->startedAudio_ = false;
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return m;
}

MixerAudio::~MixerAudio() {
    // Playback stops first, then the sounds are freed, and only then is the device closed, since
    // SDL_mixer's sounds must not be freed after it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& kv : chunks_) Mix_FreeChunk(kv.second);
    Mix_CloseAudio();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    const std::string path = Files::shared().resolve(file);
    if (path.empty()) return;  // Audio has recorded the miss
    // The same file stays loaded and simply starts again from the beginning.
    if (!music_ || musicFile_ != path) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(path.c_str());
        // Left empty after a failed load, so the next request tries the file again.
        musicFile_ = music_ ? path : std::string();
        if (!music_) {
            log("sound %s: %s", file.c_str(), Mix_GetError());
            return;
        }
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("sound %s: %s", file.c_str(), Mix_GetError());
}

void MixerAudio::stopMusic(bool release) {
    Mix_HaltMusic();
    if (release && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicFile_.clear();
    }
}

void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }

// Cached under the name as given, not the resolved path. The cache owns the chunk, and a later
// call may free it.
Mix_Chunk* MixerAudio::effect(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    const std::string path = Files::shared().resolve(file);
    if (path.empty()) return nullptr;  // Audio has recorded the miss
    if (chunks_.size() >= kMaxEffectFiles) {
        // A full cache is emptied whole. Channels may still be playing these chunks, so all
        // effects are halted first, and their ids are dropped below.
        Mix_HaltChannel(-1);
        for (auto& kv : chunks_) Mix_FreeChunk(kv.second);
        chunks_.clear();
        std::fill(onChannel_.begin(), onChannel_.end(), 0u);
    }
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        log("sound %s: %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(file, c);
    return c;
}

void MixerAudio::playEffect(unsigned id, const std::string& file, bool loop) {
    Mix_Chunk* c = effect(file);
    if (!c) return;
    // The first -1 takes any free channel; the loop count is of extra repeats, so 0 plays once.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: this one is not heard
    onChannel_[size_t(channel)] = id;
}

int MixerAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    // An id stays in its slot after the effect ends, so the channel must also be playing to match.
    for (int ch = 0; ch < kChannels; ++ch)
        if (onChannel_[size_t(ch)] == id && Mix_Playing(ch)) return ch;
    return -1;
}

void MixerAudio::stopEffect(unsigned id) {
    const int ch = channelOf(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    onChannel_[size_t(ch)] = 0;
}

void MixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudio::resumeAllEffects() { Mix_Resume(-1); }
void MixerAudio::setMusicVolume(float v) { Mix_VolumeMusic(mixerVolume(v)); }
void MixerAudio::setEffectsVolume(float v) { Mix_Volume(-1, mixerVolume(v)); }

// SDL_mixer reports paused music as playing, hence the second test.
bool MixerAudio::musicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
bool MixerAudio::musicPaused() const { return Mix_PausedMusic() != 0; }
bool MixerAudio::channelPaused(int channel) const {
    return channel >= 0 && channel < kChannels && Mix_Paused(channel) != 0;
}

}  // namespace engine
