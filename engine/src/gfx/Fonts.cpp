/*
 * Opens fonts through SDL_ttf, measures multi-line text and draws it into RGBA images. A font name
 * is first turned into a file, with DejaVu Sans standing in for a missing one, and then opened at
 * a whole pixel size. Three caches share the work: files_ holds font bytes, open_ the fonts opened
 * on those bytes, and measured_ finished sizes. measure and rasterise both go through open and
 * layout, so the measured size is that of the drawn image.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

int pixelSize(float size) {
    if (!(size > 0)) return 1;  // NaN and negatives too
    // Rounds to the nearest whole size within 1 to 1000: 12.5 gives 13, 0.4 gives 1 and 5000 gives
    // 1000.
    return int(std::lround(std::clamp(size, 1.0f, 1000.0f)));
}

}  // namespace

Fonts& Fonts::shared() {
    static Fonts f;
    return f;
}

Fonts::~Fonts() { clear(); }

void Fonts::clear() {
    // Fonts go first: they read from the bytes in files_ and must be closed before TTF_Quit.
    for (auto& kv : open_) TTF_CloseFont(kv.second);
    open_.clear();
    files_.clear();
    measured_.clear();
    if (initialised_) {
        TTF_Quit();
        initialised_ = false;
    }
}

const char* Fonts::fallbackFile() { return TOLVARO_DEJAVU_FONT; }

std::string Fonts::fileOf(const std::string& font) {
    std::string path = font.empty() ? std::string() : Files::shared().resolveKnown(font);
    if (!path.empty()) return path;
    // insert reports true only the first time, so each missing name is logged once. reported_
    // outlives clear().
    if (reported_.insert(font).second) log("font \"%s\" is not there: drawn with DejaVu Sans", font.c_str());
    if (Files::shared().exists(TOLVARO_DEJAVU_FONT)) return TOLVARO_DEJAVU_FONT;
    return {};
}

TTF_Font* Fonts::open(const std::string& font, float size) {
    const std::string path = fileOf(font);
    if (path.empty()) return nullptr;
    const auto key = std::make_pair(path, pixelSize(size));
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            log("fonts: TTF_Init failed: %s", TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    // At the limit all open fonts are closed together, so a TTF_Font* from an earlier call may
    // dangle after the next open. Use the pointer at once and do not store it. The bytes in files_
    // stay, so reopening does not read the disk.
    if (open_.size() >= kMaxOpen) {
        for (auto& kv : open_) TTF_CloseFont(kv.second);
        open_.clear();
    }
    // The font file is read into memory once: a font opened from a file reads it in small pieces
    // (thousands of seeks and reads as glyphs are made), and every size opens it again.
    auto bytes = files_.find(path);
    if (bytes == files_.end()) {
        std::vector<uint8_t> data;
        if (!Files::shared().readAll(path, data) || data.empty()) {
            log("font %s: cannot read the file", path.c_str());
            return nullptr;
        }
        bytes = files_.emplace(path, std::move(data)).first;
    }
    // The memory is not copied, so the vector in files_ must stay unchanged while the font is
    // open. The 1 passed to TTF_OpenFontRW makes it close rw, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->second.data(), int(bytes->second.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, key.second) : nullptr;
    if (!f) {
        log("font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    open_.emplace(key, f);
    return f;
}

// Splits on line feeds and keeps empty lines: "a\n" gives "a" and "". Even empty text gives one
// line, so the height is never below one font height. A line that cannot be measured gets width 0,
// and rasterise skips it.
bool Fonts::layout(const std::string& text, TTF_Font* f, Layout& out) {
    out = Layout();
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        out.lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    out.skip = TTF_FontLineSkip(f);
    for (const std::string& line : out.lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) w = 0;
        out.widths.push_back(w);
        out.width = std::max(out.width, w);
    }
    if (text.empty()) out.width = 0;
    // The last line counts with its full height, not the skip: 3 lines with skip 20 and font
    // height 18 give 2 * 20 + 18 = 58.
    out.height = int(out.lines.size() - 1) * out.skip + TTF_FontHeight(f);
    return true;
}

Size Fonts::measure(const std::string& text, const std::string& font, float size) {
    // Labels are made and set again and again with the same few texts: each is laid out once.
    const std::string path = fileOf(font);
    // Keyed by resolved file and rounded size, so sizes 11.9 and 12.2 share an entry, as do
    // missing fonts that fall back to the same file.
    auto key = std::make_tuple(path, pixelSize(size), text);
    auto known = measured_.find(key);
    if (known != measured_.end()) return known->second;
    TTF_Font* f = open(font, size);
    Layout l;
    // A failure is not remembered, so the next call tries again.
    if (!f || !layout(text, f, l)) return {};
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    const Size out(float(l.width), float(l.height));
    measured_.emplace(std::move(key), out);
    return out;
}

bool Fonts::rasterise(const std::string& text, const std::string& font, float size, TextImage& out) {
    out = TextImage();
    TTF_Font* f = open(font, size);
    Layout l;
    if (!f || !layout(text, f, l)) return false;
    // Text without any width is a success with no pixels, unlike a missing font, which returns
    // false.
    if (l.width <= 0 || l.height <= 0) return true;
    // Widened to 64 bits before multiplying, as the product of two ints could overflow.
    if (int64_t(l.width) * l.height > kMaxPixels) {
        log("text of %d x %d pixels is over the limit: not drawn", l.width, l.height);
        return false;
    }
    out.width = l.width;
    out.height = l.height;
    out.rgba.assign(size_t(l.width) * size_t(l.height) * 4, 0);
    // Every pixel starts as white with alpha 0; the glyphs then change only alpha, so soft edges
    // keep full white as their colour.
    for (size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (l.lines[i].empty() || l.widths[i] <= 0) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(f, l.lines[i].c_str(), white);
        if (!line) continue;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(line);
        if (!argb) continue;
        // Centres each line in the widest one: 60 pixels in an image of 100 start at x = 20. The
        // surface may be larger than measured, hence the bounds checks below.
        const int x0 = (l.width - argb->w) / 2;
        const int y0 = int(i) * l.skip;
        for (int y = 0; y < argb->h; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= l.height) continue;
            // pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels,
            // not by the width.
            const auto* row = static_cast<const uint32_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch / 4);
            for (int x = 0; x < argb->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= l.width) continue;
                out.rgba[(size_t(ty) * size_t(l.width) + size_t(tx)) * 4 + 3] = uint8_t(row[x] >> 24);
            }
        }
        SDL_FreeSurface(argb);
    }
    return true;
}

}  // namespace engine
