#include "ImageHeader.h"

namespace engine {
namespace {

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

// PNG: the first chunk is IHDR, width and height as big-endian 32-bit numbers.
bool pngSize(const uint8_t* d, size_t n, long& w, long& h) {
    if (n < 24 || d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return false;
    w = long(be32(d + 16));
    h = long(be32(d + 20));
    return true;
}

// JPEG: walk the marker segments up to the first start-of-frame.
bool jpegSize(const uint8_t* d, size_t n, long& w, long& h) {
    size_t i = 2;
    while (i + 4 <= n) {
        if (d[i] != 0xFF) return false;
        const uint8_t m = d[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {  // segments without a length
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return false;  // end of image or scan data before any frame
        const size_t len = be16(d + i + 2);
        if (len < 2) return false;
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (i + 9 > n || len < 7) return false;
            h = be16(d + i + 5);
            w = be16(d + i + 7);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

// TIFF: the first image directory's ImageWidth (256) and ImageLength (257) tags.
bool tiffSize(const uint8_t* d, size_t n, long& w, long& h) {
    if (n < 8) return false;
    const bool little = d[0] == 'I';
    auto u16 = [&](size_t at) -> uint32_t { return little ? uint32_t(d[at] | d[at + 1] << 8) : be16(d + at); };
    auto u32 = [&](size_t at) -> uint32_t {
        return little ? uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24
                      : be32(d + at);
    };
    const size_t ifd = u32(4);
    if (ifd > n || n - ifd < 2) return false;
    const size_t entries = u16(ifd);
    w = h = -1;
    for (size_t e = 0; e < entries; ++e) {
        const size_t at = ifd + 2 + e * 12;
        if (at > n || n - at < 12) return false;
        const uint32_t tag = u16(at), type = u16(at + 2);
        const uint32_t value = type == 3 ? u16(at + 8) : u32(at + 8);  // SHORT or LONG
        if (tag == 256) w = long(value);
        if (tag == 257) h = long(value);
    }
    return w >= 0 && h >= 0;
}

}  // namespace

bool declaredImageSize(PixelImage::Kind kind, const uint8_t* data, size_t size, long& width, long& height) {
    switch (kind) {
        case PixelImage::Png: return pngSize(data, size, width, height);
        case PixelImage::Jpeg: return jpegSize(data, size, width, height);
        case PixelImage::Tiff: return tiffSize(data, size, width, height);
        default: return false;
    }
}

}  // namespace engine
