/*
 * Fills the symbol library from which clips, backdrops, overlays, sparks and portraits are made by
 * name, and names the root's class.
 */
#include "StageOverlayFighterMovie.h"

#include "LoopingOverlay.h"
#include "OverlayTimeStop.h"
#include "SparkClip.h"
#include "StageBackdrop.h"
#include "StageOverlayClip.h"
#include "StageOverlayLook.h"
#include "StageOverlayRoot.h"
#include "TargetCameo.h"
#include "WallClip.h"

namespace stageOverlayFighter {

StageOverlayFighterMovie::StageOverlayFighterMovie() {
    symbol<StageOverlayClip>();
    symbol<OverlayTimeStop>();
    symbol<TargetCameo>();
    using B = StageBackdrop::Kind;
    // The kind is copied into the symbol's factory, while its class test checks only the C++ type,
    // so a `GG2` instance also passes the test of `GG`.
    library<StageBackdrop>("GG", B::GG);
    library<StageBackdrop>("GG2", B::GG2);
    library<StageBackdrop>("BPLANET", B::BPLANET);
    library<StageBackdrop>("BPLANET2", B::BPLANET2);
    using O = LoopingOverlay::Kind;
    library<LoopingOverlay>("spdline", O::spdline);
    library<LoopingOverlay>("spdline2", O::spdline2);
    library<LoopingOverlay>("spdup", O::spdup);
    library<LoopingOverlay>("spdup2", O::spdup2);
    library<LoopingOverlay>("bgspeed", O::bgspeed);
    library<LoopingOverlay>("startblow", O::startblow);
    symbol<kit::BackClip>("Symbol212copy2_245");
    for (const char* wall : {"wall", "wall1"}) symbol<kit::WallClip>(wall);
    symbol<kit::SparkClip>("xiao");
    // `this->` is needed because the loop variable `face` hides the member function. The figure is
    // passed as a function, not as a built value.
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"}) this->face(face, StageOverlayLook::figure);
    voice("snd_hurt1");
    rootClass<StageOverlayRoot>();
}

}  // namespace stageOverlayFighter

RT_MOVIE(stageOverlayFighter::StageOverlayFighterMovie)
