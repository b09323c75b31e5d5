/*
 * Brings in a movie from a shared library on disk or from the embedded ones, in two stages: a
 * request is only recorded, and work in the runtime's Input phase carries it out. Both routes end
 * in opened, which opens the movie in a class space and announces it with COMPLETE. Failures the
 * job detects go through fail, which keeps the text, logs it and dispatches IO_ERROR.
 */
#include "rt/MovieLoader.h"

#include <dlfcn.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "rt/EmbeddedMovies.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/MovieModule.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {

// Why a path of this type holds no movie file, or empty for a regular file.
std::string notAFile(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    // The caller's filesystem::status follows links, so a link is judged here by its target.
    switch (type) {
        case file_type::regular: return {};
        case file_type::not_found: return "no such file";
        case file_type::directory: return "a directory, not a file";
        case file_type::fifo: return "a FIFO, not a file";
        case file_type::block:
        case file_type::character: return "a device, not a file";
        case file_type::socket: return "a socket, not a file";
        default: return "not a regular file";
    }
}

}  // namespace

void MovieLoader::load(std::string path) {
    path_ = std::move(path);
    schedule(&MovieLoader::openFile);
}

void MovieLoader::loadEmbedded(std::string name) {
    path_ = std::move(name);
    schedule(&MovieLoader::openEmbedded);
}

void MovieLoader::schedule(void (MovieLoader::*job)()) {
    auto* runtime = Runtime::current();
    if (!runtime) throw ScriptError("MovieLoader.load: no runtime");
    unload();
    space_.reset();
    error_.clear();
    bytesLoaded_ = bytesTotal_ = 0;
    // Ties the job to its request: if two loads take generations 4 and 5 before the Input phase,
    // the job holding 4 finds 5 and only removes itself.
    int generation = ++generation_;
    auto self = std::static_pointer_cast<MovieLoader>(shared_from_this());
    // The work needs its own key to remove itself, but addWork returns that key only after the
    // lambda is built; the shared int is filled in afterwards.
    auto key = std::make_shared<int>(0);
    *key = runtime->addWork(Runtime::Phase::Input, [self, generation, key, job, runtime] {
        runtime->removeWork(*key);
        if (self->generation_ == generation) (self.get()->*job)();
    });
}

void MovieLoader::openFile() {
    auto file = File::resolve(path_);
    if (!file) return fail(File::lastError());
    std::error_code ec;
    const auto status = std::filesystem::status(*file, ec);
    // The type is tested rather than ec, because a missing file may set ec too; not_found goes on
    // to notAFile for its own wording.
    if (status.type() == std::filesystem::file_type::none) return fail("cannot open " + path_ + ": " + ec.message());
    if (auto kind = notAFile(status.type()); !kind.empty()) return fail("cannot open " + path_ + ": " + kind);
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) return fail("cannot open " + path_ + ": " + ec.message());
    bytesLoaded_ = bytesTotal_ = static_cast<double>(size);
    auto progress = std::make_shared<Event>(Event::PROGRESS);
    progress->set("bytesLoaded", bytesLoaded_);
    progress->set("bytesTotal", bytesTotal_);
    dispatchEvent(progress);
    // With the application folder /app, /app/movies/a.so becomes "movies/a.so".
    const std::string listed =
        file->lexically_normal().lexically_relative(File::appFolder().lexically_normal()).generic_string();
    // Held until the movie has started: its file cannot change meanwhile.
    MovieModule loaded(*file, listed);
    void* module = loaded.handle();
    if (!module) return fail("not a movie: " + path_ + ": " + loaded.error());
    auto entry = reinterpret_cast<Movie::Entry>(::dlsym(module, Movie::kEntry));
    if (!entry) return fail("not a movie: " + path_ + " has no entry " + Movie::kEntry);
    MoviePtr movie;
    try {
        movie.reset(entry());
    } catch (const std::exception& e) {
        return fail("movie " + path_ + " failed to start: " + e.what());
    }
    if (!movie) return fail("movie " + path_ + " failed to start: its entry gave none");
    // A movie from a file gets a new class space constructed from the application's, while an
    // embedded one is opened in the application's own.
    opened(std::move(movie), std::make_shared<ClassSpace>(ClassSpace::application()));
}

void MovieLoader::openEmbedded() {
    auto factory = EmbeddedMovies::find(path_);
    if (!factory) return fail("no embedded movie named " + path_);
    MoviePtr movie;
    try {
        movie = factory();
    } catch (const std::exception& e) {
        return fail("embedded movie " + path_ + " failed to start: " + e.what());
    }
    if (!movie) return fail("embedded movie " + path_ + " failed to start");
    opened(std::move(movie), ClassSpace::application());
}

void MovieLoader::opened(MoviePtr movie, ClassSpacePtr space) {
    try {
        movie->open(path_, space);
    } catch (const std::exception& e) {
        return fail("movie " + path_ + " failed to open: " + e.what());
    }
    // Set only once open has succeeded, and before COMPLETE, so that its listeners find the movie
    // and content in place.
    movie_ = std::move(movie);
    space_ = std::move(space);
    content_ = movie_->root();
    dispatchEvent(std::make_shared<Event>(Event::COMPLETE));
}

void MovieLoader::fail(std::string text) {
    error_ = std::move(text);
    Log::trace("MovieLoader: " + error_);
    auto e = std::make_shared<Event>(Event::IO_ERROR);
    e->set("text", error_);
    dispatchEvent(e);
}

// Drops only this loader's references; stopping the movie is left to unloadAndStop.
void MovieLoader::unload() {
    content_.reset();
    movie_.reset();
}

void MovieLoader::unloadAndStop() {
    if (movie_) {
        try {
            movie_->unloadAndStop();
        } catch (const std::exception& e) {
            // Logged without going through fail, so error_ stays as it was, no IO_ERROR is sent
            // and the references are still dropped below.
            Log::trace(std::string("MovieLoader.unloadAndStop: ") + e.what());
        }
    }
    unload();
}

}  // namespace rt
