// Pictures. A sprite shows a texture from the texture cache or a frame from the frame cache and
// takes its size from it; it always keeps the name of what it shows. A picture file that no
// resource root holds, or a frame that is not cached, is recorded as a miss (the sprite is still
// made, so a missing picture never takes a screen down).
#include "engine/Sprite.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {
namespace {

template <class T>
void hold(T*& slot, T* value) {
    if (value) static_cast<Counted*>(value)->retain();
    if (slot) static_cast<Counted*>(slot)->release();
    slot = value;
}

}  // namespace

Sprite* Sprite::make() {
    Sprite* s = engine::make<Sprite>();
    s->init();
    return s;
}

Sprite* Sprite::fromFile(const std::string& file) {
    Sprite* s = make();
    s->resetFromFile(file);
    return s;
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    Sprite* s = make();
    // Asked for by frame name alone: a frame that isn't cached is a miss even when a picture
    // file of that name exists.
    if (!s->setFrameName(frameName) && Files::shared().exists(frameName)) recordMiss("frame", frameName);
    return s;
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    Sprite* s = make();
    s->setFrame(frame);
    return s;
}

Sprite* Sprite::fromBitmap(Texture* texture) {
    Sprite* s = make();
    hold(s->texture_, texture);
    if (texture) s->setSize(texture->pixelSize());
    return s;
}

Sprite::~Sprite() {
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    hold(texture_, static_cast<Texture*>(nullptr));
}

bool Sprite::resetFromFile(const std::string& file) {
    picture_ = file;
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    Texture* t = TextureCache::shared().load(file);  // records a missing file
    hold(texture_, t);
    if (t) setSize(t->pixelSize());
    return t != nullptr;
}

bool Sprite::setFrameName(const std::string& frameName) {
    picture_ = frameName;
    if (SpriteFrame* f = FrameCache::shared().find(frameName)) {
        setFrame(f);
        return true;
    }
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    hold(texture_, static_cast<Texture*>(nullptr));
    // Frame-or-file callers (sequence keys, clip parts) go on to the picture file of that name;
    // only a name that is neither is missing.
    if (!Files::shared().known(frameName)) recordMiss("frame", frameName);
    return false;
}

void Sprite::setFrame(SpriteFrame* frame) {
    hold(frame_, frame);
    hold(texture_, frame ? frame->texture() : static_cast<Texture*>(nullptr));
    if (frame) setSize(frame->originalSize());
}

}  // namespace engine
