/*
 * Ties the clip, the portraits and the root together as one movie; the portraits share one figure
 * function.
 */
#include "MultiJumpFighterMovie.h"

#include "MultiJumpClip.h"
#include "MultiJumpLook.h"
#include "MultiJumpRoot.h"

namespace multiJumpFighter {

MultiJumpFighterMovie::MultiJumpFighterMovie() {
    symbol<MultiJumpClip>();
    // The loop variable hides the method of the same name, hence this->.
    for (const char* face : {"bsface1", "bsface2", "bsface3"}) this->face(face, MultiJumpLook::figure);
    rootClass<MultiJumpRoot>();
}

}  // namespace multiJumpFighter

RT_MOVIE(multiJumpFighter::MultiJumpFighterMovie)
