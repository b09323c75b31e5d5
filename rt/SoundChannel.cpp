/*
 * Reckons where one playback stands from the runtime clock alone, and hands stopping and volume
 * changes to the current runtime's mixer. Without a mixer, position falls back to the stored stop
 * value and stop clears the channel by itself.
 */
#include "rt/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "rt/AudioDevice.h"
#include "rt/Runtime.h"
#include "rt/SoundMixer.h"

namespace rt {

namespace {
SoundMixer* mixer() {
    auto* runtime = Runtime::current();
    return runtime ? runtime->findService<SoundMixer>() : nullptr;
}
}  // namespace

SoundChannel::~SoundChannel() = default;

double SoundChannel::positionAt(double now) const {
    double segment = lengthMs_ - startMs_;
    double elapsed = std::max(0.0, now - startedAt_);
    // Ruling out an ended playback first also keeps a zero or negative segment out of fmod.
    // Playing twice from 200 to 1000 ms, it stands at 300 after 900 ms, as 900 mod 800 is 100.
    if (endedAt(now)) return lengthMs_;
    return startMs_ + std::fmod(elapsed, segment);
}

bool SoundChannel::endedAt(double now) const {
    double segment = lengthMs_ - startMs_;
    return segment <= 0 || now - startedAt_ >= segment * plays_;
}

double SoundChannel::position() const {
    if (!playing()) return stoppedAt_;
    auto* m = mixer();
    return m ? positionAt(m->now()) : stoppedAt_;
}

void SoundChannel::stop() {
    if (!playing()) return;
    // The mixer may hold the last owner.
    auto keep = weak_from_this().lock();
    if (auto* m = mixer()) {
        m->release(*this);
    } else {
        slot_ = -1;
        AudioDevice::instance().stopMusic(music_);
        music_ = 0;
        part_.reset();
    }
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    transform_ = t;
    if (!playing()) return;
    if (auto* m = mixer()) m->apply(*this);
}

double SoundChannel::outputVolume() const {
    double v = transform_.volume * (inHolder_ ? chain_.volume : 1);
    if (auto* m = mixer()) v *= m->global().volume;
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace rt
