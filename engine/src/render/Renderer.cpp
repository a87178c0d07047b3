// The renderer: how it is made, the mapping of points to pixels, frames, batches of triangles,
// clipping, read-back, and the textures it keeps for pictures and text.
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "RendererImpl.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// Every live renderer, so a picture or label that is destroyed takes its textures with it. Never
// freed: pictures held by static caches may be destroyed at exit, after other statics.
std::vector<Renderer::Impl*>& liveRenderers() {
    static auto* all = new std::vector<Renderer::Impl*>();
    return *all;
}

Renderer::Impl* g_installed = nullptr;

void forgetEverywhere(Counted* c) {
    for (Renderer::Impl* r : liveRenderers()) r->forget(c);
}

// Corners bottom-left, bottom-right, top-right, top-left in pixels: an upright rectangle on the
// output whose picture runs across it (the picture's x along the output's y).
bool turnedRectangle(const SDL_Vertex* v) {
    constexpr float kEps = 1e-3f;
    auto flat = [](float a) { return std::fabs(a) < kEps; };
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& a = v[i];
        const SDL_Vertex& b = v[(i + 1) % 4];
        const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
        const float du = b.tex_coord.x - a.tex_coord.x, dv = b.tex_coord.y - a.tex_coord.y;
        if (flat(dy)) {
            if (!flat(dv)) return true;  // across the output, the picture's y changes
        } else if (flat(dx)) {
            if (!flat(du)) return true;
        } else {
            return false;  // not upright: drawn as triangles anyway
        }
    }
    return false;
}

}  // namespace

Renderer::Impl::Impl() {
    static const bool hooked = [] {
        Counted::addDestroyHook(&forgetEverywhere);
        return true;
    }();
    (void)hooked;
    liveRenderers().push_back(this);
}

Renderer::Impl::~Impl() {
    auto& all = liveRenderers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    for (auto& kv : pictures) SDL_DestroyTexture(kv.second.tex);
    for (auto& kv : texts)
        if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
    if (still) SDL_DestroyTexture(still);
    for (auto& kv : stretched)
        if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
}

void Renderer::Impl::forget(const Counted* c) {
    auto p = pictures.find(c);
    if (p != pictures.end()) {
        destroy(p->second.tex);
        pictures.erase(p);
    }
    auto t = texts.find(c);
    if (t != texts.end()) {
        destroy(t->second.tex);
        texts.erase(t);
    }
}

void Renderer::Impl::destroy(SDL_Texture* tex) {
    if (!tex) return;
    // Items of the frame being made never outlive it, and nothing destroys a texture while one
    // is made; the serial goes, so a new texture at the same address is never taken for it.
    serials.erase(tex);
    known.erase(tex);
    for (auto k = stretched.begin(); k != stretched.end();) {
        if (k->first.tex != tex) {
            ++k;
            continue;
        }
        if (k->second.tex) {
            SDL_DestroyTexture(k->second.tex);
            stretchedPixels -= (long long)(k->first.w) * k->first.h;
        }
        k = stretched.erase(k);
    }
    SDL_DestroyTexture(tex);
}

void Renderer::Impl::forgetStretched(bool unusedOnly) {
    for (auto k = stretched.begin(); k != stretched.end();) {
        if (unusedOnly && k->second.frame + kStretchedFrames > frames) {
            ++k;
            continue;
        }
        if (k->second.tex) {
            SDL_DestroyTexture(k->second.tex);
            stretchedPixels -= (long long)(k->first.w) * k->first.h;
        }
        k = stretched.erase(k);
    }
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() { uninstall(); }

std::unique_ptr<Renderer> Renderer::offscreen(Size pixels) {
    const int w = int(std::lround(pixels.width)), h = int(std::lround(pixels.height));
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        log("renderer: no off-screen picture of %d x %d pixels", w, h);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->sdl) {
        log("renderer: no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, bool accelerated) {
    if (!window) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (accelerated) impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl->sdl) impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->sdl) {
        log("renderer: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    impl->software = SDL_GetRendererInfo(impl->sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::string Renderer::backend() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->sdl, &info) != 0 || !info.name) return {};
    return info.name;
}

SDL_Renderer* Renderer::sdl() const { return impl_->sdl; }

void Renderer::setViewSize(Size points) {
    impl_->view = points;
    impl_->viewSet = points.width > 0 && points.height > 0;
}

Size Renderer::viewSize() const { return impl_->viewSet ? impl_->view : Stage::shared().winSize(); }

Size Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return Size(float(w), float(h));
}

void Renderer::Impl::mapView() {
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    const Size v = viewSet ? view : Stage::shared().winSize();
    const float vw = v.width > 0 ? v.width : float(outW), vh = v.height > 0 ? v.height : float(outH);
    s = std::min(float(outW) / vw, float(outH) / vh);
    if (!(s > 0)) s = 1;
    ox = (float(outW) - vw * s) / 2;
    oy = (float(outH) - vh * s) / 2;
    toPixels = Transform{s, 0, 0, -s, ox, oy + vh * s};
    viewRect = SDL_Rect{int(std::lround(ox)), int(std::lround(oy)), int(std::lround(vw * s)), int(std::lround(vh * s))};
}

float Renderer::scale() const {
    impl_->mapView();
    return impl_->s;
}

Point Renderer::offset() const {
    impl_->mapView();
    return {impl_->ox, impl_->oy};
}

Point Renderer::toPixels(Point scene) const {
    impl_->mapView();
    return impl_->toPixels.apply(scene);
}

Point Renderer::toScene(Point pixels) const {
    impl_->mapView();
    return impl_->toPixels.inverted().apply(pixels);
}

void Renderer::install() {
    if (g_installed && g_installed != impl_.get()) g_installed->installed = false;
    g_installed = impl_.get();
    impl_->installed = true;
    Stage::shared().setDrawHook([this](Scene* s) { drawFrame(s); });
}

void Renderer::uninstall() {
    if (!impl_->installed) return;
    impl_->installed = false;
    if (g_installed == impl_.get()) {
        g_installed = nullptr;
        Stage::shared().setDrawHook({});
    }
}

void Renderer::setOverlay(std::function<void(Renderer&)> overlay) { impl_->overlay = std::move(overlay); }

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }

void Renderer::begin(Color4 clear) {
    Impl& m = *impl_;
    m.mapView();
    m.stats.nodes = m.stats.quads = m.stats.batches = m.stats.hidden = m.stats.kept = m.stats.stretched =
        m.stats.added = m.stats.blended = 0;
    if (++m.frames % 60 == 0) m.forgetStretched(true);
    m.items.clear();
    m.clearColor = clear;
    SDL_RenderSetClipRect(m.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m.sdl);
    m.clips.assign(1, m.viewRect);
    SDL_RenderSetClipRect(m.sdl, &m.viewRect);
}

void Renderer::drawTree(Node* root) {
    if (!root) return;
    impl_->walk(root, impl_->toPixels, 1.0f);
    impl_->flush();
}

void Renderer::drawScene(Node* scene) {
    if (!scene) return;
    impl_->flush();
    impl_->walk(scene, impl_->toPixels, 1.0f);
    impl_->flushScene();
}

void Renderer::setKeepsStill(bool keep) {
    impl_->keepStill = keep;
    impl_->stillValid = false;
}

void Renderer::setComposesItself(bool compose) { impl_->composeItself = compose; }

void Renderer::setKeepsStretched(bool keep) {
    impl_->keepStretched = keep;
    if (!keep) impl_->forgetStretched(false);
}

void Renderer::drawCover(float amount, Color3 color) {
    if (!(amount > 0)) return;
    Impl& m = *impl_;
    const Size v = viewSize();
    m.owner = nullptr;
    const auto a = uint8_t(std::lround(std::clamp(amount, 0.0f, 1.0f) * 255));
    m.box(m.toPixels, Rect({0, 0}, v), SDL_Color{color.r, color.g, color.b, a});
    m.flush();
}

void Renderer::present() {
    impl_->flush();
    SDL_RenderPresent(impl_->sdl);
}

namespace {

// A whole frame short of showing it: the scene, the stage's fade cover, the overlay.
void compose(Renderer& r, Scene* scene, const std::function<void(Renderer&)>& overlay) {
    r.begin();
    r.drawScene(scene);
    const Stage& stage = Stage::shared();
    r.drawCover(stage.coverAmount(), stage.coverColor());
    if (overlay) overlay(r);
}

}  // namespace

void Renderer::drawFrame(Scene* scene) {
    compose(*this, scene, impl_->overlay);
    present();
}

Pixels Renderer::capture(Scene* scene) {
    compose(*this, scene, impl_->overlay);
    Pixels p = readPixels();
    present();
    return p;
}

Pixels Renderer::readPixels() {
    Impl& m = *impl_;
    m.flush();
    Pixels p;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.sdl, &w, &h);
    if (w <= 0 || h <= 0) return p;
    p.rgba.resize(size_t(w) * size_t(h) * 4);
    SDL_RenderSetClipRect(m.sdl, nullptr);
    if (SDL_RenderReadPixels(m.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), w * 4) != 0) {
        log("renderer: pixels not read: %s", SDL_GetError());
        return Pixels();
    }
    if (!m.clips.empty()) SDL_RenderSetClipRect(m.sdl, &m.clips.back());
    p.width = w;
    p.height = h;
    m.mapView();
    p.scale = m.s;
    p.offset = {m.ox, m.oy};
    p.viewHeight = viewSize().height;
    return p;
}

// ---- items, batches and clips

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}

}  // namespace

bool Renderer::Impl::Item::sameDrawing(const Item& o) const {
    return tex == o.tex && serial == o.serial && blend == o.blend && sameRect(clip, o.clip) &&
           vertexCount == o.vertexCount && indexCount == o.indexCount &&
           std::memcmp(v, o.v, sizeof(SDL_Vertex) * size_t(vertexCount)) == 0 &&
           std::memcmp(index, o.index, sizeof(int) * size_t(indexCount)) == 0;
}

void Renderer::Impl::flush() {
    std::vector<const Item*> all;
    all.reserve(items.size());
    for (const Item& it : items) all.push_back(&it);
    drawItems(all);
    items.clear();
}

// Consecutive items of one texture, blend mode and clip make one call: SDL's software renderer
// draws the triangles of a call one after another, as separate calls would.
void Renderer::Impl::drawItems(const std::vector<const Item*>& given) {
    // First every stretch the items need (they are made on targets of their own).
    std::vector<Item> in;
    in.reserve(given.size());  // never moved: the list points into it
    std::vector<const Item*> list;
    list.reserve(given.size());
    for (const Item* it : given) {
        list.push_back(stretchedItem(*it, in));
        if (list.back() != it) ++stats.stretched;
    }
    bool clipSet = false;
    SDL_Rect clipNow{0, 0, 0, 0};
    bool queued = true;  // SDL may hold draws not yet made on the output
    for (size_t i = 0; i < list.size();) {
        const Item& a = *list[i];
        if (a.from) {
            if (queued) SDL_RenderFlush(sdl);
            queued = false;
            if (addStretched(a)) {
                ++stats.added;
                ++i;
                continue;
            }
        } else if (a.blend == SDL_BLENDMODE_BLEND && a.tex && a.vertexCount == 4 &&
                   (a.v[0].color.a != 255 || a.v[0].color.r != 255 || a.v[0].color.g != 255 || a.v[0].color.b != 255) &&
                   known.count(a.tex)) {
            if (queued) SDL_RenderFlush(sdl);
            queued = false;
            if (blendTinted(a)) {
                ++stats.blended;
                ++i;
                continue;
            }
        }
        queued = true;
        if (!clipSet || !sameRect(clipNow, a.clip)) {
            SDL_RenderSetClipRect(sdl, &a.clip);
            clipNow = a.clip;
            clipSet = true;
        }
        vertices.clear();
        indices.clear();
        size_t j = i;
        for (; j < list.size(); ++j) {
            const Item& b = *list[j];
            if (b.tex != a.tex || b.blend != a.blend || !sameRect(b.clip, a.clip)) break;
            const int base = int(vertices.size());
            vertices.insert(vertices.end(), b.v, b.v + b.vertexCount);
            for (int k = 0; k < b.indexCount; ++k) indices.push_back(base + b.index[k]);
        }
        if (a.tex) {
            SDL_SetTextureBlendMode(a.tex, a.blend);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, a.blend);
        }
        SDL_RenderGeometry(sdl, a.tex, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        ++stats.batches;
        i = j;
    }
    vertices.clear();
    indices.clear();
}

namespace {

// The whole pixels an upright item whose picture runs the right way fills: its corner's and its
// size's, each cut down (as SDL copies a rectangle). False when it is not such an item.
bool uprightWhole(const SDL_Vertex* v, int& dx, int& dy, int& w, int& h) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Upright, the whole picture, not mirrored (left and right edges at u 0 and 1, top and
    // bottom at v 0 and 1), one tint only.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& k = v[i];
        if (!((k.position.x == x0 && k.tex_coord.x == 0) || (k.position.x == x1 && k.tex_coord.x == 1))) return false;
        if (!((k.position.y == y0 && k.tex_coord.y == 0) || (k.position.y == y1 && k.tex_coord.y == 1))) return false;
        if (std::memcmp(&k.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    }
    if (!(x0 >= 0 && y0 >= 0 && x1 < 1e6f && y1 < 1e6f)) return false;
    dx = int(x0);
    dy = int(y0);
    w = int(x1 - x0);
    h = int(y1 - y0);
    return w > 0 && h > 0;
}

}  // namespace

const Renderer::Impl::Item* Renderer::Impl::stretchedItem(const Item& it, std::vector<Item>& out) {
    if (!software || !keepStretched || !it.tex || it.vertexCount != 4) return &it;
    // One tint, upright, the whole picture, not mirrored; and where SDL copies it.
    int dx = 0, dy = 0, dw = 0, dh = 0;
    if (!uprightWhole(it.v, dx, dy, dw, dh)) return &it;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(it.tex, nullptr, nullptr, &tw, &th) != 0) return &it;
    if (dw == tw && dh == th) return &it;  // copied unscaled anyway
    const SDL_Rect& c = it.clip;
    if (dx < c.x || dy < c.y || dx + dw > c.x + c.w || dy + dh > c.y + c.h) return &it;
    const StretchKey key{it.tex, it.serial, dw, dh};
    auto found = stretched.find(key);
    if (found == stretched.end()) {
        stretched.emplace(key, Stretched{nullptr, frames, {}, 0, {}});  // once is not yet worth keeping
        return &it;
    }
    Stretched& kept = found->second;
    kept.frame = frames;
    if (!kept.tex) {
        const long long pixels = (long long)(dw)*dh;
        if (stretchedPixels + pixels > kStretchedPixels) return &it;
        kept.tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, dw, dh);
        SDL_Texture* target = SDL_GetRenderTarget(sdl);
        if (!kept.tex || SDL_SetRenderTarget(sdl, kept.tex) != 0) {
            if (kept.tex) SDL_DestroyTexture(kept.tex);
            stretched.erase(found);
            return &it;
        }
        // The stretch alone, as SDL makes it for the copy: no blending, no tint.
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureBlendMode(it.tex, &blend);
        SDL_GetTextureColorMod(it.tex, &r, &g, &b);
        SDL_GetTextureAlphaMod(it.tex, &a);
        SDL_SetTextureBlendMode(it.tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(it.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(it.tex, 255);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderCopy(sdl, it.tex, nullptr, nullptr);
        SDL_SetTextureBlendMode(it.tex, blend);
        SDL_SetTextureColorMod(it.tex, r, g, b);
        SDL_SetTextureAlphaMod(it.tex, a);
        SDL_SetRenderTarget(sdl, target);
        stretchedPixels += pixels;
    }
    if (it.blend == SDL_BLENDMODE_ADD && kept.pixels.empty() && directOutput()) {
        // Read back once, for the added items drawn from it (addStretched).
        std::vector<uint32_t> px(size_t(dw) * size_t(dh));
        SDL_Texture* target = SDL_GetRenderTarget(sdl);
        if (SDL_SetRenderTarget(sdl, kept.tex) == 0 &&
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), dw * 4) == 0)
            kept.pixels = std::move(px);
        SDL_SetRenderTarget(sdl, target);
    }
    out.push_back(it);
    out.back().tex = kept.tex;
    if (it.blend == SDL_BLENDMODE_ADD && !kept.pixels.empty()) out.back().from = &kept;
    return &out.back();
}

namespace {

// x * y / 255 in whole numbers, as SDL's blits reckon it, for every x and y below 256.
const uint8_t* timesTable() {
    static const std::vector<uint8_t> times = [] {
        std::vector<uint8_t> t(256 * 256);
        for (unsigned x = 0; x < 256; ++x)
            for (unsigned y = 0; y < 256; ++y) t[x * 256 + y] = uint8_t(x * y / 255);
        return t;
    }();
    return times.data();
}

uint32_t packed(SDL_Color m) { return uint32_t(m.r) << 24 | uint32_t(m.g) << 16 | uint32_t(m.b) << 8 | m.a; }

// SDL's first sums for a tinted, faded copy: the colour tinted, the alpha faded, the colour
// times that alpha (which leaves it when the alpha is full). The alpha byte is that alpha, or 0.
void tintPixels(const std::vector<uint32_t>& px, SDL_Color m, bool withAlpha, std::vector<uint32_t>& out) {
    const uint8_t* times = timesTable();
    const uint8_t *byR = &times[m.r * 256u], *byG = &times[m.g * 256u], *byB = &times[m.b * 256u],
                  *byA = &times[m.a * 256u];
    out.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t p = px[i];
        const uint8_t a = byA[p >> 24];
        const uint8_t* byAlpha = &times[a * 256u];
        out[i] = (withAlpha ? uint32_t(a) << 24 : 0u) | uint32_t(byAlpha[byR[(p >> 16) & 255]]) << 16 |
                 uint32_t(byAlpha[byG[(p >> 8) & 255]]) << 8 | byAlpha[byB[p & 255]];
    }
}

}  // namespace

void Renderer::Impl::know(const SDL_Texture* tex, int w, int h, const uint8_t* argb) {
    if (!software || !surface || !tex) return;  // only the off-screen picture is blended on directly
    Known& k = known[tex];
    k.w = w;
    k.h = h;
    k.pixels.resize(size_t(w) * size_t(h));
    std::memcpy(k.pixels.data(), argb, k.pixels.size() * 4);
    k.tinted.clear();
}

bool Renderer::Impl::blendTinted(const Item& it) {
    SDL_Surface* out = directOutput();
    auto found = known.find(it.tex);
    if (!out || found == known.end()) return false;
    Known& k = found->second;
    int dx = 0, dy = 0, w = 0, h = 0;
    if (!uprightWhole(it.v, dx, dy, w, h) || w != k.w || h != k.h || dx + w > out->w || dy + h > out->h) return false;
    const SDL_Rect& c = it.clip;
    if (dx < c.x || dy < c.y || dx + w > c.x + c.w || dy + h > c.y + c.h) return false;
    const SDL_Color m = it.v[0].color;
    if (k.tinted.size() != k.pixels.size() || k.tint != packed(m)) {
        tintPixels(k.pixels, m, true, k.tinted);
        k.tint = packed(m);
    }
    // Then the output times what the alpha leaves, added: the alpha likewise.
    const uint8_t* times = timesTable();
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(dy + y) * size_t(out->pitch)) + dx;
        const uint32_t* s = k.tinted.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = s[x];
            const unsigned a = p >> 24;
            if (a == 0) continue;  // adds nothing and leaves the output whole
            const uint8_t* left = &times[(255 - a) * 256u];
            const uint32_t d = row[x];
            row[x] = (a + left[d >> 24]) << 24 | (((p >> 16) & 255) + left[(d >> 16) & 255]) << 16 |
                     (((p >> 8) & 255) + left[(d >> 8) & 255]) << 8 | ((p & 255) + left[d & 255]);
        }
    }
    return true;
}

SDL_Surface* Renderer::Impl::directOutput() const {
    if (!composeItself || !surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface))
        return nullptr;
    return SDL_GetRenderTarget(sdl) ? nullptr : surface;
}

bool Renderer::Impl::addStretched(const Item& it) {
    SDL_Surface* out = directOutput();
    Stretched* k = it.from;
    if (!out || !k || k->pixels.empty()) return false;
    // Where SDL copies it (as stretchedItem found it).
    int dx = 0, dy = 0, w = 0, h = 0;
    if (!uprightWhole(it.v, dx, dy, w, h) || size_t(w) * size_t(h) != k->pixels.size() || dx + w > out->w ||
        dy + h > out->h)
        return false;
    const SDL_Rect& c = it.clip;
    if (dx < c.x || dy < c.y || dx + w > c.x + c.w || dy + h > c.y + c.h) return false;
    const SDL_Color m = it.v[0].color;
    const uint32_t tint = packed(m);
    if (k->added.size() != k->pixels.size() || k->addedTint != tint) {
        tintPixels(k->pixels, m, false, k->added);
        k->addedTint = tint;
    }
    // Each byte added and held at 255; the alpha bytes added are 0, so the output's alpha stays.
    const auto* src = reinterpret_cast<const uint8_t*>(k->added.data());
    const size_t rowBytes = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(out->pixels) + size_t(dy + y) * size_t(out->pitch) + size_t(dx) * 4;
        const uint8_t* s = src + size_t(y) * rowBytes;
        for (size_t x = 0; x < rowBytes; ++x) {
            const unsigned v = unsigned(row[x]) + s[x];
            row[x] = uint8_t(v > 255 ? 255 : v);
        }
    }
    return true;
}

std::vector<const Renderer::Impl::Item*> Renderer::Impl::shown() {
    // The opaque rectangles, latest first: an item inside one drawn after it never shows.
    std::vector<size_t> covering;
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].covers.w > 0 && items[i].covers.h > 0) covering.push_back(i);
    std::vector<const Item*> out;
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        bool hidden = false;
        for (size_t c : covering) {
            if (c <= i) break;
            if (inside(it.bounds, items[c].covers)) {
                hidden = true;
                break;
            }
        }
        if (hidden)
            ++stats.hidden;
        else
            out.push_back(&it);
    }
    return out;
}

void Renderer::Impl::flushScene() {
    ++sceneFrames;
    // How long each item has looked the same (an owner and part seen twice in one frame never
    // counts as steady).
    for (const Item& it : items) {
        Seen& s = seen[Key{it.owner, it.part}];
        if (s.frame == sceneFrames)
            s.steady = -1;
        else if (s.frame + 1 == sceneFrames && s.steady >= 0 && s.item.sameDrawing(it))
            ++s.steady;
        else
            s.steady = 0;
        s.item = it;
        s.frame = sceneFrames;
    }
    for (auto k = seen.begin(); k != seen.end();) k = k->second.frame == sceneFrames ? std::next(k) : seen.erase(k);
    const std::vector<const Item*> list = shown();
    if (!keepStill) {
        drawItems(list);
        items.clear();
        return;
    }
    // The still picture holds on while every item it holds is drawn again the same, in the same
    // order, and nothing drawn before one of them outside it touches its pixels; the other items
    // are drawn over it (so steady items that came since wait for the next time it is made).
    std::vector<const Item*> kept, live;
    std::vector<SDL_Rect> liveBounds;
    auto blocked = [&liveBounds](const Item* it) {
        for (const SDL_Rect& r : liveBounds)
            if (SDL_HasIntersection(&it->bounds, &r)) return true;
        return false;
    };
    auto goLive = [&](const Item* it) {
        live.push_back(it);
        if (it->bounds.w > 0 && it->bounds.h > 0) liveBounds.push_back(it->bounds);
    };
    bool holds = stillValid && !stillItems.empty() && stillClear.r == clearColor.r && stillClear.g == clearColor.g &&
                 stillClear.b == clearColor.b && stillClear.a == clearColor.a;
    if (holds) {
        size_t next = 0;
        for (const Item* it : list) {
            if (next < stillItems.size() && it->sameDrawing(stillItems[next]) && !blocked(it)) {
                kept.push_back(it);
                ++next;
            } else {
                goLive(it);
            }
        }
        holds = next == stillItems.size();
    }
    if (!holds) {
        // Made again: every item that has looked the same for long enough, unless something
        // drawn before it that stays out touches its pixels (then it is drawn after that).
        kept.clear();
        live.clear();
        liveBounds.clear();
        for (const Item* it : list) {
            const Seen& s = seen[Key{it->owner, it->part}];
            if (it->owner && s.steady >= kSteadyFrames && !blocked(it))
                kept.push_back(it);
            else
                goLive(it);
        }
    }
    if (kept.empty()) {
        drawItems(live);
        items.clear();
        return;
    }
    if (!holds) {
        int w = 0, h = 0;
        if (still && (SDL_QueryTexture(still, nullptr, nullptr, &w, &h) != 0 || w != outW || h != outH)) {
            SDL_DestroyTexture(still);
            still = nullptr;
        }
        if (!still) still = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
        if (!still || SDL_SetRenderTarget(sdl, still) != 0) {
            log("renderer: no picture for what does not change: %s", SDL_GetError());
            keepStill = false;
            drawItems(list);
            items.clear();
            return;
        }
        // The frame's start, then what does not change, as the frame itself would have them.
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(sdl);
        drawItems(kept);
        SDL_SetRenderTarget(sdl, nullptr);
        stillItems.clear();
        for (const Item* it : kept) stillItems.push_back(*it);
        stillClear = clearColor;
        stillValid = true;
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetTextureBlendMode(still, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, still, nullptr, nullptr);
    ++stats.batches;
    stats.kept = int(kept.size());
    drawItems(live);
    if (!clips.empty()) SDL_RenderSetClipRect(sdl, &clips.back());
    items.clear();
}

void Renderer::Impl::quad(const Transform& t, const Corner c[4], const SDL_Color col[4], SDL_Texture* tex,
                          SDL_BlendMode blend) {
    items.emplace_back();
    Item& it = items.back();
    it.tex = tex;
    if (tex) {
        auto s = serials.find(tex);
        it.serial = s == serials.end() ? 0 : s->second;
    }
    it.blend = blend;
    it.clip = clips.empty() ? viewRect : clips.back();
    it.owner = owner;
    it.part = parts++;
    SDL_Vertex* v = it.v;
    for (int i = 0; i < 4; ++i) {
        const Point p = t.apply({c[i].x, c[i].y});
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, col[i], SDL_FPoint{c[i].u, c[i].v}};
    }
    it.vertexCount = 4;
    ++stats.quads;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // The pixels it may touch, within its clip. SDL's software renderer fills the pixels whose
    // centres a triangle holds, and copies or fills a rectangle from its corner's whole pixel
    // over its whole width (rounded or cut down to whole pixels); the span takes in all of these.
    auto span = [](float a0, float a1, int& lo, int& hi) {
        constexpr float kSlack = 1e-3f;
        const float w = a1 - a0;
        lo = std::min({int(std::trunc(a0)), int(std::lround(a0)), int(std::ceil(a0 - 0.5f - kSlack))});
        hi = std::max({int(std::trunc(a0)) + int(std::trunc(w)), int(std::lround(a0)) + int(std::lround(w)),
                       int(std::ceil(a1 - 0.5f + kSlack))});
    };
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1) && x0 > -1e6f && y0 > -1e6f &&
        x1 < 1e6f && y1 < 1e6f) {
        int bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
        span(x0, x1, bx0, bx1);
        span(y0, y1, by0, by1);
        it.bounds = cut(SDL_Rect{bx0, by0, bx1 - bx0, by1 - by0}, it.clip);
    } else {
        it.bounds = it.clip;
    }
    if (tex && turnedRectangle(v)) {
        // SDL's software renderer draws a rectangle whose picture is turned a quarter by a
        // faster path that can show it turned the wrong way: four triangles about the centre
        // are never taken for a rectangle.
        SDL_Vertex centre = v[0];
        centre.position = {0, 0};
        centre.tex_coord = {0, 0};
        for (int i = 0; i < 4; ++i) {
            centre.position.x += v[i].position.x / 4;
            centre.position.y += v[i].position.y / 4;
            centre.tex_coord.x += v[i].tex_coord.x / 4;
            centre.tex_coord.y += v[i].tex_coord.y / 4;
        }
        v[4] = centre;
        it.vertexCount = 5;
        const int k[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        std::copy(k, k + 12, it.index);
        it.indexCount = 12;
        return;
    }
    // Split along the diagonal from the top-left corner on the output: SDL's software renderer
    // takes two such triangles for a rectangle and copies it (many times faster), and only those.
    int tl = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& q = v[tl].position;
        if (p.x + p.y < q.x + q.y) tl = i;
    }
    const int br = (tl + 2) % 4;
    const int k[6] = {tl, (tl + 1) % 4, br, tl, br, (tl + 3) % 4};
    std::copy(k, k + 6, it.index);
    it.indexCount = 6;
    // An opaque upright rectangle: every pixel well inside it ends up its own, whatever was below.
    if (blend == SDL_BLENDMODE_NONE && col[0].a == 255) {
        bool upright = true;
        for (int i = 0; i < 4 && upright; ++i) {
            const SDL_FPoint& p = v[i].position;
            upright = (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
        }
        if (upright && x1 - x0 > 2 && y1 - y0 > 2) {
            const int cx = int(std::ceil(x0)) + 1, cy = int(std::ceil(y0)) + 1;
            it.covers = cut(SDL_Rect{cx, cy, int(std::floor(x1)) - 1 - cx, int(std::floor(y1)) - 1 - cy}, it.clip);
        }
    }
}

void Renderer::Impl::box(const Transform& t, Rect r, SDL_Color col, SDL_BlendMode blend) {
    const Corner c[4] = {
        {r.minX(), r.minY(), 0, 0}, {r.maxX(), r.minY(), 0, 0}, {r.maxX(), r.maxY(), 0, 0}, {r.minX(), r.maxY(), 0, 0}};
    const SDL_Color cols[4] = {col, col, col, col};
    quad(t, c, cols, nullptr, blend);
}

SDL_Rect Renderer::Impl::pixelRect(const Transform& t, Rect local) const {
    const Rect b = t.bounds(local);
    const int x0 = int(std::lround(b.minX())), y0 = int(std::lround(b.minY()));
    const int x1 = int(std::lround(b.maxX())), y1 = int(std::lround(b.maxY()));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Renderer::Impl::pushClip(const SDL_Rect& r) {
    SDL_Rect cut{0, 0, 0, 0};
    const SDL_Rect& top = clips.back();
    if (!SDL_IntersectRect(&top, &r, &cut) || cut.w <= 0 || cut.h <= 0) return false;
    clips.push_back(cut);  // the items made meanwhile carry it
    return true;
}

void Renderer::Impl::popClip() { clips.pop_back(); }

// ---- pictures

SDL_Texture* Renderer::Impl::texture(Texture* t) {
    if (!t) return nullptr;
    const int w = int(t->pixelSize().width), h = int(t->pixelSize().height);
    if (w <= 0 || h <= 0 || t->rgba().size() != size_t(w) * size_t(h) * 4) return nullptr;  // no pixels yet
    Picture& p = pictures[t];
    if (p.tex && p.version == t->version() && p.w == w && p.h == h) return p.tex;
    if (p.tex && (p.w != w || p.h != h)) {
        destroy(p.tex);
        p.tex = nullptr;
    }
    if (!p.tex) {
        p.tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!p.tex) {
            log("renderer: no texture of %d x %d: %s", w, h, SDL_GetError());
            pictures.erase(t);
            return nullptr;
        }
        SDL_SetTextureScaleMode(p.tex, SDL_ScaleModeLinear);
        t->markTracked();  // so its destruction takes the texture away
    }
    std::vector<uint8_t> argb(size_t(w) * size_t(h) * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, t->rgba().data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      w * 4);
    SDL_UpdateTexture(p.tex, nullptr, argb.data(), w * 4);
    changed(p.tex);
    know(p.tex, w, h, argb.data());
    p.version = t->version();
    p.w = w;
    p.h = h;
    return p.tex;
}

}  // namespace engine
