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

// TIFF: the first image directory's ImageWidth (256), ImageLength (257), BitsPerSample (258),
// SamplesPerPixel (277), TileWidth (322) and TileLength (323). A tag named twice counts with its
// larger value, whichever of the two the decoder keeps.
bool tiffHeader(const uint8_t* d, size_t n, DeclaredImage& out) {
    if (n < 8) return false;
    const bool little = d[0] == 'I';
    auto u16 = [&](size_t at) -> uint32_t { return little ? uint32_t(d[at] | d[at + 1] << 8) : be16(d + at); };
    auto u32 = [&](size_t at) -> uint32_t {
        return little
                   ? uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24
                   : be32(d + at);
    };
    const size_t ifd = u32(4);
    if (ifd > n || n - ifd < 2) return false;
    const size_t entries = u16(ifd);
    long w = -1, h = -1, samples = 0, bits = 0, tileW = 0, tileH = 0;
    auto keepLarger = [](long& kept, long v) { kept = v > kept ? v : kept; };
    for (size_t e = 0; e < entries; ++e) {
        const size_t at = ifd + 2 + e * 12;
        if (at > n || n - at < 12) return false;
        const uint32_t tag = u16(at), type = u16(at + 2), count = u32(at + 4);
        const uint32_t value = type == 3 ? u16(at + 8) : u32(at + 8);  // SHORT or LONG
        if (tag == 256) keepLarger(w, long(value));
        if (tag == 257) keepLarger(h, long(value));
        if (tag == 277) keepLarger(samples, long(value));
        if (tag == 322) keepLarger(tileW, long(value));
        if (tag == 323) keepLarger(tileH, long(value));
        if (tag == 258) {
            // One SHORT per sample: in the entry when two fit there, else at the offset it holds.
            if (type != 3 || count <= 2) {
                keepLarger(bits, long(value));
                if (type == 3 && count == 2) keepLarger(bits, long(u16(at + 10)));
            } else {
                const size_t list = u32(at + 8);
                if (list > n || (n - list) / 2 < count) return false;
                for (size_t i = 0; i < count; ++i) keepLarger(bits, long(u16(list + 2 * i)));
            }
        }
    }
    if (w < 0 || h < 0) return false;
    out.width = w;
    out.height = h;
    out.samples = samples > 0 ? samples : 1;  // the defaults: one sample of one bit
    out.bits = bits > 0 ? bits : 1;
    out.tileWidth = tileW;
    out.tileHeight = tileH;
    return true;
}

}  // namespace

bool declaredImage(PixelImage::Kind kind, const uint8_t* data, size_t size, DeclaredImage& out) {
    out = DeclaredImage();
    switch (kind) {
        case PixelImage::Png: return pngSize(data, size, out.width, out.height);
        case PixelImage::Jpeg: return jpegSize(data, size, out.width, out.height);
        case PixelImage::Tiff: return tiffHeader(data, size, out);
        default: return false;
    }
}

size_t decodedBytes(long w, long h, long samples, long bits) {
    if (w <= 0 || h <= 0 || samples <= 0 || bits <= 0) return 0;
    // Every factor is below 2^32; multiply step by step and stop at the first overflow.
    uint64_t total = 1;
    for (long f : {w, h, samples, bits}) {
        if (total > UINT64_MAX / uint64_t(f)) return SIZE_MAX;
        total *= uint64_t(f);
    }
    total = (total + 7) / 8;
    return total > SIZE_MAX ? SIZE_MAX : size_t(total);
}

}  // namespace engine
