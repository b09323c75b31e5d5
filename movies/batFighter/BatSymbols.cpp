// The symbols of the companion `Bat`, the movie's scripted attack clips and its screen
// overlays. The character clip makes the companion by its symbol name "Bat"
// (BatClip::COMPANION_SYMBOL); the wall chaser `batWallChaserCzh3bs20` and the wall
// impacts `cloneWall`, `wall1`, `wall2` and `wall3` are the kit's pieces that later movies
// carry under names of their own.
#include "Bat.h"
#include "BatAirGrabClip.h"
#include "BatBackEffectClip.h"
#include "BatClawClip.h"
#include "BatCloneWall.h"
#include "BatClip.h"
#include "BatCrossClip.h"
#include "BatFighterMovie.h"
#include "BatOverheadDisplayClip.h"
#include "BatSelfRegisteringClip.h"
#include "BatShotClip.h"
#include "BatShoutAttackClip.h"
#include "BatTargetBlastClip.h"
#include "BatTargetClip.h"
#include "BatTickOverlay1014.h"
#include "BatTickOverlay203.h"
#include "BatTickOverlay48.h"
#include "BatTickOverlay69.h"
#include "BatVanishClip.h"
#include "BatWall2.h"
#include "WallChaser.h"
#include "WallClip.h"

namespace batFighter {

void batSymbols(BatFighterMovie& movie) {
    movie.add<Bat>(BatClip::COMPANION_SYMBOL);
    movie.add<BatCrossClip>();
    movie.add<BatSelfRegisteringClip>();
    movie.add<BatBackEffectClip>();
    movie.add<BatVanishClip>();
    movie.add<kit::WallChaser>("batWallChaserCzh3bs20");
    movie.add<BatCloneWall>("cloneWall");
    movie.add<kit::WallClip>("wall1");
    movie.add<BatWall2>("wall2");
    movie.add<kit::WallClip>("wall3");
    movie.add<BatAirGrabClip>();
    movie.add<BatOverheadDisplayClip>();
    movie.add<BatShoutAttackClip>();
    movie.add<BatTargetBlastClip>();
    movie.add<BatTargetClip>();
    movie.add<BatClawClip>();
    movie.add<BatShotClip>();
    movie.add<BatTickOverlay48>();
    movie.add<BatTickOverlay69>();
    movie.add<BatTickOverlay203>();
    movie.add<BatTickOverlay1014>();
}

}  // namespace batFighter
