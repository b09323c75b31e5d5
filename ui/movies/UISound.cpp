#include "ui/movies/UISound.h"

#include <string>

#include "rt/File.h"
#include "rt/Log.h"

namespace qarn::uimovies {

UISound::UISound(std::string_view path) {
    const auto bytes = rt::File::readBytes(path);
    std::string error = "cannot be read";
    if (!bytes || !loadBytes(*bytes, &error)) rt::Log::trace("UISound: " + std::string(path) + ": " + error);
}

}  // namespace qarn::uimovies
