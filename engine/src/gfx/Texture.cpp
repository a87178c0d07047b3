#include "engine/Texture.h"

namespace engine {

Texture* Texture::fromImage(const PixelImage& image) {
    Texture* t = engine::make<Texture>();
    t->replacePixels(image);
    return t;
}

Texture* Texture::blank(Size pixels) {
    Texture* t = engine::make<Texture>();
    t->size_ = pixels;
    return t;
}

void Texture::replacePixels(const PixelImage& image) {
    size_ = Size(float(image.width()), float(image.height()));
    rgba_ = image.rgba();
    ++version_;
}

}  // namespace engine
