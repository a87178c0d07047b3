#pragma once
// Music and sound effects through a backend: AudioLog records what was asked (tests, headless),
// the desktop host plays through SDL2_mixer.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual void setEffectsVolume(float v) = 0;
};

// Records every request; keeps which effects are playing (looping ones until stopped).
class AudioLog : public AudioBackend {
public:
    // what: "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "playEffect", "stopEffect",
    // "pauseAllEffects", "resumeAllEffects", "musicVolume", "effectsVolume" (volume in value;
    // for "stopMusic" value 1 means the music data was released).
    struct Event {
        std::string what;
        std::string file;
        unsigned id;
        bool loop;
        float value = 0;
    };
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    bool musicPlaying() const { return musicPlaying_; }
    const std::string& music() const { return music_; }
    std::vector<std::string> loopingEffects() const;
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

private:
    std::vector<Event> events_;
    struct Playing {
        unsigned id;
        std::string file;
        bool loop;
    };
    std::vector<Playing> playing_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

class Audio {
public:
    Audio();
    static Audio& shared();
    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setMusicVolume(float v);
    void setEffectsVolume(float v);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    // The backend (AudioLog by default).
    void setBackend(std::unique_ptr<AudioBackend> b);
    AudioBackend* backend() const { return backend_.get(); }
    AudioLog* log() const { return dynamic_cast<AudioLog*>(backend_.get()); }
    // Ids of the effects that may still be playing (looping ones until stopped).
    std::vector<unsigned> effectIds() const;
    // A fresh recording backend, ids from 1 again, full volumes (tests).
    void reset();

private:
    struct Effect {
        unsigned id;
        bool loop;
    };
    std::unique_ptr<AudioBackend> backend_;
    unsigned nextId_ = 1;
    std::vector<Effect> effects_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
