/*
 * One constructor registers the character clip, both faces, the voices, the remaining symbols and
 * the root class. The voice names come from the clip's own tables, so a sound added there is
 * registered too.
 */
#include "IntangibleFighterMovie.h"

#include "IntangibleClip.h"
#include "IntangibleLook.h"
#include "IntangibleRoot.h"

namespace intangibleFighter {

IntangibleFighterMovie::IntangibleFighterMovie() {
    symbol<IntangibleClip>();
    for (const char* face : {"bsface1", "bsface2"}) this->face(face, IntangibleLook::figure);
    for (const char* voice : IntangibleClip::HURT_VOICES) this->voice(voice);
    for (const auto& [bank, sounds] : IntangibleClip::voiceBanks())
        for (const auto& sound : sounds) this->voice(sound);
    intangibleSymbols(*this);
    rootClass<IntangibleRoot>();
}

}  // namespace intangibleFighter

RT_MOVIE(intangibleFighter::IntangibleFighterMovie)
