// Audio bookkeeping through the recording backend.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Plays effects and music through the shared Audio object, then reads what reached the harness's
// recording backend. Tests compare two views: the ids Audio still keeps, and the events, loops and
// music state the backend holds. Sound files are created on the spot because a name with no file
// behind it is recorded as a miss.
class Sound : public ::testing::Test {
protected:
    // Sound files of the test, written to the writable folder (absolute paths need no root).
    std::string file(const std::string& name) {
        std::string path = h.writable() + name;
        std::ofstream(path) << "RIFF";
        return path;
    }
    engine::testing::Harness h;
    Audio& audio = Audio::shared();
};

TEST_F(Sound, EffectIdsAreDistinctAndStopOneStopsOnlyThatLoop) {
    const std::string hum = file("hum.wav"), buzz = file("buzz.wav"), click = file("click.wav");
    unsigned a = audio.playEffect(hum, true);
    unsigned b = audio.playEffect(buzz, true);
    unsigned c = audio.playEffect(click);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);
    // The click has an id too but is not listed here, since it was played once and not as a loop.
    EXPECT_EQ(h.sound()->loopingEffects(), (std::vector<std::string>{hum, buzz}));

    audio.stopEffect(a);
    EXPECT_EQ(h.sound()->loopingEffects(), (std::vector<std::string>{buzz}));
    audio.stopEffect(a);  // stopping twice is harmless
    EXPECT_EQ(h.sound()->loopingEffects(), (std::vector<std::string>{buzz}));
}

TEST_F(Sound, StopAllReachesEveryEffectStillPlaying) {
    const std::string hum = file("hum.wav");
    unsigned a = audio.playEffect(hum, true);
    unsigned b = audio.playEffect(hum);
    unsigned c = audio.playEffect(hum, true);
    audio.stopEffect(c);
    // Clearing after c is stopped wipes its stopEffect event, so the events read below come from
    // stopAllEffects alone. Of the three effects, a and b remain, and b counts as still playing
    // although it is a one-shot.
    h.sound()->clear();
    audio.stopAllEffects();
    std::vector<unsigned> stopped;
    for (const AudioLog::Event& e : h.sound()->events())
        if (e.what == "stopEffect") stopped.push_back(e.id);
    EXPECT_EQ(stopped, (std::vector<unsigned>{a, b}));
    EXPECT_TRUE(h.sound()->loopingEffects().empty());
    EXPECT_TRUE(audio.effectIds().empty());
}

TEST_F(Sound, OneShotBookkeepingStaysBounded) {
    const std::string click = file("click.wav");
    unsigned loop = audio.playEffect(click, true);
    // 1001 effects are started in all, yet at most 64 ids may be kept. The loop has the oldest id,
    // so dropping ids purely by age would lose it first and leave no way to stop it.
    for (int i = 0; i < 1000; ++i) audio.playEffect(click);
    EXPECT_LE(audio.effectIds().size(), 64u);
    EXPECT_EQ(audio.effectIds().front(), loop);  // a loop is never forgotten
}

TEST_F(Sound, MusicPauseResumeAndStop) {
    const std::string song = file("song.mp3");
    audio.playMusic(song, true);
    EXPECT_TRUE(h.sound()->musicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(h.sound()->musicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(h.sound()->musicPlaying());
    audio.stopMusic();
    audio.resumeMusic();  // resuming stopped music does not start it
    EXPECT_FALSE(h.sound()->musicPlaying());
    // A plain stop keeps the song's name in the backend; stopMusic(true) makes it forget the name
    // as well.
    EXPECT_EQ(h.sound()->music(), song);
    audio.stopMusic(true);
    EXPECT_EQ(h.sound()->music(), "");
}

TEST_F(Sound, VolumesAreClampedToZeroOne) {
    // NAN compares false with everything, so a clamp built only on less-than and greater-than
    // tests could let it through. It has to come out as 0.
    const struct { float in, out; } cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {0, 0}, {1, 1}, {NAN, 0}};
    for (const auto& c : cases) {
        audio.setMusicVolume(c.in);
        audio.setEffectsVolume(c.in);
        EXPECT_EQ(audio.musicVolume(), c.out) << c.in;
        EXPECT_EQ(audio.effectsVolume(), c.out) << c.in;
        // The effects volume is set second, so the last event carries its value and shows that the
        // backend receives the clamped number.
        EXPECT_EQ(h.sound()->events().back().value, c.out) << c.in;
    }
}

TEST_F(Sound, BackgroundPausesAndForegroundResumes) {
    audio.playMusic(file("song.mp3"), true);
    // The test never calls pauseMusic itself; the move to the background alone has to silence the
    // music.
    h.background();
    EXPECT_FALSE(h.sound()->musicPlaying());
    h.foreground();
    EXPECT_TRUE(h.sound()->musicPlaying());
}

TEST_F(Sound, MissingSoundFileIsRecorded) {
    h.setStrict(false);
    audio.playEffect("Sounds/none.wav");
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "sound");
    EXPECT_EQ(misses()[0].name, "Sounds/none.wav");
}

}  // namespace
