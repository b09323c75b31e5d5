#include "ui/movies/UISound.h"

#include <string>

#include "rt/File.h"
#include "rt/Log.h"

namespace qarn::uimovies {

UISound::UISound(std::string_view name) {
    const std::string path = "assets/sounds/ui/" + std::string(name) + ".wav";
    auto bytes = rt::File::readBytes(path);
    std::string error = bytes ? std::string() : rt::File::lastError();
    if (!bytes || !loadBytes(*bytes, &error)) rt::Log::trace("ui sound " + path + ": " + error);
}

}  // namespace qarn::uimovies
