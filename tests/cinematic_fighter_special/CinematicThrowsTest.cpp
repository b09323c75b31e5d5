// The cinematic fighter's throws, reflection and ground super through the engine: the
// throw's turn of the opponent's clip, its cancel window and its turn back when cut short,
// what the reflection does to an opponent and to its projectile, and the ground super: its
// opening on the screen, its three ends (kicks missed, final blow missed, carry to the
// stage side), the clone barrage it shares with the air super, the barrage's single wall
// impact, the carry's passes and what it leaves set.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CinematicSpecialRig.h"
#include "fighter/Bullet.h"
#include "support/Shapes.h"

namespace cinematic_special {

namespace {

// An opponent's projectile, looping; its child "main", the 30 x 30 hit box, is added to it.
struct Orb : rt::MovieClip {
    RT_CLASS("cinematic_special::Orb")
    Orb() : MovieClip(30) {
        label(1, "loop_start");
        label(20, "loop");

    }
};

}  // namespace

class CinematicThrowsTest : public CinematicSpecialRig {
protected:
    // The opponent fires an orb at `height` above its feet, flying 8 px a step its way; the
    // orb is named after the opponent's attack "tk", which it carries.
    qarn::BulletPtr opponentFires(double height) {
        auto orb = std::make_shared<Orb>();
        auto box = testsupport::box(30, 30);
        box->name = "main";
        box->x = box->y = -15;
        orb->addChild(box);
        orb->name = "tk";
        orb->y = -height;
        opponentClip()->addChild(orb);
        auto options = rt::make<rt::Object>();
        options->set("x", 8);
        opponentMachine().fire("tk", rt::Value(options));
        frames(1);
        for (const auto& s : ctrl()->gameState->getGameSprites())
            if (auto b = std::dynamic_pointer_cast<qarn::Bullet>(s)) return b;
        return nullptr;
    }
    // Runs frames with the opponent kept unhittable until the clip has passed
    // `frameNumber` or left the super for standing.
    bool untilUntouched(int frameNumber) {
        return waitFor([&] {
            opponent()->isAllowBeHit = false;
            return frame() >= frameNumber || frame() < 1284;
        }, 600);
    }
};

// Throw A holds both sides' input until 1195 and shows the opponent's clip turned to 270
// degrees from 1185 to 1194; from 1196 its follow-ups are open.
TEST_F(CinematicThrowsTest, ThrowATurnsTheOpponentAndOpensItsCancels) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(70);
    ASSERT_TRUE(startAction("摔1"));
    ASSERT_TRUE(until(1170, 60));
    EXPECT_FALSE(actionsOn());
    ASSERT_TRUE(until(1185, 60));
    EXPECT_EQ(opponentClip()->rotation, 270);
    ASSERT_TRUE(until(1194, 60));
    EXPECT_EQ(opponentClip()->rotation, 270);
    ASSERT_TRUE(until(1195, 60));
    EXPECT_EQ(opponentClip()->rotation, 0);
    EXPECT_TRUE(actionsOn());
    ASSERT_TRUE(until(1196, 60));
    for (auto slot : {&qarn::FighterAction::attack, &qarn::FighterAction::skill1, &qarn::FighterAction::bisha})
        EXPECT_TRUE(action().*slot);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// Throw A cut short while the opponent's clip stands turned (the thrower hit meanwhile)
// leaves it upright again once the thrower stands.
TEST_F(CinematicThrowsTest, ThrowACutShortTurnsTheOpponentBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(70);
    ASSERT_TRUE(startAction("摔1"));
    ASSERT_TRUE(until(1188, 200));
    ASSERT_EQ(opponentClip()->rotation, 270);
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_NE(label(), "摔1") << "the hit cut the throw short";
    ASSERT_TRUE(standing());
    EXPECT_EQ(opponentClip()->rotation, 0);
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// The reflection asks for no `defense` clip, opens the skills and the first and third
// specials at 1278 and ends with the zhao2 cool-down. Its push
// meets an opponent's orb as any hit of the fighter does: the orb loses the push's power
// in HP and stays the opponent's, flying on its way; nothing turns it back.
TEST_F(CinematicThrowsTest, TheReflectionsPushLeavesAProjectileItsOwnerAndWay) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(300);
    auto orb = opponentFires(70);
    ASSERT_NE(orb, nullptr);
    const int way = orb->direct();
    EXPECT_EQ(way, opponent()->direct());
    ASSERT_TRUE(waitFor([&] { return std::abs(orb->x() - me()->x()) < 170; }, 120));
    ASSERT_TRUE(startAction("reflection"));
    ASSERT_TRUE(waitFor([&] { return orb->hp < orb->hpMax || frame() > 1275; }, 60));
    EXPECT_EQ(orb->hp, orb->hpMax - 1) << "the push's power, 1";
    EXPECT_EQ(orb->owner(), opponent());
    EXPECT_EQ(orb->team(), opponent()->team());
    EXPECT_EQ(orb->direct(), way);
    EXPECT_GT(orb->speed.x * way, 0) << "still flying along its own facing";
    ASSERT_TRUE(until(1279, 60));
    for (auto slot : {&qarn::FighterAction::skill1, &qarn::FighterAction::skill2, &qarn::FighterAction::zhao1, &qarn::FighterAction::zhao3})
        EXPECT_TRUE(action().*slot) << "the reflection's follow-ups";
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("defense"), 0);
    EXPECT_EQ(attackersNamed("Coolzhao2"), 1);
    noScriptErrors();
}

// The counter stance with no qi reflects: the push "reflect" meets an opponent in front
// and drives it back.
TEST_F(CinematicThrowsTest, TheReflectionPushesAnOpponentInFrontBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    me()->qi = 0;
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return label() == "reflection"; }, 20));
    const double before = (opponent()->x() - me()->x()) * me()->direct();
    std::string hurtBy;
    ASSERT_TRUE(waitFor([&] {
        if (opponent()->hurtHit) hurtBy = opponent()->hurtHit->id;
        return hurtBy == "reflect" || frame() >= 1278;
    }, 60));
    EXPECT_EQ(hurtBy, "reflect");
    frames(10);
    EXPECT_GT((opponent()->x() - me()->x()) * me()->direct(), before + 5);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The ground super takes the screen: input off from its start, a super screen with the
// camera on the fighter zooming from 4 to 16 with the offset 45, then zoom 3 and the
// offset 0, the fight given back with the time stop at 1309, and each speed-line overlay
// shown for its stretch only.
TEST_F(CinematicThrowsTest, TheGroundSuperZoomsInUnderItsScreenAndGivesTheFightBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("必杀"));
    const auto overlay = [this](const char* name) {
        auto o = clip()->get(name).as<rt::DisplayObject>();
        return o && o->parent();
    };
    struct Row {
        int frame;
        bool screenHeld;
        double zoom;
        double offset;
    };
    for (const Row r : {Row{1288, true, 4, 45}, Row{1290, true, 8, 45}, Row{1294, true, 16, 45}, Row{1307, true, 3, 0}}) {
        SCOPED_TRACE(r.frame);
        ASSERT_TRUE(until(r.frame, 200));
        EXPECT_FALSE(actionsOn());
        EXPECT_EQ(superScreenOpen(), r.screenHeld);
        EXPECT_EQ(camera().getZoom(), r.zoom);
        EXPECT_EQ(camera().offsetY, r.offset);
    }
    ASSERT_TRUE(until(1310, 60));
    EXPECT_FALSE(superScreenOpen());
    EXPECT_EQ(attackersNamed("stopEnemy"), 1);
    ASSERT_TRUE(until(1312, 60));
    EXPECT_TRUE(overlay("speedline2"));
    ASSERT_TRUE(until(1319, 60));
    EXPECT_FALSE(overlay("speedline2"));
    ASSERT_TRUE(until(1348, 400));
    EXPECT_TRUE(overlay("speedline3"));
    EXPECT_FALSE(actionsOn());
    ASSERT_TRUE(until(1400, 600));
    EXPECT_FALSE(overlay("speedline3"));
    noScriptErrors();
}

// Kicks that leave the opponent standing end the super at 1342, before the clones.
TEST_F(CinematicThrowsTest, TheGroundSuperEndsBeforeTheClonesWhenTheKicksDidNotHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(untilUntouched(1342));
    ASSERT_TRUE(standing(60));
    EXPECT_EQ(attackersNamed("clone1"), 0);
    EXPECT_TRUE(actionsOn()) << "the return to standing switches input back on";
    EXPECT_EQ(camera().offsetY, 0);
    noScriptErrors();
}

// Kicks that hurt bring the 22 clones; a final blow that does not hurt (the opponent
// put behind the fighter) ends at 1414 without the carry.
TEST_F(CinematicThrowsTest, TheGroundSuperEndsAfterTheClonesWhenTheFinalBlowMisses) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(1398));
    int clones = 0;
    for (int n = 1; n <= 22; ++n) clones += attackersNamed("clone" + std::to_string(n));
    EXPECT_EQ(clones, 22);
    ASSERT_TRUE(waitFor([this] {
        opponent()->x(me()->x() - 400 * me()->direct());
        return frame() >= 1404;
    }, 60));
    ASSERT_TRUE(standing(400));
    EXPECT_EQ(attackersNamed("dashShade"), 0);
    noScriptErrors();
}

// Both supers send the barrage's 22 clones in the table's order, one every second frame,
// each on the opponent at its height above it (50 or 80 px).
TEST_F(CinematicThrowsTest, BothSupersSendTheBarragesClonesInOrderAtTheirHeights) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const std::vector<std::pair<int, double>> table{{1, -50},  {3, -50},  {2, -80},  {4, -80},  {5, -50},  {6, -80},
                                                    {7, -80},  {8, -50},  {9, -80},  {10, -50}, {11, -50}, {12, -50},
                                                    {13, -80}, {14, -80}, {15, -50}, {16, -50}, {17, -80}, {18, -80},
                                                    {19, -50}, {20, -80}, {21, -80}, {22, -50}};
    for (const auto& [super, first] : {std::pair{"必杀", 1348}, std::pair{"空中必杀", 1564}}) {
        SCOPED_TRACE(super);
        ASSERT_TRUE(standing());
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == 0; }, 400));
        opponentAt(200);
        ASSERT_TRUE(startAction(super));
        for (size_t i = 0; i < table.size(); ++i) {
            const auto [n, above] = table[i];
            SCOPED_TRACE(n);
            ASSERT_TRUE(until(first + 2 * static_cast<int>(i), 600));
            const auto clones = spritesNamed("clone" + std::to_string(n));
            ASSERT_EQ(clones.size(), 1u);
            EXPECT_NEAR(clones.front()->y() - opponent()->y(), above, 6);
            if (i + 1 < table.size()) {
                EXPECT_TRUE(spritesNamed("clone" + std::to_string(table[i + 1].first)).empty()) << "not before its frame";
            }
        }
    }
    noScriptErrors();
}

// During the clone barrage the opponent's first touch of a stage side makes one wall
// impact; a second touch in the same barrage makes none, and the barrage's end sets the
// count back.
TEST_F(CinematicThrowsTest, TheCloneBarrageMakesOneWallImpactForTwoTouches) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(1350));
    std::set<const rt::DisplayObject*> impacts;
    const auto touches = [&](double x) {
        opponent()->x(x);
        for (int i = 0; i < 6; ++i) {
            frames(1);
            for (const auto& s : ctrl()->gameState->getGameSprites())
                if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(s);
                    a && a->getDisplay() && a->getDisplay()->className() == "cinematicFighter::wallImpact")
                    impacts.insert(a->getDisplay().get());
        }
    };
    touches(-100);
    EXPECT_EQ(impacts.size(), 1u);
    EXPECT_EQ(clip()->get("countWallHitBisha").toNumber(), 1);
    touches(me()->x());
    touches(-100);
    EXPECT_EQ(impacts.size(), 1u) << "once per barrage";
    ASSERT_TRUE(until(1398, 600));
    EXPECT_EQ(clip()->get("countWallHitBisha").toNumber(), 0);
    noScriptErrors();
}

// A final blow that hurts carries the opponent; the clones have already driven it against
// a stage side, so the carry's first frame plays the finish at once, after the rest of its
// script (the run, the carry, the map copy; its dashShade is no longer on the clip). The finish explodes on the opponent and bounces it
// off the wall; input comes back at 1500 and the camera keeps the offset 0.
TEST_F(CinematicThrowsTest, TheGroundSuperCarriesTheOpponentToTheSide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(waitFor([this] { return label() == "必杀end"; }, 600));
    EXPECT_FALSE(actionsOn());
    EXPECT_TRUE(opponent()->getIsTouchSide());
    EXPECT_NE(machine().getMoveTargetParam(), nullptr);
    EXPECT_EQ(attackersNamed("dashShade"), 0);
    ASSERT_TRUE(until(1489, 60));
    EXPECT_EQ(spritesNamed("explosion").size(), 1u);
    ASSERT_TRUE(standing(400));
    EXPECT_TRUE(actionsOn());
    EXPECT_EQ(camera().offsetY, 0) << "the super's offset is never put back";
    noScriptErrors();
}

// The carry runs the fighter and the opponent it holds forward at 80 px a step, adding a
// dashShade every third frame, until the opponent touches a side; input comes back at
// the finish's end.
TEST_F(CinematicThrowsTest, TheSuperCarryRunsTheOpponentToTheSide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(300);
    opponentAt(150);
    ASSERT_TRUE(startAction("必杀loop"));
    ASSERT_TRUE(waitFor([this] { return label() == "必杀end"; }, 600));
    EXPECT_TRUE(opponent()->getIsTouchSide());
    EXPECT_GE(attackersNamed("dashShade"), 2);
    ASSERT_TRUE(standing(400));
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// A carry that meets no side loops: each pass adds a dashShade on its first frame and on
// 23 more, every third frame.
TEST_F(CinematicThrowsTest, EachPassOfTheCarryAddsTwentyFourDashShades) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(300);
    opponentAt(150);
    ASSERT_TRUE(startAction("必杀loop"));
    bool looped = false;
    // Both held in the middle of the stage: the carry never reaches a side.
    ASSERT_TRUE(waitFor([&] {
        me()->x(300);
        looped = looped || frame() >= 1480;
        return looped && frame() == 1418;
    }, 300));
    EXPECT_EQ(label(), "必杀loop");
    EXPECT_EQ(attackersNamed("dashShade"), 24 + 1);
    noScriptErrors();
}

}  // namespace cinematic_special
