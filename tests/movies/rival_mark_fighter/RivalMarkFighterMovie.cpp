/*
 * Registers the test fighter's usual symbols under a root that sets `RIVAL_MARK` on the child
 * named `FORM_CLIP`. Repeating this on each frame event also covers a clip that replaces the
 * first.
 */
#include "RivalMarkFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"

namespace rivalmarkfighter {

RivalMarkFighterRoot::RivalMarkFighterRoot()
    : mark([this] {
          // Without a form clip there is nothing to mark until a later frame.
          if (auto clip = getChildByName(FORM_CLIP)) clip->set("RIVAL_MARK", true);
      }) {
    addEventListener(rt::Event::ENTER_FRAME, mark);
}

RivalMarkFighterMovie::RivalMarkFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<RivalMarkFighterRoot>();
}

}  // namespace rivalmarkfighter

RT_MOVIE(rivalmarkfighter::RivalMarkFighterMovie)
