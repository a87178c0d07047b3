/*
 * Renders a tone, or silence, as 16-bit mono samples and packs such samples in memory as a WAV or
 * an Ogg Vorbis file. Both writers work at kSoundRate, so the samples must be made at that rate.
 * On the Ogg path samples become encoder blocks, then packets, then pages appended to the output.
 */
#include "SoundFile.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Writes the low byte first on any host and ignores the bits above 16.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// Copies exactly four characters without a terminator, hence the space in "fmt ".
void putTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// The page only points into the stream's own memory, which later calls reuse, so it is copied at
// once.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<int16_t> soundSamples(const Sound& sound) {
    const long n = std::max(0L, sound.samples());
    std::vector<int16_t> out(size_t(n), 0);
    if (sound.tone <= 0) return out;
    const double pi = std::acos(-1.0);
    // Five milliseconds, counted in samples.
    const double fade = 0.005 * kSoundRate;
    for (long i = 0; i < n; ++i) {
        // Ramps both ends to prevent clicks. A sound shorter than two fades does not reach full
        // level.
        const double edge = std::min({1.0, (i + 1) / fade, (n - i) / fade});
        out[size_t(i)] = int16_t(std::lround(8191.0 * edge * std::sin(2 * pi * sound.tone * i / kSoundRate)));
    }
    return out;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // Counts everything after this field: 36 header bytes plus the data. 1000 samples give 2036
    // here and a file of 2044 bytes.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);               // PCM
    put16(b, 1);               // channels
    put32(b, kSoundRate);      // samples per second
    put32(b, kSoundRate * 2);  // bytes per second
    put16(b, 2);               // bytes per sample frame
    put16(b, 16);              // bits per sample
    putTag(b, "data");
    put32(b, dataBytes);
    for (int16_t s : samples) put16(b, uint16_t(s));
    return b;
}

bool oggFile(const std::vector<int16_t>& samples, std::vector<uint8_t>& out, std::string& error) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSoundRate, 0.1f) != 0) {
        // On this failure out keeps its old contents, as it is cleared only further down.
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refuses mono at " + std::to_string(kSoundRate) + " Hz";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);  // a fixed serial number keeps the file the same on every build

    out.clear();
    ogg_packet id, comments, books;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
    // A decoder needs these three headers first and in this order.
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &books);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);  // audio starts on a new page

    // Every block the encoder has ready goes out as packets, and full pages as they fill.
    auto drain = [&] {
        // Only full pages leave here; a partly filled one waits for more packets or the final
        // flush.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    };
    const size_t chunk = 1024;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        const size_t n = std::min(chunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        // Scales to -1 up to just under 1, as the encoder expects.
        for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i] / 32768.f;
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    // Zero samples marks the end, so the loop above must not pass 0. The drain after it fetches
    // the last blocks, and the flush writes the unfilled page.
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Torn down in reverse, since block depends on dsp and dsp on info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

}  // namespace art
