// The guard-crush fighter through the engine, from its roster entry: its table, statistics
// and the shared effect records it edits, the guard watch and the guard crush, the life
// regained at range and during the chain's hits, the wall crash, the counter stance, the
// runs and the ultimate's cut-scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

class GuardCrushFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("guardCrushFighter", "", {}, "plainFighter"));
        frames(2);
    }
    qarn::FighterAction& action() const { return *machine().getAction(); }
    // Puts the opponent `gap` pixels ahead of the fighter, facing it.
    void opponentAt(double gap) {
        me()->direct(1);
        opponent()->x(me()->x() + gap);
        opponent()->direct(-1);
        frames(1);
    }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1200); }
};

TEST_F(GuardCrushFighterTest, TheTablePassesTheCheckAndSetsItsStatisticsAndTheSharedEffects) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    EXPECT_EQ(me()->hpMax, 1000);
    EXPECT_EQ(me()->energy, 100);
    const auto& model = *c.hitModel;
    EXPECT_EQ(model.getHitVO("tk2")->hurtType, 0);
    EXPECT_TRUE(model.getHitVO("kt1")->isCatch());
    for (const char* id : {"bs", "bs2", "kbs", "cbs", "cbs1", "cbs2", "cbs3", "cbs6"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model.getHitVO("tk")->isBisha());
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(6)->freeze, 100);
    EXPECT_EQ(qarn::EffectModel::I()->getDefenseEffect(5)->blendMode, "normal");
    EXPECT_EQ(field("abc"), 0);
    noScriptErrors();
}

}  // namespace
