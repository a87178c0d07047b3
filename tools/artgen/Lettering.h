#pragma once
// Captions for the placeholder pictures in DejaVu Sans (the bold face unless asked otherwise):
// each line as large as fits its share of the box, centred, with an outline so it reads on any
// background.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "Canvas.h"

namespace art {

struct TextStyle {
    Rgba ink{1, 1, 1, 1};
    Rgba edge{0, 0, 0, 0.85f};
    float edgeWidth = 0;      // pixels of outline round the letters; 0 draws none
    float maxLineHeight = 0;  // pixels; 0 lets a line fill its share of the box
    bool bold = true;
};

class Lettering {
public:
    Lettering(std::string regularFile, std::string boldFile);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool available() const { return ready_; }
    // Writes `text` (lines split at '\n') centred in the box (x, y, w, h); answers the pixels its
    // letters and their outline cover (an empty area when nothing was written).
    Area write(Canvas& canvas, const std::string& text, float x, float y, float w, float h, const TextStyle& style);
    // The smallest font size (pixels to the em) a caption was written at since the last
    // forgetSizes(); 0 when none was written (the layout check reads how large a caption is).
    int smallestWritten() const { return smallest_; }
    void forgetSizes() { smallest_ = 0; }

private:
    TTF_Font* font(int size, bool bold);

    std::string regular_, bold_;
    bool ready_ = false;
    int smallest_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace art
