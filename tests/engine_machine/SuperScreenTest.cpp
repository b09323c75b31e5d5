// A super-move or transformation screen ends with the move of the fighter that holds it,
// whatever the move's script does: a move that leaves it open would keep the next super's
// end from resuming the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MachineRig.h"
#include "ctrl/EffectCtrl.h"
#include "fighter/FighterMC.h"
#include "fighter/models/HitVO.h"

using machine::Rig;

namespace {

bool holdsScreen(const Rig& r) {
    const auto& held = qarn::EffectCtrl::I()->animateList();
    return std::find(held.begin(), held.end(), r.fighter) != held.end();
}

// No screen outlives a test.
struct ScreensCleared {
    ~ScreensCleared() { qarn::EffectCtrl::I()->endAllScreens(); }
};

}  // namespace

TEST(MachineSuperScreen, EndsWhenTheMoveIsLeftByNeutralAHitOrAKnockDown) {
    const ScreensCleared cleared;
    const std::vector<std::pair<std::string, std::function<void(Rig&, Rig&)>>> leaves = {
        {"neutral", [](Rig& r, Rig&) { r.machine().idle(); }},
        {"a hit", [](Rig& r, Rig& enemy) {
             auto hit = enemy.fighter->getCtrler()->defineAction("k1");
             hit->owner(enemy.fighter);
             r.machine().beHit(hit);
         }},
        {"a knock-down by script", [](Rig& r, Rig&) { r.machine().hurtFly(5, -10); }},
        {"a knock-out", [](Rig& r, Rig&) { r.fighter->die(); }},
    };
    for (const auto& [how, leave] : leaves) {
        Rig r(100), enemy(160);
        r.opposes(enemy);
        r.fighter->qi = 300;
        r.press({"bisha"});
        ASSERT_EQ(r.label(), "必杀");
        qarn::EffectCtrl::I()->bisha(r.fighter);
        r.frames(2);
        EXPECT_TRUE(holdsScreen(r)) << "the move goes on: its screen stays";
        leave(r, enemy);
        EXPECT_FALSE(holdsScreen(r)) << "left by " << how;
        EXPECT_TRUE(qarn::EffectCtrl::I()->animateList().empty()) << how;
    }
}

TEST(MachineSuperScreen, AFormSwitchHandsTheScreenToTheNewFormsEntrance) {
    const ScreensCleared cleared;
    Rig r;
    r.fighter->qi = 300;
    qarn::EffectCtrl::I()->wanKai(r.fighter);
    // The switch installs the new form's clip, which puts the fighter in neutral first.
    r.fighter->getCtrler()->doWanKai(2);
    r.fighter->getCtrler()->initMc(std::make_shared<machine::CharacterClip>());
    EXPECT_EQ(r.label(), "开场");
    EXPECT_TRUE(holdsScreen(r)) << "the entrance ends it";
    r.machine().idle();
    EXPECT_FALSE(holdsScreen(r)) << "an entrance that returns to neutral without ending it ends it";
}
