#pragma once
// A sound: a WAV file relative to the application folder or from bytes (AudioDevice
// bounds what one may take). `play` starts a SoundChannel from a start position with a
// loop count (the number of times it plays; 0 and 1 both play once, 2147483647 is music
// without end) and a volume, or gives none when every channel is taken. Sounds started
// while a movie's code runs stop when that movie unloads.
//
// A sound of plain PCM samples is decoded whole into memory when it first plays; until
// then it keeps its bytes, or, read from a file, only the file (a CheckedFile: read again
// as it was, a file changed since plays silent). Music without end, started from its
// beginning, is streamed from the bytes instead (one stream at a time; another plays
// decoded meanwhile), its pan centred. Other encodings are decoded at once.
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
#include <vector>

#include "rt/CheckedFile.h"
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
    // embedded data); returns false with the reason in `error`. Given the bytes to keep,
    // a sound of plain samples keeps them without a copy.
    bool loadBytes(std::span<const uint8_t> bytes, std::string* error = nullptr);
    bool loadBytes(std::vector<uint8_t>&& bytes, std::string* error = nullptr);
    // Reads a sound file (relative to the application folder, at most
    // AudioDevice::kMaxFileBytes) into this sound now; false with the reason in `error`.
    // `fileBytes` receives the file's size.
    bool loadFile(std::string_view path, std::string* error = nullptr, size_t* fileBytes = nullptr);

    // Milliseconds; 0 until loaded.
    double length() const { return length_; }

    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});
    // Plays at the volume of `holder` and its chain of containers (their soundTransform),
    // following later changes of it: the timeline sounds inside a display object.
    std::shared_ptr<SoundChannel> playInside(const std::shared_ptr<DisplayObject>& holder, double startMs = 0,
                                             int loops = 0);

    // Internal to the platform layer: the decoded sound (decoded now on the first call;
    // none when silent); whether it waits to be decoded, and meanwhile its file's bytes (read
    // again now when it keeps only its file; none, logged, when that file is gone or
    // changed, and the sound is silent).
    std::shared_ptr<Mix_Chunk> decoded();
    bool undecoded() const { return encoded_ || !file_.empty(); }
    std::shared_ptr<const std::vector<uint8_t>> encoded();

private:
    bool take(std::span<const uint8_t> bytes, std::vector<uint8_t>* owned, std::string* error);
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform,
                                        const std::shared_ptr<DisplayObject>& holder);

    std::shared_ptr<const std::vector<uint8_t>> encoded_;
    CheckedFile file_;
    std::shared_ptr<Mix_Chunk> data_;
    double length_ = 0;
    unsigned generation_ = 0;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace rt
