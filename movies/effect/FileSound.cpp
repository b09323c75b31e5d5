#include "FileSound.h"

#include "rt/File.h"
#include "rt/Log.h"

namespace fx {

FileSound::FileSound(const std::string& path) {
    auto bytes = rt::File::readBytes(path);
    std::string error = bytes ? std::string() : rt::File::lastError();
    if (!bytes || !loadBytes(*bytes, &error)) rt::Log::trace("sound " + path + ": " + error);
}

}  // namespace fx
