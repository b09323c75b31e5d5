#include "SampleRoot.h"

#include "SampleMovie.h"
#include "SampleSpark.h"

namespace sample {

SampleRoot::SampleRoot() : MovieClip(3) {
    label(1, "idle");
    label(2, "run");
    frame(1, [this] {
        // Started by the movie's code: stopped with it (as a timer or a sound would be).
        if (auto current = rt::Movie::current()) {
            std::weak_ptr<rt::Movie> movie = current;
            current->onUnload([movie] {
                if (auto m = movie.lock()) m->set("hookRan", true);
            });
        }
        set("entries", get("entries").toInt() + 1);
    });
    place<SampleSpark>(2, 3, "spark");
    method("bump", [this] { return ++movieAs<SampleMovie>()->counter; });
    method("parameter", [this](std::string key) -> rt::Value {
        auto& params = movie()->parameters();
        auto it = params.find(key);
        return it == params.end() ? rt::Value() : rt::Value(it->second);
    });
}

}  // namespace sample
