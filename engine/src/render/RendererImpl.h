#pragma once
// The renderer's state: the SDL renderer and what it draws into, the mapping of the scene's
// points to pixels for the frame being drawn, the open batch of triangles, the clip stack and the
// textures made from pictures and from label text.
#include <SDL.h>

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

    // Triangles waiting for one draw call: same texture (or none), same blend mode.
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void flush();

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
