/*
 * Keeps a texture's pixels either in its own buffer or in a shared stored picture. While a stored
 * picture is held, rgba(), opaque() and transparent() answer from it. Replacing the pixels drops
 * it, so the own buffer answers from then on, and raises the version.
 */
#include "engine/Texture.h"

#include "StoredPicture.h"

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

Texture* Texture::fromStored(std::shared_ptr<StoredPicture> picture) {
    if (!picture) return nullptr;
    Texture* t = engine::make<Texture>();
    t->size_ = picture->size();
    t->stored_ = std::move(picture);
    return t;
}

const std::vector<uint8_t>& Texture::rgba() const { return stored_ ? stored_->rgba() : rgba_; }

// Empty stored pixels make both this and transparent() false.
bool Texture::opaque() const { return stored_ ? !stored_->rgba().empty() && stored_->opaque() : opaque_; }

bool Texture::transparent() const {
    return stored_ ? !stored_->rgba().empty() && stored_->transparent() : transparent_;
}

void Texture::replacePixels(const PixelImage& image) {
    size_ = Size(float(image.width()), float(image.height()));
    rgba_ = image.rgba();
    opaque_ = image.opaque();
    transparent_ = image.transparent();
    stored_.reset();
    ++version_;
}

}  // namespace engine
