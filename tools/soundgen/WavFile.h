#pragma once
// The RIFF/WAVE form of 16-bit mono PCM samples, the sound format the game ships.
#include <cstdint>
#include <vector>

namespace soundgen {

class WavFile {
public:
    static std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundgen
