#pragma once
// A loaded content movie: one load of a movie module (or one embedded movie). A movie
// owns a class space (its symbol classes; parent: the application's space, or the
// application's space itself for embedded movies), its root display object, the path it
// was loaded from with that path's query parameters, and the hooks that stop what its
// code started.
//
// Each load is an independent instance: a movie module's entry makes a new Movie object
// per load, and the movie keeps all of its own state in that object (or in its display
// objects), never in statics of the module, since loading one file twice maps its code
// only once.
//
// While a movie's code runs (its frame scripts, the listeners of its objects, the
// building of its symbols), it is the current movie. Timers, tweens and sound channels
// started then belong to it, and its unload stops them: they register a stop hook with
// `onUnload`.
//
// A movie module (see movies/sample):
//
//   struct SampleMovie : rt::Movie {
//       int counter = 0;                           // "static" state of the movie's code
//       SampleMovie() {
//           symbol<Spark>();                       // defined in the movie's space by RT_CLASS name
//           rootClass<SampleRoot>();               // the root: built when the movie opens
//       }
//   };
//   RT_MOVIE(SampleMovie)                           // the module's entry
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Class.h"
#include "rt/Object.h"

namespace rt {

class ClassSpace;
class DisplayObject;

class Movie : public Object {
public:
    RT_CLASS("rt::Movie")
    // The C entry a movie module exports: rt::Movie* qarn_movie_new().
    static constexpr const char* kEntry = "qarn_movie_new";
    using Entry = Movie* (*)();

    Movie();
    ~Movie() override;

    // The movie whose code runs now, or none (engine code).
    static std::shared_ptr<Movie> current();

    // Makes `movie` current for the scope's life.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<Movie> movie);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<Movie> previous_;
    };

    // Registers something to stop at unload. Hooks run once, in the order added; a hook
    // added after the unload runs at once.
    void onUnload(std::function<void()> stop);
    bool unloaded() const { return unloaded_; }

    // Opens the movie once (the loader does this): takes the path it was loaded from (its
    // query gives the parameters), defines the symbols in `space`, then builds the root as
    // the movie's code. Errors raise ScriptError.
    void open(std::string_view path, std::shared_ptr<ClassSpace> space);

    // The path without its query.
    const std::string& path() const { return path_; }
    // The query parameters of the load path, URL-decoded: "x.movie?isBoss=true" gives
    // {isBoss: "true"}.
    const std::map<std::string, std::string>& parameters() const { return parameters_; }
    const std::shared_ptr<ClassSpace>& space() const { return space_; }
    // The root display object; none before open and after the unload.
    const std::shared_ptr<DisplayObject>& root() const { return root_; }

    // Records a display object of this movie for unloadAndStop (the symbols its class
    // space builds are recorded so).
    void adopt(const std::shared_ptr<DisplayObject>& object);

    // Stops every timeline in the root's tree and in the recorded objects' trees, runs the
    // unload hooks, then drops the children, dynamic fields and listeners of those
    // objects, so that cycles through them are broken. Once only.
    void unloadAndStop();

    static std::map<std::string, std::string> parseQuery(std::string_view path);

protected:
    // Authoring, from the movie's constructor: a symbol class of the movie, defined in its
    // space under its RT_CLASS name (or `name`) when the movie opens.
    template <class T>
    ClassPtr symbol(std::string_view name = T::QualifiedName) {
        auto cls = Class::of<T>(name);
        symbols_.push_back(cls);
        return cls;
    }
    // A symbol class made elsewhere (a generic face or voice of the content kit, whose
    // factory knows what to build), defined in the space under its own name.
    ClassPtr symbol(ClassPtr cls) {
        symbols_.push_back(cls);
        return cls;
    }
    // A symbol class that is also the movie's root class.
    template <class T>
    ClassPtr rootClass(std::string_view name = T::QualifiedName) {
        auto cls = symbol<T>(name);
        rootName_ = cls->name();
        return cls;
    }

    // Runs the unload hooks (unloadAndStop does this after stopping the timelines).
    void runUnloadHooks();

private:
    std::vector<std::function<void()>> unloadHooks_;
    bool unloaded_ = false;
    std::string path_;
    std::map<std::string, std::string> parameters_;
    std::shared_ptr<ClassSpace> space_;
    std::vector<ClassPtr> symbols_;
    std::string rootName_;
    std::shared_ptr<DisplayObject> root_;
    std::vector<std::weak_ptr<DisplayObject>> adopted_;
    size_t pruneAt_ = 64;
};

using MoviePtr = std::shared_ptr<Movie>;

}  // namespace rt

// The entry of a movie module: one new movie object per load. Write it once in the
// module, after the movie class.
#define RT_MOVIE(Type) \
    extern "C" __attribute__((visibility("default"))) ::rt::Movie* qarn_movie_new() { return new Type(); }
