// The renderer: how it is made, the mapping of points to pixels, frames, batches of triangles,
// clipping, read-back, and the textures it keeps for pictures and text.
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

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
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
}

void Renderer::Impl::forget(const Counted* c) {
    auto p = pictures.find(c);
    if (p != pictures.end()) {
        if (p->second.tex == batchTexture) flush();
        SDL_DestroyTexture(p->second.tex);
        pictures.erase(p);
    }
    auto t = texts.find(c);
    if (t != texts.end()) {
        if (t->second.tex && t->second.tex == batchTexture) flush();
        if (t->second.tex) SDL_DestroyTexture(t->second.tex);
        texts.erase(t);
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
    m.stats.nodes = m.stats.quads = m.stats.batches = 0;
    m.vertices.clear();
    m.indices.clear();
    m.batchTexture = nullptr;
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

void Renderer::drawCover(float amount, Color3 color) {
    if (!(amount > 0)) return;
    Impl& m = *impl_;
    const Size v = viewSize();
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
    r.drawTree(scene);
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

// ---- batches and clips

void Renderer::Impl::flush() {
    if (indices.empty()) return;
    if (batchTexture) {
        SDL_SetTextureBlendMode(batchTexture, batchBlend);
    } else {
        SDL_SetRenderDrawBlendMode(sdl, batchBlend);
    }
    SDL_RenderGeometry(sdl, batchTexture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    ++stats.batches;
    vertices.clear();
    indices.clear();
}

void Renderer::Impl::quad(const Transform& t, const Corner c[4], const SDL_Color col[4], SDL_Texture* tex,
                          SDL_BlendMode blend) {
    if (tex != batchTexture || blend != batchBlend) {
        flush();
        batchTexture = tex;
        batchBlend = blend;
    }
    const int base = int(vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Point p = t.apply({c[i].x, c[i].y});
        vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, col[i], SDL_FPoint{c[i].u, c[i].v}});
    }
    ++stats.quads;
    if (tex && turnedRectangle(&vertices[size_t(base)])) {
        // SDL's software renderer draws a rectangle whose picture is turned a quarter by a
        // faster path that can show it turned the wrong way: four triangles about the centre
        // are never taken for a rectangle.
        SDL_Vertex centre = vertices[size_t(base)];
        centre.position = {0, 0};
        centre.tex_coord = {0, 0};
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& v = vertices[size_t(base + i)];
            centre.position.x += v.position.x / 4;
            centre.position.y += v.position.y / 4;
            centre.tex_coord.x += v.tex_coord.x / 4;
            centre.tex_coord.y += v.tex_coord.y / 4;
        }
        vertices.push_back(centre);
        for (int k : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices.push_back(base + k);
        return;
    }
    // Split along the diagonal from the top-left corner on the output: SDL's software renderer
    // takes two such triangles for a rectangle and copies it (many times faster), and only those.
    int tl = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint& p = vertices[size_t(base + i)].position;
        const SDL_FPoint& q = vertices[size_t(base + tl)].position;
        if (p.x + p.y < q.x + q.y) tl = i;
    }
    const int br = (tl + 2) % 4;
    for (int k : {tl, (tl + 1) % 4, br, tl, br, (tl + 3) % 4}) indices.push_back(base + k);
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
    flush();
    clips.push_back(cut);
    SDL_RenderSetClipRect(sdl, &clips.back());
    return true;
}

void Renderer::Impl::popClip() {
    flush();
    clips.pop_back();
    SDL_RenderSetClipRect(sdl, clips.empty() ? nullptr : &clips.back());
}

// ---- pictures

SDL_Texture* Renderer::Impl::texture(Texture* t) {
    if (!t) return nullptr;
    const int w = int(t->pixelSize().width), h = int(t->pixelSize().height);
    if (w <= 0 || h <= 0 || t->rgba().size() != size_t(w) * size_t(h) * 4) return nullptr;  // no pixels yet
    Picture& p = pictures[t];
    if (p.tex && p.version == t->version() && p.w == w && p.h == h) return p.tex;
    if (p.tex && (p.w != w || p.h != h)) {
        if (p.tex == batchTexture) flush();
        SDL_DestroyTexture(p.tex);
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
    } else if (p.tex == batchTexture) {
        flush();
    }
    std::vector<uint8_t> argb(size_t(w) * size_t(h) * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, t->rgba().data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      w * 4);
    SDL_UpdateTexture(p.tex, nullptr, argb.data(), w * 4);
    p.version = t->version();
    p.w = w;
    p.h = h;
    return p.tex;
}

}  // namespace engine
