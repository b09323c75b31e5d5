// The bat fighter's supers: the dark-burst roll with its flag, aura and attack-rate raise,
// the near standstill it holds the fight in, the wall chaser that crashes the thrown
// opponent into the side, the heal of both forms and the companion form's curse, which
// needs no hit test.
#include "BatFight.h"
#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Random.h"

namespace {

using batfight::BatFight;

// Each test puts the fighters, the form or the random seed into a known state, starts one super by
// its label and waits for the frame where its effect is due. Results are read as differences in
// HP, flashes and named attack sprites, because earlier rounds may leave some behind. The slow
// motion and the shine rate live in shared objects, not in the fighter, so a test that measures
// them sets them first.
class BatSuperTest : public BatFight {
protected:
    // Reads a variable of the character clip. The form qh is on the root instead and goes through
    // field().
    double clipField(const char* name) const { return clip()->get(name).toNumber(); }
};

TEST_F(BatSuperTest, TheDarkBurstRollsPastSevenTenthsUntilOneHasShownThenPastAQuarter) {
    // A fixed seed makes the draws repeat on every run, and the count at the end proves that both
    // thresholds were met by a burst.
    rt::seedRandom(20261228);
    int bursts = 0;
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600)) << label();
        // Read before the move starts, because a burst sets the flag itself and the roll has to be
        // judged by the old value.
        const bool primed = clipField("burstPrimed") != 0;
        const int auras = attackersNamed("灵韵显示");
        play("必杀2");
        ASSERT_TRUE(waitFor([&] { return frame() == 832 || frame() == 870; }, 200)) << frame();
        const double r = clipField("quan");
        const bool burst = frame() == 870;
        // The move reaches 832 without a burst and 870 with one. A draw of 0.5 fails against 0.7
        // before any burst but passes against 0.25 after one.
        EXPECT_EQ(burst, r > (primed ? 0.25 : 0.7)) << "draw " << r << (primed ? " after a burst" : " before any");
        if (!burst) continue;
        ++bursts;
        EXPECT_GT(qarn::EffectCtrl::I()->slowDownFrame(), 30) << "600 ms of near standstill";
        ASSERT_TRUE(until(897, 2000));
        EXPECT_EQ(attackersNamed("灵韵显示"), auras + 1);
        EXPECT_EQ(clipField("burstPrimed"), 1);
        // A raise that added up would read 1.4 after the second burst.
        EXPECT_DOUBLE_EQ(me()->attackRate(), 1.2) << "renewed, not added up";
        if (primed) {
            auto aura = attackerNamed("灵韵显示");
            ASSERT_TRUE(aura);
            EXPECT_GE(std::dynamic_pointer_cast<rt::MovieClip>(aura->getDisplay())->currentFrame(), 41)
                << "only its vanishing after the first burst";
        }
    }
    EXPECT_GE(bursts, 2) << "the seed gives a first and a later burst";
}

TEST_F(BatSuperTest, TheBurstsChaserRidesTheThrownOpponentAndCrashesAtTheSide) {
    rt::seedRandom(20261228);
    bool burst = false;
    for (int tries = 0; tries < 10 && !burst; ++tries) {
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600)) << label();
        // Every try starts from the same places, 90 pixels apart, since the previous one may have
        // moved both fighters.
        me()->x(500);
        opponent()->x(590);
        me()->direct(1);
        ASSERT_TRUE(startAction("必杀2"));
        ASSERT_TRUE(waitFor([&] { return frame() == 832 || frame() == 870; }, 200)) << frame();
        burst = frame() == 870;
    }
    ASSERT_TRUE(burst);
    ASSERT_TRUE(until(873));
    ASSERT_EQ(attackersNamed("玄爆普通墙壁"), 1) << "after bs3 hurt or was guarded";
    EXPECT_EQ(attackersNamed("消失"), 1);
    // Counted while the chaser is under way and before the wait for the side, so that flashes
    // shown earlier in the move do not pass for the crash.
    const int shines = shinesShown();
    ASSERT_TRUE(waitFor([&] { return opponent()->getIsTouchSide(); }, 200));
    frames(120);
    EXPECT_GT(shinesShown(), shines) << "the crash flashes the screen";
}

TEST_F(BatSuperTest, TheHealGivesMoreWithTheCompanionAndNeverPassesTheMaximum) {
    struct Case {
        int form;
        double from;
        double to;
    };
    // The normal form heals 150 and the companion form 270. The third case starts at the full
    // 1000, where any excess would show.
    for (auto [form, from, to] : {Case{1, 300, 450}, Case{2, 300, 570}, Case{1, 1000, 1000}}) {
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        field("qh", form);
        me()->hp = from;
        ASSERT_TRUE(startAction("上必杀"));
        ASSERT_TRUE(until(951)) << label() << " " << frame() << " form " << form;
        frames(4);
        EXPECT_EQ(me()->hp, to) << "form " << form;
    }
    field("qh", 1);
}

TEST_F(BatSuperTest, TheCurseStrikesTheOpponentInRangeWithoutAHitTestAndBreaksItsGuard) {
    struct Case {
        double gap;
        bool armoured;
        bool struck;
    };
    // The second case differs from the first only in the armour, the third only in the distance,
    // so a wrong result points to one cause.
    for (auto [gap, armoured, struck] : {Case{150, false, true}, Case{150, true, true}, Case{700, false, false}}) {
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        me()->x(300);
        me()->direct(1);
        opponent()->x(300 + gap);
        opponent()->isSuperSteelBody = armoured;
        const double hp = opponent()->hp;
        play("超_必杀");
        ASSERT_TRUE(until(1578));
        frames(2);
        EXPECT_EQ(opponent()->hp < hp, struck) << "gap " << gap << (armoured ? " armoured" : "");
        opponent()->isSuperSteelBody = false;
        // Refilled after each case, so that damage does not add up over the rounds.
        opponent()->hp = opponent()->hpMax;
    }
}

TEST_F(BatSuperTest, TheWallImpactsShakeFlashAndSlowTheFightLaunchedByClassOrRegisteringThemselves) {
    for (const char* symbol : {"wall1", "wall2", "wall3", "cloneWall"}) {
        // The slow motion of the previous wall would otherwise still be running and could pass for
        // this one's.
        qarn::EffectCtrl::I()->slowDownResume();
        // A rate of 0 turns the shines off, so it is set here and does not depend on what ran
        // before.
        qarn::GameConfig::FPS_SHINE_EFFECT = 15;
        const int shines = shinesShown();
        const std::string name = std::string("crash_") + symbol;
        {
            // As a launching script makes it: its first frame runs once it is handed over.
            rt::MovieClip::DeferFirstFrames handOver;
            auto wall = root()->movie()->space()->getDefinition(symbol)->newInstanceAs<rt::DisplayObject>();
            ASSERT_TRUE(wall) << symbol;
            // The name has to be there before the registration below, which hands over nothing but
            // the name. One name per symbol also keeps the count at 1.
            wall->name = name;
            clip()->addChild(wall);
            // The first three walls rely on their launcher to register them, while cloneWall does
            // it from its own script. Registering it here as well would hide a failure of that.
            if (std::string(symbol) != "cloneWall") machine().addAttacker(name, rt::Value());
        }
        frames(2);
        EXPECT_EQ(attackersNamed(name), 1) << symbol;
        EXPECT_NEAR(qarn::EffectCtrl::I()->slowDownFrame(), 0.5 * qarn::GameConfig::FPS_GAME, 2) << symbol;
        EXPECT_EQ(shinesShown(), shines + 1) << symbol;
    }
}

}  // namespace
