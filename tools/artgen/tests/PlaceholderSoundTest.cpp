// Placeholder sounds: the manifest's sound entries are checked where they are wrong, every listed
// sound is generated as a file of its stated kind, length and tone, and the engine finds each one.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/testing/Harness.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Pastes the sounds text in as it is, so a test can also pass something that is no array. The
// picture entry is valid, which leaves the sounds as the only possible cause of an error.
std::string withSounds(const std::string& sounds) {
    return R"({ "format": "art/1", "entries": [{"path": "a.png", "size": [1, 1], "shape": "rect", "colour": [0, 0, 0]}],
               "sounds": )" +
           sounds + "}";
}

// The length is checked in samples, the unit the generated files are measured in further down.
TEST(SoundEntries, AreReadWithTheirLengthInSamples) {
    art::Manifest m;
    std::string error;
    ASSERT_TRUE(art::Manifest::parse(
        withSounds(
            R"([{"path": "Sound/a.wav", "seconds": 0.1, "tone": 440}, {"path": "b.ogg", "seconds": 2, "tone": 0}])"),
        m, error))
        << error;
    ASSERT_EQ(m.sounds.size(), 2u);
    EXPECT_EQ(m.sounds[0].path, "Sound/a.wav");
    // 0.1 s at 22050 samples a second is 2205.
    EXPECT_EQ(m.sounds[0].samples(), 2205);
    EXPECT_EQ(m.sounds[1].tone, 0);
    EXPECT_EQ(m.sounds[1].samples(), 2 * art::kSoundRate);
}

// Covers the ends of the ranges too: 0 s is refused for being less than one sample, and 11025 Hz
// because it is exactly half the sample rate, where a sine can no longer be told apart by its
// samples.
TEST(SoundEntries, MalformedOnesAreRefusedAtTheKeyThatIsWrong) {
    struct Case {
        const char* sounds;
        const char* error;
    } cases[] = {
        {R"({"path": "a.wav"})", "sounds: expected an array"},
        {R"([{"path": "a.wav", "seconds": 1}])", "sounds[0]: \"tone\" missing"},
        {R"([{"seconds": 1, "tone": 0}])", "sounds[0]: \"path\" missing"},
        {R"([{"path": "a.wav", "seconds": "1", "tone": 0}])", "sounds[0].seconds: expected a number"},
        {R"([{"path": "a.wav", "seconds": 0, "tone": 0}])",
         "sounds[0].seconds: expected one sample (1/22050 s) to 30 s"},
        {R"([{"path": "a.wav", "seconds": 30.5, "tone": 0}])",
         "sounds[0].seconds: expected one sample (1/22050 s) to 30 s"},
        {R"([{"path": "a.wav", "seconds": 1, "tone": -5}])",
         "sounds[0].tone: expected 0 (silence) or a pitch below 11025 Hz"},
        {R"([{"path": "a.wav", "seconds": 1, "tone": 11025}])",
         "sounds[0].tone: expected 0 (silence) or a pitch below 11025 Hz"},
        {R"([{"path": "a.wav", "seconds": 1, "tone": 0, "volume": 1}])", "sounds[0].volume: unknown key"},
        {R"([{"path": "a.mp3", "seconds": 1, "tone": 0}])",
         "sounds[0].path: expected a relative \".wav\" or \".ogg\" path"},
        {R"([{"path": "../a.wav", "seconds": 1, "tone": 0}])",
         "sounds[0].path: expected a relative \".wav\" or \".ogg\" path"},
        {R"([{"path": "/tmp/a.ogg", "seconds": 1, "tone": 0}])",
         "sounds[0].path: expected a relative \".wav\" or \".ogg\" path"},
        {R"([{"path": ".wav", "seconds": 1, "tone": 0}])",
         "sounds[0].path: expected a relative \".wav\" or \".ogg\" path"},
        {R"([{"path": "a.wav", "seconds": 1, "tone": 0}, {"path": "a.wav", "seconds": 2, "tone": 0}])",
         "sounds[1].path: \"a.wav\" is listed twice"},
        {R"(["a.wav"])", "sounds[0]: expected an object"},
    };
    for (const Case& c : cases) {
        art::Manifest m;
        std::string error;
        EXPECT_FALSE(art::Manifest::parse(withSounds(c.sounds), m, error)) << c.sounds;
        EXPECT_EQ(error, c.error) << c.sounds;
    }
}

// ---- the files the build generated from Resources/art/manifest.json

art::Manifest shipped() {
    art::Manifest m;
    std::string error;
    EXPECT_TRUE(art::Manifest::readFolder(ART_FOLDER, m, error)) << error;
    // The tests below loop over the sounds, and some would pass without checking anything if the
    // list were empty.
    EXPECT_FALSE(m.sounds.empty());
    return m;
}

std::string generated(const art::Sound& s) { return std::string(TOLVARO_BUILD_RESOURCES) + "/" + s.path; }

// Reads n bytes, at most 4, lowest first, by starting at the last one and shifting up. The bytes
// 0x22 0x56 give 0x5622, which is 22050. The caller makes sure that they lie inside b.
uint32_t le(const Bytes& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

// The length is tested first, since the subtraction would wrap round for a string shorter than the
// tail.
bool isSuffix(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Sign changes of a sine of f Hz over t seconds: 2 f t, give or take the ends.
void expectTone(const std::vector<int16_t>& samples, const art::Sound& s) {
    // Samples are widened to int before abs, because -32768 has no positive counterpart in 16
    // bits. Zero counts as positive, so a run of zeros adds no crossings of its own.
    int peak = 0, crossings = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(int(samples[i])));
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    if (s.tone == 0) {
        // A peak of 1 still passes as silence, leaving room for rounding in a decoded Ogg.
        EXPECT_LE(peak, 1) << s.path << ": silence expected";
        return;
    }
    // A quarter of full scale is about 8190, so this asks for roughly half of that.
    EXPECT_GT(peak, 4000) << s.path;
    // For 440 Hz over 0.1 s, 88 crossings are expected, give or take 4.4 + 3, so 81 to 95 pass.
    EXPECT_NEAR(crossings, 2 * s.tone * s.seconds, 0.05 * 2 * s.tone * s.seconds + 3) << s.path;
}

TEST(GeneratedSounds, EachWavIsMonoPcmOfItsStatedLengthAndTone) {
    int wavs = 0;
    // The loop binds directly to a member of the returned manifest, which keeps the whole manifest
    // alive until the loop ends.
    for (const art::Sound& s : shipped().sounds) {
        if (!isSuffix(s.path, ".wav")) continue;
        ++wavs;
        std::ifstream in(generated(s), std::ios::binary);
        ASSERT_TRUE(in) << s.path << " was not generated";
        const Bytes b{std::istreambuf_iterator<char>(in), {}};
        // The fixed offsets read below all lie in the first 44 bytes, so a shorter file must stop
        // the test here.
        ASSERT_GE(b.size(), 44u) << s.path;
        const uint32_t dataBytes = uint32_t(s.samples() * 2);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << s.path;
        // The RIFF size leaves out its own four bytes and the four of the tag before it.
        EXPECT_EQ(le(b, 4, 4), b.size() - 8) << s.path;
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << s.path;
        EXPECT_EQ(le(b, 16, 4), 16u) << s.path;
        EXPECT_EQ(le(b, 20, 2), 1u) << s.path << ": PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << s.path << ": mono";
        EXPECT_EQ(le(b, 24, 4), uint32_t(art::kSoundRate)) << s.path;
        // Bytes per second: one channel of two-byte samples, so 44100.
        EXPECT_EQ(le(b, 28, 4), uint32_t(art::kSoundRate * 2)) << s.path;
        EXPECT_EQ(le(b, 32, 2), 2u) << s.path;
        EXPECT_EQ(le(b, 34, 2), 16u) << s.path;
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data") << s.path;
        EXPECT_EQ(le(b, 40, 4), dataBytes) << s.path;
        // An ASSERT, because the loop below reads two bytes at a time and relies on the data
        // having an even length.
        ASSERT_EQ(b.size(), 44 + dataBytes) << s.path;
        std::vector<int16_t> samples;
        // The cast to int16_t brings the sign back: 0xFFFF becomes -1.
        for (size_t at = 44; at < b.size(); at += 2) samples.push_back(int16_t(le(b, at, 2)));
        expectTone(samples, s);
    }
    // Fails when the manifest lists no WAV at all and the loop had nothing to check.
    EXPECT_GT(wavs, 0);
}

TEST(GeneratedSounds, EachOggDecodesAsMonoVorbisOfItsStatedLengthAndTone) {
    int oggs = 0;
    for (const art::Sound& s : shipped().sounds) {
        if (!isSuffix(s.path, ".ogg")) continue;
        ++oggs;
        OggVorbis_File vf;
        // On failure vf holds nothing to clear, so the test can return at once.
        ASSERT_EQ(ov_fopen(generated(s).c_str(), &vf), 0) << s.path << " is not an Ogg Vorbis file";
        const vorbis_info* info = ov_info(&vf, -1);
        EXPECT_EQ(info->channels, 1) << s.path;
        EXPECT_EQ(info->rate, art::kSoundRate) << s.path;
        EXPECT_EQ(ov_pcm_total(&vf, -1), s.samples()) << s.path;
        std::vector<int16_t> samples;
        char buffer[4096];
        int section = 0;
        long n;
        // Asks for little-endian, two-byte, signed samples. The result is a number of bytes; 0 is
        // the end and a negative value an error, and either ends the loop, so a broken stream
        // shows up as too few samples. The bytes are made unsigned before joining, or a low byte
        // above 127 would spoil the high one.
        while ((n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
            for (long i = 0; i + 1 < n; i += 2)
                samples.push_back(int16_t(uint8_t(buffer[i]) | (uint8_t(buffer[i + 1]) << 8)));
        // Also closes the file that ov_fopen opened.
        ov_clear(&vf);
        EXPECT_EQ(long(samples.size()), s.samples()) << s.path;
        expectTone(samples, s);
    }
    EXPECT_GT(oggs, 0);
}

// A strict harness fails the test on any miss, so every listed sound must be found through the
// resource roots the game uses.
TEST(GeneratedSounds, PlayThroughTheEngineWithoutAMiss) {
    engine::testing::Harness h;
    size_t played = 0;
    for (const art::Sound& s : shipped().sounds) {
        // An Ogg is played as music and everything else as an effect, so both ways into the engine
        // are used.
        if (isSuffix(s.path, ".ogg")) {
            engine::Audio::shared().playMusic(s.path, true);
        } else {
            engine::Audio::shared().playEffect(s.path);
        }
        ++played;
    }
    EXPECT_TRUE(engine::misses().empty());
    // One event for each call, so a sound that was dropped without being recorded as a miss is
    // caught too.
    EXPECT_EQ(h.sound()->events().size(), played);
}

TEST(GeneratedSounds, AnUnlistedSoundIsStillAMiss) {
    engine::testing::HarnessOptions o;
    // A strict harness would fail the test on the very miss it wants to see.
    o.strict = false;
    engine::testing::Harness h(o);
    engine::Audio::shared().playEffect("Sound/ball_sounds/not_in_the_manifest.wav");
    // An ASSERT, since the lines below read the first miss.
    ASSERT_EQ(engine::misses().size(), 1u);
    EXPECT_EQ(engine::misses()[0].kind, "sound");
    EXPECT_EQ(engine::misses()[0].name, "Sound/ball_sounds/not_in_the_manifest.wav");
}

}  // namespace
