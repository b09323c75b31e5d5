/*
 * Polls the opponent from the root's own frame listener and latches what it saw, so that a test
 * can look once after the halt is over.
 */
#include "HaltWatchFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"
#include "rt/Unanswered.h"

namespace haltwatchfighter {

HaltWatchFighterRoot::HaltWatchFighterRoot()
    : watch([this] {
          // The controller or its target may not be set yet; either gap gives null and the frame
          // is passed over.
          auto ctrl = rt::getIfSet(*this, "$fighter_ctrler").toObject();
          auto target = ctrl ? ctrl->get("target").toObject() : nullptr;
          // Only true is written, so the field stays raised when the opponent's flag drops again.
          if (target && rt::getIfSet(*target, "timeHalted").toBool()) set("sawTimeHalted", true);
      }) {
    addEventListener(rt::Event::ENTER_FRAME, watch);
}

HaltWatchFighterMovie::HaltWatchFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<HaltWatchFighterRoot>();
}

}  // namespace haltwatchfighter

RT_MOVIE(haltwatchfighter::HaltWatchFighterMovie)
