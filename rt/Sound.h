#pragma once
// A sound, decoded whole into memory from a WAV file relative to the application folder
// or from bytes (AudioDevice bounds what one may take). `play` starts a SoundChannel from a start position
// with a loop count (the number of times it plays; 0 and 1 both play once, 2147483647
// is music without end) and a volume, or gives none when every channel is taken. Sounds
// started while a movie's code runs stop when that movie unloads.
//
// Without a sound device everything works the same, silently.
//
//   auto s = std::make_shared<rt::Sound>();
//   s->addEventListener(rt::Event::COMPLETE, [s] { s->play(); });
//   s->addEventListener(rt::Event::IO_ERROR, [](rt::Event& e) { trace(e); });
//   s->load("assets/sounds/hit.wav");
//   auto ch = rt::Sound::fromFile("assets/bgm/win.wav")->play(0, 2147483647);
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"
#include "rt/SoundTransform.h"

struct Mix_Chunk;

namespace rt {

class DisplayObject;
class SoundChannel;

class Sound : public EventDispatcher {
public:
    RT_CLASS("rt::Sound")
    Sound() = default;
    ~Sound() override;

    // A sound decoded from bytes or read now from a file; none when that fails (logged).
    static std::shared_ptr<Sound> fromBytes(std::span<const uint8_t> bytes);
    static std::shared_ptr<Sound> fromFile(std::string_view path);

    // Loads on a later frame: "progress", then "complete" once the whole sound is in
    // memory, or "ioError" (an IOErrorEvent with the reason). The sound is held until then.
    void load(std::string_view path);
    // Drops a load still under way; it reports nothing.
    void close() { ++generation_; }
    // Decodes bytes into this sound (sound classes of movie libraries do this from their
    // embedded data); returns false with the reason in `error`.
    bool loadBytes(std::span<const uint8_t> bytes, std::string* error = nullptr);

    // Milliseconds; 0 until loaded.
    double length() const { return length_; }

    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});
    // Plays at the volume of `holder` and its chain of containers (their soundTransform),
    // following later changes of it: the timeline sounds inside a display object.
    std::shared_ptr<SoundChannel> playInside(const std::shared_ptr<DisplayObject>& holder, double startMs = 0,
                                             int loops = 0);

private:
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform,
                                        const std::shared_ptr<DisplayObject>& holder);

    std::shared_ptr<Mix_Chunk> data_;
    double length_ = 0;
    unsigned generation_ = 0;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace rt
