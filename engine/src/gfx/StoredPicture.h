#pragma once
// Picture files as the process keeps them. A file is read once: its header gives the size at
// once, and its pixels are decoded the first time something asks for them (a renderer drawing
// it), then kept, so a level that loads the same pictures as the one before decodes nothing. A
// file that changed since it was read (its size, modification time or inode) is read again.
//
// Decoded pixels that no texture uses any more are kept up to kKeptBytes; past that the ones
// used longest ago are forgotten (and decoded again if they are loaded again).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class StoredPicture {
public:
    // The picture in the file at `full` (a resolved path). Null, with a log, when the file can't
    // be read or is not a picture PixelImage::decode would take; null and `absent` set (without
    // a log) when there is no such file.
    static std::shared_ptr<StoredPicture> open(const std::string& full, bool& absent);
    // Forgets every picture (textures that hold one keep it).
    static void forgetAll();
    // How many pictures the process keeps, and the bytes of their decoded pixels.
    static size_t count();
    static size_t decodedBytes();
    static constexpr size_t kKeptBytes = size_t(64) << 20;

    const std::string& file() const { return file_; }
    Size size() const { return Size(float(width_), float(height_)); }
    // The pixels, decoded on the first call; empty (and a log) when they can't be, or when they
    // are not of the size the header declared.
    const std::vector<uint8_t>& rgba();
    bool decoded() const { return tried_; }
    bool opaque() const { return image_.opaque(); }
    bool transparent() const { return image_.transparent(); }

    // Use open().
    StoredPicture(std::string file, long long bytes, long long modified, long long inode, int width, int height,
                  std::vector<uint8_t> encoded);

private:
    std::string file_;
    long long bytes_, modified_, inode_;  // what the file was when it was read
    int width_, height_;
    std::vector<uint8_t> encoded_;  // the file's bytes until they are decoded
    bool tried_ = false;
    PixelImage image_;
    unsigned long long lastUse_ = 0;

    friend struct StoredPictures;
};

}  // namespace engine
