#include "ContentMovie.h"

#include <filesystem>
#include <memory>

#include "FacePicture.h"
#include "FileSound.h"
#include "rt/ScriptError.h"

namespace kit {

void ContentMovie::face(const std::string& name, std::function<Figure()> figure) {
    symbol(std::make_shared<rt::Class>(
        name, [figure = std::move(figure)] { return rt::ObjectPtr(rt::make<FacePicture>(figure(), true)); },
        [](const rt::Object& o) { return dynamic_cast<const FacePicture*>(&o) != nullptr; }));
}

void ContentMovie::voice(const std::string& name) {
    // The file's folder is the movie's name, known once the movie is open; a voice made
    // later (after its movie's handle was unloaded) keeps the path it found.
    auto path = std::make_shared<std::string>();
    symbol(std::make_shared<rt::Class>(
        name,
        [name, path] {
            if (path->empty()) {
                auto movie = rt::Movie::current();
                if (!movie) throw rt::ScriptError("voice " + name + ": no movie is open to hold it");
                *path = "assets/sounds/voice/" + std::filesystem::path(movie->path()).stem().string() + "/" + name + ".wav";
            }
            return rt::ObjectPtr(rt::make<fx::FileSound>(*path));
        },
        [](const rt::Object& o) { return dynamic_cast<const fx::FileSound*>(&o) != nullptr; }));
}

}  // namespace kit
