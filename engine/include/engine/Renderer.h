#pragma once
// Drawing the node tree with SDL2's 2-D renderer: in a window (hardware accelerated where the
// machine has it, SDL's software renderer otherwise) or off-screen on a surface with the software
// renderer, which needs no display, so tests and CI get the same pixels as a bare machine.
//
// A frame is drawn in the node tree's visit order: sprites (whole pictures or sheet frames,
// trimmed and rotated frames included, with anchor, position, scale, rotation, flips, opacity and
// colour tint, as textured triangles), labels (their text rasterised once per change), colour
// and gradient layers, progress bars, particle systems (normal or additive), buttons (the picture
// of their state), clipping for scroll views (nested clips intersect) and the stage's fade cover.
// A picture that is missing, or has no pixels yet, is drawn as a magenta box of its size.
//
// The scene's points map to the output's pixels with one scale, centred: one layout serves every
// window, letter-boxed (black bars) where the aspects differ. Opacity passes down the tree: a node
// is drawn at its own opacity times its ancestors'. A node's colour tints only the node itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Node;
class Scene;

// Pixels read back from a drawn frame: RGBA8, rows from the top. `scale`, `offset` and
// `viewHeight` give the mapping of the scene's points that was used, for atScene().
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    float scale = 1;
    Point offset;
    float viewHeight = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    // A pixel (x right, y down); transparent black outside the picture.
    Color4 at(int x, int y) const;
    // The pixel under a point of the scene (y up).
    Color4 atScene(Point p) const;
    // Writes a PNG through SDL2_image; false (and a log) when it can't.
    bool savePng(const std::string& path) const;
};

class Renderer {
public:
    // Off-screen: a surface of `pixels` drawn by the software renderer.
    static std::unique_ptr<Renderer> offscreen(Size pixels);
    // Into a window: an accelerated renderer when `accelerated` and the machine has one, else the
    // software renderer on the window's surface. Null (and a log) when neither can be made.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window, bool accelerated = true);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string backend() const;
    SDL_Renderer* sdl() const;

    // The scene's size in points: the stage's window size unless set here.
    void setViewSize(Size points);
    Size viewSize() const;
    // The output in pixels (the window's drawable size or the surface's).
    Size outputSize() const;
    // The mapping of the scene's points to the output: pixel = offset + point × scale (y down).
    float scale() const;
    Point offset() const;
    Point toPixels(Point scene) const;
    Point toScene(Point pixels) const;

    // Makes drawFrame the stage's draw hook (the destructor takes it off again).
    void install();
    void uninstall();
    // Drawn after the scene and the fade cover, before the frame is shown (a host's toasts).
    void setOverlay(std::function<void(Renderer&)> overlay);

    // One whole frame: cleared to black, the scene, the fade cover, the overlay, shown.
    void drawFrame(Scene* scene);
    // The same frame, read back before it is shown (a window's contents are gone after).
    Pixels capture(Scene* scene);

    // The parts of a frame, for drawing into one by hand.
    void begin(Color4 clear = {0, 0, 0, 255});
    // Draws a node and what is below it, placed as in its parent (its ancestors are not drawn
    // and do not move, fade or clip it).
    void drawTree(Node* root);
    // The same for the scene of a frame (drawFrame and capture draw it so), with the same pixels
    // and less work: what a later opaque picture covers whole is left out, and what has looked
    // the same for a few frames is kept in one picture the size of the output, drawn again only
    // when what it holds changes; the frame starts by copying it.
    void drawScene(Node* scene);
    // Whether drawScene keeps that picture (on by default; off, every item is drawn each frame).
    void setKeepsStill(bool keep);
    // Whether a picture the software renderer draws scaled on an upright rectangle is kept
    // stretched to the rectangle's size once it is drawn at that size again (on by default),
    // so later draws copy it without stretching it again; the pixels are the same.
    void setKeepsStretched(bool keep);
    // Whether the software renderer adds and blends tinted or faded pictures on the off-screen
    // picture itself, with SDL's own sums (on by default); off, SDL draws every one. The pixels
    // are the same.
    void setComposesItself(bool compose);
    void drawCover(float amount, Color3 color);
    void present();
    // What the output holds now.
    Pixels readPixels();

    // Work of the last frame, and text rasterisations since the renderer was made.
    struct Stats {
        int nodes = 0;      // nodes visited
        int quads = 0;      // textured or coloured rectangles drawn
        int batches = 0;    // draw calls handed to SDL
        int hidden = 0;     // quads left out: a later opaque one covers them
        int kept = 0;       // quads the kept picture held
        int stretched = 0;  // quads drawn from a picture kept stretched
        int added = 0;      // of those, additive ones the renderer added to the output itself
        int blended = 0;    // tinted or faded pictures the renderer blended on the output itself
        long textRasters = 0;
    };
    const Stats& stats() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
