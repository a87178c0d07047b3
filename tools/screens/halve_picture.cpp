// halve_picture IN.png OUT.png: writes the picture at half its width and height, each pixel the
// mean of the four it stands for (a gallery picture stays sharp and small).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: halve_picture IN.png OUT.png\n");
        return 2;
    }
    // An unopened file leaves `bytes` empty, so the check below reports it together with pictures
    // that do not decode.
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::PixelImage in;
    // A side under two pixels would halve to zero, so such a picture is refused too.
    if (bytes.empty() || !in.decode(bytes.data(), bytes.size()) || in.width() < 2 || in.height() < 2) {
        std::fprintf(stderr, "halve_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    engine::Pixels out;
    // Whole division drops the last column of an odd width: 5 gives 2, and only source columns 0
    // to 3 are read.
    out.width = in.width() / 2;
    out.height = in.height() / 2;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const std::vector<uint8_t>& px = in.rgba();
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += px[(size_t(2 * y + dy) * size_t(in.width()) + size_t(2 * x + dx)) * 4 + size_t(c)];
                // Adding 2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11.
                // Four 255s give 1022 / 4 = 255, which still fits a byte.
                out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + 2) / 4);
            }
    if (!out.savePng(argv[2])) {
        std::fprintf(stderr, "halve_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
