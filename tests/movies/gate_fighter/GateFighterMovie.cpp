/*
 * Puts the test fighter's clips under a root that adds one field to the plain one, set during
 * construction so that it stands before the first frame plays.
 */
#include "GateFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"

namespace gatefighter {

GateFighterRoot::GateFighterRoot() { set("IS_GATE_FIGHTER", true); }

GateFighterMovie::GateFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<GateFighterRoot>();
}

}  // namespace gatefighter

RT_MOVIE(gatefighter::GateFighterMovie)
