/*
 * Fills the movie's library under the names that other code asks for, then gives the movie its
 * root class.
 */
#include "GateFighterMovie.h"

#include "GateClip.h"
#include "GateLook.h"
#include "GateRoot.h"
#include "LsiClip.h"
#include "WallHoldClip.h"

namespace gateFighter {

GateFighterMovie::GateFighterMovie() {
    symbol<GateClip>();
    symbol<WallHoldClip>("tchwall");
    symbol<WallHoldClip>("zqlo");
    symbol<LsiClip>("LSI");
    // Both portrait names get the same figure, and it is passed as a function, not as a built
    // value.
    for (const char* face : {"bsface2", "bsface3"}) this->face(face, GateLook::figure);
    for (const char* sound : {"snd_hurt1", "XX1", "XX2", "XX3", "XX4", "XX5", "WJ2", "IYoung", "IYoung1", "TMK", "VSR", "PIMO", "QIY",
                              "NEMESIS", "NONEMESIS", "NONEMESIS1", "NONEMESIS2"})
        voice(sound);
    rootClass<GateRoot>();
}

}  // namespace gateFighter

RT_MOVIE(gateFighter::GateFighterMovie)
