/*
 * Loads the sound during construction; failure is traced, not thrown.
 */
#include "FileSound.h"

#include "rt/Log.h"

namespace fx {

FileSound::FileSound(const std::string& path) {
    std::string error;
    if (!loadFile(path, &error)) rt::Log::trace("sound " + error);
}

}  // namespace fx
