#pragma once
// One playback of a Sound. Its position (ms) and its end are reckoned on the frame thread
// from Runtime::now(), never from the audio thread: right after `play` the position is
// the start position (below the sound's length), it advances with the runtime clock, goes
// back to the start position at each loop, and stays at the sound's length once the last
// loop has ended, when "soundComplete" is sent. A stopped channel keeps the position it
// had. The runtime holds a channel while it plays.
//
//   auto ch = sound->play(0, 2147483647, {.volume = 0.8});
//   if (ch) ch->setSoundTransform({.volume = 0.3});   // takes effect at once
//   bool voicePlaying = ch && ch->position() < sound->length();
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"
#include "rt/SoundTransform.h"

struct Mix_Chunk;

namespace rt {

class DisplayObject;
class SoundMixer;

class SoundChannel : public EventDispatcher {
public:
    RT_CLASS("rt::SoundChannel")
    SoundChannel() = default;
    ~SoundChannel() override;

    double position() const;
    bool playing() const { return slot_ >= 0; }
    // Ends playback without "soundComplete"; a channel that is not playing ignores it.
    void stop();

    SoundTransform soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t);
    // The volume heard: the channel's, times its containers' (for sounds played inside a
    // display object) and the global one.
    double outputVolume() const;

private:
    friend class SoundMixer;
    // Where the playback stands at `now`, and whether its last loop has ended.
    double positionAt(double now) const;
    bool endedAt(double now) const;

    int slot_ = -1;
    double startedAt_ = 0;
    double startMs_ = 0;
    double lengthMs_ = 0;
    double plays_ = 1;
    double stoppedAt_ = 0;
    SoundTransform transform_;
    // The containers' transform, for a sound played inside a display object.
    SoundTransform chain_;
    std::weak_ptr<DisplayObject> holder_;
    bool inHolder_ = false;
    // The decoded sound and the part of it that plays (from the start position on), or
    // the ticket of the music stream it plays.
    uint64_t music_ = 0;
    std::shared_ptr<Mix_Chunk> source_;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> part_{nullptr, nullptr};
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace rt
