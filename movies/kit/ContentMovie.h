#pragma once
// The movie class of a content movie written with the kit: rt::Movie with its pictures
// and sounds as data. A super-move face is a symbol drawn from the character's figure, a
// voice a symbol over the sound file the build synthesises for it (the voice presets of
// tools/soundgen), found at assets/sounds/voice/<movie>/<name>.wav beside the movie of
// that name; neither needs a class of its own.
//
//   struct PlainFighterMovie : kit::ContentMovie {
//       PlainFighterMovie() {
//           face("bsface1", PlainLook::figure);
//           voice("snd_hurt1");
//           rootClass<PlainRoot>();
//       }
//   };
//   RT_MOVIE(plainFighter::PlainFighterMovie)
//
// A movie of one root and nothing else (every assist) is a `RootMovie<Root>`.
#include <functional>
#include <string>

#include "Figure.h"
#include "rt/Movie.h"

namespace kit {

class ContentMovie : public rt::Movie {
protected:
    // A picture symbol `name`: the face the super screen shows, drawn from the figure
    // `figure` gives, at the engine's face size.
    void face(const std::string& name, std::function<Figure()> figure);
    // A sound symbol `name`: the voice file of that name of this movie.
    void voice(const std::string& name);
};

}  // namespace kit
