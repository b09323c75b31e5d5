/*
 * Registers the test fighter's usual symbols under a root that marks its character clip. The root
 * listens to its own frame event and writes both markers again each time, so a clip swapped in by
 * a new form is marked too.
 */
#include "MarkedFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"

namespace markedfighter {

MarkedFighterRoot::MarkedFighterRoot()
    : mark([this] {
          // The root may show no form clip yet; that frame is then skipped.
          if (auto clip = getChildByName(FORM_CLIP)) {
              clip->set("IS_Vorudan", true);
              clip->set("IS_ORLENE_ALTER", true);
          }
      }) {
    addEventListener(rt::Event::ENTER_FRAME, mark);
}

MarkedFighterMovie::MarkedFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<MarkedFighterRoot>();
}

}  // namespace markedfighter

RT_MOVIE(markedfighter::MarkedFighterMovie)
