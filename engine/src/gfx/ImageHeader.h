#pragma once
// The pixel size an encoded picture declares in its header, read before anything is decoded so
// that a picture claiming a huge size is refused without allocating for it.
#include <cstddef>
#include <cstdint>

#include "engine/Texture.h"

namespace engine {

// False when the header is cut short or names no size.
bool declaredImageSize(PixelImage::Kind kind, const uint8_t* data, size_t size, long& width, long& height);

}  // namespace engine
