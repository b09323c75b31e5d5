#pragma once
// A loaded content movie: one load of a movie module (or one embedded movie). Each load
// is an independent instance; the movie's own state lives in its Movie object, never in
// statics of the module.
//
// While a movie's code runs (its frame scripts and the listeners of its objects), it is
// the current movie. Timers, tweens and sound channels started then belong to it, and its
// unload stops them: they register a stop hook with `onUnload`.
#include <functional>
#include <memory>
#include <vector>

#include "rt/Object.h"

namespace rt {

class Movie : public Object {
public:
    RT_CLASS("rt::Movie")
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

    // Registers something to stop at unload. Hooks run once, in the order added.
    void onUnload(std::function<void()> stop);
    bool unloaded() const { return unloaded_; }

protected:
    // Runs the unload hooks (the movie's unload does this after stopping its timelines).
    void runUnloadHooks();

private:
    std::vector<std::function<void()>> unloadHooks_;
    bool unloaded_ = false;
};

using MoviePtr = std::shared_ptr<Movie>;

}  // namespace rt
