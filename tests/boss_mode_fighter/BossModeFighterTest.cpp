// The boss-mode fighter through the engine, from its two roster entries: the variant the
// load path picks (side by side in one fight), the rage flame's attack rate and frame by the
// HP share, the boss bonus's grants and their pause while hurt, and the walk in the air
// after the rising special with the ways it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "ctrl/EffectCtrl.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "views/effects/BishaFaceEffectView.h"
#include "views/effects/BlackBackView.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "support/MovieRig.h"

namespace {

using qarn::FighterActionState;

class BossModeFighterTest : public testsupport::MovieRig {
protected:
    // The fighter of `id` against the other variant, which stands still.
    void fight(const std::string& id, const std::string& rival, const std::vector<testsupport::ExtraFighter>& extra = {}) {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(id, "", extra, rival));
        opponent()->setActionCtrl(nullptr);
        // Both back to the standing pose once in the fight, as after the intro.
        for (auto* m : {&machine(), opponent()->getCtrler()->getMcCtrl().get()}) {
            m->gotoAndPlay(rt::Value("走"));
            frames(1);
            m->idle();
        }
        frames(2);
    }
    void bossFight() { fight("bossModeFighterBoss", "bossModeFighter"); }
    static rt::MovieClipPtr rootOf(const qarn::FighterMainPtr& f) { return std::dynamic_pointer_cast<rt::MovieClip>(f->mc()); }
    static bool flag(const qarn::FighterMainPtr& f, const char* name) { return rootOf(f)->get(name).toBool(); }
    // The picture of the face the super "必杀" shows (its screen opens with "tarqen1").
    std::shared_ptr<rt::BitmapData> superFace() {
        me()->qi = 300;
        play("必杀");
        if (!waitFor([&] { return faceShown(); }, 120)) return nullptr;
        for (const auto& [side, face] : qarn::EffectCtrl::I()->blackBack()->faceView()->faces())
            if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(face)) return bitmap->bitmapData;
        return nullptr;
    }
    rt::MovieClipPtr fire() const { return root()->get("fire").as<rt::MovieClip>(); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 600); }
};

TEST_F(BossModeFighterTest, TheTwoVariantsStandSideBySideInOneFight) {
    ASSERT_NO_FATAL_FAILURE(fight("bossModeFighter", "bossModeFighterBoss"));
    noKitProblems();
    frames(40);
    const auto& normal = me();
    const auto& boss = opponent();
    EXPECT_FALSE(flag(normal, "isBoss"));
    EXPECT_TRUE(flag(boss, "isBoss"));
    EXPECT_EQ(boss->hpMax, 1200);
    EXPECT_EQ(boss->energyMax, 200);
    EXPECT_NE(normal->hpMax, 1200);
    EXPECT_EQ(normal->energyMax, 100);
    EXPECT_FALSE(rootOf(normal)->get("fire").as<rt::MovieClip>()->visible);
    EXPECT_TRUE(rootOf(boss)->get("fire").as<rt::MovieClip>()->visible);
    // Exactly one bonus runs, and only for the boss's side; the normal clip drops its child.
    EXPECT_FALSE(normal->getCtrler()->getMcCtrl()->getAttacker("bossbuff"));
    EXPECT_FALSE(clip()->getChildByName("bossbuff"));
    EXPECT_TRUE(boss->getCtrler()->getMcCtrl()->getAttacker("bossbuff"));
    EXPECT_EQ(attackersNamed("bossbuff"), 1) << "one bonus launched in the whole fight";
    EXPECT_EQ(normal->getCtrler()->speed(), 13);
    EXPECT_EQ(boss->getCtrler()->jumpPower(), 18);
    const auto& model = *boss->getCtrler()->hitModel;
    EXPECT_EQ(model.getHitVO("sbs3")->hity, 0.001);
    for (const char* id : {"bs1", "bs", "sbs", "sbs4", "kbs", "cbs", "cbs2"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("getself"));
    noScriptErrors();
}

// The boss wears its own look, in the fight and in the pictures the select screen shows:
// drawn standing side by side, and as their select faces, the boss is the redder of the
// two (the normal fighter's bronze over teal, the boss's flushed with its wrath).
TEST_F(BossModeFighterTest, TheBossVariantLooksItsOwnInTheFightAndItsPictures) {
    ASSERT_NO_FATAL_FAILURE(bossFight());
    // The mean red less green of a picture's opaque pixels.
    const auto redness = [](const rt::BitmapData& b) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (const uint32_t p = b.getPixel32(x, y); (p >> 24) > 0x80) {
                    sum += double((p >> 16) & 255) - double((p >> 8) & 255);
                    ++n;
                }
        return n ? sum / n : 0.0;
    };
    const auto standingDrawn = [](const rt::MovieClipPtr& clip) {
        auto b = std::make_shared<rt::BitmapData>(240, 260, true, 0);
        b->draw(*clip, rt::Matrix::translation(120, 240));
        return b;
    };
    const auto face = [](const rt::MovieClipPtr& root) {
        return root->call("facePicture", {50, 50, std::string("face")}).as<rt::BitmapData>();
    };
    const auto bossFace = face(root()), normalFace = face(rootOf(opponent()));
    ASSERT_TRUE(bossFace && normalFace);
    EXPECT_GT(redness(*standingDrawn(clip())), redness(*standingDrawn(opponentClip())) + 20) << "in the fight";
    EXPECT_GT(redness(*bossFace), redness(*normalFace) + 20) << "on the select screen";
    noScriptErrors();
}

// The two variants register the same face id with pictures of their own.
TEST_F(BossModeFighterTest, EachVariantShowsItsOwnSuperMoveFace) {
    std::shared_ptr<rt::BitmapData> faces[2];
    for (int boss : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(fight(boss ? "bossModeFighterBoss" : "bossModeFighter", "bossModeFighter"));
        ASSERT_TRUE(standing());
        auto shown = superFace();
        ASSERT_TRUE(shown) << boss;
        faces[boss] = shown->clone();
        noScriptErrors();
        TearDown();
        SetUp();
    }
    EXPECT_NE(faces[0]->compare(*faces[1]), 0);
}

// Only the exact text "true" picks the boss.
TEST_F(BossModeFighterTest, AnyOtherValueOfTheParameterGivesTheNormalVariant) {
    for (const char* query : {"?isBoss=TRUE", "?isBoss=1", "?isBoss", "?other=true"}) {
        SCOPED_TRACE(query);
        ASSERT_NO_FATAL_FAILURE(fight("oddBoss", "bossModeFighter",
                                      {{"oddBoss", std::string("assets/fighter/bossModeFighter.movie") + query, 1}}));
        EXPECT_FALSE(flag(me(), "isBoss"));
        EXPECT_EQ(me()->energyMax, 100);
        frames(40);
        EXPECT_FALSE(me()->getCtrler()->getMcCtrl()->getAttacker("bossbuff"));
        TearDown();
        SetUp();
    }
}

// The rate is 2 - r for the share r to the hundredth; the flame shows the per cent lost.
TEST_F(BossModeFighterTest, TheRageFlameAndAttackRateFollowTheHpShare) {
    struct Case {
        double share;
        double rate;
        int frame;
    };
    ASSERT_NO_FATAL_FAILURE(bossFight());
    // 0.996 rounds up to full; 0.254 down to a quarter; 0.34 shows frame 65, not 66.
    for (const Case c : {Case{1, 1, 1}, Case{0.5, 1.5, 50}, Case{0.34, 1.66, 65}, Case{0.996, 1, 1}, Case{0.254, 1.75, 75},
                         Case{0.01, 1.99, 99}}) {
        me()->hp = c.share * me()->hpMax;
        frames(1);
        EXPECT_NEAR(me()->attackRate(), c.rate, 1e-9) << c.share;
        EXPECT_EQ(fire()->currentFrame(), c.frame) << c.share;
    }
    // The rate set elsewhere is overwritten on the next stage frame, also while the fight
    // logic is paused.
    ctrl()->pause();
    me()->attackRate(3);
    me()->hp = 0.5 * me()->hpMax;
    frames(1);
    EXPECT_NEAR(me()->attackRate(), 1.5, 1e-9);
    EXPECT_EQ(fire()->currentFrame(), 50);
    ctrl()->resume();
    noScriptErrors();
}

// Each grant adds 2% of the HP maximum and 15 super gauge; while the fighter is hurt a
// grant gives nothing but the bonus keeps looping.
TEST_F(BossModeFighterTest, TheBonusRegeneratesAndStopsWhileHurt) {
    ASSERT_NO_FATAL_FAILURE(bossFight());
    ASSERT_TRUE(standing());
    auto bonus = me()->getCtrler()->getMcCtrl()->getAttacker("bossbuff");
    ASSERT_TRUE(bonus);
    // Later returns to the standing pose add none while it runs.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(startAction("砍1"));
        ASSERT_TRUE(standing());
    }
    frames(2);
    EXPECT_EQ(attackersNamed("bossbuff"), 1);
    EXPECT_EQ(me()->getCtrler()->getMcCtrl()->getAttacker("bossbuff"), bonus);
    me()->hp = 600;
    me()->qi = 0;
    const int grants = 3;
    frames(28 * grants * 2 + 4);  // two logic frames an animation tick at 60 frames per second
    const double granted = me()->hp - 600;
    EXPECT_GE(granted, 24 * grants - 1e-6);
    EXPECT_LE(granted, 24 * (grants + 1) + 1e-6);
    EXPECT_NEAR(me()->qi / 15, granted / 24, 1e-6) << "HP and gauge come together";

    // Hurt: nothing comes, over several grant periods.
    const double hp = me()->hp;
    const double qi = me()->qi;
    for (int i = 0; i < 28 * 2 * 3; ++i) {
        me()->actionState = FighterActionState::HURT_ING;
        frames(1);
    }
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(me()->qi, qi);
    EXPECT_TRUE(me()->getCtrler()->getMcCtrl()->getAttacker("bossbuff")) << "still looping";
    // Out of the hurt the grants come back.
    me()->actionState = FighterActionState::NORNAL;
    frames(28 * 2 + 4);
    EXPECT_GT(me()->hp, hp);
    noScriptErrors();
}

// Near the energy maximum a grant adds no energy (the engine's own regeneration aside).
TEST_F(BossModeFighterTest, TheBonusAddsNoEnergyNearTheMaximum) {
    ASSERT_NO_FATAL_FAILURE(bossFight());
    ASSERT_TRUE(standing());
    int overshoots = 0;
    for (int i = 0; i < 28 * 2 * 2; ++i) {
        me()->energy = me()->energyMax - 10;
        frames(1);
        if (me()->energy > me()->energyMax - 10 + 2) ++overshoots;
    }
    EXPECT_EQ(overshoots, 0);
    noScriptErrors();
}

// Frame 490 of the counter's follow-up jumps to "砍3" on about 35 of 100 passes in boss mode,
// never in normal mode.
TEST_F(BossModeFighterTest, TheBossAloneCutsTheCounterFollowUpShortAtRandom) {
    for (int boss : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(fight(boss ? "bossModeFighterBoss" : "bossModeFighter", "bossModeFighter"));
        int shortcuts = 0;
        const int passes = 40;
        for (int i = 0; i < passes; ++i) {
            play("砍技12");
            ASSERT_TRUE(waitFor([&] { return label() == "砍3" || frame() >= 490; }, 120));
            if (label() == "砍3") ++shortcuts;
        }
        if (boss) {
            EXPECT_GE(shortcuts, 4);
            EXPECT_LE(shortcuts, 26);
        } else {
            EXPECT_EQ(shortcuts, 0);
        }
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The up super's teleports land beyond the opponent along the fighter's facing and turn it
// round, so that they alternate sides.
TEST_F(BossModeFighterTest, TheUpSuperTeleportsAlternateSidesOfTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(bossFight());
    ASSERT_TRUE(standing());
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    std::vector<int> sides;
    for (int teleport : {923, 932, 943, 954}) {
        ASSERT_TRUE(until(teleport + 1, 400)) << teleport << " " << label() << " " << frame() << " " << me()->actionState;
        sides.push_back(me()->x() > opponent()->x() ? 1 : -1);
        EXPECT_LT(std::abs(me()->x() - opponent()->x()), 60) << teleport;
        EXPECT_EQ(me()->direct(), -sides.back()) << "it faces the opponent after " << teleport;
    }
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_EQ(sides[i], -sides[i - 1]) << i;
    noScriptErrors();
}

class WalkInAirTest : public BossModeFighterTest {
protected:
    // The rising special played until the hover starts.
    void hover() {
        ASSERT_NO_FATAL_FAILURE(fight("bossModeFighter", "bossModeFighterBoss"));
        ASSERT_TRUE(standing());
        ASSERT_TRUE(startAction("招3"));
        ASSERT_TRUE(waitFor([&] { return flag(me(), "walkInAir"); }, 200));
        frames(2);
    }
};

// From frame 701 the fighter hovers: gravity off, counted as standing, at its height, also
// where an action switches gravity on; the move's return to neutral drops it to the
// landing, which ends the hover.
TEST_F(WalkInAirTest, TheRisingSpecialHoversUntilItsReturnToNeutralLands) {
    ASSERT_NO_FATAL_FAILURE(hover());
    const double y = me()->y();
    EXPECT_LT(y, 500) << "above the floor";
    frames(10);
    EXPECT_TRUE(flag(me(), "walkInAir"));
    EXPECT_FALSE(me()->isApplyG);
    EXPECT_FALSE(me()->isInAir);
    EXPECT_NEAR(me()->y(), y, 1e-6) << "it stays at its height";
    me()->isApplyG = true;  // as an action's start does
    frames(1);
    EXPECT_FALSE(me()->isApplyG) << "switched off again on the next logic tick";
    ctrl()->pause();
    me()->isApplyG = true;
    frames(1);
    EXPECT_FALSE(me()->isApplyG) << "and on the stage frame while the fight logic is paused";
    ctrl()->resume();
    ASSERT_TRUE(waitFor([&] { return label() == "落地"; }, 200));
    frames(2);
    EXPECT_FALSE(flag(me(), "walkInAir"));
    EXPECT_TRUE(me()->isApplyG);
    ASSERT_TRUE(standing());
    EXPECT_GT(me()->y(), y) << "it came down";
    noScriptErrors();
}

// The ground attack played in the hover turns into the air attack and the fighter falls.
TEST_F(WalkInAirTest, AGroundAttackEndsTheHoverAsTheAirAttack) {
    ASSERT_NO_FATAL_FAILURE(hover());
    const int airHits = machine().getAction()->airHitTimes;
    play("砍1");
    ASSERT_TRUE(waitFor([&] { return label() == "跳砍"; }, 40));
    EXPECT_FALSE(flag(me(), "walkInAir"));
    EXPECT_TRUE(me()->isApplyG);
    EXPECT_EQ(machine().getAction()->airHitTimes, airHits - 1);
    EXPECT_EQ(machine().getAction()->jumpTimes, 0);
    const double y = me()->y();
    frames(60);
    EXPECT_GT(me()->y(), y) << "it falls";
    noScriptErrors();
}

// A hit ends the hover and gravity comes back at once.
TEST_F(WalkInAirTest, AHitEndsTheHover) {
    ASSERT_NO_FATAL_FAILURE(hover());
    ASSERT_TRUE(hitOnce("k1", 10));
    frames(2);
    EXPECT_FALSE(flag(me(), "walkInAir"));
    EXPECT_TRUE(me()->isApplyG);
    noScriptErrors();
}

// Without the hover the ground attack stays on the ground and steps forward.
TEST_F(WalkInAirTest, WithoutTheHoverTheGroundAttackStepsForward) {
    ASSERT_NO_FATAL_FAILURE(fight("bossModeFighter", "bossModeFighterBoss"));
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(184, 40));
    EXPECT_EQ(label(), "砍1");
    EXPECT_GT(me()->getVecX() * me()->direct(), 0);
    noScriptErrors();
}

// The rising special played in the hover becomes its hover form at frame 695.
TEST_F(WalkInAirTest, TheRisingSpecialInTheHoverTakesItsHoverForm) {
    ASSERT_NO_FATAL_FAILURE(hover());
    play("招3");
    ASSERT_TRUE(waitFor([&] { return label() == "招3w"; }, 40));
    noScriptErrors();
}

}  // namespace
