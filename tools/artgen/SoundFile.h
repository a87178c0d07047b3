#pragma once
// Placeholder sounds: mono 16-bit samples at kSoundRate, written as a PCM WAV or an Ogg Vorbis.
#include <cstdint>
#include <string>
#include <vector>

#include "ArtManifest.h"

namespace art {

// sound.samples() samples: a sine of the sound's tone at a quarter of full scale, faded in and
// out over 5 ms so it starts and ends without a click; all zero when the tone is 0.
std::vector<int16_t> soundSamples(const Sound& sound);

// A RIFF/WAVE file: "fmt " PCM, 1 channel, kSoundRate Hz, 16 bits, then the "data" chunk.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples);

// An Ogg Vorbis stream of the samples (mono, kSoundRate Hz); the same samples give the same
// bytes. False with `error` when the encoder refuses.
bool oggFile(const std::vector<int16_t>& samples, std::vector<uint8_t>& out, std::string& error);

}  // namespace art
