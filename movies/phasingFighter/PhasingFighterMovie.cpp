/*
 * Registers by name what the fighter's clip asks for while it plays, then the root class. The
 * voices are read from the clip's own tables, so the two cannot drift apart.
 */
#include "PhasingFighterMovie.h"

#include "PhasingClip.h"
#include "PhasingLook.h"
#include "PhasingRoot.h"
#include "PhasingWall.h"
#include "WoodPrisonClip.h"

namespace phasingFighter {

PhasingFighterMovie::PhasingFighterMovie() {
    symbol<PhasingClip>();
    const auto figure = [] { return PhasingLook::look().figure; };
    // `this->` is needed in these loops because the loop variable hides the member function of the
    // same name.
    for (const char* face : {"bsface1", "bsface2"}) this->face(face, figure);
    for (const auto& voice : PhasingClip::hurtVoices()) this->voice(voice);
    for (const auto& [bank, sounds] : PhasingClip::voiceBanks())
        for (const auto& sound : sounds) this->voice(sound);
    // The names must match those the character clip launches by, "wall1" to "wall3" and "WoodHit".
    symbol<PhasingWallOf<1>>("wall1");
    symbol<PhasingWallOf<2>>("wall2");
    symbol<PhasingWallOf<3>>("wall3");
    symbol<WoodPrisonClip>("WoodHit");
    rootClass<PhasingRoot>();
}

}  // namespace phasingFighter

RT_MOVIE(phasingFighter::PhasingFighterMovie)
