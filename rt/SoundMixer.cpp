/*
 * Runs playbacks in a fixed set of slots, each slot's index also being its SDL_mixer channel. A
 * start fills a free slot and, with an audio device, begins a stream or a decoded chunk. The run
 * step, called in the Timers phase, follows container volumes and ends playbacks by the clock, so
 * completion works without a device too. Ending a playback here goes through release, which
 * empties the slot.
 */
#include "rt/SoundMixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Log.h"
#include "rt/Movie.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"

namespace rt {

SoundMixer::SoundMixer(Runtime& runtime)
    : runtime_(runtime),
      work_(runtime.addWork(Runtime::Phase::Timers, [this] { run(); })),
      output_(AudioDevice::instance().open()) {}

SoundMixer::~SoundMixer() {
    // The callback captures this, so it must go before the members it uses.
    runtime_.removeWork(work_);
    for (auto& ch : slots_) {
        if (!ch) continue;
        // release resets this very slot, so the copy keeps the channel alive for the call after
        // it.
        auto keep = ch;
        release(*keep);
        keep->removeAllListeners();
    }
}

void SoundMixer::stopAll() {
    auto* runtime = Runtime::current();
    auto* m = runtime ? runtime->findService<SoundMixer>() : nullptr;
    if (!m) return;
    for (auto& ch : m->slots_)
        if (ch) ch->stop();
}

SoundTransform SoundMixer::soundTransform() {
    auto* runtime = Runtime::current();
    auto* m = runtime ? runtime->findService<SoundMixer>() : nullptr;
    return m ? m->global_ : SoundTransform{};
}

void SoundMixer::setSoundTransform(const SoundTransform& t) {
    auto* runtime = Runtime::current();
    if (!runtime) return;
    auto& m = runtime->service<SoundMixer>();
    m.global_ = t;
    for (auto& ch : m.slots_)
        if (ch) m.apply(*ch);
}

double SoundMixer::panOf(const SoundChannel& ch) const {
    return std::clamp(ch.transform_.pan + (ch.inHolder_ ? ch.chain_.pan : 0) + global_.pan, -1.0, 1.0);
}

SoundTransform SoundMixer::chainOf(const DisplayObject& holder) {
    SoundTransform t = holder.soundTransform;
    // Volumes multiply and pans add up: 0.5 inside 0.5 gives 0.25.
    for (std::shared_ptr<const DisplayObject> o = holder.parent(); o; o = o->parent()) {
        t.volume *= o->soundTransform.volume;
        t.pan += o->soundTransform.pan;
    }
    return t;
}

std::shared_ptr<SoundChannel> SoundMixer::start(Sound& sound, double startMs, int loops,
                                                const SoundTransform& transform,
                                                const std::shared_ptr<DisplayObject>& holder) {
    auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free == slots_.end()) return nullptr;
    int slot = static_cast<int>(free - slots_.begin());
    auto ch = std::make_shared<SoundChannel>();
    ch->slot_ = slot;
    ch->startedAt_ = now();
    // A negative, infinite or NaN start becomes 0; one at or past the length ends at the next run.
    ch->startMs_ = std::isfinite(startMs) && startMs > 0 ? startMs : 0;
    ch->lengthMs_ = sound.length();
    ch->plays_ = std::max(1, loops);
    ch->transform_ = transform;
    if (holder) {
        ch->holder_ = holder;
        ch->inHolder_ = true;
        ch->chain_ = chainOf(*holder);
    }
    *free = ch;
    if (output_) {
        auto& device = AudioDevice::instance();
        if (loops == INT_MAX && ch->startMs_ == 0 && panOf(*ch) == 0 && sound.undecoded())
            if (auto bytes = sound.encoded()) ch->music_ = device.playMusic(std::move(bytes), ch->outputVolume());
        // A zero ticket means no stream took the sound, so it plays decoded.
        auto data = ch->music_ ? nullptr : sound.decoded();
        uint32_t offset = device.bytesAt(ch->startMs_);
        if (data && offset < data->alen) {
            // The chunk from Mix_QuickLoad_RAW points into the decoded samples without copying
            // them, so the channel must hold their owner as long.
            ch->source_ = data;
            ch->part_ = {Mix_QuickLoad_RAW(data->abuf + offset, data->alen - offset), Mix_FreeChunk};
            apply(*ch);
            // SDL_mixer counts the repeats after the first pass, so 3 plays are passed as 2.
            if (!ch->part_ || Mix_PlayChannel(slot, ch->part_.get(), std::max(1, loops) - 1) < 0)
                Log::trace(std::string("Sound: cannot play: ") + Mix_GetError());
        }
    }
    if (auto movie = Movie::current()) {
        // Weak, so the movie does not keep a finished channel alive until it unloads.
        std::weak_ptr<SoundChannel> weak = ch;
        movie->onUnload([weak] {
            if (auto c = weak.lock()) {
                c->stop();
                c->removeAllListeners();
            }
        });
    }
    return ch;
}

void SoundMixer::release(SoundChannel& ch) {
    if (ch.slot_ < 0) return;
    ch.stoppedAt_ = ch.positionAt(now());
    int slot = ch.slot_;
    ch.slot_ = -1;
    if (output_ && ch.music_)
        AudioDevice::instance().stopMusic(ch.music_);
    else if (output_)
        Mix_HaltChannel(slot);
    ch.music_ = 0;
    // Freed only after the halt above, since the mixer reads from the chunk, and before the
    // samples it points into.
    ch.part_.reset();
    ch.source_.reset();
    // Comes last, as it may drop the final reference and destroy ch.
    slots_[static_cast<size_t>(slot)].reset();
}

void SoundMixer::apply(const SoundChannel& ch) const {
    if (!output_ || ch.slot_ < 0) return;
    if (ch.music_) return AudioDevice::instance().musicVolume(ch.music_, ch.outputVolume());
    Mix_Volume(ch.slot_, static_cast<int>(std::lround(ch.outputVolume() * MIX_MAX_VOLUME)));
    double pan = panOf(ch);
    // Panning only dims the far side: 0.5 gives left 128 and right 255.
    auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1)));
    auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1)));
    Mix_SetPanning(ch.slot_, left, right);
}

void SoundMixer::run() {
    double t = now();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto& ch : slots_) {
        if (!ch) continue;
        if (ch->inHolder_)
            if (auto holder = ch->holder_.lock()) {
                auto chain = chainOf(*holder);
                if (chain != ch->chain_) {
                    ch->chain_ = chain;
                    apply(*ch);
                }
            }
        if (ch->endedAt(t)) ended.push_back(ch);
    }
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& a, const auto& b) { return a->startedAt_ < b->startedAt_; });
    // Every ended slot is freed before the first event goes out, so a listener can start a new
    // sound in it; the vector holds the channels meanwhile.
    for (auto& ch : ended) release(*ch);
    for (auto& ch : ended) ch->dispatchEvent(Event::SOUND_COMPLETE);
}

}  // namespace rt
