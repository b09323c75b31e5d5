/*
 * Supplies an empty holder, set left of the origin by half its intended width.
 */
#include "ui/movies/ScoreMC.h"

#include "rt/Sprite.h"

namespace qarn::uimovies {

ScoreMC::ScoreMC() : MovieClip(1) {
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); }).at(-50, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
