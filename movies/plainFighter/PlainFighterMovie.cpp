/*
 * Registers the clip, faces, voices and root class under which the movie offers the fighter.
 */
#include "PlainFighterMovie.h"

#include "PlainClip.h"
#include "PlainLook.h"
#include "PlainRoot.h"

namespace plainFighter {

PlainFighterMovie::PlainFighterMovie() {
    symbol<PlainClip>();
    // The loop variable hides the member function of the same name, hence `this->`.
    for (const char* face : {"bsface1", "bsface2", "bsface3"}) this->face(face, PlainLook::figure);
    for (const char* voice : {"snd_hurt1", "snd_hurt2", "snd_die"}) this->voice(voice);
    rootClass<PlainRoot>();
}

}  // namespace plainFighter

RT_MOVIE(plainFighter::PlainFighterMovie)
