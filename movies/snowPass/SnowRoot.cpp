/*
 * Hands the shared layout and four layers to StageRoot by position, so their order must stay sky,
 * field, bough, drifts.
 */
#include "SnowRoot.h"

#include "SnowBough.h"
#include "SnowDrifts.h"
#include "SnowField.h"
#include "SnowLayout.h"
#include "SnowSky.h"
#include "RootMovie.h"

namespace snowPass {

SnowRoot::SnowRoot()
    : StageRoot(kLayout, {layer<SnowSky>(), layer<SnowField>(), layer<SnowBough>(), layer<SnowDrifts>()}) {}

}  // namespace snowPass

RT_MOVIE(kit::RootMovie<snowPass::SnowRoot>)
