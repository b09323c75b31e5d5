#include "EffectSound.h"

#include "rt/File.h"
#include "rt/Log.h"

namespace fx {

EffectSound::EffectSound(std::string_view name) {
    const std::string path = "assets/sounds/effect/" + std::string(name) + ".wav";
    auto bytes = rt::File::readBytes(path);
    std::string error = bytes ? std::string() : rt::File::lastError();
    if (!bytes || !loadBytes(*bytes, &error)) rt::Log::trace("effect sound " + path + ": " + error);
}

}  // namespace fx
