#pragma once
// The process's audio output, opened on first use. When no sound device can be opened it
// falls back to a silent output, so that decoding and playback bookkeeping work the
// same with or without a sound card. Sounds are WAV files, decoded whole into the
// output's format, at most kMaxDecodedBytes each; music is streamed: decoded from its
// file's bytes while it plays, one stream at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rt/CheckedFile.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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

    // The rate the output asks for (the device may give another).
    static constexpr int kOutputRate = 22050;
    // The most one decoded sound may take: about twelve minutes of 22.05 kHz 16-bit stereo.
    // A sound file is no larger either (its bytes are kept while it plays as music).
    static constexpr uint64_t kMaxDecodedBytes = uint64_t{64} << 20;
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;
    // The sample rates and channel counts the mixer plays: within these the stream's
    // working buffers stay a few times its block.
    static constexpr uint32_t kMinRate = 8000, kMaxRate = 384000, kMaxChannels = 8;

    // Decodes a whole WAV file held in memory; none with the reason in `error` when it
    // cannot, or when its header gives more than kMaxDecodedBytes once decoded (only WAV
    // tells its decoded size before decoding, so other formats are refused), a rate or a
    // channel count outside the mixer's, or more than one format or samples chunk. A file whose
    // decoded sound is still held somewhere (an effect sound made anew for every hit)
    // gives that sound again.
    std::shared_ptr<Mix_Chunk> decode(std::span<const uint8_t> bytes, std::string& error);
    // Whether decode would take the file, by its header alone: the length in milliseconds
    // for plain PCM samples, NaN for other encodings (their length shows once decoded);
    // none with the reason in `error` when decode would refuse it.
    std::optional<double> admit(std::span<const uint8_t> bytes, std::string& error);

    // Starts streaming `bytes` (a whole sound file) at `volume` (0..1), repeated without
    // end. Returns the stream's ticket, or 0 when another stream plays or this one cannot
    // start. Calls with a ticket that is not the current one do nothing.
    uint64_t playMusic(std::shared_ptr<const std::vector<uint8_t>> bytes, double volume);
    void musicVolume(uint64_t ticket, double volume);
    void stopMusic(uint64_t ticket);
    bool streaming() const { return music_ != nullptr; }

private:
    AudioDevice() = default;
    // Ends a stream still playing when the process ends: the mixer's thread reads its bytes.
    ~AudioDevice();
    bool tryOpen();

    bool tried_ = false;
    bool open_ = false;
    int frequency_ = 0;
    uint32_t frameBytes_ = 0;
    // Decoded sounds still held, by their file's digest.
    std::map<CheckedFile::Digest, std::weak_ptr<Mix_Chunk>> decoded_;
    // The stream playing, the bytes it reads from and its ticket.
    Mix_Music* music_ = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> musicBytes_;
    uint64_t musicTicket_ = 0;
    uint64_t lastTicket_ = 0;
};

}  // namespace rt
