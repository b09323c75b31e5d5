#include "rt/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rt/Log.h"

namespace rt {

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
    uint64_t key = 1469598103934665603ull;
    for (uint8_t b : bytes) key = (key ^ b) * 1099511628211ull;
    auto [from, to] = decoded_.equal_range(key);
    for (auto it = from; it != to; ++it)
        if (auto held = it->second.sound.lock(); held && std::ranges::equal(it->second.file, bytes)) return held;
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
    std::erase_if(decoded_, [](const auto& kv) { return kv.second.sound.expired(); });
    decoded_.emplace(key, Decoded{{bytes.begin(), bytes.end()}, sound});
    return sound;
}

std::optional<double> AudioDevice::probe(std::span<const uint8_t> bytes) {
    if (!open() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return std::nullopt;
    double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (!(seconds > 0) || !std::isfinite(seconds)) return std::nullopt;
    return seconds * 1000;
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
