/*
 * Builds a frame that keeps its own reference on the texture, taken in make and given back in the
 * destructor; a null texture is accepted.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::make(Texture* t, Rect rect, bool rotated, Point offset, Size original) {
    SpriteFrame* f = engine::make<SpriteFrame>();
    if (t) t->retain();
    f->texture_ = t;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->original_ = original;
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace engine
