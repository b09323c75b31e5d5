// The knife fighter played from player 1's keys in a real fight against the standing plain
// fighter: each move of both forms lands at fighting distance and takes its table's power once
// a blow, the chains pressed at their windows land every blow, the guard, stagger and fall
// labels span the frames the engine plays them for, the plain fighter's blows show the hurt
// poses in order, and a knock-out inside its time stop ends the round as any other does.
#include <algorithm>
#include <memory>

#include "fighter/FighterActionState.h"
#include "rt/KeyboardEvent.h"
#include "support/KeyFight.h"

namespace {

using State = qarn::FighterActionState;

class KnifeKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
    bool timeHalted() const { return rt::getIfSet(*root(), "timehalted").toBool(); }
    // The second form, through player 1's hot key (72): a step of walking first brings the
    // clip back to its standing frame on the fight screen, which puts the key's handler up.
    void toSecondForm() {
        keys({{0, {"right"}, 6}});
        runtime.stage()->dispatchEvent(std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, 72));
        ASSERT_TRUE(waitFor([&] { return form() == 3 && label() == "站立"; }, 600)) << "on form " << form() << " at " << label();
    }
};

// The stop puts its opponent back in neutral near its end: an opponent it knocked out stays
// down, the round ends, and the next round's opponent stands and fights on the floor.
TEST_F(KnifeKeysTest, AKnockOutInsideTheTimeStopEndsTheRound) {
    ASSERT_NO_FATAL_FAILURE(enter("knifeStopFighter"));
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

// Table A, one hit a blow: the boxes stand no longer than the 4-tick hit gap.
TEST_F(KnifeKeysTest, TheFirstFormsMovesTakeTheirTablesPowerOnceABlow) {
    ASSERT_NO_FATAL_FAILURE(enter("knifeStopFighter"));
    // The super slot "碾石车" opens on 864 to 867 of "必杀": the super key pressed through it.
    std::vector<Press> roller{{0, {"superSkill"}}};
    for (int f = 170; f < 200; f += 2) roller.push_back({f, {"superSkill"}, 1});
    plays({{"跳砍 tk", {{0, {"jump"}}, {8, {"attack"}}}, 30, 1},
           {"跳招 tz", {{0, {"jump"}}, {8, {"skill"}}}, 80, 1},
           {"空中必杀 sbs", {{0, {"jump"}}, {8, {"superSkill"}}}, 250, 1},
           {"砍技1 kj1, 砍技12 kj12 kj13", {{0, {"down", "attack"}}}, 40 + 40 + 80, 3},
           {"招2 zh2, zh22 with zh23 and zh22", {{0, {"down", "skill"}}}, 5 + 50 + 50, 3}},
          {40});
    plays({{"摔1 sh1, sh12", {{0, {"forward", "attack"}}}, 0 + 50, 1}, {"摔2 sh2, fd", {{0, {"forward", "skill"}}}, 0 + 80, 1}}, {0});
    plays({{"砍1 to 砍5", tapped({"attack"}, 40), 40 + 50 + 50 + 70 + 70 + 70, 6}}, {40, 70, 100});
    // 砍技2's second cut reaches the opponent its first threw off (at 100 px it struck nothing).
    plays({{"砍技2 kj2 kj22", {{0, {"up", "attack"}}}, 30 + 80, 2}}, {40, 70, 100});
    // Last: the super's time stop runs on after it.
    plays({{"必杀, 碾石车 nsk0 nsk nsk2 cbs4 nsk3", roller, 0 + 80 + 10 + 40 + 100, 4}}, {40});
    noScriptErrors();
}

// Table B, one hit a blow; the ultimate's finishing cut reaches the opponent its barrage
// carried off.
TEST_F(KnifeKeysTest, TheSecondFormsMovesTakeTheirTablesPowerOnceABlow) {
    ASSERT_NO_FATAL_FAILURE(enter("knifeStopFighter"));
    ASSERT_NO_FATAL_FAILURE(toSecondForm());
    plays({{"跳砍 tk", {{0, {"jump"}}, {8, {"attack"}}}, 30, 1},
           {"砍技1 kj1", {{0, {"down", "attack"}}}, 120, 1},
           {"招2 close, zh23", {{0, {"down", "skill"}}}, 130, 1}},
          {40});
    // The follow-ups on a hit reach the opponent the first blow threw off.
    plays({{"砍技2 kj2, kj22", {{0, {"up", "attack"}}}, 40 + 100, 2},
           {"上必杀 sbs, 上必杀2 sbs2", {{0, {"up", "superSkill"}}}, 100 + 300, 2}},
          {40, 70, 100});
    plays({{"摔1 sh1, sh12", {{0, {"forward", "attack"}}}, 0 + 50, 1}, {"摔2 sh2, 招33 zh33", {{0, {"forward", "skill"}}}, 0 + 80, 1}},
          {0});
    plays({{"砍1 to 砍4", tapped({"attack"}, 40), 40 + 50 + 70 + 70, 4}}, {40, 70, 100});
    for (const double gap : {40, 70, 100})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"down", "superSkill"}}}, 2400);
            EXPECT_NE(std::ranges::find(use.ids, "cbs2"), use.ids.end()) << "at " << gap << ", the finishing cut never landed: " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
    noScriptErrors();
}

// Both forms' guard, stagger and fall labels span the frames the engine plays them for
// (the first form's "被打" had 2 of its 8: every light hit showed the flying, lying and
// get-up frames), and struck by the plain fighter from player 2's keys each form shows its
// stagger alone, its knock-down labels in order and its guard.
TEST_F(KnifeKeysTest, BothFormsHoldTheEnginesPoses) {
    ASSERT_NO_FATAL_FAILURE(enter("knifeStopFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    ASSERT_NO_FATAL_FAILURE(toSecondForm());
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
