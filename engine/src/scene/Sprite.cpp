// Pictures. Until the picture caches draw them, a sprite keeps the name of what it shows; a
// picture file that no resource root holds is recorded as a miss (the sprite is still made, so a
// missing picture never takes a screen down).
#include "engine/Sprite.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// The frame and texture are held through their counted base only: the picture types live in
// the graphics part, which this part does not link.
template <class T>
void hold(T*& slot, T* value) {
    if (value) static_cast<Counted*>(value)->retain();
    if (slot) static_cast<Counted*>(slot)->release();
    slot = value;
}

bool pictureFileFound(const std::string& file) {
    if (Files::shared().exists(file)) return true;
    recordMiss("file", file);
    return false;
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
    s->setFrameName(frameName);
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
    return s;
}

Sprite::~Sprite() {
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    hold(texture_, static_cast<Texture*>(nullptr));
}

bool Sprite::resetFromFile(const std::string& file) {
    picture_ = file;
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    hold(texture_, static_cast<Texture*>(nullptr));
    return pictureFileFound(file);
}

bool Sprite::setFrameName(const std::string& frameName) {
    // Frames are looked up once the frame cache exists; until then the name is all we keep.
    picture_ = frameName;
    hold(frame_, static_cast<SpriteFrame*>(nullptr));
    return true;
}

void Sprite::setFrame(SpriteFrame* frame) {
    // Only held for now: sizing from the frame comes with the picture caches.
    hold(frame_, frame);
}

}  // namespace engine
