#pragma once
// The runtime's sound channels: it starts playbacks on free mixer channels, sends
// "soundComplete" when a playback's last loop ends by the runtime clock (Timers phase),
// keeps sounds played inside display objects at their containers' volume, and holds
// the global transform.
//
//   rt::SoundMixer::stopAll();                       // every sound, music included
//   rt::SoundMixer::setSoundTransform({.volume = 0.5});
#include <array>
#include <memory>

#include "rt/AudioDevice.h"
#include "rt/Runtime.h"
#include "rt/SoundTransform.h"

struct Mix_Chunk;

namespace rt {

class DisplayObject;
class Sound;
class SoundChannel;

class SoundMixer : public Runtime::Service {
public:
    explicit SoundMixer(Runtime& runtime);
    ~SoundMixer() override;

    // Stops every playing channel of the current runtime, without "soundComplete".
    static void stopAll();
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& t);

    // A new playback of a sound, or none when every channel is taken. Music without end
    // from the start, centred, is streamed while the stream is free. `holder`, when given,
    // scales the volume by its containers'.
    std::shared_ptr<SoundChannel> start(Sound& sound, double startMs, int loops, const SoundTransform& transform,
                                        const std::shared_ptr<DisplayObject>& holder);
    // Ends a channel's playback, keeping its position.
    void release(SoundChannel& channel);
    // Sends the channel's output volume and pan to the mixer.
    void apply(const SoundChannel& channel) const;
    double now() const { return runtime_.now(); }
    const SoundTransform& global() const { return global_; }

private:
    void run();
    static SoundTransform chainOf(const DisplayObject& holder);
    // The channel's pan with its containers' and the global one, within -1..1.
    double panOf(const SoundChannel& channel) const;

    Runtime& runtime_;
    int work_;
    bool output_;
    SoundTransform global_;
    std::array<std::shared_ptr<SoundChannel>, AudioDevice::kChannels> slots_;
};

}  // namespace rt
