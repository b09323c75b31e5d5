/*
 * Registers the clips, voices and root class in the constructor and hands the finished movie to
 * the runtime through RT_MOVIE.
 */
#include "TeleportFighterMovie.h"

#include "TeleportClip.h"
#include "TeleportRoot.h"
#include "SuperKunaiClip.h"
#include "ThrowFlashClip.h"

namespace teleportFighter {

TeleportFighterMovie::TeleportFighterMovie() {
    symbol<TeleportClip>();
    symbol<SuperKunaiClip>("imc_item");
    symbol<ThrowFlashClip>("imc_item2");
    // Both loops read TeleportClip's own banks, so the names registered match those its scripts
    // play.
    for (const auto& sound : TeleportClip::moveVoices()) voice(sound);
    for (const auto& sound : TeleportClip::winVoices()) voice(sound);
    rootClass<TeleportRoot>();
}

}  // namespace teleportFighter

RT_MOVIE(teleportFighter::TeleportFighterMovie)
