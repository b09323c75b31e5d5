// The symbols of the beams and the ultimates: their full-screen overlays under the names
// the moves show them by.
#include "BlackLines.h"
#include "CinematicFighterMovie.h"
#include "DestructiveFinish.h"
#include "DragonFinish.h"
#include "FallScene.h"
#include "MegaScene.h"
#include "StrikeCutIn.h"

namespace cinematicFighter {

void cinematicSymbolsC(CinematicFighterMovie& movie) {
    movie.symbol<BlackLines>("blackLines");
    movie.symbol<StrikeCutInOf<SceneSide::Left>>("ustkScene");
    movie.symbol<StrikeCutInOf<SceneSide::Right>>("ustkScene2");
    movie.symbol<DestructiveFinishOf<SceneSide::Left>>("destructiveFinish");
    movie.symbol<DestructiveFinishOf<SceneSide::Right>>("destructiveFinish2");
    movie.symbol<FallSceneOf<SceneSide::Left>>("fallSceneLeft");
    movie.symbol<FallSceneOf<SceneSide::Right>>("fallSceneRight");
    movie.symbol<MegaSceneOf<SceneSide::Left>>("megaScene1");
    movie.symbol<MegaSceneOf<SceneSide::Right>>("megaScene2");
    movie.symbol<DragonFinish>("draFin");
}

}  // namespace cinematicFighter
