// The dodge fighter round after round as a newcomer meets it: player 1's, pressing
// nothing, against the computer's plain fighter in a whole fight. Every round starts as
// the first does, with the dodge armed (a fighter left standing at a round's end stood the
// next one unarmed and fell to the first blow) and the bone stock the round before left
// it, and the HP bars show each fighter's share of its life from the start of the round's
// intro on (a fighter knocked out in the round before had its bar refilled slowly from
// nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "rt/Random.h"
#include "state/GameState.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"
#include "ui/GameUI.h"
#include "ui/fight/FightBar.h"
#include "ui/fight/FightUI.h"

namespace {

struct RoundStart {
    int round;
    double bones;
    bool armed;
    double bar1, share1, bar2, share2;
    int frames = 0;
};

TEST(DodgeRounds, EveryRoundStartsAsTheFirstWithTheBarsShowingEachShare) {
    const testsupport::RoundTime clock(30);
    rt::seedRandom(7);
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, "dodgeFighter", "plainFighter", ""), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    std::vector<RoundStart> starts;
    std::vector<double> bonesAtEnd;
    bool acting = false, ending = false, intro = false;
    int barsBehind = 0;
    for (int frame = 0; frame < 60 * 400 && !ctrl->fightFinished; ++frame) {
        // From the first frame of each round's intro on, the bars show the round's HP.
        if (ctrl->startCtrl() && !intro) {
            auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight.screen->gameUI->getUI());
            fight.frames(1);
            for (int side = 1; side <= 2; ++side) {
                const auto& f = side == 1 ? fight.p1() : fight.p2();
                const double bar = hud->fightBar().hpBar(side).bar()->scaleX;
                if (std::abs(bar - f->hp / f->hpMax) > 0.005) {
                    ++barsBehind;
                    ADD_FAILURE() << "round " << ctrl->gameRunData->round << ": side " << side << "'s bar at " << bar
                                  << " as the intro starts, its HP " << f->hp / f->hpMax;
                }
            }
        }
        intro = ctrl->startCtrl() != nullptr;
        if (ctrl->actionEnable && !acting) {
            auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight.screen->gameUI->getUI());
            ASSERT_TRUE(hud);
            const auto share = [](const qarn::FighterMainPtr& f) { return f->hp / f->hpMax; };
            starts.push_back({ctrl->gameRunData->round, fight.p1()->mc()->get("gutou").toNumber(),
                              fight.p1()->actionState == qarn::FighterActionState::HURT_ACT_ING,
                              hud->fightBar().hpBar(1).bar()->scaleX, share(fight.p1()),
                              hud->fightBar().hpBar(2).bar()->scaleX, share(fight.p2())});
        }
        if (ctrl->actionEnable && !starts.empty()) ++starts.back().frames;
        if (ctrl->endCtrl()) {
            if (!ending) bonesAtEnd.push_back(0);
            bonesAtEnd.back() = fight.p1()->mc()->get("gutou").toNumber();
        }
        acting = ctrl->actionEnable;
        ending = ctrl->endCtrl() != nullptr;
        fight.frames(1);
    }
    ASSERT_TRUE(ctrl->fightFinished);
    EXPECT_EQ(barsBehind, 0);
    ASSERT_GE(starts.size(), 2u);
    ASSERT_FALSE(bonesAtEnd.empty());
    EXPECT_LT(*std::min_element(bonesAtEnd.begin(), bonesAtEnd.end()), 7) << "no round spent a bone";
    EXPECT_EQ(starts.front().bones, 7);
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto& s = starts[i];
        SCOPED_TRACE("round " + std::to_string(s.round));
        if (i > 0 && i - 1 < bonesAtEnd.size()) EXPECT_EQ(s.bones, bonesAtEnd[i - 1]) << "the stock is kept between rounds";
        EXPECT_TRUE(s.armed) << "the round began with the dodge unarmed";
        if (s.bones > 0) EXPECT_GT(s.frames, 60 * 3) << "the round was over within seconds of FIGHT!";
        EXPECT_NEAR(s.bar1, s.share1, 0.005) << "player 1's bar still moving at FIGHT!";
        EXPECT_NEAR(s.bar2, s.share2, 0.005) << "player 2's bar still moving at FIGHT!";
    }
}

}  // namespace
