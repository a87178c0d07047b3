#pragma once
// The renderer's state: the SDL renderer and what it draws into, the mapping of the scene's
// points to pixels for the frame being drawn, the open batch of triangles, the clip stack and the
// textures made from pictures and from label text.
#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "scene/Transform.h"

namespace engine {

class Counted;
class Label;
class ColorLayer;
class MenuItem;
class ParticleSystem;
class Sprite;
class SpriteFrame;
class Texture;

struct Renderer::Impl {
    Impl();
    ~Impl();

    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;  // the off-screen picture (owned), or null for a window
    Size view;
    bool viewSet = false;
    bool installed = false;
    std::function<void(Renderer&)> overlay;
    Stats stats;

    // The mapping of the frame being drawn.
    int outW = 0, outH = 0;
    float s = 1, ox = 0, oy = 0;
    SDL_Rect viewRect{0, 0, 0, 0};
    Transform toPixels;
    void mapView();

    struct Stretched;
    // What a frame draws, in order: one item per quad, drawn once the walk is over (drawn
    // together when they share a texture, a blend mode and a clip, one draw call each run).
    struct Item {
        SDL_Texture* tex = nullptr;
        unsigned long long serial = 0;  // the texture's content (see serialOf)
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect clip{0, 0, 0, 0};
        int vertexCount = 0, indexCount = 0;
        SDL_Vertex v[5];
        int index[12];
        // Not part of what is drawn: the pixels it may touch (within its clip), the pixels it
        // certainly covers when it is an opaque upright rectangle (else empty), and whose it is.
        SDL_Rect bounds{0, 0, 0, 0};
        SDL_Rect covers{0, 0, 0, 0};
        const void* owner = nullptr;
        int part = 0;
        // Drawn from a kept stretch whose pixels were read back (see addStretched), else null.
        Stretched* from = nullptr;
        bool sameDrawing(const Item& o) const;
    };
    std::vector<Item> items;
    std::vector<SDL_Vertex> vertices;  // one draw call's triangles
    std::vector<int> indices;
    const void* owner = nullptr;  // the node whose quads are made now, and how many it made
    int parts = 0;
    // Draws the items made since the last call, and forgets them.
    void flush();
    void drawItems(const std::vector<const Item*>& list);

    // The scene's frames keep what does not change in one target picture: when it is made, every
    // item that has looked the same for kSteadyFrames frames is drawn into it (when nothing drawn
    // before it in the frame that is not in it touches its pixels); it is made again only when
    // what it holds changes, and a frame starts by copying it whole.
    static constexpr int kSteadyFrames = 8;
    struct Seen {
        Item item;
        int steady = 0;  // frames it has looked the same
        unsigned long long frame = 0;
    };
    struct Key {
        const void* owner;
        int part;
        bool operator==(const Key& o) const { return owner == o.owner && part == o.part; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.owner) * 31 + size_t(k.part); }
    };
    std::unordered_map<Key, Seen, KeyHash> seen;
    unsigned long long sceneFrames = 0;
    SDL_Texture* still = nullptr;  // the target of what does not change (owned)
    std::vector<Item> stillItems;  // what it holds
    Color4 stillClear{0, 0, 0, 0};
    bool stillValid = false;
    Color4 clearColor{0, 0, 0, 255};
    bool keepStill = true;
    // Draws the scene's items: the hidden ones left out, the steady ones from the target.
    void flushScene();
    // Leaves out what a later opaque item covers whole.
    std::vector<const Item*> shown();

    // SDL's software renderer draws a picture scaled on an upright rectangle by stretching it
    // into a new picture of the rectangle's size, then copying that (with the tint, the opacity
    // and the blend mode); a stretch asked for a second time is kept as a target picture of that
    // size, and the item is drawn from it unscaled, which is the same copy of the same pixels.
    // Kept only where SDL's output is the renderer's surface (or a target on it) and the
    // rectangle lies whole inside its clip (SDL stretches a clipped one differently).
    struct StretchKey {
        const SDL_Texture* tex;
        unsigned long long serial;
        int w, h;
        bool operator==(const StretchKey& o) const {
            return tex == o.tex && serial == o.serial && w == o.w && h == o.h;
        }
    };
    struct StretchHash {
        size_t operator()(const StretchKey& k) const {
            return (std::hash<const void*>()(k.tex) * 31 + size_t(k.serial)) * 131 + size_t(k.w) * 8191 + size_t(k.h);
        }
    };
    struct Stretched {
        SDL_Texture* tex = nullptr;    // owned, once asked for twice
        unsigned long long frame = 0;  // the last frame that drew it
        std::vector<uint32_t> pixels;  // its pixels read back (ARGB), once an added item uses it
        // What an added item of one tint (r, g, b, a packed) adds: each channel tinted and times
        // the tinted alpha, the alpha byte 0; made again when an item of another tint comes.
        uint32_t addedTint = 0;
        std::vector<uint32_t> added;
    };
    static constexpr long long kStretchedPixels = 4 << 20;       // at most 16 MiB kept stretched
    static constexpr unsigned long long kStretchedFrames = 120;  // forgotten when unused that long
    bool software = false;
    bool keepStretched = true;
    std::unordered_map<StretchKey, Stretched, StretchHash> stretched;
    long long stretchedPixels = 0;
    unsigned long long frames = 0;  // frames begun
    // The item to draw in `it`'s place: itself, or one added to `out` (room reserved) that draws
    // from a kept stretch.
    const Item* stretchedItem(const Item& it, std::vector<Item>& out);
    void forgetStretched(bool unusedOnly);
    // An added (SDL_BLENDMODE_ADD) item drawn from a kept stretch, unscaled, inside its clip, on
    // the off-screen picture: SDL copies it pixel by pixel (the tint and opacity applied, the
    // colour times its alpha, each channel added and held at 255, the alpha left), one call and
    // one blit set-up per item; the same sums over the read-back stretch give the same pixels
    // at a fraction of the cost. Returns false when the item can't be drawn so.
    bool addStretched(const Item& it);
    SDL_Surface* directOutput() const;
    // With the off-screen picture, the pixels of every picture and text texture (ARGB), so that an
    // upright item drawn unscaled with a tint or an opacity below full, blended, is blended by
    // the renderer itself with SDL's own sums for that copy (the general blit SDL takes for a
    // tinted or faded blend: the colour tinted and times the faded alpha, then the output times
    // what the alpha leaves, in whole numbers, x * y / 255); the same pixels without SDL's
    // per-pixel branches. (An untinted blend at full opacity is left to SDL, whose own blitter
    // for it sums differently.)
    struct Known {
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;
        uint32_t tint = 0;             // of `tinted`
        std::vector<uint32_t> tinted;  // each pixel's colour tinted and times its tinted alpha
    };
    std::unordered_map<const SDL_Texture*, Known> known;
    bool composeItself = true;
    void know(const SDL_Texture* tex, int w, int h, const uint8_t* argb);
    bool blendTinted(const Item& it);

    std::vector<SDL_Rect> clips;  // the top is in force
    // Returns false (pushing nothing) when the intersection is empty.
    bool pushClip(const SDL_Rect& r);
    void popClip();

    // One corner of a rectangle: where it is in the node's space and its texture coordinates.
    struct Corner {
        float x, y, u, v;
    };
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    void quad(const Transform& t, const Corner c[4], const SDL_Color col[4], SDL_Texture* tex, SDL_BlendMode blend);
    void box(const Transform& t, Rect r, SDL_Color col, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Every time an SDL texture is made or its pixels change it gets a new serial, so an item
    // that names a texture also says what the texture held.
    std::unordered_map<const SDL_Texture*, unsigned long long> serials;
    unsigned long long nextSerial = 0;
    void changed(const SDL_Texture* tex) { serials[tex] = ++nextSerial; }
    void destroy(SDL_Texture* tex);

    // Pictures: SDL textures made from engine textures, refreshed when their pixels change.
    struct Picture {
        SDL_Texture* tex = nullptr;
        unsigned version = 0;
        int w = 0, h = 0;
    };
    std::unordered_map<const Counted*, Picture> pictures;
    SDL_Texture* texture(Texture* t);
    // Label text, rasterised once per change of text, font, size or output scale.
    struct Text {
        SDL_Texture* tex = nullptr;
        std::string text, font;
        float size = 0, rasterScale = 0;
    };
    std::unordered_map<const Counted*, Text> texts;
    std::set<std::string> missing;  // button pictures no root holds (looked up once)
    void forget(const Counted* c);

    // Drawing the tree.
    void walk(Node* n, const Transform& parent, float parentOpacity);
    void drawSelf(Node* n, const Transform& t, float opacity);
    void drawPicture(const Transform& t, Size box, Texture* tex, SpriteFrame* frame, Color3 tint, float opacity,
                     bool flipX, bool flipY, const Rect* part);
    void drawSprite(Sprite* s, const Transform& t, float opacity, const Rect* part);
    void drawLabel(Label* l, const Transform& t, float opacity);
    void drawColorLayer(ColorLayer* c, const Transform& t, float opacity);
    void drawParticles(ParticleSystem* p, const Transform& t, float opacity);
    void drawButton(MenuItem* m, const Transform& t, float opacity);
    void missingBox(const Transform& t, Size box, float opacity);
    SDL_Rect pixelRect(const Transform& t, Rect local) const;
};

}  // namespace engine
