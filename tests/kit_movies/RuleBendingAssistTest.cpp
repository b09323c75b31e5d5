// The assists that bend the fight's rules, called by the assist key in a fight, with the
// engine's own rules they rely on: the sides' lists that pair sprites for the hit test and
// the target choice (the team swap), the hurt record (the mirror), the action slots the
// machine reopens (the ban) and HP written directly (the execution).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "AssistFight.h"
#include "ctrl/EffectCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "support/HeldKeys.h"

namespace {

// Besides the fight it inherits, this fixture gives the opponent a player's keys and reads the
// state that the assists change: the held sprites, the caller's side and the opponent's slots.
// ExecutionTest builds on it too.
class RuleBendingAssistTest : public testsupport::AssistFight {
protected:
    // The keys are registered through a static call, not on the fight, so keys left by
    // opponentKeys() could reach the next test. They are dropped before the base class ends the
    // fight.
    void TearDown() override {
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {});
        AssistFight::TearDown();
    }
    // Player 2's keys, played by the opponent from now on.
    std::shared_ptr<testsupport::HeldKeys> opponentKeys() {
        // The caller gets the same object that is registered as player 2's input, so changing its
        // `held` later, even in the middle of a call, presses or releases keys.
        auto keys = std::make_shared<testsupport::HeldKeys>();
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {keys});
        auto rival = rt::make<qarn::FighterKeyCtrl>();
        rival->inputType = qarn::GameInputType::P2;
        // Replaces whatever controlled the opponent, so it can only be done once meet() has put
        // one in the fight. The two frames then run under the new control before any key is
        // pressed.
        opponent()->setActionCtrl(rival);
        frames(2);
        return keys;
    }
    // Tells whether the assist is in the effect controller's animate list at this moment. It keeps
    // no history, so a test that looks for a freeze has to ask on each frame.
    bool superHeld() const {
        const auto& held = qarn::EffectCtrl::I()->animateList();
        return std::ranges::find(held, qarn::GameSpritePtr(assist)) != held.end();
    }
    bool listedWithMe(const qarn::GameSpritePtr& s) const {
        const auto& list = me()->team()->children;
        return std::ranges::find(list, s) != list.end();
    }
    // A reference to the live slots, not a copy: a test can take it once and read the new values
    // after more frames.
    qarn::FighterAction& opponentSlots() const { return *opponent()->getCtrler()->getMcCtrl()->getAction(); }
};

TEST_F(RuleBendingAssistTest, TheSwappedOpponentTargetsAndStrikesItselfUntilTheSwapEnds) {
    ASSERT_NO_FATAL_FAILURE(meet("teamSwapAssist", 250, 420));
    auto keys = opponentKeys();
    // Both values are read before the call, so the comparisons at the end cover the whole swap.
    const double myHp = me()->hp, itsHp = opponent()->hp;
    ASSERT_TRUE(callIn());
    std::set<int> screens;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        // Collects the timeline frames on which the freeze was seen. The later checks look for 33
        // and 298 in this set, and for the absence of 40 and 302, by which each freeze must be
        // over.
        if (superHeld()) screens.insert(f);
        if (f == 40) {
            EXPECT_EQ(me()->team()->children.front(), opponent()) << "at the front of the caller's side";
            EXPECT_EQ(opponent()->getCurrentTarget(), opponent()) << "its own target";
            EXPECT_FALSE(me()->isAllowBeHit);
            // Attack is held from frame 40 to frame 120, well inside the swap, while the opponent
            // is its own target. A blow that landed on the caller instead would show in the HP
            // checks below.
            keys->held = {"attack"};
        }
        if (f == 120) keys->held.clear();
        // Checked on each frame rather than once, since a gauge that refilled and was emptied
        // again between two checks would go unnoticed.
        if (f >= 33 && f < 297) EXPECT_EQ(me()->fzqi, 0) << "on frame " << f;
        if (f == 305) {
            EXPECT_FALSE(listedWithMe(opponent())) << "back on its own side only";
            EXPECT_EQ(opponent()->getCurrentTarget(), me()) << "targeting the caller again";
            EXPECT_TRUE(me()->isAllowBeHit);
        }
    });
    EXPECT_LT(opponent()->hp, itsHp) << "its own blows landed on it";
    EXPECT_EQ(me()->hp, myHp) << "and none on the caller";
    EXPECT_TRUE(screens.contains(33) && screens.contains(298)) << "a freeze at each change of sides";
    EXPECT_FALSE(screens.contains(40) || screens.contains(302));
    frames(30);
    EXPECT_GT(me()->fzqi, 0) << "the gauge refills once the handler has stopped";
    noScriptErrors();
}

TEST_F(RuleBendingAssistTest, ASecondSwapWhileTheOpponentIsListedStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(meet("teamSwapAssist", 250, 420));
    ASSERT_TRUE(callIn());
    // Frame 100 lies between the two changes of sides, so the opponent is still listed with the
    // caller when the second call comes.
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 100; }, 400));
    ASSERT_TRUE(listedWithMe(opponent()));
    // The event is sent straight to the caller while the first call is still playing, so the same
    // timeline is sent back to its start.
    qarn::FighterEventDispatcher::dispatchEvent(me(), qarn::FighterEvent::ADD_ASSISTER);
    ASSERT_EQ(assistRoot()->currentFrame(), 2) << "the call restarts the timeline";
    bool froze = false;
    // The condition doubles as a sampler: it notes a freeze on each frame it is asked about and
    // ends the wait at frame 40, past the frames where a swap would start.
    waitFor([&] {
        froze = froze || superHeld();
        return assistRoot()->currentFrame() >= 40;
    }, 200);
    EXPECT_FALSE(froze) << "frames 32 and 36 do nothing";
    // Counts instead of searching, because a second entry for the same sprite would satisfy a
    // plain search.
    EXPECT_EQ(std::ranges::count(me()->team()->children, qarn::GameSpritePtr(opponent())), 1) << "listed once";
    noScriptErrors();
}

// After the swap the handler brings back an opponent left out of the fight while it has
// HP, and leaves one that has none (one its own blows felled) where it lies.
TEST_F(RuleBendingAssistTest, AfterTheSwapOnlyAnOpponentWithHpIsMadeAliveAgain) {
    ASSERT_NO_FATAL_FAILURE(meet("teamSwapAssist", 250, 420));
    ASSERT_TRUE(callIn());
    // By frame 310 the sides are back as they were, so what follows is the handler's work after
    // the swap.
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 310; }, 1000));
    // HP and isAlive are set separately, so the handler has to look at HP itself. With 0 HP
    // isAlive stays false after one frame; with 5 HP it is true again.
    for (const double hp : {0.0, 5.0}) {
        opponent()->hp = hp;
        opponent()->isAlive = false;
        frames(1);
        EXPECT_EQ(opponent()->isAlive, hp != 0) << "with " << hp << " HP";
    }
    playCall();
    noScriptErrors();
}

TEST_F(RuleBendingAssistTest, TheMirrorCostsTheOpponentEachHurtOfTheCallerOnceUntilFrame100) {
    ASSERT_NO_FATAL_FAILURE(meet("damageMirrorAssist", 300, 600));
    ASSERT_TRUE(callIn());
    // By frame 12 the mirror is expected to be at work, so the blow below is one it must pass on.
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() >= 12; }, 100));
    double itsHp = opponent()->hp;
    const double myHp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    frames(2);
    EXPECT_EQ(opponent()->hp, itsHp - 40) << "the blow's power, once";
    EXPECT_EQ(me()->hp, myHp - 40) << "the caller keeps its own damage";
    // Clearing the record is what makes the cost come once: after two frames the opponent has lost
    // 40, not 80.
    EXPECT_FALSE(me()->hurtHit) << "the hurt record is used up";
    playCall();
    // Measured afresh, since the first blow has already cost the opponent HP and the rest of the
    // call has played.
    itsHp = opponent()->hp;
    frames(90);
    ASSERT_TRUE(hitOnce("k1", 40));
    frames(2);
    EXPECT_EQ(opponent()->hp, itsHp) << "the mirror stopped at frame 100";
    // The follower still runs: a later call stands on the caller from its first frames.
    me()->fzqi = qarn::FighterMain::fzqiMax;
    qarn::FighterEventDispatcher::dispatchEvent(me(), qarn::FighterEvent::ADD_ASSISTER);
    frames(1);
    EXPECT_EQ(assistRoot()->x, me()->x()) << "not 30 px behind";
    noScriptErrors();
}

TEST_F(RuleBendingAssistTest, TheBanClosesTheOpponentsMovesEveryFrameAndOpensThemAtFrame80) {
    ASSERT_NO_FATAL_FAILURE(meet("actionBanAssist", 300, 470));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 40; }, 200));
    // Taken once and read through to the end of the test; `banned` looks at the slots anew each
    // time it is called.
    auto& slots = opponentSlots();
    const auto banned = [&] {
        return !slots.defense && !slots.dash && !slots.attack && !slots.skill1 && !slots.zhao1 && !slots.catch1 &&
               !slots.bisha && !slots.bishaSUPER && !slots.waiKai && !slots.attackAIR && !slots.bishaAIR;
    };
    EXPECT_TRUE(banned());
    EXPECT_TRUE(slots.jump) << "jumping stays";
    EXPECT_TRUE(slots.moveLeft) << "and walking";
    // Reopens the slots by hand. A ban that closed them a single time would leave them open here;
    // one frame later they must be closed again.
    opponent()->getCtrler()->getMcCtrl()->setAllAct();
    frames(1);
    EXPECT_TRUE(banned()) << "closed again on the next frame";
    const auto seal = attackSprites("buffEffect");
    ASSERT_EQ(seal.size(), 1u);
    // Moves the opponent after the seal was found, so equal positions can't come from where the
    // seal was first placed.
    opponent()->x(520);
    frames(2);
    EXPECT_EQ(seal.front()->x(), opponent()->x()) << "the seal rides on the opponent";
    playCall();
    EXPECT_TRUE(slots.attack && slots.defense && slots.dash && slots.bisha) << "opened at frame 80";
    noScriptErrors();
}

// One row of the table. With 500 HP lost the call takes 70, or 14 percent of the loss, and a guard
// brings that down to 7. With nothing lost it takes nothing, even when it lands.
struct Execution {
    const char* name;
    // The caller stands at 400: 470 is within the axe's reach and 750 is beyond it. The test tells
    // the two branches apart at 600.
    double opponentX;
    double lost;    // HP the opponent has lost before the call
    bool guarding;
    double cut;     // HP the call takes
};

class ExecutionTest : public RuleBendingAssistTest, public testing::WithParamInterface<Execution> {};

TEST_P(ExecutionTest, CutsAShareOfTheHpAlreadyLost) {
    const Execution& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(meet("executionAssist", 400, c.opponentX));
    if (c.guarding) opponentKeys()->held = {"down"};
    // The loss is written directly, so no earlier blow or hurt is involved. In the wounded case
    // the opponent starts at its maximum less 500 and must end at its maximum less 570.
    opponent()->hp = opponent()->hpMax - c.lost;
    ASSERT_TRUE(callIn());
    // Counted after the call has begun, so the comparison covers the flashes shown while it plays.
    const int shines = shinesShown();
    const auto shown = playCall();
    EXPECT_EQ(opponent()->hp, opponent()->hpMax - c.lost - c.cut);
    // The flash of frame 7 on either branch (a landing axe adds its heavy hit's own).
    if (c.opponentX < 600)
        EXPECT_GE(shinesShown(), shines + 1);
    else
        EXPECT_EQ(shinesShown(), shines + 1);
    // The entry before the last is 24, which stands for finishing on frame 25. It holds for each
    // row, so a miss takes as long as a hit.
    EXPECT_EQ(shown[shown.size() - 2] + 1, 25);
    noScriptErrors();
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, ExecutionTest,
                         testing::Values(Execution{"CaughtAtFullHp", 470, 0, false, 0},
                                         Execution{"CaughtWounded", 470, 500, false, 70},
                                         Execution{"CaughtGuarding", 470, 500, true, 7},
                                         Execution{"Missed", 750, 500, false, 0}),
                         [](const testing::TestParamInfo<Execution>& i) { return std::string(i.param.name); });

}  // namespace
