/*
 * Registers the movie's symbols while the object is constructed: the character clip, two faces
 * drawn from one figure, the voices, the symbols of `batSymbols` and the root class.
 */
#include "BatFighterMovie.h"

#include "BatClip.h"
#include "BatLook.h"
#include "BatRoot.h"

namespace batFighter {

BatFighterMovie::BatFighterMovie() {
    symbol<BatClip>();
    for (const char* face : {"bsface1", "bsface2"}) this->face(face, BatLook::figure);
    for (const char* voice : {"snd_die", "intro1", "intro2", "victory11", "victory12", "victory13", "victory21", "victory22",
                              "victory23"})
        this->voice(voice);
    batSymbols(*this);
    rootClass<BatRoot>();
}

}  // namespace batFighter

RT_MOVIE(batFighter::BatFighterMovie)
