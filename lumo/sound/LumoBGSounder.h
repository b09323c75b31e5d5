#pragma once
// The background-music player: one track on one channel, repeated without end, that can be
// paused and resumed where it stood. A track is a sound, a sound class (a new instance
// plays) or a path (the file is decoded when the track starts).
//
//   auto bgm = rt::make<lumo::LumoBGSounder>();
//   bgm->volume(0.7);
//   bgm->play(rt::Value(sound));
//   bgm->pause();  ...  bgm->resume();            // goes on from the paused position
#include <memory>

#include "rt/Object.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"

namespace lumo {

class LumoBGSounder : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.sound::LumoBGSounder")
    // The repeat count of music: the largest 32-bit signed integer.
    static constexpr int LOOPS = 2147483647;

    // A shared player nothing of the game uses.
    static LumoBGSounder* I();

    // Plays `snd`, or the remembered track when none is given; does nothing while a track
    // is held (between play and stop). With no track at all it logs "没有可播放的音乐".
    void play(const rt::Value& snd = rt::Value());
    // Stops and forgets the playback; the remembered track stays.
    void stop();
    // Remembers the position (whole milliseconds) and stops the channel.
    void pause();
    // Plays the held track again from the paused position. Meaningful only after pause.
    void resume();
    // Stops when playing, else plays the remembered track.
    void toogle();

    double volume() const { return volume_.volume; }
    // Takes effect on the current channel at once.
    void volume(double v);

    // The track last asked for; stopping does not clear it.
    const rt::Value& sound() const { return sound_; }
    bool playing() const { return playing_; }
    // The playback channel (a stopped one while paused); none when stopped.
    const rt::SoundChannelPtr& channel() const { return channel_; }

private:
    rt::Value sound_;
    bool playing_ = false;
    rt::SoundPtr playingSound_;
    rt::SoundChannelPtr channel_;
    int pausePosition_ = 0;
    rt::SoundTransform volume_;
};

using LumoBGSounderPtr = std::shared_ptr<LumoBGSounder>;

}  // namespace lumo
