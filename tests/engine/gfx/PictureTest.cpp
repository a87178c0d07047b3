// Decoding pictures (kinds told by magic bytes, corrupt and oversized ones refused) and the
// texture cache (keys, dropping unused textures, removing one, reloading in place).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes a w x h PNG whose pixel (x, y) is (x * 10, y * 10, 7, 255) with SDL2_image.
bool writePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(x * 10), p[1] = uint8_t(y * 10), p[2] = 7, p[3] = 255;
        }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        Files::shared().setResourceRoots({h.writable()});
        ASSERT_TRUE(writePng(h.writable() + "small.png", 3, 2));
        small = readFile(h.writable() + "small.png");
    }
    engine::testing::Harness h;
    Bytes small;
};

TEST_F(Pictures, KindsAreToldByTheirMagicBytes) {
    struct Case {
        Bytes bytes;
        PixelImage::Kind kind;
    } cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, PixelImage::Png},
        {{'I', 'I', 42, 0, 8}, PixelImage::Tiff},
        {{'M', 'M', 0, 42, 0}, PixelImage::Tiff},
        {{0xFF, 0xD8, 0xFF, 0xE0}, PixelImage::Jpeg},
        {{0x89, 'P', 'N', 'G'}, PixelImage::Unknown},
        {{'G', 'I', 'F', '8', '9', 'a'}, PixelImage::Unknown},
        {{}, PixelImage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelImage::sniff(c.bytes.data(), c.bytes.size()), c.kind);
}

TEST_F(Pictures, APngDecodesToItsPixels) {
    PixelImage img;
    ASSERT_TRUE(img.decode(small.data(), small.size()));
    EXPECT_EQ(img.width(), 3);
    EXPECT_EQ(img.height(), 2);
    ASSERT_EQ(img.rgba().size(), 3u * 2 * 4);
    const uint8_t* last = &img.rgba()[(1 * 3 + 2) * 4];  // pixel (2, 1)
    EXPECT_EQ(last[0], 20);
    EXPECT_EQ(last[1], 10);
    EXPECT_EQ(last[2], 7);
    EXPECT_EQ(last[3], 255);
}

TEST_F(Pictures, CorruptAndOversizedPicturesAreRefused) {
    Bytes cut(small.begin(), small.begin() + 40);
    Bytes garbled = small;
    for (size_t i = 33; i < garbled.size() - 12; ++i) garbled[i] ^= 0x5A;  // IDAT and beyond
    Bytes hugePng = small;
    put32(hugePng, 16, 5000);  // IHDR width and height: 25 M pixels
    put32(hugePng, 20, 5000);
    Bytes widePng = small;
    put32(widePng, 16, 0x7FFFFFFF);
    Bytes zeroPng = small;
    put32(zeroPng, 16, 0);
    // A JPEG whose start-of-frame claims 60000 x 60000.
    Bytes hugeJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0xEA, 0x60, 0xEA, 0x60, 1, 1, 0x11, 0};
    Bytes cutJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 200};
    // A little-endian TIFF whose first directory says 70000 x 1000.
    Bytes hugeTiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 2, 0,
                      0, 1, 4, 0, 1, 0, 0, 0, 0x70, 0x11, 1, 0,   // ImageWidth LONG 70000
                      1, 1, 3, 0, 1, 0, 0, 0, 0xE8, 3, 0, 0};     // ImageLength SHORT 1000
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    struct Case {
        const char* what;
        const Bytes* bytes;
        const char* logged;
    } cases[] = {
        {"cut short", &cut, "corrupt PNG data"},
        {"garbled", &garbled, "corrupt PNG data"},
        {"huge PNG", &hugePng, "5000 x 5000 pixels is not allowed"},
        {"wide PNG", &widePng, "2147483647 x 2 pixels is not allowed"},
        {"empty PNG", &zeroPng, "0 x 2 pixels is not allowed"},
        {"huge JPEG", &hugeJpeg, "60000 x 60000 pixels is not allowed"},
        {"cut JPEG", &cutJpeg, "corrupt JPG header"},
        {"huge TIFF", &hugeTiff, "70000 x 1000 pixels is not allowed"},
        {"GIF", &gif, "not a PNG, TIFF or JPEG"},
    };
    for (const Case& c : cases) {
        h.clearLog();
        PixelImage img;
        EXPECT_FALSE(img.decode(c.bytes->data(), c.bytes->size())) << c.what;
        EXPECT_TRUE(h.logged(c.logged)) << c.what;
        EXPECT_EQ(img.width(), 0) << c.what;
        EXPECT_TRUE(img.rgba().empty()) << c.what;
    }
}

TEST_F(Pictures, TheCacheKnowsATextureByItsFirstKey) {
    TextureCache& cache = TextureCache::shared();
    Texture* t = cache.load("small.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelSize(), Size(3, 2));
    EXPECT_EQ(cache.load("small.png"), t) << "loaded once";
    cache.add("alias.png", t);
    EXPECT_EQ(cache.find("alias.png"), t);
    EXPECT_EQ(cache.keyOf(t), "small.png");
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"small.png", "alias.png"}));
    cache.remove("small.png");
    EXPECT_EQ(cache.keyOf(t), "alias.png");
    EXPECT_EQ(cache.keyOf(Texture::blank({1, 1})), "");
}

TEST_F(Pictures, DroppingUnusedKeepsWhatSpritesStillShow) {
    ASSERT_TRUE(writePng(h.writable() + "other.png", 1, 1));
    TextureCache& cache = TextureCache::shared();
    Ref<Sprite> shown(Sprite::fromFile("small.png"));
    Texture* other = cache.load("other.png");
    cache.add("other_again.png", other);  // two keys of the cache's own are still unused
    ReleasePool::drain();
    cache.dropUnused();
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"small.png"}));
    shown.reset();
    ReleasePool::drain();
    cache.dropUnused();
    EXPECT_TRUE(cache.keys().empty());
}

TEST_F(Pictures, AMissingPictureIsAMissAndNoTexture) {
    h.setStrict(false);
    EXPECT_EQ(TextureCache::shared().load("nowhere.png"), nullptr);
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "file");
    EXPECT_EQ(misses()[0].name, "nowhere.png");
    std::ofstream(h.writable() + "junk.png") << "not a picture";
    EXPECT_EQ(TextureCache::shared().load("junk.png"), nullptr);
    EXPECT_TRUE(h.logged("picture " + h.writable() + "junk.png: not decoded"));
    EXPECT_TRUE(TextureCache::shared().keys().empty());
}

TEST_F(Pictures, ReloadingReadsTheFilesAgainIntoTheSameTextures) {
    TextureCache& cache = TextureCache::shared();
    Ref<Sprite> shown(Sprite::fromFile("small.png"));
    Texture* t = shown->bitmap();
    Texture* made = Texture::blank({5, 5});
    cache.add("made", made);
    ASSERT_TRUE(writePng(h.writable() + "small.png", 4, 4));
    cache.reloadAll();
    EXPECT_EQ(cache.find("small.png"), t);
    EXPECT_EQ(t->pixelSize(), Size(4, 4));
    EXPECT_EQ(made->pixelSize(), Size(5, 5)) << "a texture made by code has no file to read";
    std::remove((h.writable() + "small.png").c_str());
    cache.reloadAll();
    EXPECT_EQ(t->pixelSize(), Size(4, 4)) << "a file gone since keeps the old pixels";
}

}  // namespace
