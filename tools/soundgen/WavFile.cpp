/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples, low byte first. Both size
 * fields are computed from the sample count beforehand, so nothing is patched afterwards.
 */
#include "tools/soundgen/WavFile.h"

#include <string_view>

namespace soundgen {

namespace {

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// RIFF fields are little-endian whatever the machine.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> WavFile::encode(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBlock);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    put(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the 8 written up to its end, plus
    // the samples.
    put(out, 36 + dataSize, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, kChannels, 2);
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 samples of 2 bytes make 88200.
    put(out, static_cast<std::uint32_t>(sampleRate) * kBlock, 4);
    put(out, kBlock, 2);
    put(out, kBits, 2);
    put(out, "data");
    put(out, dataSize, 4);
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace soundgen
