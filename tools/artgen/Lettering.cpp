/*
 * Fits captions into a box and draws them on a Canvas through SDL_ttf. write() splits the text,
 * searches downwards for one font size that suits all its lines, renders each line to a coverage
 * mask, stamps a grown copy in the edge colour and then the letters themselves over it. Fonts are
 * opened on demand by font() and stay cached in fonts_ until the destructor, so a size is opened
 * once per face. Nothing is written unless the constructor managed to open both faces. The
 * smallest size used is kept across calls until forgetSizes().
 */
#include "Lettering.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace art {
namespace {

// The search in write() stops at the lower limit even when the text still does not fit there.
constexpr int kSmallest = 6, kLargest = 160;

// One line's coverage, 0..1 per pixel.
struct Mask {
    // Row by row, w * h values. at() answers 0 outside the mask, which lets grown() look past its
    // borders.
    int w = 0, h = 0;
    std::vector<float> a;
    float at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : a[size_t(y * w + x)]; }
};

// A failure at either SDL step gives an empty mask, which write() leaves undrawn.
Mask render(TTF_Font* font, const std::string& line) {
    Mask m;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return m;
    // RGBA32 fixes the byte order on any platform, so the alpha is the fourth byte of each pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return m;
    m.w = s->w;
    m.h = s->h;
    m.a.resize(size_t(m.w * m.h));
    for (int y = 0; y < m.h; ++y) {
        // Rows are stepped by the pitch, since a surface may pad them beyond w * 4 bytes.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < m.w; ++x) m.a[size_t(y * m.w + x)] = row[x * 4 + 3] / 255.0f;
    }
    SDL_FreeSurface(s);
    return m;
}

// The mask grown by r pixels in every direction (the outline's coverage).
Mask grown(const Mask& m, int r) {
    // The result is r pixels larger on each side, so the caller must place it r further left and
    // up.
    Mask g;
    g.w = m.w + 2 * r;
    g.h = m.h + 2 * r;
    g.a.assign(size_t(g.w * g.h), 0.0f);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            // The strongest coverage within a disc round the pixel. The limit r * r + r rounds the
            // disc generously: for r = 1 it is 2 and takes in the diagonals, for r = 2 it is 6 and
            // takes (2, 1) but not (2, 2).
            float best = 0;
            for (int dy = -r; dy <= r && best < 1; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= r * r + r) best = std::max(best, m.at(x - r + dx, y - r + dy));
            g.a[size_t(y * g.w + x)] = best;
        }
    return g;
}

// The pixels a line's letters cover at (x, y), grown by its outline; empty for a blank line.
Area inkOf(const Mask& m, int x, int y, int edge) {
    // Starts inside out, so the first covered pixel sets all four sides and x1 stays -1 when there
    // is none.
    Area a{m.w, m.h, -1, -1};
    for (int my = 0; my < m.h; ++my)
        for (int mx = 0; mx < m.w; ++mx)
            if (m.a[size_t(my * m.w + mx)] >= 0.5f) {
                a.x0 = std::min(a.x0, mx);
                a.y0 = std::min(a.y0, my);
                // The far sides are exclusive, hence the + 1.
                a.x1 = std::max(a.x1, mx + 1);
                a.y1 = std::max(a.y1, my + 1);
            }
    if (a.x1 < 0) return Area{0, 0, 0, 0};
    return Area{x + a.x0 - edge, y + a.y0 - edge, x + a.x1 + edge, y + a.y1 + edge};
}

void stamp(Canvas& c, const Mask& m, int x, int y, Rgba colour) {
    for (int my = 0; my < m.h; ++my)
        for (int mx = 0; mx < m.w; ++mx) {
            const float a = m.a[size_t(my * m.w + mx)];
            if (a > 0) c.blend(x + mx, y + my, colour, a);
        }
}

}  // namespace

Lettering::Lettering(std::string regularFile, std::string boldFile)
    : regular_(std::move(regularFile)), bold_(std::move(boldFile)) {
    // The order matters: SDL_ttf must be running before a font opens. Opening both faces at size
    // 12 finds a missing file here rather than in the middle of a picture.
    ready_ = TTF_Init() == 0 && font(12, false) && font(12, true);
}

Lettering::~Lettering() {
    // Fonts have to be closed before TTF_Quit(); entries that failed to open are null and skipped.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Lettering::font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), size);
    // A failed open is stored as null too, so it is not tried again.
    fonts_[key] = f;
    return f;
}

Area Lettering::write(Canvas& canvas, const std::string& text, float x, float y, float w, float h,
                      const TextStyle& style) {
    Area ink{0, 0, 0, 0};
    if (!ready_ || text.empty() || w < 2 || h < 2) return ink;
    std::vector<std::string> lines;
    std::stringstream in(text);
    // An empty line between two others stays in the list and keeps its slot. Non-empty text gives
    // at least one line, so the division below has a divisor.
    for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
    const int edge = int(std::lround(style.edgeWidth));
    const float lineH = std::min(h / float(lines.size()), style.maxLineHeight > 0 ? style.maxLineHeight : h);
    const float roomW = w - 2 * edge;
    // Capitals take 70 % of a line, so descenders and the outline fit below them; the largest
    // size at which every line fits its share of the box.
    int size = std::clamp(int((lineH - 2 * edge) * 0.7f / 0.73f), kSmallest, kLargest);
    TTF_Font* f = nullptr;
    int cap = 0;
    // For lineH = 100 and edge = 2 the first size tried is 96 * 0.7 / 0.73, that is 92. Both the
    // capitals' height and the widest line must pass.
    for (;; --size) {
        f = font(size, style.bold);
        if (!f) return ink;
        int minx = 0, maxx = 0, miny = 0, advance = 0;
        if (TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &cap, &advance) != 0) cap = int(size * 0.73f);
        bool fits = cap <= (lineH - 2 * edge) * 0.7f;
        for (const std::string& l : lines) {
            int tw = 0, th = 0;
            if (TTF_SizeUTF8(f, l.c_str(), &tw, &th) != 0) return ink;
            fits = fits && tw <= roomW;
        }
        if (fits || size <= kSmallest) break;
        // Jump close to the size that fits before stepping down one by one.
        if (size > 24) size = std::max(kSmallest + 1, int(size * 0.92f) + 1);
    }
    if (smallest_ == 0 || size < smallest_) smallest_ = size;
    // Each line's capitals are centred in its slot (a little high, for the descenders); the
    // rendered line has its baseline at the font's ascent.
    float slot = y + (h - lineH * float(lines.size())) / 2;
    for (const std::string& l : lines) {
        const Mask m = render(f, l);
        if (m.w > 0) {
            // With slot 0, lineH 100 and cap 60 the baseline is 50 + 30 - 4 = 76.
            const float baseline = slot + lineH / 2 + float(cap) / 2 - lineH * 0.04f;
            const int lx = int(std::lround(x + (w - float(m.w)) / 2));
            const int ly = int(std::lround(baseline - float(TTF_FontAscent(f))));
            // The outline goes down first so that the letters cover its inner part.
            if (edge > 0) stamp(canvas, grown(m, edge), lx - edge, ly - edge, style.edge);
            stamp(canvas, m, lx, ly, style.ink);
            const Area line = inkOf(m, lx, ly, edge);
            if (line.x1 > line.x0) {
                // An area still empty must not take part in the minimum, or its zeros would
                // stretch the result to the canvas corner.
                const bool first = ink.x1 <= ink.x0;
                ink.x0 = first ? line.x0 : std::min(ink.x0, line.x0);
                ink.y0 = first ? line.y0 : std::min(ink.y0, line.y0);
                ink.x1 = std::max(ink.x1, line.x1);
                ink.y1 = std::max(ink.y1, line.y1);
            }
        }
        slot += lineH;
    }
    // Only pixels on the canvas are reported; ink wholly outside it becomes the empty area.
    ink.x0 = std::max(ink.x0, 0);
    ink.y0 = std::max(ink.y0, 0);
    ink.x1 = std::min(ink.x1, canvas.width());
    ink.y1 = std::min(ink.y1, canvas.height());
    if (ink.x1 <= ink.x0 || ink.y1 <= ink.y0) ink = Area{0, 0, 0, 0};
    return ink;
}

}  // namespace art
