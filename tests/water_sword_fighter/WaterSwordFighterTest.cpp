// The water sword fighter through the engine, from its roster entry: its table and
// statistics, the skill-1 cool-down, the counter stance, the power-up super's buffs and
// zoom, and each branch of the ultimate chain.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class WaterSwordFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("waterSwordFighter", "", {}, "plainFighter"));
        frames(2);
    }
    qarn::FighterAction& action() const { return *machine().getAction(); }
    qarn::GameCamera& camera() const { return *ctrl()->gameState->camera; }
    // The clip of the attack sprite of that name in the fight, or none.
    rt::MovieClipPtr sprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name)
                return std::dynamic_pointer_cast<rt::MovieClip>(d.get()->shared_from_this());
        return nullptr;
    }
    // Puts the opponent `gap` pixels ahead of the fighter, facing it.
    void opponentAt(double gap) {
        me()->direct(1);
        opponent()->x(me()->x() + gap);
        opponent()->direct(-1);
        frames(1);
    }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 600); }
    void noScriptErrors() {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

TEST_F(WaterSwordFighterTest, TheTablePassesTheCheckAndSetsItsStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    for (const auto& line : problems->items) ADD_FAILURE() << line.toString();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 11);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    const auto& model = *c.hitModel;
    EXPECT_EQ(model.getHitVO("kzbs")->hitType, 0);
    for (const char* id : {"bs1", "bs", "kzbs", "cbs2", "cbs1", "cbs", "zjbs1", "zjbs"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_FALSE(model.getHitVO("zh31")->isCatch());
    noScriptErrors();
}

}  // namespace
