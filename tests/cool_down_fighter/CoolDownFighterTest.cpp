// The cool-down fighter through the engine, from its roster entry: its table and
// statistics, and its cool-downs: each closes its move's slot from its first frame, gives
// it back under the default label on its end frame when the fighter then stands, and
// leaves it to the next return to neutral when the fighter is busy; the ultimate's keeps
// its slot closed while it stays in the fight, and the ultimate's last blow lands directly.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

using Slot = qarn::FighterAction::Slot;

class CoolDownFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("coolDownFighter", "", {}, "plainFighter"));
        frames(2);
    }
    // The clip of the attack sprite of that name in the fight, or none.
    rt::MovieClipPtr sprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name) return std::dynamic_pointer_cast<rt::MovieClip>(d.get()->shared_from_this());
        return nullptr;
    }
    // Runs until the cool-down clip of that name shows `frame`; false when it never does.
    bool coolDownAt(const std::string& name, int frame) {
        return waitFor([&] { auto c = sprite(name); return c && c->currentFrame() >= frame; }, 4000);
    }
};

TEST_F(CoolDownFighterTest, TheTablePassesTheCheckAndHoldsItsExtremes) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 13);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 1);
    const auto& model = *c.hitModel;
    EXPECT_EQ(model.getHitVO("cbs11")->power, 999999);
    EXPECT_EQ(model.getHitVO("kj25")->hurtTime, 0) << "the 100 ms floor is hit type 1's only";
    EXPECT_EQ(model.getHitVO("sbs12")->hurtTime, 100);
    for (const char* id : {"bs11", "bs12", "sbs11", "sbs12", "cbs11"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    for (const char* id : {"kj10", "s11"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    noScriptErrors();
}

struct CoolDownCase {
    std::string move;
    std::string clip;
    Slot qarn::FighterAction::*slot;
    int until;
    std::string reopened;
};

class CoolDownTable : public CoolDownFighterTest, public testing::WithParamInterface<CoolDownCase> {};

// Standing through the end frame: closed on the frame before, open under the default label
// on it, with no action in between.
TEST_P(CoolDownTable, ClosesItsSlotAndReopensItOnTimeWhileTheFighterStands) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction(c.move));
    ASSERT_TRUE(coolDownAt(c.clip, 1)) << c.clip << " never came";
    ASSERT_TRUE(coolDownAt(c.clip, c.until - 1));
    EXPECT_FALSE(action().*c.slot) << "closed until the end frame";
    ASSERT_EQ(label(), "站立");
    ASSERT_TRUE(coolDownAt(c.clip, c.until));
    frames(1);
    EXPECT_EQ(action().*c.slot, std::optional<std::string>(c.reopened));
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(
    CoolDowns, CoolDownTable,
    testing::Values(CoolDownCase{"砍技12", "kj1lq", &qarn::FighterAction::skill1, 64, "砍技1"},
                    CoolDownCase{"招2", "z2lq", &qarn::FighterAction::zhao2, 113, "招2"},
                    CoolDownCase{"招3", "z3lq", &qarn::FighterAction::zhao3, 135, "招3"},
                    CoolDownCase{"砍技21", "kj2lq", &qarn::FighterAction::skill2, 381, "砍技2"},
                    CoolDownCase{"上必杀", "sbslq", &qarn::FighterAction::bishaUP, 850, "上必杀"}),
    [](const testing::TestParamInfo<CoolDownCase>& i) { return i.param.clip; });

// Busy with another move at the end frame: the slot stays closed through it and comes back
// with the move's return to neutral, under its default label although "砍技12" had opened
// it as "招31" before.
TEST_F(CoolDownFighterTest, ABusyFighterGetsTheSlotBackOnlyAtItsNextNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(coolDownAt("z3lq", 1));
    ASSERT_TRUE(coolDownAt("z3lq", 120));
    ASSERT_EQ(label(), "站立");
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(coolDownAt("z3lq", 135));
    frames(2);
    EXPECT_EQ(label(), "招1");
    EXPECT_FALSE(action().zhao3) << "not given back while the fighter attacks";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_EQ(action().zhao3, std::optional<std::string>("招3"));
    noScriptErrors();
}

// The ultimate's last blow lands wherever the opponent stands; its cool-down keeps the
// ultimate closed through the fighter's returns to neutral while it is in the fight.
TEST_F(CoolDownFighterTest, TheUltimateHitsDirectlyAndStaysClosedWhileItsCoolDownRuns) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1861, 6000));
    ASSERT_TRUE(opponent()->hurtHit);
    EXPECT_EQ(opponent()->hurtHit->id, "cbs11");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 1000));
    frames(60);
    EXPECT_TRUE(sprite("cbslq"));
    EXPECT_FALSE(action().bishaSUPER);
    EXPECT_TRUE(action().bisha) << "the other slots came back with neutral";
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_FALSE(action().bishaSUPER);
    noScriptErrors();
}

// The grab that lands on a near opponent leads into the ice prison and its cool-down; a
// grab that misses ends at its own neutral and closes nothing.
TEST_F(CoolDownFighterTest, OnlyALandedGrabStartsTheSkillCoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_FALSE(sprite("kj1lq"));
    EXPECT_TRUE(action().skill1);
    me()->x(opponent()->x() - 70);
    me()->direct(1);
    frames(2);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return label() == "砍技12" || label() == "站立"; }, 200));
    EXPECT_EQ(label(), "砍技12");
    ASSERT_TRUE(coolDownAt("kj1lq", 1));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_FALSE(action().skill1);
    noScriptErrors();
}

}  // namespace
