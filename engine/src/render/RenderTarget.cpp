/*
 * Draws node trees into an off-screen picture. Drawing goes between begin and end; end reads the
 * pixels back, and pixels and save use that copy, so later drawing shows in them only after the
 * next end.
 */
#include "engine/RenderTarget.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

RenderTarget* RenderTarget::make(int width, int height) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        log("render target of %d x %d: each side must be 1..4096", width, height);
        return nullptr;
    }
    std::unique_ptr<Renderer> r = Renderer::offscreen(Size(float(width), float(height)));
    if (!r) return nullptr;
    // One point is one pixel here; with no size set, the renderer would fit the stage's size
    // instead.
    r->setViewSize(Size(float(width), float(height)));
    RenderTarget* t = engine::make<RenderTarget>();
    t->w_ = width;
    t->h_ = height;
    t->renderer_ = std::move(r);
    return t;
}

RenderTarget::~RenderTarget() = default;

void RenderTarget::begin(Color4 clear) {
    renderer_->begin(clear);
    drawing_ = true;
}

void RenderTarget::draw(Node* node) {
    if (!drawing_) {
        log("render target: draw outside begin/end");
        return;
    }
    renderer_->drawTree(node);
}

void RenderTarget::end() {
    // A stray end keeps the last picture.
    if (!drawing_) return;
    drawing_ = false;
    done_ = renderer_->readPixels();
}

Pixels RenderTarget::pixels() const { return done_; }

bool RenderTarget::save(const std::string& pngPath) const {
    if (pngPath.empty()) return false;
    // A path without a leading slash is taken as lying in the writable folder.
    const std::string full = pngPath[0] == '/' ? pngPath : Files::shared().writableFolder() + pngPath;
    return done_.savePng(full);
}

}  // namespace engine
