/*
 * Registers what the movie offers by name: both character clips, the projectile, portraits and
 * voices, and then the root class.
 */
#include "MarkerIntroFighterMovie.h"

#include "MarkerIntroClip.h"
#include "MarkerIntroLook.h"
#include "MarkerIntroRoot.h"
#include "ThirdProjectileClip.h"

namespace markerIntroFighter {

MarkerIntroFighterMovie::MarkerIntroFighterMovie() {
    symbol<FirstClip>();
    symbol<SecondClip>();
    symbol<ThirdProjectileClip>("zh12bmc");
    // The loop variable hides the method of the same name, hence this->face.
    for (const char* face : {"bsface", "bsface2"}) this->face(face, MarkerIntroLook::figure);
    for (const char* sound : {"snd_hurt1", "snd_hurt2", "snd_die"}) voice(sound);
    rootClass<MarkerIntroRoot>();
}

}  // namespace markerIntroFighter

RT_MOVIE(markerIntroFighter::MarkerIntroFighterMovie)
