#pragma once
// What an encoded picture declares in its header, read before anything is decoded so that a
// picture claiming a huge size is refused without allocating for it.
#include <cstddef>
#include <cstdint>

#include "engine/Texture.h"

namespace engine {

struct DeclaredImage {
    long width = 0, height = 0;
    // TIFF only: the samples per pixel and the largest bits per sample, and the tile size (0 x 0
    // for a picture in strips). Together with the size they give what the decoder allocates.
    long samples = 1, bits = 1;
    long tileWidth = 0, tileHeight = 0;
};

// False when the header is cut short or names no size.
bool declaredImage(PixelImage::Kind kind, const uint8_t* data, size_t size, DeclaredImage& out);

// w × h × samples × bits / 8, or SIZE_MAX when that does not fit (every factor may be huge).
size_t decodedBytes(long w, long h, long samples, long bits);

}  // namespace engine
