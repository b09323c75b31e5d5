/*
 * Gives the stage root the shared layout and its four layers, sky first and brush last.
 */
#include "CanyonRoot.h"

#include "CanyonBrush.h"
#include "CanyonFloor.h"
#include "CanyonLayout.h"
#include "CanyonOverhang.h"
#include "CanyonSky.h"
#include "RootMovie.h"

namespace canyon {

CanyonRoot::CanyonRoot()
    : StageRoot(kLayout, {layer<CanyonSky>(), layer<CanyonFloor>(), layer<CanyonOverhang>(), layer<CanyonBrush>()}) {}

}  // namespace canyon

RT_MOVIE(kit::RootMovie<canyon::CanyonRoot>)
