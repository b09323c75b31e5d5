/*
 * Passes the shared layout and four layers to StageRoot, in the order sky, scenery, fixed front,
 * sliding front.
 */
#include "Map0Root.h"

#include "Map0Front.h"
#include "Map0FrontFix.h"
#include "Map0Layout.h"
#include "Map0Scenery.h"
#include "Map0Sky.h"
#include "RootMovie.h"

namespace map0 {

Map0Root::Map0Root()
    : StageRoot(kLayout, {layer<Map0Sky>(), layer<Map0Scenery>(), layer<Map0FrontFix>(), layer<Map0Front>()}) {}

}  // namespace map0

RT_MOVIE(kit::RootMovie<map0::Map0Root>)
