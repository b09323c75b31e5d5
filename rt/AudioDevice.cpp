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

// What a WAV file says of its samples: its "fmt " and "data" chunks, how many of each it
// holds (the decoder and the stream read different ones of several) and whether a chunk
// other than the samples claims more than the file holds.
struct WavShape {
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    uint64_t dataBytes = 0;
    int formats = 0, datas = 0;
    bool overrun = false;
};

// The chunks of a RIFF WAVE file, or none when it is not one. A data chunk that claims
// more than the file holds counts what is there (a recording cut short).
std::optional<WavShape> wavShape(std::span<const uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavShape shape;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint64_t size = le(b, at + 4, 4), body = at + 8, left = b.size() - body;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (++shape.formats == 1 && size >= 16 && left >= 16) {
                shape.format = le(b, body, 2);
                shape.channels = le(b, body + 2, 2);
                shape.rate = le(b, body + 4, 4);
                shape.bits = le(b, body + 14, 2);
            }
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (++shape.datas == 1) shape.dataBytes = std::min(size, left);
        } else if (size > left) {
            shape.overrun = true;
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

AudioDevice::~AudioDevice() { stopMusic(musicTicket_); }

bool AudioDevice::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    // The game's sounds are made at 22.05 kHz: at their rate, decoding one only copies its
    // samples into both channels instead of resampling them (some milliseconds of the frame
    // it first plays in), and the decoded sound takes half the memory. Blocks of 512
    // sample frames keep the latency of 1024 at 44.1 kHz.
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, 2, 512) < 0) {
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

std::optional<double> AudioDevice::admit(std::span<const uint8_t> bytes, std::string& error) {
    if (!open()) {
        error = "no audio output";
        return std::nullopt;
    }
    if (bytes.size() > kMaxFileBytes) {
        error = "sound file too large: " + std::to_string(bytes.size()) + " bytes, more than " +
                std::to_string(kMaxFileBytes);
        return std::nullopt;
    }
    // Decoding resamples to the output's rate and channels: a short file at a very low
    // rate would grow a thousandfold. The header tells the size before anything is made;
    // other formats cannot tell it and are not decoded whole.
    auto shape = wavShape(bytes);
    if (!shape) {
        error = "not a WAV sound";
        return std::nullopt;
    }
    if (shape->formats == 0 || shape->datas == 0 || shape->channels == 0 || shape->rate == 0) {
        error = "a WAV sound without its format or its samples";
        return std::nullopt;
    }
    // The whole-sound decoder reads the first format chunk, the music stream the last:
    // one file must mean one sound to both.
    if (shape->formats > 1 || shape->datas > 1) {
        error = "a WAV sound with more than one format or samples chunk";
        return std::nullopt;
    }
    if (shape->overrun) {
        error = "a WAV chunk runs past the end of the file";
        return std::nullopt;
    }
    // Frames in the file (a compressed format holds at least 4 bits a sample), and the
    // bytes they take at the file's rate (at most 4 a sample) and at the output's.
    const double frames = std::floor(double(shape->dataBytes) * 8 / (std::max(shape->bits, 4u) * shape->channels));
    const double decoded = std::max(frames * shape->channels * 4,
                                    std::ceil(frames * frequency_ / shape->rate) * frameBytes_);
    if (decoded > double(kMaxDecodedBytes)) {
        error = "the sound would take " + std::to_string(static_cast<uint64_t>(decoded)) +
                " bytes decoded, more than " + std::to_string(kMaxDecodedBytes);
        return std::nullopt;
    }
    // The stream converts a block of the file at a time into buffers the rate ratio
    // scales: a rate the mixer cannot play at all, or one far below the output's, would
    // make each block take hundreds of megabytes.
    if (shape->rate < kMinRate || shape->rate > kMaxRate) {
        error = "a WAV sound at " + std::to_string(shape->rate) + " Hz, outside the " + std::to_string(kMinRate) +
                " to " + std::to_string(kMaxRate) + " Hz the mixer plays";
        return std::nullopt;
    }
    if (shape->channels > kMaxChannels) {
        error = "a WAV sound of " + std::to_string(shape->channels) + " channels, more than the " +
                std::to_string(kMaxChannels) + " the mixer plays";
        return std::nullopt;
    }
    // Plain PCM holds whole bytes a sample: its frames, and so its length, are exact.
    const bool pcm = shape->format == 1 && shape->bits % 8 == 0;
    return pcm ? frames * 1000 / shape->rate : std::nan("");
}

std::shared_ptr<Mix_Chunk> AudioDevice::decode(std::span<const uint8_t> bytes, std::string& error) {
    if (!admit(bytes, error)) return nullptr;
    const CheckedFile::Digest key = CheckedFile::digestOf(bytes);
    if (auto it = decoded_.find(key); it != decoded_.end())
        if (auto held = it->second.lock()) return held;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // The decoder converts in a buffer several times the size of the result (room for its
    // intermediate formats) and keeps it: hand the unused part back.
    if (chunk->allocated && chunk->alen > 0)
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    std::shared_ptr<Mix_Chunk> sound(chunk, Mix_FreeChunk);
    std::erase_if(decoded_, [](const auto& kv) { return kv.second.expired(); });
    decoded_[key] = sound;
    return sound;
}

uint64_t AudioDevice::playMusic(std::shared_ptr<const std::vector<uint8_t>> bytes, double volume) {
    if (!open() || music_ || !bytes || bytes->size() > static_cast<size_t>(INT32_MAX)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return 0;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(music, -1) < 0) {
        Log::trace(std::string("Sound: cannot stream music: ") + Mix_GetError());
        Mix_FreeMusic(music);
        return 0;
    }
    music_ = music;
    musicBytes_ = std::move(bytes);
    return musicTicket_ = ++lastTicket_;
}

void AudioDevice::musicVolume(uint64_t ticket, double volume) {
    if (ticket && ticket == musicTicket_)
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void AudioDevice::stopMusic(uint64_t ticket) {
    if (!ticket || ticket != musicTicket_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.reset();
    musicTicket_ = 0;
}

}  // namespace rt
