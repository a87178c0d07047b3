// Drawing the node tree: the walk in visit order (with opacity passed down and scroll views
// clipping what is below them) and what each kind of node draws.
#include <algorithm>
#include <cmath>

#include "RendererImpl.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

uint8_t channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }

SDL_Color tinted(Color3 c, float opacity) { return SDL_Color{c.r, c.g, c.b, channel(opacity * 255.0f)}; }

Renderer::Impl::Corner lerp(const Renderer::Impl::Corner& a, const Renderer::Impl::Corner& b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.u + (b.u - a.u) * f, a.v + (b.v - a.v) * f};
}

}  // namespace

void Renderer::Impl::walk(Node* n, const Transform& parent, float parentOpacity) {
    if (!n->visible()) return;
    ++stats.nodes;
    const Transform t = parent.then(Transform::local(*n));
    const float opacity = parentOpacity * float(n->opacity()) / 255.0f;
    bool clipped = false;
    if (auto* view = dynamic_cast<ScrollView*>(n); view && view->clips()) {
        if (!pushClip(pixelRect(t, Rect({0, 0}, view->viewSize())))) return;  // nothing of it shows
        clipped = true;
    }
    // A bar meter draws its picture itself, only the part its percentage shows.
    auto* bar = dynamic_cast<ProgressBar*>(n);
    auto child = [&](Node* c) {
        if (bar && c == bar->sprite()) {
            if (!c->visible()) return;
            ++stats.nodes;
            owner = c;
            parts = 0;
            const Rect shown = bar->shownRect();
            drawSprite(bar->sprite(), t.then(Transform::local(*c)), opacity * float(c->opacity()) / 255.0f, &shown);
            return;
        }
        walk(c, t, opacity);
    };
    const std::vector<Node*>& kids = n->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) child(kids[i]);
    drawSelf(n, t, opacity);
    for (; i < kids.size(); ++i) child(kids[i]);
    if (clipped) popClip();
}

void Renderer::Impl::drawSelf(Node* n, const Transform& t, float opacity) {
    if (opacity <= 0) return;
    owner = n;
    parts = 0;
    if (auto* s = dynamic_cast<Sprite*>(n)) return drawSprite(s, t, opacity, nullptr);
    if (auto* l = dynamic_cast<Label*>(n)) return drawLabel(l, t, opacity);
    if (auto* c = dynamic_cast<ColorLayer*>(n)) return drawColorLayer(c, t, opacity);
    if (auto* p = dynamic_cast<ParticleSystem*>(n)) return drawParticles(p, t, opacity);
    if (auto* m = dynamic_cast<MenuItem*>(n)) return drawButton(m, t, opacity);
}

void Renderer::Impl::missingBox(const Transform& t, Size box, float opacity) {
    if (box.width <= 0 || box.height <= 0) return;
    this->box(t, Rect({0, 0}, box), tinted({255, 0, 255}, opacity));
}

// A picture in a box of the node's space: a whole texture fills the box; a sheet frame is placed
// where it lies in its untrimmed picture (scaled when the box is not the untrimmed size), turned
// upright when it lies on its side in the sheet. `part`, in the box's space, keeps only that much.
void Renderer::Impl::drawPicture(const Transform& t, Size box, Texture* tex, SpriteFrame* frame, Color3 tint,
                                 float opacity, bool flipX, bool flipY, const Rect* part) {
    SDL_Texture* st = texture(tex);
    if (!st) return missingBox(t, box, opacity);
    if (tex->transparent()) return;  // blended, it would leave every pixel as it was
    const float tw = tex->pixelSize().width, th = tex->pixelSize().height;
    Corner c[4];  // bottom-left, bottom-right, top-right, top-left
    if (frame) {
        const Rect r = frame->rect();
        const Size orig = frame->originalSize();
        const float w = r.size.width, h = r.size.height;
        const float sx = orig.width > 0 ? box.width / orig.width : 1;
        const float sy = orig.height > 0 ? box.height / orig.height : 1;
        const float x0 = ((orig.width - w) / 2 + frame->offset().x) * sx;
        const float y0 = ((orig.height - h) / 2 + frame->offset().y) * sy;
        const float x1 = x0 + w * sx, y1 = y0 + h * sy;
        if (!frame->rotated()) {
            const float u0 = r.minX() / tw, u1 = (r.minX() + w) / tw, vt = r.minY() / th, vb = (r.minY() + h) / th;
            c[0] = {x0, y0, u0, vb};
            c[1] = {x1, y0, u1, vb};
            c[2] = {x1, y1, u1, vt};
            c[3] = {x0, y1, u0, vt};
        } else {
            // On its side: the upright picture turned a quarter clockwise, w and h swapped.
            const float l = r.minX() / tw, rt = (r.minX() + h) / tw, top = r.minY() / th, bot = (r.minY() + w) / th;
            c[0] = {x0, y0, l, top};
            c[1] = {x1, y0, l, bot};
            c[2] = {x1, y1, rt, bot};
            c[3] = {x0, y1, rt, top};
        }
    } else {
        c[0] = {0, 0, 0, 1};
        c[1] = {box.width, 0, 1, 1};
        c[2] = {box.width, box.height, 1, 0};
        c[3] = {0, box.height, 0, 0};
    }
    if (part) {
        const float x0 = std::max(c[0].x, part->minX()), x1 = std::min(c[1].x, part->maxX());
        const float y0 = std::max(c[0].y, part->minY()), y1 = std::min(c[3].y, part->maxY());
        if (x1 <= x0 || y1 <= y0) return;
        const float w = c[1].x - c[0].x, h = c[3].y - c[0].y;
        auto at = [&](float x, float y) {
            const float fx = w > 0 ? (x - c[0].x) / w : 0, fy = h > 0 ? (y - c[0].y) / h : 0;
            return lerp(lerp(c[0], c[1], fx), lerp(c[3], c[2], fx), fy);
        };
        const Corner cut[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
        std::copy(cut, cut + 4, c);
    }
    for (Corner& k : c) {
        if (flipX) k.x = box.width - k.x;
        if (flipY) k.y = box.height - k.y;
    }
    const SDL_Color col = tinted(tint, opacity);
    const SDL_Color cols[4] = {col, col, col, col};
    // A picture without a transparent pixel, drawn at full opacity, covers what is below it: it
    // is copied, which gives the same pixels as blending it and costs far less.
    quad(t, c, cols, st, col.a == 255 && tex->opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Renderer::Impl::drawSprite(Sprite* s, const Transform& t, float opacity, const Rect* part) {
    if (!s->bitmap()) {
        // Nothing to show: an empty sprite draws nothing, a picture that was not found a box.
        if (!s->pictureName().empty()) missingBox(t, s->size(), opacity);
        return;
    }
    drawPicture(t, s->size(), s->bitmap(), s->frame(), s->color(), opacity, s->flipX(), s->flipY(), part);
}

void Renderer::Impl::drawLabel(Label* l, const Transform& t, float opacity) {
    if (l->text().empty()) return;
    const float rasterScale = std::clamp(s, 0.25f, 8.0f);  // crisp at the window's scale
    Text& e = texts[l];
    if (e.text != l->text() || e.font != l->font() || e.size != l->fontSize() || e.rasterScale != rasterScale) {
        if (e.tex) {
            destroy(e.tex);
            e.tex = nullptr;
        }
        e.text = l->text();
        e.font = l->font();
        e.size = l->fontSize();
        e.rasterScale = rasterScale;
        l->markTracked();  // so its destruction takes the texture away
        ++stats.textRasters;
        TextImage img;
        if (Fonts::shared().rasterise(l->text(), l->font(), l->fontSize() * rasterScale, img) && img.width > 0) {
            std::vector<uint8_t> argb(img.rgba.size());
            SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4,
                              SDL_PIXELFORMAT_ARGB8888, argb.data(), img.width * 4);
            e.tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
            if (e.tex) {
                SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
                SDL_UpdateTexture(e.tex, nullptr, argb.data(), img.width * 4);
                changed(e.tex);
                know(e.tex, img.width, img.height, argb.data());
            }
        }
    }
    if (!e.tex) return;
    // The text at its own size, centred in the label's box.
    const Size box = l->size(), text = l->textSize();
    const float x0 = (box.width - text.width) / 2, y0 = (box.height - text.height) / 2;
    const Corner c[4] = {{x0, y0, 0, 1},
                         {x0 + text.width, y0, 1, 1},
                         {x0 + text.width, y0 + text.height, 1, 0},
                         {x0, y0 + text.height, 0, 0}};
    const SDL_Color col = tinted(l->color(), opacity);
    const SDL_Color cols[4] = {col, col, col, col};
    quad(t, c, cols, e.tex, SDL_BLENDMODE_BLEND);
}

void Renderer::Impl::drawColorLayer(ColorLayer* c, const Transform& t, float opacity) {
    const Size size = c->size();
    if (size.width <= 0 || size.height <= 0) return;
    if (!c->isGradient()) {
        const SDL_Color col = tinted(c->color(), opacity);
        return box(t, Rect({0, 0}, size), col, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const Color3 tint = c->color();
    auto shade = [&](Color4 k) {
        return SDL_Color{channel(float(k.r) * tint.r / 255.0f), channel(float(k.g) * tint.g / 255.0f),
                         channel(float(k.b) * tint.b / 255.0f), channel(float(k.a) * opacity)};
    };
    const SDL_Color top = shade(c->startColor()), bottom = shade(c->endColor());
    const Corner k[4] = {{0, 0, 0, 0}, {size.width, 0, 0, 0}, {size.width, size.height, 0, 0}, {0, size.height, 0, 0}};
    const SDL_Color cols[4] = {bottom, bottom, top, top};
    quad(t, k, cols, nullptr, SDL_BLENDMODE_BLEND);
}

void Renderer::Impl::drawParticles(ParticleSystem* p, const Transform& t, float opacity) {
    SDL_Texture* st = texture(p->texture());
    const SDL_BlendMode blend = p->config().additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (const Particle& q : p->particles()) {
        const float half = q.size / 2;
        if (half <= 0) continue;
        const SDL_Color col{channel(q.color[0]), channel(q.color[1]), channel(q.color[2]),
                            channel(q.color[3] * opacity)};
        const Corner c[4] = {{q.pos.x - half, q.pos.y - half, 0, 1},
                             {q.pos.x + half, q.pos.y - half, 1, 1},
                             {q.pos.x + half, q.pos.y + half, 1, 0},
                             {q.pos.x - half, q.pos.y + half, 0, 0}};
        const SDL_Color cols[4] = {col, col, col, col};
        quad(t, c, cols, st, blend);  // without a texture: plain squares of the particle's colour
    }
}

void Renderer::Impl::drawButton(MenuItem* m, const Transform& t, float opacity) {
    const std::string* name = &m->normalPicture();
    if (!m->enabled() && !m->disabledPicture().empty())
        name = &m->disabledPicture();
    else if (m->selected() && !m->selectedPicture().empty())
        name = &m->selectedPicture();
    if (name->empty()) return;
    SpriteFrame* frame = FrameCache::shared().find(*name);
    Texture* tex = frame ? frame->texture() : TextureCache::shared().find(*name);
    if (!tex && !missing.count(*name)) {
        if (Files::shared().exists(*name))
            tex = TextureCache::shared().load(*name);
        else
            missing.insert(*name);
    }
    Size box = m->size();
    if ((box.width <= 0 || box.height <= 0) && tex) box = frame ? frame->originalSize() : tex->pixelSize();
    if (!tex) return missingBox(t, box, opacity);
    drawPicture(t, box, tex, frame, m->color(), opacity, false, false, nullptr);
}

}  // namespace engine
