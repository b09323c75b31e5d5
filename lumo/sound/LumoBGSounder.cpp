/*
 * Keeps three things in step: the remembered track, the sound held for it, and the channel that
 * sound plays on. Starting turns the track into a sound and opens a channel; pausing and resuming
 * replace the channel while the sound stays held. Stopping drops sound and channel but leaves the
 * track for the next start.
 */
#include "lumo/sound/LumoBGSounder.h"

#include <exception>
#include <string>

#include "rt/Class.h"
#include "rt/Log.h"

namespace lumo {

LumoBGSounder* LumoBGSounder::I() {
    static const std::shared_ptr<LumoBGSounder> instance = rt::make<LumoBGSounder>();
    return instance.get();
}

namespace {

// The sound a track stands for; none (logged) when it gives no sound.
rt::SoundPtr soundOf(const rt::Value& track) {
    if (track.isString()) return rt::Sound::fromFile(track.toString());
    if (auto sound = track.as<rt::Sound>()) return sound;
    if (auto cls = track.as<rt::Class>()) {
        if (auto sound = cls->newInstanceAs<rt::Sound>()) return sound;
        rt::Log::trace("LumoBGSounder : " + cls->name() + " is no sound class");
        return nullptr;
    }
    rt::Log::trace("LumoBGSounder : not a track: " + track.toString());
    return nullptr;
}

}  // namespace

void LumoBGSounder::play(const rt::Value& snd) {
    rt::Log::trace("bgm play");
    // The test is on the held sound, so a paused track refuses a new one too; changing tracks
    // takes a stop first.
    if (playingSound_) return;
    rt::Value track = snd.isNone() ? sound_ : snd;
    if (track.isNone()) {
        rt::Log::trace("没有可播放的音乐");
        return;
    }
    sound_ = track;
    playingSound_ = soundOf(track);
    if (!playingSound_) return;
    channel_ = playingSound_->play(0, LOOPS, volume_);
    playing_ = true;
}

void LumoBGSounder::stop() {
    rt::Log::trace("bgm stop");
    if (channel_) channel_->stop();
    channel_.reset();
    if (playingSound_) {
        // A throw from close is only logged, so the fields below are still cleared and the next
        // play is not refused.
        try {
            playingSound_->close();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("LumoBGSounder : ") + e.what());
        }
    }
    playingSound_.reset();
    playing_ = false;
}

void LumoBGSounder::pause() {
    rt::Log::trace("bgm pause");
    if (!channel_) return;
    // Read before the channel stops. The stopped channel stays in place because resume returns
    // early without one.
    pausePosition_ = static_cast<int>(channel_->position());
    channel_->stop();
}

void LumoBGSounder::resume() {
    rt::Log::trace("bgm resume");
    if (!channel_ || !playingSound_) return;
    channel_ = playingSound_->play(pausePosition_, LOOPS, volume_);
}

void LumoBGSounder::toogle() {
    if (playing_)
        stop();
    else
        play();
}

void LumoBGSounder::volume(double v) {
    volume_.volume = v;
    if (channel_) channel_->setSoundTransform(volume_);
}

}  // namespace lumo
