/*
 * Gives the face picture the same figure that the clip uses.
 */
#include "DodgeFace.h"

#include "DodgeLook.h"

namespace dodgeFighter {

DodgeFace::DodgeFace() : FacePicture(DodgeLook::figure(), true) {}

}  // namespace dodgeFighter
