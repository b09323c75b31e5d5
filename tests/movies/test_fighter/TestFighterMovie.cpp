/*
 * Registers the character clip with the range boxes, attack clip and bullet it places, then names
 * the root class. The marked test fighters register the same four symbols under roots of their
 * own.
 */
#include "TestFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestFighterRoot.h"
#include "TestRangeBoxes.h"

namespace testfighter {

TestFighterMovie::TestFighterMovie() {
    symbol<TestCharacterClip>();
    symbol<TestRangeBoxes>();
    symbol<TestAttackClip>();
    symbol<TestBulletClip>();
    rootClass<TestFighterRoot>();
}

}  // namespace testfighter

RT_MOVIE(testfighter::TestFighterMovie)
