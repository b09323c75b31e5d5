/*
 * Registers the clip classes and portraits by which the moves and the root find their art, then
 * names the root class; the four portraits share one figure.
 */
#include "PinningFighterMovie.h"

#include "HoldSealClip.h"
#include "PinningClip.h"
#include "PinningLook.h"
#include "PinningRoot.h"
#include "TwinClip.h"
#include "ZhaoThreeCoolDown.h"

namespace pinningFighter {

PinningFighterMovie::PinningFighterMovie() {
    symbol<PinningClip>();
    symbol<HoldSealClip>();
    symbol<TwinClip>();
    symbol<ZhaoThreeCoolDown>();
    const auto figure = [] { return PinningLook::look().figure; };
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"}) this->face(face, figure);
    rootClass<PinningRoot>();
}

}  // namespace pinningFighter

RT_MOVIE(pinningFighter::PinningFighterMovie)
