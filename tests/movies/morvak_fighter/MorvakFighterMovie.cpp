/*
 * Registers the test fighter's usual symbols under a root that raises `MORVAK` from its frame
 * listener. It reads the clip from the root's `mc` field, not from its children.
 */
#include "MorvakFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"

namespace morvakfighter {

MorvakFighterRoot::MorvakFighterRoot()
    : mark([this] {
          // An unset `mc`, or one that is no movie clip, gives null and the frame passes.
          if (auto clip = get("mc").as<rt::MovieClip>()) clip->set("MORVAK", true);
      }) {
    addEventListener(rt::Event::ENTER_FRAME, mark);
}

MorvakFighterMovie::MorvakFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<MorvakFighterRoot>();
}

}  // namespace morvakfighter

RT_MOVIE(morvakfighter::MorvakFighterMovie)
