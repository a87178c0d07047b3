#pragma once
// The placeholder-art manifest (Resources/art/manifest.json):
//   { "format": "art/1",
//     "fonts": ["GameUI/Dimbo Regular.ttf"],          // font names drawn with the bundled font
//     "entries": [
//       { "path": "GameUI/btn_play.png", "size": [120, 60], "shape": "rounded",
//         "colour": [40, 160, 60, 255], "label": "play" },
//       { "kind": "sheet", "path": "Animations/Tiles/tiles.plist", "frames": [
//           { "name": "ball_80x80.png", "size": [80, 80], "shape": "circle", "colour": [200, 30, 30, 255] } ] } ],
//     "sounds": [
//       { "path": "Sound/ball_sounds/ball_spawn.wav", "seconds": 0.2, "tone": 660 },
//       { "path": "Sound/game_ambience_bg_loop.ogg", "seconds": 1, "tone": 0 } ] }
// Shapes: "circle", "rect", "rounded", "box" (a framed panel). A sheet's picture is its plist's
// path with ".png"; its frames are packed in rows. A sound is a ".wav" or ".ogg" file of
// `seconds` length holding a sine of `tone` Hz, or silence when the tone is 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string path;  // a picture file, or a frame name inside a sheet
    int width = 0, height = 0;
    std::string shape;
    std::array<uint8_t, 4> colour{};
    std::string label;
};

struct Sheet {
    std::string path;  // the plist
    std::vector<Picture> frames;
    std::string texturePath() const;  // the plist's path with ".png"
};

constexpr int kSoundRate = 22050;  // samples per second of every placeholder sound

struct Sound {
    std::string path;  // ends in ".wav" or ".ogg"
    double seconds = 0;
    double tone = 0;  // Hz; 0 is silence
    long samples() const;  // seconds at kSoundRate, rounded to whole samples
};

struct Manifest {
    std::vector<Picture> pictures;
    std::vector<Sheet> sheets;
    std::vector<Sound> sounds;
    std::vector<std::string> fonts;

    // False with `error` as "<path inside>: <what is wrong>".
    static bool parse(const std::string& json, Manifest& out, std::string& error);
    static bool read(const std::string& file, Manifest& out, std::string& error);

    static constexpr int kMaxSide = 4096;
    static constexpr double kMaxSeconds = 30;
    // Tones stay below half the sample rate, where a sine can still be told from silence.
    static constexpr double kMaxTone = kSoundRate / 2.0;
};

}  // namespace art
