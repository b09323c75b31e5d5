/*
 * Registers, in its constructor, the clips, faces, voice and root class under the names that the
 * root's tables use.
 */
#include "ThreeFormFighterMovie.h"

#include "FirstFormClip.h"
#include "SecondFormClip.h"
#include "ThirdFormClip.h"
#include "ThreeFormLook.h"
#include "ThreeFormRoot.h"

namespace threeFormFighter {

ThreeFormFighterMovie::ThreeFormFighterMovie() {
    symbol<FirstFormClip>();
    symbol<SecondFormClip>();
    symbol<ThirdFormClip>();
    // All four names draw the first form's figure, so a super in any form shows the same fighter.
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"})
        this->face(face, [] { return ThreeFormLook::first().figure; });
    voice("snd_hurt1");
    rootClass<ThreeFormRoot>();
}

}  // namespace threeFormFighter

RT_MOVIE(threeFormFighter::ThreeFormFighterMovie)
