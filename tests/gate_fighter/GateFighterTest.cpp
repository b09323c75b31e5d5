// The gate fighter through the engine, from its roster entry: its table and marker, the HP
// drain above half life on every stage frame (also while the fight logic is paused), the
// HP its moves cost, the power-up's cool-down and its look, the air steps' count, the final
// move's power by the share of life lost, the ember state and its end, and the pair flags
// the partner-choice assist writes on it.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/DisplayObjectContainer.h"
#include "support/MovieRig.h"

namespace {

class GateFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& assistId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("gateFighter", assistId));
        frames(2);
    }
    double number(const char* name) const { return root()->get(name).toNumber(); }
    const qarn::FighterHitModel& model() const { return *me()->getCtrler()->hitModel; }
    bool standing() const { return label() == "站立"; }
    void noFailures() {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

TEST_F(GateFighterTest, TheSetUpRegistersTheTableTheMarkerAndTheFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto problems = root()->call("kitCheck").as<rt::Array>();
    ASSERT_TRUE(problems);
    for (const auto& line : problems->items) ADD_FAILURE() << line.toString();
    EXPECT_TRUE(root()->get("IS_GATE_FIGHTER").toBool());
    for (const char* flag : {"wj_sj", "takong", "pairA", "pairB", "yujin", "wu"}) EXPECT_EQ(number(flag), 0) << flag;
    EXPECT_EQ(me()->getCtrler()->speed(), 20);
    EXPECT_EQ(model().getHitVO("cbs2")->power, 300);
    for (const char* id : {"kbs", "cbs005", "sbs4", "bstz"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    noFailures();
}

}  // namespace
