#include <gtest/gtest.h>

#include "MachineRig.h"
#include "ctrl/GameLogic.h"
#include "fighter/FighterActionState.h"
#include "map/MapMain.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

using machine::Rig;
using State = qarn::FighterActionState;

namespace {

// Logic ticks until the fighter's vertical speed passes `vy` (at most 200).
void logicUntilVecYAbove(Rig& r, double vy) {
    for (int i = 0; i < 200 && r.fighter->getVecY() <= vy; ++i) r.logic();
}

// A fighter at the start of a ground jump's rise, in the air.
void rise(Rig& r) {
    r.press({"jump"});
    r.animate(2);
    r.fighter->isInAir = true;
}

}  // namespace

TEST(MachineJump, TakeOffRisePeakFallAirJumpAndLanding) {
    Rig r;
    r.press({"jump"});
    EXPECT_EQ(r.state(), State::JUMP_ING);
    EXPECT_EQ(r.label(), "起跳");
    EXPECT_EQ(r.act().attack, std::nullopt);
    r.animate();
    EXPECT_EQ(r.label(), "起跳");
    EXPECT_EQ(r.fighter->getVecY(), 0);
    r.animate();  // rises on the second animation tick
    EXPECT_EQ(r.label(), "跳");
    EXPECT_EQ(r.fighter->getVecY(), -15);
    EXPECT_EQ(r.act().jumpTimes, 1);
    EXPECT_EQ(r.act().attackAIR, "跳砍");
    EXPECT_EQ(r.act().dash, "瞬步");
    EXPECT_TRUE(r.act().airMove);
    EXPECT_EQ(r.act().jump, std::nullopt);
    r.fighter->isInAir = true;

    r.animate();
    EXPECT_EQ(r.act().jumpQuick, std::nullopt);
    r.animate();  // "跳" has run two ticks
    EXPECT_EQ(r.act().jumpQuick, "跳");

    // Slowed to 35 % of the jump power: the peak label, and the jump slot 5 ticks later.
    logicUntilVecYAbove(r, -0.35 * 15);
    r.animate();
    EXPECT_EQ(r.label(), "跳中");
    r.animate(4);
    EXPECT_EQ(r.act().jump, std::nullopt);
    r.animate();
    EXPECT_EQ(r.act().jump, "跳");

    // The top of the rise: falling, still in state 14.
    logicUntilVecYAbove(r, -0.01);
    r.animate();
    EXPECT_FALSE(r.act().isJumping);
    EXPECT_EQ(r.state(), State::JUMP_ING);

    // One air jump is left; it rises on the next animation tick and uses it.
    r.press({"jump"});
    EXPECT_EQ(r.label(), "跳中");
    r.animate();
    EXPECT_EQ(r.label(), "跳");
    EXPECT_EQ(r.fighter->getVecY(), -15);
    EXPECT_EQ(r.act().jumpTimes, 0);
    r.machine().setJump();
    r.press({"jump"});
    EXPECT_TRUE(r.act().jump);  // no jump left: nothing started

    logicUntilVecYAbove(r, -0.01);
    r.animate();
    r.fighter->isInAir = false;
    r.logic();
    EXPECT_EQ(r.label(), "落地");
    EXPECT_EQ(r.state(), State::JUMP_ING);  // the landing label's scripts end it
    EXPECT_EQ(r.act().jumpTimes, 2);
    EXPECT_EQ(r.act().airHitTimes, 1);
    r.animate(2);
    EXPECT_EQ(r.label(), "站立");
    EXPECT_EQ(r.state(), State::NORNAL);
}

TEST(MachineJump, LeavingTheFloorWithoutAJumpFallsAndLands) {
    Rig r;
    r.fighter->isInAir = true;
    r.logic();
    EXPECT_EQ(r.label(), "落");
    EXPECT_EQ(r.act().touchFloor, "落地");
    EXPECT_EQ(r.act().jump, "跳");
    EXPECT_EQ(r.act().attackAIR, "跳砍");
    EXPECT_EQ(r.act().attack, std::nullopt);

    // Neutral in the air falls too.
    r.machine().idle();
    EXPECT_EQ(r.label(), "落");
    r.fighter->isInAir = false;
    r.logic();
    EXPECT_EQ(r.label(), "落地");
}

TEST(MachineAirMoves, AirAttackAndAirDashLeaveNoJumpsAndAnAirActionLandsOnlyWhenBroken) {
    Rig dash;
    rise(dash);
    dash.press({"dash"});
    EXPECT_EQ(dash.state(), State::DASH_ING);
    EXPECT_EQ(dash.label(), "瞬步");
    EXPECT_EQ(dash.fighter->energy, 70);
    EXPECT_EQ(dash.act().jumpTimes, 0);
    EXPECT_FALSE(dash.fighter->isAllowBeHit);

    Rig r;
    rise(r);
    r.press({"attackAIR"});
    EXPECT_EQ(r.state(), State::ATTACK_ING);
    EXPECT_EQ(r.label(), "跳砍");
    EXPECT_EQ(r.machine().getCurAction(), "跳砍");
    EXPECT_EQ(r.act().jumpTimes, 0);
    EXPECT_EQ(r.act().airHitTimes, 0);

    // Landing goes on under the air action until a landing slot breaks it.
    r.fighter->isInAir = false;
    r.logic();
    EXPECT_EQ(r.label(), "跳砍");
    r.machine().setTouchFloor();
    r.logic();
    EXPECT_EQ(r.label(), "落地");

    // Without air attacks left and no running action, the air attack is refused.
    Rig none;
    rise(none);
    none.act().airHitTimes = 0;
    none.press({"attackAIR"});
    EXPECT_EQ(none.state(), State::JUMP_ING);
}

TEST(MachineGhostStep, CostsQiAndStaminaRunsThirteenTicksWithoutInputThenNeutral) {
    Rig r(100), enemy(300);
    r.opposes(enemy);
    r.fighter->direct(-1);
    r.fighter->qi = 59;
    r.press({"ghostStep"});
    EXPECT_EQ(r.fighter->qi, 59);
    EXPECT_TRUE(r.fighter->isAllowBeHit);

    r.fighter->qi = 60;
    r.machine().endAct();  // state 40 still allows it
    r.press({"ghostStep"});
    EXPECT_EQ(r.fighter->qi, 0);
    EXPECT_EQ(r.fighter->energy, 20);
    EXPECT_EQ(r.fighter->direct(), 1);  // faces the target
    EXPECT_EQ(r.fighter->getVecX(), 8);
    EXPECT_EQ(r.label(), "走");
    EXPECT_FALSE(r.fighter->isAllowBeHit);
    EXPECT_TRUE(r.fighter->isCross);

    r.keys->asked.clear();
    for (int tick = 1; tick <= 12; ++tick) {
        r.press({"attack", "jump"});
        r.animate();
        ASSERT_TRUE(r.fighter->isCross) << tick;
    }
    EXPECT_TRUE(r.keys->asked.empty());
    r.animate();
    EXPECT_FALSE(r.fighter->isCross);
    EXPECT_EQ(r.label(), "站立");
    EXPECT_EQ(r.state(), State::NORNAL);

    // Not during a super.
    r.fighter->qi = 300;
    r.fighter->energy = 100;
    r.fighter->actionState = State::BISHA_ING;
    r.press({"ghostStep"});
    EXPECT_EQ(r.fighter->qi, 300);
}

TEST(MachineGhostStep, AGhostDropEndsOnceBelowTheFloorLine) {
    // A stage whose floor line is at 450.
    auto root = rt::make<rt::Sprite>();
    for (auto [name, y] : {std::pair{"line_player_bottom", 450.0}, {"line_bottom", 600.0}}) {
        auto marker = rt::make<rt::Shape>();
        marker->name = name;
        marker->y = y;
        root->addChild(marker);
    }
    auto map = rt::make<rt::MovieClip>();
    map->name = "map";
    root->addChild(map);
    auto stage = rt::make<qarn::MapMain>(root);
    stage->initlize();
    qarn::GameLogic::initGameLogic(stage, nullptr);

    Rig r(100), enemy(300);
    r.opposes(enemy);
    r.fighter->qi = 60;
    r.fighter->y(100);
    rise(r);
    r.press({"ghostJumpDown"});
    EXPECT_EQ(r.label(), "落");
    EXPECT_FALSE(r.fighter->isAllowBeHit);
    r.animate();
    EXPECT_FALSE(r.fighter->isAllowBeHit) << "still above the line";
    r.fighter->y(stage->playerBottom + 1);
    r.animate();
    EXPECT_EQ(r.state(), State::NORNAL);
    EXPECT_FALSE(r.fighter->isCross);
    qarn::GameLogic::clear();
}

TEST(MachineTransformation, ThePayDecidesAndTheFirstTicksOfTheAttackMayBeReplaced) {
    Rig r;
    r.fighter->qi = 200;
    r.press({"waiKai", "attack"});
    EXPECT_EQ(r.state(), State::NORNAL);  // the tick ended: no attack either
    EXPECT_EQ(r.fighter->qi, 200);

    r.fighter->qi = 300;
    r.press({"attack"});
    r.animate();
    r.press({"waiKai"});
    EXPECT_EQ(r.state(), State::WAN_KAI_ING);
    EXPECT_EQ(r.label(), "万解");
    EXPECT_EQ(r.fighter->qi, 0);
    EXPECT_FALSE(r.fighter->isAllowBeHit);

    // Another action is not replaced.
    Rig s;
    s.fighter->qi = 300;
    s.press({"zhao1"});
    s.press({"waiKai"});
    EXPECT_EQ(s.label(), "招1");
    EXPECT_EQ(s.fighter->qi, 300);
}

TEST(MachineHitTarget, TheCheckerTouchingAnEnemyBodyStartsTheActionOnce) {
    Rig r(100), enemy(130);
    r.opposes(enemy);
    enemy.animate();
    r.machine().setHitTarget("chk", "砍1");
    r.logic();  // "站立" has no checker child
    EXPECT_EQ(r.label(), "站立");

    r.press({"zhao1"});
    r.machine().setHitTarget("chk", "砍1");
    r.logic();
    EXPECT_EQ(r.label(), "砍1");
    EXPECT_EQ(r.act().hitTarget, std::nullopt);
}

TEST(MachineLifecycle, PosesSetTheirStatesAndDestroyingEndsTheSource) {
    auto keys = std::make_shared<machine::Keys>();
    {
        Rig r;
        r.fighter->setActionCtrl(keys);
        r.machine().sayIntro();
        EXPECT_EQ(r.state(), State::KAI_CHANG);
        EXPECT_EQ(r.label(), "开场");
        r.machine().doLose();
        EXPECT_EQ(r.state(), State::LOSE);
        EXPECT_EQ(r.label(), "失败");
    }
    EXPECT_EQ(keys->destroyed, 1);
}
