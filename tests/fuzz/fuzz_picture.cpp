// Feeds arbitrary bytes to the picture decoder and, as a sprite-sheet plist, to the frame cache.
// A picture must decode within the size caps or be refused with a log line; a sheet must add
// frames that lie inside their texture, or none at all. Never a crash, a leak, an out-of-bounds
// read or an allocation past the caps (the runs use -rss_limit_mb).
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace {

void checkPicture(const uint8_t* data, size_t size) {
    engine::PixelImage image;
    if (!image.decode(data, size)) {
        if (image.width() != 0 || !image.rgba().empty()) __builtin_trap();  // a refusal keeps nothing
        return;
    }
    const long w = image.width(), h = image.height();
    if (w <= 0 || h <= 0 || w * h > engine::PixelImage::kMaxPixels) __builtin_trap();
    if (image.rgba().size() != size_t(w * h * 4)) __builtin_trap();
}

// The frames a sheet added must lie inside their texture with a finite, positive size.
void checkSheet(const uint8_t* data, size_t size) {
    fuzz::writeScratch("sheet.plist", data, size);
    const bool added = engine::FrameCache::shared().addSheet("sheet.plist");
    engine::Dict* sheet = engine::plist::parseDict(data, size);
    const engine::Dict* frames = sheet ? sheet->dict("frames") : nullptr;
    if (!added) {
        if (engine::FrameCache::shared().count() != 0) __builtin_trap();  // a refused sheet adds nothing
        return;
    }
    // Every frame of the sheet is cached now (one without a name can't be asked for), and
    // nothing else.
    if (!frames) __builtin_trap();
    size_t named = 0;
    for (const std::string& name : frames->keys()) {
        if (name.empty()) continue;
        ++named;
        const engine::SpriteFrame* f = engine::FrameCache::shared().find(name);
        if (!f || !f->texture()) __builtin_trap();
        const engine::Rect r = f->rect();
        const engine::Size t = f->texture()->pixelSize();
        const float w = f->rotated() ? r.size.height : r.size.width;
        const float h = f->rotated() ? r.size.width : r.size.height;
        for (float v : {r.origin.x, r.origin.y, w, h, f->offset().x, f->offset().y, f->originalSize().width,
                        f->originalSize().height})
            if (!std::isfinite(v)) __builtin_trap();
        if (r.origin.x < 0 || r.origin.y < 0 || w <= 0 || h <= 0 || r.origin.x + w > t.width ||
            r.origin.y + h > t.height)
            __builtin_trap();
    }
    if (engine::FrameCache::shared().count() != named) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // The sheet's default texture: "sheet.png" beside it, 64 x 32 pixels.
    const std::string folder = fuzz::scratchFolder();
    engine::Files::shared().setResourceRoots({folder});
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s || IMG_SavePNG(s, (folder + "sheet.png").c_str()) != 0) __builtin_trap();
    SDL_FreeSurface(s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkPicture(data, size);
    checkSheet(data, size);
    engine::FrameCache::shared().clear();
    engine::TextureCache::shared().clear();
    engine::ReleasePool::drain();
    engine::clearMisses();
    return 0;
}
