// Whole fights that once did not come to their end, played again with the seed and the
// default settings (60 s rounds, full HP) that led into the fault. Each test also checks
// that its fight still passes the point that went wrong, so that a change of the random
// stream cannot make it pass unseen.
#include <gtest/gtest.h>

#include <string>

#include "BoutPlay.h"
#include "fighter/FighterActionState.h"
#include "support/HeadlessApp.h"
#include "support/RosterFight.h"
#include "support/WholeFight.h"

namespace {

using State = qarn::FighterActionState;

using fightroster::defaults;

// The trio's first fighter, held in "被打" by the intangible fighter's wood hold past its
// hurt time, starts a move that dims the fight: the dimmed move plays to its end and the
// fight goes on.
TEST(ReplayedFights, AFighterHeldByTheWoodHoldEndsTheSuperScreenItStarts) {
    bool heldStart = false;
    bool wasHeld = false;
    const auto played = fightroster::playBout("intangibleFighter", "trioFighter", defaults(5), [&](testsupport::WholeFight& fight) {
        const auto& trio = fight.p2();
        if (!trio) return;
        if (wasHeld && trio->actionState == State::SKILL_ING && testsupport::WholeFight::ctrl()->isPause()) heldStart = true;
        wasHeld = fight.label(trio) == "被打" && !State::isHurting(trio->actionState);
    });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_TRUE(heldStart) << "the trio no longer starts a move from the wood hold's forced pose";
}

// The dodge fighter with its stock spent, next to the shield fighter's guard, starts its
// ultimate and gives it up for want of bones, refunded in full, and the guard is kept while
// the dodge fighter stands armed (state 16): once, nothing regained a bone in that loop and
// every round ran out its time with no blow landing. Now each round ends by a knock-out.
TEST(ReplayedFights, TheDodgeFighterBuildsItsStockBackAgainstTheShieldFightersGuard) {
    fightroster::BoutSetting setting;
    setting.seed = 6;
    int gaveUp = 0;
    int rounds = 0;
    int knockOuts = 0;
    bool fighting = false;
    const auto played = fightroster::playBout("shieldFighter", "dodgeFighter", setting, [&](testsupport::WholeFight& fight) {
        const auto &shield = fight.p1(), &dodge = fight.p2();
        if (!shield || !dodge) return;
        if (fight.label(dodge) == "结束" && dodge->qi >= 300) ++gaveUp;
        const bool now = !testsupport::WholeFight::ctrl()->isRoundSequenceRunning();
        if (fighting && !now) {
            ++rounds;
            if (shield->hp <= 0 || dodge->hp <= 0) ++knockOuts;
        }
        fighting = now;
    });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_GT(gaveUp, 0) << "the dodge fighter no longer gives its ultimate up in this fight";
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(knockOuts, rounds) << "a round ran out its time";
}

// The mirrors the frame budget is measured on, played as it plays them (30-second rounds,
// both sides' gauges filled as each round's fighting starts, so that the computer keeps
// reaching for its supers): each comes to its end within the budget's frame limit. Once,
// the bat fighter's back, upward and diving cuts missed and the wall-crash fighter's
// second super held its opponent through its whole sequence with no blow landing, so
// rounds ran to their time-outs. (The bat fighter's ultimate dims the fight for 948
// animation ticks, 1,896 frames, as it should.)
class FullGaugeMirror : public testing::TestWithParam<testsupport::RosterPairing> {};

TEST_P(FullGaugeMirror, EndsWithinTheFrameBudgetsLimit) {
    testsupport::RosterFight fight(GetParam());
    ASSERT_TRUE(fight.ready()) << fight.error();
    while (!fight.over()) {
        fight.beforeFrame();
        testsupport::headlessApp().step();
    }
    EXPECT_TRUE(testsupport::WholeFight::ctrl()->fightFinished) << "still fighting after " << fight.frames() << " frames";
}

INSTANTIATE_TEST_SUITE_P(Shipped, FullGaugeMirror,
                         testing::Values(testsupport::kRosterFights[2], testsupport::kRosterFights[3]),
                         [](const testing::TestParamInfo<testsupport::RosterPairing>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
