// The fighter vocabulary's steps on the fighter's own sprite, on a shipped fighter in a
// fight: a buff through its buff controller, the test of its HP against a share of its
// maximum, its energy and qi spent, its attack records by id and its voice banks; off a
// fighter the buff and the spending fail their script and the test answers false.
#include <gtest/gtest.h>

#include <tuple>

#include "FighterCalls.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "core/GameConfig.h"
#include "rt/Sprite.h"
#include "rt/ScriptError.h"
#include "support/MovieRig.h"

namespace {

class OwnFighterStepsTest : public testsupport::MovieRig {
protected:
    void SetUp() override {
        MovieRig::SetUp();
        ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    }
};

TEST_F(OwnFighterStepsTest, ABuffRaisesTheOwnStatisticForItsTimeAndTheHpTestReadsTheShare) {
    const kit::EngineRef ctrler(*root(), "$fighter_ctrler");
    const kit::FighterCalls calls(ctrler);
    const double speed = me()->getCtrler()->speed();
    calls.ownBuff("speedUp", 2, 1)();
    EXPECT_EQ(me()->getCtrler()->speed(), speed + 2);
    frames(qarn::GameConfig::FPS_GAME + 2);
    EXPECT_EQ(me()->getCtrler()->speed(), speed);

    me()->hpMax = 1000;
    const kit::Test low = calls.ownHpBelow(0.3), atMost = calls.ownHpAtMost(0.3);
    for (const auto [hp, below, notAbove] :
         {std::tuple{299.0, true, true}, {300.0, false, true}, {301.0, false, false}, {0.0, true, true}}) {
        me()->hp = hp;
        EXPECT_EQ(low(), below) << hp;
        EXPECT_EQ(atMost(), notAbove) << hp;
    }
}

TEST_F(OwnFighterStepsTest, QiIsSpentOnlyWhenHeldEnergyAlwaysAndAttackRecordsAreFoundById) {
    const kit::EngineRef ctrler(*root(), "$fighter_ctrler");
    const kit::FighterCalls calls(ctrler);
    me()->qi = 50;
    calls.ownUseQi(80)();
    EXPECT_EQ(me()->qi, 50) << "not enough qi: nothing spent";
    calls.ownUseQi(30)();
    EXPECT_EQ(me()->qi, 20);
    me()->energy = 100;
    calls.ownUseEnergy(30)();
    EXPECT_EQ(me()->energy, 70);

    auto record = calls.attackRecord("tk");
    record->set("power", 123);
    EXPECT_EQ(calls.attackRecord("tk")->get("power").toNumber(), 123) << "one record an id, rewritten in place";
    EXPECT_THROW(calls.attackRecord("no such attack"), rt::ScriptError);

    EXPECT_NO_THROW(calls.voiceBank(*root(), 90, {"snd_hurt1"})());
    EXPECT_NO_THROW(calls.playVoice(90)());
}

TEST_F(OwnFighterStepsTest, OffAFighterTheBuffFailsItsScriptAndTheHpTestIsFalse) {
    auto none = rt::make<rt::Sprite>();
    const kit::FighterCalls nobody(kit::EngineRef(*none, "$fighter_ctrler"));
    EXPECT_FALSE(nobody.ownHpBelow(2)());
    EXPECT_FALSE(nobody.ownHpAtMost(2)());
    EXPECT_THROW(nobody.ownBuff("speedUp", 2, 1)(), rt::ScriptError);
    EXPECT_THROW(nobody.ownUseQi(1)(), rt::ScriptError);
    EXPECT_THROW(nobody.ownUseEnergy(1)(), rt::ScriptError);
}

}  // namespace
