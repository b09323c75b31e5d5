/*
 * Joins the shared layout to the four layers, which are handed over by position, so swapping two
 * would swap their roles.
 */
#include "HarbourRoot.h"

#include "HarbourFront.h"
#include "HarbourLamps.h"
#include "HarbourLayout.h"
#include "HarbourPier.h"
#include "HarbourSky.h"
#include "RootMovie.h"

namespace harbour {

HarbourRoot::HarbourRoot()
    : StageRoot(kLayout, {layer<HarbourSky>(), layer<HarbourPier>(), layer<HarbourLamps>(), layer<HarbourFront>()}) {}

}  // namespace harbour

RT_MOVIE(kit::RootMovie<harbour::HarbourRoot>)
