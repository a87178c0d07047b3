// Decoding pictures. Bytes may come from the network, so the kind is told by the magic bytes,
// the declared size is checked before any pixel is decoded, and the bytes go to that kind's own
// decoder of SDL2_image only: the library's general loader guesses the kind from the content and
// would draw, say, vector text that follows a JPEG header.
#include <SDL.h>
#include <SDL_image.h>

#include "ImageHeader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

const char* typeName(PixelImage::Kind k) {
    switch (k) {
        case PixelImage::Png: return "PNG";
        case PixelImage::Tiff: return "TIF";
        case PixelImage::Jpeg: return "JPG";
        default: return "";
    }
}

// Each side is compared with the limit before the product is formed, so only two positive, bounded
// numbers are multiplied. The same limit bounds sides and area: a picture one pixel high may be
// kMaxPixels wide.
bool sizeAllowed(long w, long h) {
    return w > 0 && h > 0 && w <= PixelImage::kMaxPixels && h <= PixelImage::kMaxPixels &&
           w * h <= long(PixelImage::kMaxPixels);
}

}  // namespace

// Alpha is the fourth byte of a pixel, so the loop looks at indexes 3, 7, 11 and so on. An empty
// buffer gives false here and below: a picture without pixels is neither opaque nor transparent.
bool everyPixelOpaque(const std::vector<uint8_t>& rgba) {
    if (rgba.empty()) return false;
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

bool everyPixelTransparent(const std::vector<uint8_t>& rgba) {
    if (rgba.empty()) return false;
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return false;
    return true;
}

// Each length test stands before the bytes it guards, so short input falls through to Unknown.
// TIFF has two forms, "II" with 42 stored low byte first and "MM" with it high byte first.
PixelImage::Kind PixelImage::sniff(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 8 && SDL_memcmp(d, png, 8) == 0) return Png;
    if (n >= 4 && ((d[0] == 'I' && d[1] == 'I' && d[2] == 42 && d[3] == 0) ||
                   (d[0] == 'M' && d[1] == 'M' && d[2] == 0 && d[3] == 42)))
        return Tiff;
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Jpeg;
    return Unknown;
}

// The outputs stay 0 x 0 on every failure and are set only after the last check. Callers can thus
// refuse a picture from its header alone.
bool PixelImage::declaredSize(const uint8_t* data, size_t size, int& width, int& height) {
    width = height = 0;
    const Kind kind = data ? sniff(data, size) : Unknown;
    if (kind == Unknown) {
        log("picture: not a PNG, TIFF or JPEG (%zu bytes)", size);
        return false;
    }
    if (size > kMaxBytes) {
        log("picture: %zu bytes is more than the %zu allowed", size, kMaxBytes);
        return false;
    }
    DeclaredImage declared;
    if (!declaredImage(kind, data, size, declared)) {
        log("picture: corrupt %s header", typeName(kind));
        return false;
    }
    // Kept as long until the limit is checked: a declared width of 4294967295 cut to int first
    // could pass for another number.
    const long dw = declared.width, dh = declared.height;
    if (!sizeAllowed(dw, dh)) {
        log("picture: %ld x %ld pixels is not allowed (at most %d pixels)", dw, dh, kMaxPixels);
        return false;
    }
    // A TIFF names its samples per pixel and their depth: the decoder allocates for all of them.
    if (decodedBytes(dw, dh, declared.samples, declared.bits) > kMaxBytes) {
        log("picture: a TIFF of %ld x %ld pixels of %ld x %ld bits is more than %zu bytes decoded", dw, dh,
            declared.samples, declared.bits, kMaxBytes);
        return false;
    }
    // A tile may be far larger than its picture: 65536 x 65536 with 4 samples of 8 bits takes
    // 17179869184 bytes, even for a 10 x 10 image. Without tiles the size is 0 x 0, decodedBytes
    // gives 0 and the test passes.
    if (decodedBytes(declared.tileWidth, declared.tileHeight, declared.samples, declared.bits) > kMaxBytes) {
        log("picture: TIFF tiles of %ld x %ld pixels of %ld x %ld bits is more than %zu bytes decoded",
            declared.tileWidth, declared.tileHeight, declared.samples, declared.bits, kMaxBytes);
        return false;
    }
    width = int(dw);
    height = int(dh);
    return true;
}

// The old picture is dropped first, so after a failure the object is empty rather than stale.
bool PixelImage::decode(const uint8_t* data, size_t size) {
    w_ = h_ = 0;
    rgba_.clear();
    opaque_ = transparent_ = false;
    int dw = 0, dh = 0;
    if (!declaredSize(data, size, dw, dh)) return false;
    const Kind kind = sniff(data, size);
    // The stream reads the caller's bytes in place without copying them, so they must stay alive
    // until it is closed below.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    SDL_Surface* decoded = nullptr;
    if (rw) {
        switch (kind) {
            case Png: decoded = IMG_LoadPNG_RW(rw); break;
            case Tiff: decoded = IMG_LoadTIF_RW(rw); break;
            case Jpeg: decoded = IMG_LoadJPG_RW(rw); break;
            default: break;
        }
        // The typed loaders leave the stream open, so it is closed here whether or not they
        // succeeded.
        SDL_RWclose(rw);
    }
    // Also reached when the stream itself could not be made.
    if (!decoded) {
        log("picture: corrupt %s data: %s", typeName(kind), IMG_GetError());
        return false;
    }
    // RGBA32 means the bytes lie as R, G, B, A on any byte order, which the alpha scans rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("picture: cannot convert the pixels: %s", SDL_GetError());
        return false;
    }
    // The header may lie about the size; the decoded surface is what counts.
    bool ok = sizeAllowed(rgba->w, rgba->h);
    if (ok) {
        w_ = rgba->w;
        h_ = rgba->h;
        rgba_.resize(size_t(w_) * size_t(h_) * 4);
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
        // while rgba_ is packed without padding.
        for (int y = 0; y < h_; ++y)
            SDL_memcpy(rgba_.data() + size_t(y) * size_t(w_) * 4, src + size_t(y) * size_t(rgba->pitch),
                       size_t(w_) * 4);
        SDL_UnlockSurface(rgba);
        opaque_ = everyPixelOpaque(rgba_);
        transparent_ = everyPixelTransparent(rgba_);
    } else {
        log("picture: %d x %d pixels is not allowed", rgba->w, rgba->h);
    }
    SDL_FreeSurface(rgba);
    return ok;
}

// An unreadable file returns before decode runs, so the picture held until then stays; a failed
// decode clears it.
bool PixelImage::load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!Files::shared().readAll(path, bytes)) {
        log("picture %s: cannot read the file", path.c_str());
        return false;
    }
    if (!decode(bytes.data(), bytes.size())) {
        log("picture %s: not decoded", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
