#pragma once
// The Audio backend that plays through SDL2_mixer (the desktop host): music streamed from its
// file and looped when asked, effects decoded once and played on mixer channels, volumes, and
// pause and resume of both. Files are found through the resource roots. Hosts only: the phone's
// library and the tests keep the recording backend.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the audio device (SDL's audio subsystem is started when it isn't). Null, with a log
    // line, when there is no device; the caller keeps the recording backend then.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(unsigned id, const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setMusicVolume(float v) override;
    void setEffectsVolume(float v) override;

    // What the mixer is doing, for tests: the channel an effect plays on (-1 when it doesn't
    // play any more), and whether music plays.
    int channelOf(unsigned id) const;
    bool musicPlaying() const;
    bool musicPaused() const;
    bool channelPaused(int channel) const;

    static constexpr int kChannels = 32;
    static constexpr size_t kMaxEffectFiles = 128;  // decoded effects kept before all are dropped

private:
    MixerAudio() = default;
    Mix_Chunk* effect(const std::string& file);
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> onChannel_ = std::vector<unsigned>(kChannels, 0);  // effect id per channel
    bool startedAudio_ = false;
};

}  // namespace engine
