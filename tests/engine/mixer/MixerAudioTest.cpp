// Music and effects through SDL2_mixer on SDL's dummy audio driver (it plays in real time
// without a sound card), driven through Audio as the game drives it.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/testing/Harness.h"

namespace {

constexpr const char* kEffect = "Sound/ball_sounds/sfx_ball_long_chain_loop.wav";
constexpr const char* kMusic = "Sound/game_ambience_bg_loop.ogg";

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when audio is opened, so it must be set before open(). The final
        // 1 replaces a driver already named in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto m = engine::MixerAudio::open();
        ASSERT_TRUE(m) << "the dummy audio driver always opens";
        // Taken before the move below empties m. The tests drive Audio and use this pointer to
        // look at what the backend did.
        mixer = m.get();
        engine::Audio::shared().setBackend(std::move(m));
    }
    engine::testing::Harness h;
    engine::MixerAudio* mixer = nullptr;  // owned by Audio until the harness resets it
};

TEST_F(MixerTest, EffectsPlayOnChannelsPauseResumeAndStop) {
    engine::Audio& a = engine::Audio::shared();
    const unsigned loop = a.playEffect(kEffect, true);
    const unsigned once = a.playEffect(kEffect);
    // An effect's id maps to a mixer channel until the effect stops, then to -1, so the number is
    // kept here for the pause checks.
    const int ch = mixer->channelOf(loop);
    ASSERT_GE(ch, 0);
    EXPECT_GE(mixer->channelOf(once), 0);
    EXPECT_NE(mixer->channelOf(once), ch);

    a.pauseAllEffects();
    EXPECT_TRUE(mixer->channelPaused(ch));
    a.resumeAllEffects();
    EXPECT_FALSE(mixer->channelPaused(ch));

    a.stopEffect(loop);
    EXPECT_EQ(mixer->channelOf(loop), -1);
    a.stopAllEffects();
    EXPECT_EQ(mixer->channelOf(once), -1);
}

TEST_F(MixerTest, MusicStreamsLoopsPausesAndIsReleased) {
    engine::Audio& a = engine::Audio::shared();
    a.playMusic(kMusic, true);
    EXPECT_TRUE(mixer->musicPlaying());
    a.pauseMusic();
    EXPECT_TRUE(mixer->musicPaused());
    EXPECT_FALSE(mixer->musicPlaying());
    a.resumeMusic();
    EXPECT_TRUE(mixer->musicPlaying());
    a.stopMusic(true);
    EXPECT_FALSE(mixer->musicPlaying());
    a.playMusic(kMusic, false);  // loaded again after the release
    EXPECT_TRUE(mixer->musicPlaying());
}

TEST_F(MixerTest, VolumesReachTheMixerWithinItsRange) {
    engine::Audio& a = engine::Audio::shared();
    struct Case {
        float asked;
        int mixer;
    };
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. A request of 7.0 is clamped to the maximum instead
    // of being scaled past it.
    for (const Case& c : {Case{1.0f, MIX_MAX_VOLUME}, Case{0.5f, 64}, Case{0.0f, 0}, Case{7.0f, MIX_MAX_VOLUME}}) {
        a.setMusicVolume(c.asked);
        a.setEffectsVolume(c.asked);
        // A volume of -1 asks SDL_mixer for the current value and leaves it unchanged.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.asked;
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer) << c.asked;
    }
}

TEST_F(MixerTest, AMissingSoundIsRecordedAndPlaysNothing) {
    // Both missing files are deliberate, so strict mode goes off before the first is asked for.
    h.setStrict(false);
    engine::Audio& a = engine::Audio::shared();
    const unsigned id = a.playEffect("Sound/none.wav");
    EXPECT_EQ(mixer->channelOf(id), -1);
    a.playMusic("Sound/none.ogg", true);
    EXPECT_FALSE(mixer->musicPlaying());
    // One miss for the effect and one for the music.
    ASSERT_EQ(engine::misses().size(), 2u);
}

}  // namespace
