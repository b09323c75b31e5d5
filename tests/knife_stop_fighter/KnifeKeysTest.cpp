// The knife fighter played from player 1's keys in a real fight against the standing plain
// fighter: a knock-out inside its time stop ends the round as any other does.
#include "fighter/FighterActionState.h"
#include "support/KeyFight.h"

namespace {

using State = qarn::FighterActionState;

class KnifeKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        ASSERT_NO_FATAL_FAILURE(enter("knifeStopFighter"));
        fullGauges = true;
    }
    bool timeHalted() const { return rt::getIfSet(*root(), "timehalted").toBool(); }
};

// The stop puts its opponent back in neutral near its end: an opponent it knocked out stays
// down, the round ends, and the next round's opponent stands and fights on the floor.
TEST_F(KnifeKeysTest, AKnockOutInsideTheTimeStopEndsTheRound) {
    apart(40);
    keys({{0, {"superSkill"}}});
    ASSERT_TRUE(timeHalted()) << "必杀 starts the time stop";
    // The rush "必杀2" the super turns into inside the stop knocks the opponent out.
    opponent()->hp = 100;
    const auto rush = keys({{0, {"superSkill"}}});
    ASSERT_TRUE(rush.knockedOut) << rush.why();
    bool stood = false;
    ASSERT_TRUE(waitFor([&] {
        stood = stood || (!opponent()->isAlive && opponent()->actionState == State::NORNAL);
        return ctrl()->gameRunData->round == 2;
    }, 2400)) << "the round never ended";
    EXPECT_FALSE(stood) << "the knocked-out opponent was stood up at 0 HP";
    frames(60);
    EXPECT_EQ(opponent()->hp, opponent()->hpMax);
    EXPECT_EQ(opponent()->actionState, State::NORNAL);
    EXPECT_FALSE(opponent()->isInAir) << "the new round's opponent on the floor, at y " << opponent()->y();
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    noScriptErrors();
}

}  // namespace
