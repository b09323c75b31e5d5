/*
 * Loads a UI sound by bare name, without folder or extension: "x" reads "assets/sounds/ui/x.wav".
 */
#include "ui/movies/UISound.h"

#include <string>

#include "rt/Log.h"

namespace qarn::uimovies {

UISound::UISound(std::string_view name) {
    const std::string path = "assets/sounds/ui/" + std::string(name) + ".wav";
    std::string error;
    if (!loadFile(path, &error)) rt::Log::trace("ui sound " + error);
}

}  // namespace qarn::uimovies
