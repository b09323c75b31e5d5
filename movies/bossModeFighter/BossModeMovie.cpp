/*
 * Registers the clip, faces and voice, then the root class that uses them.
 */
#include "BossModeMovie.h"

#include "BossClip.h"
#include "BossLook.h"
#include "BossRoot.h"

namespace bossModeFighter {

BossModeMovie::BossModeMovie() {
    symbol<BossClip>();
    // The loop variable hides the method face, hence the explicit this.
    for (const char* face : {"bsface1", "bsface2"}) this->face(face, BossLook::figure);
    for (const char* face : {"bsface_vesmor_SP1", "bsface_vesmor_SP2"}) this->face(face, BossLook::wrathFigure);
    voice("snd_hurt1");
    rootClass<BossRoot>();
}

}  // namespace bossModeFighter

RT_MOVIE(bossModeFighter::BossModeMovie)
