#include "rt/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "rt/Log.h"

namespace rt {

namespace {

uint32_t le(std::span<const uint8_t> b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

// What a WAV file says of its samples: the first "fmt " and "data" chunks.
struct WavShape {
    uint32_t channels = 0, rate = 0, bits = 0;
    uint64_t dataBytes = 0;
    bool hasFormat = false, hasData = false;
};

// The chunks of a RIFF WAVE file, or none when it is not one. A data chunk that claims
// more than the file holds counts what is there.
std::optional<WavShape> wavShape(std::span<const uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavShape shape;
    for (size_t at = 12; at + 8 <= b.size() && !(shape.hasFormat && shape.hasData);) {
        const uint64_t size = le(b, at + 4, 4), body = at + 8, left = b.size() - body;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && !shape.hasFormat && size >= 16 && left >= 16) {
            shape.channels = le(b, body + 2, 2);
            shape.rate = le(b, body + 4, 4);
            shape.bits = le(b, body + 14, 2);
            shape.hasFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && !shape.hasData) {
            shape.dataBytes = std::min(size, left);
            shape.hasData = true;
        }
        if (size > left) break;
        at = body + size + (size & 1);
    }
    return shape;
}

}  // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    frameBytes_ = static_cast<uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    Mix_AllocateChannels(kChannels);
    return frequency_ > 0 && frameBytes_ > 0;
}

bool AudioDevice::open() {
    if (tried_) return open_;
    tried_ = true;
    int wanted = MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC;
    if ((Mix_Init(wanted) & wanted) != wanted) Log::trace(std::string("Sound: some decoders missing: ") + Mix_GetError());
    open_ = tryOpen();
    if (!open_) {
        Log::trace(std::string("Sound: no audio device (") + SDL_GetError() + "), playing silently");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = tryOpen();
        if (!open_) Log::trace(std::string("Sound: no silent output either: ") + SDL_GetError());
    }
    return open_;
}

double AudioDevice::milliseconds(uint32_t bytes) const {
    return frameBytes_ ? static_cast<double>(bytes / frameBytes_) * 1000.0 / frequency_ : 0;
}

uint32_t AudioDevice::bytesAt(double ms) const {
    if (!(ms > 0)) return 0;
    return static_cast<uint32_t>(std::floor(ms * frequency_ / 1000.0)) * frameBytes_;
}

std::shared_ptr<Mix_Chunk> AudioDevice::decode(std::span<const uint8_t> bytes, std::string& error) {
    if (!open()) {
        error = "no audio output";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "sound file too large";
        return nullptr;
    }
    // Decoding resamples to the output's rate and channels: a short file at a very low
    // rate would grow a thousandfold. The header tells the size before anything is made;
    // other formats cannot tell it and are not decoded whole.
    auto shape = wavShape(bytes);
    if (!shape) {
        error = "not a WAV sound";
        return nullptr;
    }
    if (!shape->hasFormat || !shape->hasData || shape->channels == 0 || shape->rate == 0) {
        error = "a WAV sound without its format or its samples";
        return nullptr;
    }
    // Frames in the file (a compressed format holds at least 4 bits a sample), and the
    // bytes they take at the file's rate (at most 4 a sample) and at the output's.
    const double frames = std::floor(double(shape->dataBytes) * 8 / (std::max(shape->bits, 4u) * shape->channels));
    const double decoded = std::max(frames * shape->channels * 4,
                                    std::ceil(frames * frequency_ / shape->rate) * frameBytes_);
    if (decoded > double(kMaxDecodedBytes)) {
        error = "the sound would take " + std::to_string(static_cast<uint64_t>(decoded)) +
                " bytes decoded, more than " + std::to_string(kMaxDecodedBytes);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

}  // namespace rt
