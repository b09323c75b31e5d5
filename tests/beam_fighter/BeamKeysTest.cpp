// The beam fighter played from player 1's keys in a real fight against the standing plain
// fighter: every move lands at fighting distance, both facings, for what its table gives,
// each blow once (the catches' follow point striking as it holds), and frees the fighter
// after; its small clips act where the fight puts them (the bursts of flashes and the
// laser's re-arm once launched, the landing's dust on the root); the walk opened after the
// second chain blow goes either way; the hurt poses hold while the engine holds them.
#include <algorithm>
#include <string>
#include <vector>

#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "support/KeyFight.h"

namespace {

class BeamKeys : public testsupport::KeyFight {
protected:
    void enterFight() { ASSERT_NO_FATAL_FAILURE(enter("beamFighter")); }
    // The clip of the attack sprite of that name the fighter sent into the fight, or none.
    rt::MovieClipPtr attackClip(const std::string& name) const {
        auto sprite = attackSprite(name);
        return sprite ? std::dynamic_pointer_cast<rt::MovieClip>(sprite->getDisplay()) : nullptr;
    }
};

TEST_F(BeamKeys, EveryMoveLandsEachBlowOnce) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    fullGauges = true;
    plays({// k1 20, the second blow's follow point (move_mc 10) twice as it holds, k2 30, k3 20,
           // k4 15, k6 20, k7 80, then the laser: si1atm 25, si2atm 200.
           {"the chain 砍1 to 砍7 and its laser", tapped({"attack"}, 50), 430, 10},
           {"砍技2's rising catch (kj3atm 30, its follow point twice as it carries, 10 each)", {{0, {"up", "attack"}}}, 50, 3},
           {"跳砍 (tk 15)", jumped({"attack"}, 8), 15, 1},
           // The kick struck on every loop of the dive.
           {"跳招's diving kick (tk1 30, its landing's tz 50)", jumped({"skill"}, 8), 80, 2}},
          {40});
    plays({{"砍技1's dash palm and its contact, sb (kj1 100, kj1atm 40)", {{0, {"down", "attack"}}}, 140, 2},
           {"招2's clone (zh2 20, zh3 30)", {{0, {"down", "skill"}}}, 50, 2},
           // 345 before: the clone's boxes stood 5 frames.
           {"招3's clone rush (wuatm 15, wj11atm 30, wj21atm 100, wu2atm 50)", {{0, {"up", "skill"}}}, 195, 4},
           // 380 before: gx1atm struck five times, gx2atm twice.
           {"必杀's palm and great beam (bs 10, gx1atm 30, gx2atm 110)", {{0, {"superSkill"}}}, 150, 3},
           {"超必杀 (at1atm 10, at2atm 20, at3atm 30; the clone's cbs2 20, cbs3 30, cbs 200)", {{0, {"down", "superSkill"}}}, 310, 6}},
          {70});
    // Close by, the clones come out on the opponent and the super's dash carries the fighter
    // through it: the clones' first blows and the burst after the dash still land.
    plays({{"招2's clone (zh2 20, zh3 30)", {{0, {"down", "skill"}}}, 50, 2},
           {"招3's clone rush (wuatm 15, wj11atm 30, wj21atm 100, wu2atm 50)", {{0, {"up", "skill"}}}, 195, 4},
           {"上必杀 (SU2atm 60, sbs 30)", {{0, {"up", "superSkill"}}}, 90, 2}},
          {40});
    plays({{"招1's orb (hdxatm 30)", {{0, {"skill"}}}, 30, 1},
           {"上必杀 (SU2atm 60, sbs 30; SU2atm struck twice)", {{0, {"up", "superSkill"}}}, 90, 2}},
          {100});
    noScriptErrors();
}

// The laser that ends the chain, and the great beam, are launched into the fight's player
// layer and still reach the fighter's root: the laser's frame 55 and the beam's frame 21
// burst into flashes (in the super itself the beam's burst finds the flash layers taken by
// the super's own flashes), and the laser's frame 1 makes the opponent hittable at once.
TEST_F(BeamKeys, TheLaunchedClipsReachTheFightersRoot) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    apart(40);
    // The chain to its seventh blow, each press as its window opens.
    press({"attack"});
    while (label() != "砍7") {
        ASSERT_TRUE(waitFor([&] { return !neutral() && action().attack.has_value(); }, 120)) << label();
        press({"attack"});
    }
    ASSERT_TRUE(waitFor([&] { return attackClip("激光") != nullptr; }, 40)) << label() << " " << frame();
    auto laser = attackClip("激光");
    EXPECT_TRUE(opponent()->isAllowBeHit) << "re-armed on the laser's frame 1";
    ASSERT_TRUE(waitFor([&] { return laser->currentFrame() == 54; }, 200));
    int before = shinesShown();
    ASSERT_TRUE(waitFor([&] { return laser->currentFrame() == 56; }, 10));
    EXPECT_GT(shinesShown(), before) << "the laser's burst";

    // The great beam, launched from the character clip as its super launches it, away from
    // the super's own flashes.
    ASSERT_TRUE(waitFor([&] { return neutral() && opponentStands(); }, 600));
    frames(60);
    auto beam = root()->movie()->space()->getDefinition("beamFighter::i光线_13")->newInstanceAs<rt::MovieClip>();
    beam->name = "gxatm";
    clip()->addChild(beam);
    machine().addAttacker("gxatm", rt::Value());
    ASSERT_TRUE(attackClip("gxatm"));
    ASSERT_TRUE(waitFor([&] { return beam->currentFrame() == 20; }, 60));
    before = shinesShown();
    ASSERT_TRUE(waitFor([&] { return beam->currentFrame() == 21; }, 10));
    frames(1);
    EXPECT_GT(shinesShown(), before) << "the beam's burst";
    noScriptErrors();
}

// The diving kick's landing puts its dust on the fighter's root, where its shake reaches the
// effect controller, and the dust leaves the root at its end.
TEST_F(BeamKeys, TheLandingsDustStandsOnTheRoot) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    apart(200);
    press({"jump"}, 8);
    press({"skill"});
    ASSERT_TRUE(waitFor([&] { return label() == "跳招3"; }, 120)) << label();
    auto dust = root()->getChildByName("踩地特效");
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->parent().get(), root().get());
    EXPECT_FALSE(clip()->getChildByName("踩地特效"));
    EXPECT_TRUE(waitFor([&] { return !root()->getChildByName("踩地特效"); }, 40));
    noScriptErrors();
}

// Frame 170, after the second chain blow, opens both walks: a walk either way taken there
// leaves the variant flag `j` at 3, so the next first blow becomes "砍2zx" (only the left
// walk was opened).
TEST_F(BeamKeys, TheWalkAfterTheSecondBlowGoesEitherWay) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        ASSERT_NO_FATAL_FAILURE(enterFight());
        apart(40);
        press({"attack"});
        ASSERT_TRUE(waitFor([&] { return action().attack.has_value(); }, 60)) << label();
        press({"attack"});
        ASSERT_TRUE(waitFor([&] { return label() == "砍2"; }, 20)) << label();
        const auto& open = left ? action().moveLeft : action().moveRight;
        ASSERT_TRUE(waitFor([&] { return open.has_value(); }, 60)) << "the walk never opens: " << label() << " " << frame();
        press({left ? "left" : "right"}, 4);
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << label();
        EXPECT_EQ(field("j"), 3);
        const auto next = keys({{0, {"attack"}}});
        EXPECT_EQ(next.labels.front(), "砍2zx") << next.why();
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The clip lays the engine's guard, stagger and fall labels over the frames the engine
// plays them for (the stagger had 3 and ran on into the knock-down flight, the guard 3 and
// ran on into the jump's take-off); struck by the plain fighter's light blows the fighter
// shows the stagger alone, and knocked down the knock-down labels in their order.
TEST_F(BeamKeys, TheHurtPosesHoldWhileTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
