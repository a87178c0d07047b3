#pragma once
// Pictures: decoded images, textures and the texture cache. PNG, TIFF and JPEG are told apart by
// their magic bytes and decoded with a pixel cap (downloaded bytes are untrusted).
#include <cstdint>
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
    bool load(const std::string& path);
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    static constexpr int kMaxPixels = 4096 * 4096;
    static constexpr size_t kMaxBytes = size_t(64) << 20;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> rgba_;
};

class Texture : public Counted {
public:
    static Texture* fromImage(const PixelImage& image);
    // A texture of a known size without pixels (a picture whose file has no art yet).
    static Texture* blank(Size pixels);
    Size pixelSize() const { return size_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    // New pixels for the same texture (the cache reloads a file in place, so holders keep it).
    void replacePixels(const PixelImage& image);
    // Counts the pixel replacements, so a renderer knows when its copy is out of date.
    unsigned version() const { return version_; }

private:
    Size size_;
    std::vector<uint8_t> rgba_;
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
    // Drops every texture nothing else holds.
    void dropUnused();
    // Reads every cached file again (the drawing context was re-created).
    void reloadAll();
    void clear();
};

}  // namespace engine
