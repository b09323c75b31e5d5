/*
 * Registers the character clip, four super-move faces that all draw the same figure, and the root
 * class.
 */
#include "StaffFighterMovie.h"

#include "StaffClip.h"
#include "StaffLook.h"
#include "StaffRoot.h"

namespace staffFighter {

StaffFighterMovie::StaffFighterMovie() {
    symbol<StaffClip>();
    for (const char* face : {"bsface0", "bsface1", "bsface2", "bsface3"}) this->face(face, StaffLook::figure);
    rootClass<StaffRoot>();
}

}  // namespace staffFighter

RT_MOVIE(staffFighter::StaffFighterMovie)
