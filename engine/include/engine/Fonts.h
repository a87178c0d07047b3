#pragma once
// Fonts for text labels, through SDL2_ttf. A font name is looked up through the resource roots;
// a name that no root holds (the game names a font that never ships) is drawn with DejaVu Sans.
// Text is laid out in lines split at '\n', each line centred; a line is one font height and lines
// are one line skip apart. Measuring and drawing share that layout, so a label's size is exactly
// the size of its drawn text.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text drawn white on transparent: RGBA8 rows top to bottom, the glyph coverage in alpha.
struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class Fonts {
public:
    static Fonts& shared();
    ~Fonts();

    // Pixel size of the text at `size` pixels to the em (sizes are rounded, 1 to 1000); 0 × 0
    // when no font can be opened at all.
    Size measure(const std::string& text, const std::string& font, float size);
    // Draws the text; false (and a log) when there is no font or the picture would be over
    // kMaxPixels. Empty text gives an empty picture and true.
    bool rasterise(const std::string& text, const std::string& font, float size, TextImage& out);
    // The file a font name is drawn with; empty when neither it nor the fallback exists.
    std::string fileOf(const std::string& font);
    // The fallback: Debian's DejaVu Sans.
    static const char* fallbackFile();
    // Closes every open font (tests, shutdown).
    void clear();

    static constexpr int kMaxPixels = 4096 * 4096;
    static constexpr size_t kMaxOpen = 64;        // open (file, size) pairs kept before all are closed
    static constexpr size_t kMaxMeasured = 4096;  // measured texts kept before all are forgotten

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int width = 0, height = 0, skip = 0;
    };
    TTF_Font* open(const std::string& font, float size);
    bool layout(const std::string& text, TTF_Font* f, Layout& out);
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::map<std::string, std::vector<uint8_t>> files_;                   // the bytes of every font file opened
    std::map<std::tuple<std::string, int, std::string>, Size> measured_;  // (file, size, text)
    std::set<std::string> reported_;  // names already logged as drawn with the fallback
    bool initialised_ = false;
};

}  // namespace engine
