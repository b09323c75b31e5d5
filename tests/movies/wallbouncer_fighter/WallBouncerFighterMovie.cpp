/*
 * Reuses the test fighter's root and clips, and adds a frame listener that marks the character
 * clip.
 */
#include "WallBouncerFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"

namespace wallbouncerfighter {

WallBouncerFighterRoot::WallBouncerFighterRoot()
    : mark([this] {
          // Looked up afresh on each frame because form frames 2 and 3 hold different clips; on
          // frame 1 there is none and the mark is skipped.
          if (auto clip = getChildByName(FORM_CLIP)) clip->set("IS_WALLBOUNCER", true);
      }) {
    addEventListener(rt::Event::ENTER_FRAME, mark);
}

WallBouncerFighterMovie::WallBouncerFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<WallBouncerFighterRoot>();
}

}  // namespace wallbouncerfighter

RT_MOVIE(wallbouncerfighter::WallBouncerFighterMovie)
