/*
 * Builds the stage from the shared layout and four layers, listed from the background to the
 * front, and registers it as the movie.
 */
#include "TempleRoot.h"

#include "TempleCourt.h"
#include "TempleEaves.h"
#include "TempleLanterns.h"
#include "TempleLayout.h"
#include "TempleSky.h"
#include "RootMovie.h"

namespace temple {

TempleRoot::TempleRoot()
    : StageRoot(kLayout, {layer<TempleSky>(), layer<TempleCourt>(), layer<TempleEaves>(), layer<TempleLanterns>()}) {}

}  // namespace temple

RT_MOVIE(kit::RootMovie<temple::TempleRoot>)
