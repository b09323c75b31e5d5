/*
 * At 0.6 the main face is about 61 wide; the small ones, 19 high, stack beside it from x 66.
 */
#include "ui/movies/HpBarFaceGroupMC.h"

#include "ui/movies/HpBarFaceMC.h"

namespace qarn::uimovies {

HpBarFaceGroupMC::HpBarFaceGroupMC() : MovieClip(1) {
    place<HpBarFaceMC>(1, 1, "face").scale(0.6, 0.6);
    place<HpBarFaceMC>(1, 1, "face2").at(66, 0).scale(0.3, 0.3);
    place<HpBarFaceMC>(1, 1, "face3").at(66, 20).scale(0.3, 0.3);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
