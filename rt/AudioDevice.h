#pragma once
// The process's audio output, opened on first use. When no sound device can be opened it
// falls back to a silent output, so that decoding and playback bookkeeping work the
// same with or without a sound card. Sounds are decoded whole into the output's format.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace rt {

class AudioDevice {
public:
    // Mixer channels: at most this many sounds play at once.
    static constexpr int kChannels = 32;

    static AudioDevice& instance();

    // Opens the output on the first call; false when not even a silent one exists.
    bool open();
    // Milliseconds of sound in `bytes` of decoded data, and the bytes of one sample frame.
    double milliseconds(uint32_t bytes) const;
    uint32_t frameBytes() const { return frameBytes_; }
    uint32_t bytesAt(double ms) const;

    // Decodes a whole file held in memory (WAV, OGG, MP3, FLAC); none with the reason in
    // `error` when it cannot.
    std::shared_ptr<Mix_Chunk> decode(std::span<const uint8_t> bytes, std::string& error);

private:
    AudioDevice() = default;
    bool tryOpen();

    bool tried_ = false;
    bool open_ = false;
    int frequency_ = 0;
    uint32_t frameBytes_ = 0;
};

}  // namespace rt
