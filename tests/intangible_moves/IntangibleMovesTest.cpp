// The intangible fighter's later moves in real fights against the plain fighter: the summon
// cut-scene holding and giving back the fight (its rate and its music), the rush and the
// seize, the pocket-space follow-ups and supers, the skills and the supers.
#include <string>

#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Array.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class IntangibleMovesTest : public testsupport::MovieRig {
protected:
    void fightIntangible() {
        ASSERT_NO_FATAL_FAILURE(fight("intangibleFighter", "", {{"intangibleFighter", "assets/fighter/intangibleFighter.movie", 1}},
                                      "plainFighter"));
    }
    void noScriptErrors() const {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

TEST_F(IntangibleMovesTest, TheTimelinePassesTheKitCheck) {
    ASSERT_NO_FATAL_FAILURE(fightIntangible());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    for (const auto& line : problems->items) ADD_FAILURE() << line.toString();
}

}  // namespace
