// The cinematic fighter's beam and second finisher against an opponent that guards: their
// tests count a guarded hit as a hit (the large beam's hold, the second finisher's grab),
// but the beam's hold switches the input off only for a real hurt.
#include <gtest/gtest.h>

#include "CinematicSpecialRig.h"
#include "map/MapMain.h"

namespace cinematic_special {

class CinematicGuardedFinishersTest : public CinematicSpecialRig {};

// The large beam's guarded ray still holds the opponent in the beam ("spot" followed by
// the frame it landed on), but the input stays on: only a real hurt switches it off.
TEST_F(CinematicGuardedFinishersTest, AGuardedLargeBeamHoldsWithTheInputOn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(opponentGuards());
    opponentAt(300);
    me()->qi = 300;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(waitFor([this] { return label().starts_with("spot"); }, 120)) << "the guarded ray holds";
    ASSERT_TRUE(opponent()->defenseHit && opponent()->defenseHit->id == "zh38") << "the ray was guarded";
    EXPECT_NE(machine().getMoveTargetParam(), nullptr) << "carried at the hold point";
    bool inputOn = true;
    ASSERT_TRUE(waitFor([&] {
        inputOn = inputOn && actionsOn();
        return label() == "招vorn2-3";
    }, 200));
    EXPECT_TRUE(inputOn) << "the hold's tests count only a hurt";
    ASSERT_TRUE(standing());
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// The second finisher's grab counts a guarded "cbs3": the cinematic part follows, the
// stage and the HUD hidden and the input off.
TEST_F(CinematicGuardedFinishersTest, AGuardedGrabStillStartsTheSecondFinisher) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(opponentGuards());
    opponentAt(100);
    me()->qi = 300;
    clip()->set("countHiddenBisha", 3);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(3027, 240));
    ASSERT_TRUE(opponent()->defenseHit && opponent()->defenseHit->id == "cbs3") << "the grab was guarded";
    ASSERT_TRUE(until(3029, 30));
    EXPECT_EQ(label(), "超必杀2");
    EXPECT_FALSE(ctrl()->gameState->getMap()->mapLayer->visible);
    EXPECT_FALSE(actionsOn());
    ASSERT_TRUE(standing(1500));
    EXPECT_TRUE(ctrl()->gameState->getMap()->mapLayer->visible);
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

}  // namespace cinematic_special
