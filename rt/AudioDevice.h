#pragma once
// The process's audio output, opened on first use. When no sound device can be opened it
// falls back to a silent output, so that decoding and playback bookkeeping work the
// same with or without a sound card. Sounds are decoded whole into the output's format,
// at most kMaxDecodedBytes each.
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

    // The most one decoded sound may take: about six minutes of 44.1 kHz 16-bit stereo.
    static constexpr uint64_t kMaxDecodedBytes = uint64_t{64} << 20;

    // Decodes a whole WAV file held in memory; none with the reason in `error` when it
    // cannot, or when its header gives more than kMaxDecodedBytes once decoded (only WAV
    // tells its decoded size before decoding, so other formats are refused).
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
