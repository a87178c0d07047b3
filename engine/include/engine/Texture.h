#pragma once
// Pictures: decoded images, textures and the texture cache. PNG, TIFF and JPEG are told apart by
// their magic bytes and decoded with a pixel cap (downloaded bytes are untrusted).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"

namespace engine {

class PixelImage {
public:
    enum Kind { Unknown, Png, Tiff, Jpeg };
    static Kind sniff(const uint8_t* data, size_t size);
    // RGBA8 pixels; false (and a log) for unknown, corrupt or oversized images.
    bool decode(const uint8_t* data, size_t size);
    // What decode() checks before it decodes anything (the kind, the byte count, the declared
    // size): the size the picture declares, or false (and the same log) when decode() would
    // refuse it for those.
    static bool declaredSize(const uint8_t* data, size_t size, int& width, int& height);
    bool load(const std::string& path);
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    // Every pixel has full alpha / none has any (both false for an empty image).
    bool opaque() const { return opaque_; }
    bool transparent() const { return transparent_; }
    static constexpr int kMaxPixels = 4096 * 4096;
    static constexpr size_t kMaxBytes = size_t(64) << 20;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> rgba_;
    bool opaque_ = false, transparent_ = false;
};

// True when the RGBA8 pixels are there and every alpha is 255 / every alpha is 0.
bool everyPixelOpaque(const std::vector<uint8_t>& rgba);
bool everyPixelTransparent(const std::vector<uint8_t>& rgba);

class StoredPicture;

class Texture : public Counted {
public:
    static Texture* fromImage(const PixelImage& image);
    // A texture of a known size without pixels (a picture whose file has no art yet).
    static Texture* blank(Size pixels);
    // A picture file as the process keeps it: its size is known at once, its pixels are decoded
    // when they are first asked for (a picture that is never drawn is never decoded).
    static Texture* fromStored(std::shared_ptr<StoredPicture> picture);
    Size pixelSize() const { return size_; }
    // RGBA8 pixels, rows from the top; empty while there are none (a blank texture, or a file
    // whose pixels could not be decoded). A stored picture is decoded on the first call.
    const std::vector<uint8_t>& rgba() const;
    // Every pixel has full alpha, so drawing it at full opacity needs no blending.
    bool opaque() const;
    // No pixel has any alpha, so drawing it (blended or added) changes nothing.
    bool transparent() const;
    // New pixels for the same texture (the cache reloads a file in place, so holders keep it).
    void replacePixels(const PixelImage& image);
    // Counts the pixel replacements, so a renderer knows when its copy is out of date.
    unsigned version() const { return version_; }

private:
    Size size_;
    std::vector<uint8_t> rgba_;
    bool opaque_ = false, transparent_ = false;
    std::shared_ptr<StoredPicture> stored_;  // the file's pixels, until they are replaced
    unsigned version_ = 0;
};

class TextureCache {
public:
    static TextureCache& shared();
    // Loads (or finds) the texture of a picture file; null and a miss when it can't be read.
    Texture* load(const std::string& path);
    Texture* find(const std::string& key) const;
    // The first key under which the cache holds this texture (empty when it holds none).
    std::string keyOf(const Texture* t) const;
    std::vector<std::string> keys() const;
    void add(const std::string& key, Texture* t);
    void remove(const std::string& key);
    // Drops every texture nothing else holds. The decoded pixels of picture files stay with the
    // process (StoredPicture), so loading one again later does not decode it again.
    void dropUnused();
    // Reads every cached file again (the drawing context was re-created).
    void reloadAll();
    // Drops every texture, and the pixels the process keeps of picture files.
    void clear();
};

}  // namespace engine
