/*
 * Loads sounds from files or memory and starts them through the SoundMixer service. A loaded sound
 * is held as a checked file, as encoded bytes or as decoded samples, and take decides which: data
 * whose length is known beforehand stays encoded, the rest is decoded at once. decoded later turns
 * the first two forms into the third and lets the source go. load does the same work from the
 * LoadQueue and reports by events.
 */
#include "rt/Sound.h"

#include <SDL_mixer.h>

#include <cmath>
#include <utility>

#include "rt/AudioDevice.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/LoadQueue.h"
#include "rt/Log.h"
#include "rt/ProgressEvent.h"
#include "rt/SoundChannel.h"
#include "rt/SoundMixer.h"

namespace rt {

Sound::~Sound() = default;

// Null means the bytes were refused, with the reason logged. Without an output device the result
// is an empty sound instead, because take then reports success.
std::shared_ptr<Sound> Sound::fromBytes(std::span<const uint8_t> bytes) {
    auto s = std::make_shared<Sound>();
    std::string error;
    if (s->loadBytes(bytes, &error)) return s;
    Log::trace("Sound: cannot decode: " + error);
    return nullptr;
}

std::shared_ptr<Sound> Sound::fromFile(std::string_view path) {
    auto s = std::make_shared<Sound>();
    std::string error;
    if (s->loadFile(path, &error)) return s;
    Log::trace("Sound: " + error);
    return nullptr;
}

bool Sound::loadFile(std::string_view path, std::string* error, size_t* fileBytes) {
    auto bytes = File::readBytes(path, AudioDevice::kMaxFileBytes);
    if (!bytes) {
        if (error) *error = File::lastError();
        return false;
    }
    // Noted before take, which may move the bytes out and leave the vector empty.
    if (fileBytes) *fileBytes = bytes->size();
    std::string reason;
    // The same vector is passed twice, as a view to examine and as storage to move from, which
    // saves a copy of the whole file.
    if (take(*bytes, &*bytes, &reason)) {
        // Plain samples wait in their file until they play.
        if (encoded_) file_ = CheckedFile(std::string(path), *std::exchange(encoded_, nullptr));
        return true;
    }
    if (error) *error = "cannot decode " + std::string(path) + ": " + reason;
    return false;
}

bool Sound::loadBytes(std::span<const uint8_t> bytes, std::string* error) { return take(bytes, nullptr, error); }

// The caller's vector is emptied only if the bytes are kept encoded; when they are decoded or
// refused it stays as it was.
bool Sound::loadBytes(std::vector<uint8_t>&& bytes, std::string* error) { return take(bytes, &bytes, error); }

// The members change only once the new bytes are accepted, so a failed load leaves the previous
// sound in place.
bool Sound::take(std::span<const uint8_t> bytes, std::vector<uint8_t>* owned, std::string* error) {
    auto& device = AudioDevice::instance();
    // Without any output nothing can be decoded: the sound stays silent and empty.
    if (!device.open()) return true;
    std::string reason;
    // Three answers: no value refuses the bytes, NaN accepts them with the length unknown, and a
    // number is the length in milliseconds.
    auto ms = device.admit(bytes, reason);
    if (!ms) {
        if (error) *error = reason;
        return false;
    }
    // Plain samples, whose length the header gives, are kept as they are, to be decoded
    // (or streamed) when they play; others are decoded now.
    if (!std::isnan(*ms)) {
        file_ = {};
        encoded_ = owned ? std::make_shared<const std::vector<uint8_t>>(std::move(*owned))
                         : std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
        data_.reset();
        length_ = *ms;
        return true;
    }
    auto data = device.decode(bytes, reason);
    if (!data) {
        if (error) *error = reason;
        return false;
    }
    encoded_.reset();
    file_ = {};
    data_ = std::move(data);
    // The length was unknown until now, so it is derived from the size of the decoded samples.
    length_ = device.milliseconds(data_->alen);
    return true;
}

// Bytes from a file are read again on each call and not kept here. A failed read forgets the file,
// so it is logged once and later calls return null.
std::shared_ptr<const std::vector<uint8_t>> Sound::encoded() {
    if (encoded_ || file_.empty()) return encoded_;
    std::string reason;
    if (auto bytes = file_.read(reason)) return std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    Log::trace("Sound: cannot read " + file_.path() + ": " + reason);
    file_ = {};
    return nullptr;
}

std::shared_ptr<Mix_Chunk> Sound::decoded() {
    if (!data_ && undecoded()) {
        if (auto bytes = encoded()) {
            std::string reason;
            data_ = AudioDevice::instance().decode(*bytes, reason);
            if (!data_) Log::trace("Sound: cannot decode: " + reason);
        }
        // Dropped after a failed decode as well, so a broken sound is not read and decoded again
        // at every play.
        encoded_.reset();
        file_ = {};
    }
    return data_;
}

void Sound::load(std::string_view path) {
    auto* runtime = Runtime::current();
    if (!runtime) {
        Log::trace("Sound.load: no runtime");
        return;
    }
    // A newer load overtakes one still waiting: if two calls get 4 and 5, the job holding 4 finds
    // 5 and ends without an event.
    unsigned generation = ++generation_;
    // Keeps the sound alive until the job has run. The sound must be owned by a shared_ptr, or
    // shared_from_this throws.
    auto self = std::static_pointer_cast<Sound>(shared_from_this());
    runtime->service<LoadQueue>().post([self, generation, path = std::string(path)] {
        if (self->generation_ != generation) return;
        std::string error;
        size_t size = 0;
        if (!self->loadFile(path, &error, &size)) {
            self->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, error));
            return;
        }
        // Sent once with both numbers equal, since the file is read whole: 5000 bytes give 5000 of
        // 5000.
        self->dispatchEvent(std::make_shared<ProgressEvent>(ProgressEvent::PROGRESS, size, size));
        // The progress listener may have called load again; COMPLETE is then left to the newer
        // job.
        if (self->generation_ == generation) self->dispatchEvent(Event::COMPLETE);
    });
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    return start(startMs, loops, transform, nullptr);
}

std::shared_ptr<SoundChannel> Sound::playInside(const std::shared_ptr<DisplayObject>& holder, double startMs,
                                                int loops) {
    return start(startMs, loops, {}, holder);
}

// play and playInside meet here, play with a null holder and playInside with a default transform.
// Callers must expect null when there is no runtime.
std::shared_ptr<SoundChannel> Sound::start(double startMs, int loops, const SoundTransform& transform,
                                           const std::shared_ptr<DisplayObject>& holder) {
    auto* runtime = Runtime::current();
    if (!runtime) {
        Log::trace("Sound.play: no runtime");
        return nullptr;
    }
    return runtime->service<SoundMixer>().start(*this, startMs, loops, transform, holder);
}

}  // namespace rt
