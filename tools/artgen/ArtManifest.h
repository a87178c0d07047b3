#pragma once
// The placeholder-art manifest (Resources/art/manifest.json): every picture, sheet, sound and
// font the game loads, drawn or copied by tools/artgen at build time so that a screenshot explains
// itself. tools/artgen/README.md shows one example entry of each shape.
//
//   { "format": "art/1",
//     "fonts": ["Arail", {"name": "GameUI/Dimbo Regular.ttf", "face": "bold"}],
//     "entries": [
//       { "path": "GameUI/btn_play.png", "size": [240, 80], "shape": "button",
//         "colour": [40, 160, 60], "label": "Play", "icon": "play" },
//       { "kind": "sheet", "path": "Animations/Tiles/tiles.plist", "frames": [
//           { "name": "ball_80x80.png", "size": [80, 80], "shape": "ball", "colour": [200, 30, 30],
//             "icon": "heart" } ] } ],
//     "sounds": [
//       { "path": "Sound/ball_sounds/ball_spawn.wav", "seconds": 0.2, "tone": 660 },
//       { "path": "Sound/game_ambience_bg_loop.ogg", "seconds": 1, "tone": 0 } ] }
//
// A picture entry: "path" (a frame of a sheet: "name"), "size" [w, h] in pixels, "shape", and the
// optional "colour" [r, g, b, a?] (each shape has a default), "label" (a caption; lines split at
// "\n"), "ink" [r, g, b, a?] (the colour of its symbol and caption; by default white or near
// black, whichever reads on the shape), "state" ("normal", "pressed": darker, "disabled": greyed
// and faded) and, where the table allows, "icon", "accent" [r, g, b, a?] and "pose".
//
//   shape          what it draws                                      icon    accent       pose
//   circle, rect,  flat shapes in colour; "box" has a darker frame     -       -            -
//   rounded, box
//   ball           a shaded sphere; a mark icon as an outline that     opt     -            -
//                  leaves its middle the ball's colour, any other icon
//                  in its own colours
//   shine          a ball's soft white highlight (upper left)          -       -            -
//   seam           a cricket ball's stitched seam (a ball's pattern)   -       -            -
//   icon           the named symbol alone, in its own colours (colour  needed  -            -
//                  replaces its main colour; ink makes it one colour)
//   button         a bevelled, rounded push button; the icon left of   opt     rim          -
//                  the caption, or alone in the middle
//   round-button   the same as a disc (close, pause, sound ...)         opt     rim          -
//   panel          a framed pop-up body; the label is the title on a   opt     frame        -
//                  ribbon across its top, the icon beside it (untitled:
//                  the icon on its body, a card)
//   plate          a dark rounded plate for HUD counts and texts; the  opt     -            -
//                  icon (in its own colours) at its left
//   bar            a glossy progress or slider fill (a capsule along   -       -            -
//                  the picture's longer side)
//   track          a recessed trough (behind a bar, an empty cell)     -       -            -
//   thumb          a slider's knob                                     opt     -            -
//   gradient       colour at the top to accent at the bottom           -       bottom       -
//   glow           a soft radial glow, transparent at its edge         -       -            -
//   ground         a cricket ground from above: mown grass stripes,    -       pitch        -
//                  boundary rope, the pitch with its creases, stumps
//   stand          a grandstand of spectators under a roof              -       roof         -
//   figure         a cricketer in whites (colour: cap and pads)        -       skin         "batsman",
//                                                                                           "bowler",
//                                                                                           "coach"
// Icons (Manifest::iconNames()), each with colours of its own:
//   marks     heart star diamond square moon drop leaf circle triangle hexagon (Manifest::isMark:
//             the ball colours' marks, which tell them apart without their colour)
//   tiles     blast crate bomb wicket joker rainbow clock
//   store     lock ticket gift coin cart trophy medal crown lightning calendar person friends
//             mail video
//   controls  gear sound mute music home pause play retry next back close arrow-left
//             arrow-right arrow-up arrow-down tick plus minus info question menu
//   the game  bat ball hand flag pin
// A sheet's picture is its plist's path with ".png"; its frames are packed in rows.
// A sound is a ".wav" or ".ogg" file of `seconds` length holding a sine of `tone` Hz, or silence
// when the tone is 0. A font is a name the game opens ("Arail" has no extension on purpose): a
// copy of DejaVu Sans (the bold face for "face": "bold") is written under that name, with
// DejaVu's licence as kFontLicence in the same folder.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art {

using Colour = std::array<uint8_t, 4>;

struct Picture {
    std::string path;  // a picture file, or a frame name inside a sheet
    int width = 0, height = 0;
    std::string shape;
    std::optional<Colour> colour;  // unset: the shape's (or the icon's) own
    std::string label;
    std::string icon;
    std::optional<Colour> ink, accent;
    std::string state = "normal";
    std::string pose;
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
    double tone = 0;       // Hz; 0 is silence
    long samples() const;  // seconds at kSoundRate, rounded to whole samples
};

struct Font {
    std::string name;  // the path the game opens, relative to the resource folder
    bool bold = false;
};

constexpr const char* kFontLicence = "DejaVu-LICENSE.txt";

struct Manifest {
    std::vector<Picture> pictures;
    std::vector<Sheet> sheets;
    std::vector<Sound> sounds;
    std::vector<Font> fonts;

    // False with `error` as "<path inside>: <what is wrong>".
    static bool parse(const std::string& json, Manifest& out, std::string& error);
    static bool read(const std::string& file, Manifest& out, std::string& error);
    // The art folder: "manifest.json" first, then every other "*.json" beside it in name order,
    // so each screen can keep its pictures in a file of its own. A path listed in two files is
    // refused like one listed twice in a file; `error` then begins with the file's name.
    static bool readFolder(const std::string& folder, Manifest& out, std::string& error);
    static std::vector<std::string> folderFiles(const std::string& folder);  // in reading order

    // Every file artgen writes for this manifest, relative to its output folder.
    std::vector<std::string> outputs() const;
    bool isFont(const std::string& name) const;

    static const std::vector<std::string>& shapes();
    static const std::vector<std::string>& iconNames();
    static bool isMark(const std::string& icon);
    static const std::vector<std::string>& poses();

    static constexpr int kMaxSide = 4096;
    static constexpr double kMaxSeconds = 30;
    // Tones stay below half the sample rate, where a sine can still be told from silence.
    static constexpr double kMaxTone = kSoundRate / 2.0;
};

}  // namespace art
