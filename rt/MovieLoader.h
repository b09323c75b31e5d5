#pragma once
// Loads a content movie into a handle. A movie file is a shared library (built with
// qarn_movie into assets/...) exporting the C entry `qarn_movie_new` (RT_MOVIE), called once
// per load, so every load is a fresh movie object with a fresh class space whose parent is
// the application's.
//
// Loads are asynchronous: `load` returns at once and the result arrives in the Input phase
// of a later frame, as events on the loader:
//   "progress"  fields bytesLoaded and bytesTotal (the file's size; sent once, before the
//               file is opened)
//   "complete"  content(), movie() and space() are set
//   "ioError"   field text: the reason (missing file, a path outside the application
//               folder, not a movie, entry missing, the movie failed to open); also error()
// A file is a movie only when its SHA-256 digest matches the one its build recorded in the
// application folder's digest list and its headers hold together, and the module loads
// from the very bytes so checked (MovieModule): a damaged module, or one changed or
// swapped while it loads, is refused before the system's loader reads it.
// The handle stays valid after its content was taken; `unloadAndStop` stops the movie's
// timelines and what its code started, then forgets the content.
//
// Modules are opened with dlopen(RTLD_NOW | RTLD_LOCAL), so that two movies may each carry
// a class of the same name, once a process, and are never closed: objects, lambdas and listeners made by a
// movie's code may outlive its unload (the engine may still hold a clip, a class space of
// the movie stays usable after the unload), and their code must stay mapped.
//
//   auto loader = rt::make<rt::MovieLoader>();
//   loader->addEventListener(rt::Event::COMPLETE, [loader] { use(loader->content()); });
//   loader->load("assets/fighter/naruto.movie?isBoss=true");
#include <memory>
#include <string>

#include "rt/ClassSpace.h"
#include "rt/DisplayObject.h"
#include "rt/EventDispatcher.h"
#include "rt/Movie.h"

namespace rt {

class MovieLoader : public EventDispatcher {
public:
    RT_CLASS("rt::Loader")

    // A path relative to the application folder, possibly with a query. A load started
    // while another is pending replaces it; content loaded before is forgotten (not
    // stopped). Raises ScriptError when no runtime exists.
    void load(std::string path);
    // An embedded movie (EmbeddedMovies), loaded into the application's class space.
    void loadEmbedded(std::string name);

    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    const MoviePtr& movie() const { return movie_; }
    // The movie's class space; it stays usable after an unload.
    const ClassSpacePtr& space() const { return space_; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }

    // Forgets the content and the movie; their timelines go on where they are referenced.
    void unload();
    // Stops the movie (Movie::unloadAndStop), then forgets it; a stop that fails is
    // logged and the plain unload still happens.
    void unloadAndStop();

private:
    void schedule(void (MovieLoader::*job)());
    void openFile();
    void openEmbedded();
    void opened(MoviePtr movie, ClassSpacePtr space);
    void fail(std::string text);

    std::string path_;
    std::string error_;
    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    int generation_ = 0;
    std::shared_ptr<DisplayObject> content_;
    MoviePtr movie_;
    ClassSpacePtr space_;
};

using MovieLoaderPtr = std::shared_ptr<MovieLoader>;

}  // namespace rt
