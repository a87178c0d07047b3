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

void putLe(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// One entry of a TIFF image directory; a SHORT value sits in the low half of `value`.
struct TiffTag {
    uint16_t tag, type;  // type 3 SHORT, 4 LONG
    uint32_t count, value;
};

// Where the bytes after the directory of `tags` entries begin (offsets count from the file start).
uint32_t tiffTailAt(size_t tags) { return uint32_t(8 + 2 + 12 * tags + 4); }

// A little-endian TIFF: the header, one directory at offset 8, then `tail`.
Bytes tiffFile(const std::vector<TiffTag>& tags, const Bytes& tail) {
    Bytes b = {'I', 'I', 42, 0};
    putLe(b, 8, 4);
    putLe(b, uint32_t(tags.size()), 2);
    for (const TiffTag& t : tags) {
        putLe(b, t.tag, 2);
        putLe(b, t.type, 2);
        putLe(b, t.count, 4);
        putLe(b, t.value, 4);
    }
    putLe(b, 0, 4);  // no next directory
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// An uncompressed RGB TIFF of w x h pixels with `bits` per sample (the file holds no pixel data
// when `pixels` is empty).
Bytes rgbTiff(uint32_t w, uint32_t h, uint16_t bits, const Bytes& pixels) {
    const uint32_t tail = tiffTailAt(9);
    Bytes rest;
    for (int i = 0; i < 3; ++i) putLe(rest, bits, 2);  // BitsPerSample, one per sample
    rest.insert(rest.end(), pixels.begin(), pixels.end());
    return tiffFile({{256, 4, 1, w},
                     {257, 4, 1, h},
                     {258, 3, 3, tail},
                     {259, 3, 1, 1},
                     {262, 3, 1, 2},
                     {273, 4, 1, tail + 6},
                     {277, 3, 1, 3},
                     {278, 4, 1, h},
                     {279, 4, 1, uint32_t(pixels.size())}},
                    rest);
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

TEST_F(Pictures, TiffAndJpegDecodeToTheirPixels) {
    // A red and a blue pixel.
    const Bytes twoPixels = rgbTiff(2, 1, 8, {255, 0, 0, 0, 0, 255});
    PixelImage tiff;
    ASSERT_TRUE(tiff.decode(twoPixels.data(), twoPixels.size()));
    EXPECT_EQ(tiff.width(), 2);
    EXPECT_EQ(tiff.height(), 1);
    EXPECT_EQ(tiff.rgba(), (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));

    // A flat 16 x 8 grey JPEG written by the image library.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    const std::string path = h.writable() + "grey.jpg";
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    const Bytes jpeg = readFile(path);
    PixelImage grey;
    ASSERT_TRUE(grey.decode(jpeg.data(), jpeg.size()));
    EXPECT_EQ(grey.width(), 16);
    EXPECT_EQ(grey.height(), 8);
    ASSERT_EQ(grey.rgba().size(), 16u * 8 * 4);
    for (size_t i = 0; i < grey.rgba().size(); i += 4) {
        EXPECT_NEAR(grey.rgba()[i], 128, 3) << i;
        EXPECT_EQ(grey.rgba()[i + 3], 255) << i;
    }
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
    Bytes hugeTiff = {'I', 'I', 42, 0, 8, 0, 0,    0,    2,    0, 0, 1,
                      4,   0,   1,  0, 0, 0, 0x70, 0x11, 1,    0,         // ImageWidth LONG 70000
                      1,   1,   3,  0, 1, 0, 0,    0,    0xE8, 3, 0, 0};  // ImageLength SHORT 1000
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    // A JPEG header (a 257 x 257 frame whose segment runs past the end) followed by vector text
    // that a decoder guessing the kind from the content would draw.
    Bytes svgBehindJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x20, 0x20, 8, 1, 1, 1, 1, ' '};
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
        "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>";
    svgBehindJpeg.insert(svgBehindJpeg.end(), svg.begin(), svg.end());
    // 64 x 64 pixels of 65528 samples each: 128 bytes that would decode to 268 MB.
    Bytes manySamples = tiffFile({{256, 3, 1, 64}, {257, 3, 1, 64}, {258, 3, 1, 8}, {277, 3, 1, 65528}}, Bytes(70, 0));
    // 4096 x 4096 RGB pixels of 16 bits per sample (listed at an offset): 96 MiB decoded.
    Bytes deepTiff = rgbTiff(4096, 4096, 16, {});
    // A directory that names the samples twice, the second time harmlessly.
    Bytes twiceNamed = tiffFile({{256, 3, 1, 256}, {257, 3, 1, 256}, {277, 3, 1, 60000}, {277, 3, 1, 1}}, {});
    // A small picture in huge tiles: 8192 x 4096 tiles of 32-bit samples for 8 x 8 pixels.
    Bytes hugeTiles =
        tiffFile({{256, 3, 1, 8}, {257, 3, 1, 8}, {258, 3, 1, 32}, {322, 4, 1, 8192}, {323, 4, 1, 4096}}, {});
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
        {"vector text behind a JPEG header", &svgBehindJpeg, "corrupt JPG data"},
        {"TIFF with 65528 samples per pixel", &manySamples, "64 x 64 pixels of 65528 x 8 bits is more than"},
        {"TIFF of 16-bit samples", &deepTiff, "4096 x 4096 pixels of 3 x 16 bits is more than"},
        {"TIFF naming its samples twice", &twiceNamed, "256 x 256 pixels of 60000 x 1 bits is more than"},
        {"TIFF with huge tiles", &hugeTiles, "tiles of 8192 x 4096 pixels of 1 x 32 bits is more than"},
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

TEST_F(Pictures, AFileIsDecodedOnceWhenFirstDrawnAndKeptAfterItsTextureIsDropped) {
    TextureCache& cache = TextureCache::shared();
    // A good header over pixel data that is not there: the size is known at once, the fault only
    // when the pixels are asked for (by a renderer's first draw).
    Bytes cut(small.begin(), small.begin() + 40);
    std::ofstream(h.writable() + "cut.png", std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), 40);
    Texture* lazy = cache.load("cut.png");
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->pixelSize(), Size(3, 2));
    EXPECT_FALSE(h.logged("picture " + h.writable() + "cut.png: not decoded"));
    EXPECT_TRUE(lazy->rgba().empty());
    EXPECT_FALSE(lazy->opaque());
    EXPECT_TRUE(h.logged("picture " + h.writable() + "cut.png: not decoded"));

    Ref<Texture> first(cache.load("small.png"));
    ASSERT_EQ(first->rgba().size(), 3u * 2 * 4);
    EXPECT_TRUE(first->opaque());
    const uint8_t* pixels = first->rgba().data();
    EXPECT_EQ(pixels[(1 * 3 + 2) * 4], 20) << "pixel (2, 1)";
    cache.clear();  // forgets the kept pixels too
    Texture* again = cache.load("small.png");
    EXPECT_NE(again->rgba().data(), pixels) << "cleared, so decoded afresh";
    first.reset();
    pixels = again->rgba().data();
    ReleasePool::drain();
    cache.dropUnused();
    ASSERT_TRUE(cache.keys().empty());
    Texture* kept = cache.load("small.png");
    EXPECT_NE(kept, again);
    EXPECT_EQ(kept->rgba().data(), pixels) << "the pixels outlived the dropped texture";

    // A file written since is read again; the texture that holds the old pixels keeps them.
    Ref<Texture> old(kept);
    cache.remove("small.png");
    ASSERT_TRUE(writePng(h.writable() + "small.png", 5, 4));
    Texture* rewritten = cache.load("small.png");
    EXPECT_EQ(rewritten->pixelSize(), Size(5, 4));
    EXPECT_EQ(rewritten->rgba().size(), 5u * 4 * 4);
    EXPECT_EQ(old->rgba().data(), pixels);
}

TEST_F(Pictures, APictureIsOpaqueWhenNoPixelIsTransparentAndTransparentWhenNoneShows) {
    PixelImage image;
    ASSERT_TRUE(image.decode(small.data(), small.size()));
    EXPECT_TRUE(image.opaque());
    EXPECT_FALSE(image.transparent());
    EXPECT_TRUE(Texture::fromImage(image)->opaque());
    // 2 x 2 pictures of one alpha but for pixel (1, 1): opaque but one nearly, clear but one faintly.
    auto picture = [&](const std::string& name, uint8_t alpha, uint8_t odd) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 9, 9, 9, alpha));
        static_cast<uint8_t*>(s->pixels)[s->pitch + 7] = odd;
        const bool ok = IMG_SavePNG(s, (h.writable() + name).c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    };
    const struct {
        const char* name;
        uint8_t alpha, odd;
        bool opaque, transparent;
    } cases[] = {{"solid.png", 255, 255, true, false},
                 {"edge.png", 255, 254, false, false},
                 {"clear.png", 0, 0, false, true},
                 {"faint.png", 0, 1, false, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(picture(c.name, c.alpha, c.odd));
        Texture* t = TextureCache::shared().load(c.name);
        ASSERT_EQ(t->rgba().size(), 2u * 2 * 4) << c.name;
        EXPECT_EQ(t->opaque(), c.opaque) << c.name;
        EXPECT_EQ(t->transparent(), c.transparent) << c.name;
    }
    EXPECT_FALSE(Texture::blank({4, 4})->opaque()) << "no pixels";
    EXPECT_FALSE(Texture::blank({4, 4})->transparent()) << "no pixels";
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
