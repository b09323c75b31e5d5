#pragma once
// The cinematic fighter's movie: its root, its character clip, the clips the clip makes by
// class (the hit spark `HitHard`, the wall symbol `Wall`, the backdrop
// `hiddenBackground`, the wall crash `wallCrack`, the wall impact `wallImpact`, the spark
// `xiao`), its library of the clips the character clip places (the time stop, the crack,
// the cool-down clips and the number displays), its voices (the hurt voice `hurt2`, the voice families of the moves, the intro
// lines) and what the special and finisher files register (`cinematicSymbolsB`,
// `cinematicSymbolsC`).
#include <memory>
#include <string>

#include "ContentMovie.h"
#include "rt/Class.h"

namespace cinematicFighter {

class CinematicFighterMovie : public kit::ContentMovie {
public:
    CinematicFighterMovie();

    // For the registering functions of the move files.
    using rt::Movie::symbol;
    using kit::ContentMovie::face;
    using kit::ContentMovie::voice;

private:
    // A library symbol `name` whose instances are T built with `args`.
    template <class T, class... A>
    void library(const std::string& name, A... args) {
        symbol(std::make_shared<rt::Class>(
            name, [args...] { return rt::ObjectPtr(rt::make<T>(args...)); },
            [](const rt::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }));
    }
};

// The symbols the special moves' and the finishers' files add, each defined in its file.
void cinematicSymbolsB(CinematicFighterMovie& movie);
void cinematicSymbolsC(CinematicFighterMovie& movie);

}  // namespace cinematicFighter
