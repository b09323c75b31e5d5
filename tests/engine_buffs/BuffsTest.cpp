/*
 * Checks timed changes to a fighter's speed, attack and defence: how far a buff moves the value,
 * how many ticks it lasts and what comes back afterwards. The tests call the buff controller of a
 * fighter bound to the fixture movie and move time by rendering the fighter, so the countdown runs
 * inside its normal update. A recorder in the controller's effect slot notes what would have been
 * shown. Holds are given in seconds, so tick counts depend on the global frame rate. The later
 * tests cover a controller that outlives its fighter and a fighter destroyed while buffs run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine_fighter/FighterMovie.h"
#include "fighter/ctrler/FighterBuffCtrler.h"
#include "fighter/vos/FighterBuffVO.h"
#include "rt/ScriptError.h"
#include "support/TraceCapture.h"

using qarn::FighterBuffCtrler;
using qarn::FighterBuffVOPtr;

namespace {

// Notes the buff effects asked of the fighter's effect front.
struct EffectLog : qarn::FighterEffectCtrl {
    EffectLog() : FighterEffectCtrl(nullptr) {}
    void doEffectById(const std::string& id) override { shown.push_back(id); }
    // Adds to both lists, so shown keeps plain effects and auras in one call order while auras
    // counts buff effects alone: the second up call fills shown[2], shown[3] and auras[1].
    void doBuffEffect(const std::string& id, const FighterBuffVOPtr& buff) override {
        shown.push_back(id);
        auras.push_back(buff);
    }
    std::vector<std::string> shown;
    std::vector<FighterBuffVOPtr> auras;
};

// An initialised fighter on the fixture movie (speed 6, attack "k1" of power 40), its buff
// effects noted.
class Buffs : public ::testing::Test {
protected:
    // The log goes in after init, so whatever init leaves in the effect slot is replaced by it.
    void SetUp() override {
        bound.init();
        buffs()->effectCtrler = effects;
    }
    // The frame rate is global. Left at 30 by a test, it would halve the tick counts that later
    // tests expect, 150 instead of 300 for a hold of 5.
    void TearDown() override { qarn::GameConfig::setGameFps(60); }

    // Becomes null once the fighter is destroyed, so a test must fetch the buffs it wants to
    // inspect before that.
    FighterBuffCtrler* buffs() { return bound.fighter->getBuffCtrl().get(); }
    qarn::FighterMain& fighter() { return *bound.fighter; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) bound.fighter->render();
    }

    fmovie::Bound bound;
    std::shared_ptr<EffectLog> effects = std::make_shared<EffectLog>();
};

}  // namespace

TEST_F(Buffs, HoldCountsLogicTicksAtTheFrameRateOfTheCallThenRestores) {
    struct Case {
        int fps;
        double hold;
        int ticks;
    };
    // Ticks are hold times fps: 5 * 30 = 150 and 0.5 * 60 = 30. A hold of 0 does not mean forever
    // or nothing; the change still lasts one tick.
    for (const Case c : {Case{60, 5, 300}, Case{30, 5, 150}, Case{60, 0.5, 30}, Case{60, 0, 1}, Case{30, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, hold " + std::to_string(c.hold));
        qarn::GameConfig::setGameFps(c.fps);
        buffs()->speedUp(2, c.hold);
        // Held here because the controller forgets the buff when it ends, and finished is read
        // after that.
        auto buff = buffs()->getBuff("speed");
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->resumeValue, 6);
        EXPECT_EQ(fighter().speed, 8);
        // Stopping one tick short and then taking one more pins the end to the exact tick, so a
        // buff that ends early or late fails.
        ticks(c.ticks - 1);
        EXPECT_EQ(fighter().speed, 8);
        EXPECT_FALSE(buff->finished);
        ticks(1);
        EXPECT_EQ(fighter().speed, 6);
        EXPECT_TRUE(buff->finished);
        EXPECT_FALSE(buffs()->getBuff("speed"));
    }
}

TEST_F(Buffs, LaterCallOnTheSameFieldReplacesChangeAndHoldAndKeepsTheFirstValue) {
    struct Step {
        std::function<void(FighterBuffCtrler&)> call;
        // Ticks rendered before this call, that is, the time the previous buff has already run.
        int ticksBefore;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double during;
        int ticksToEnd;
    };
    // Changes are measured from the first value, 6, and do not stack: up 2 then up 3 gives 9, not
    // 11, and up 2 then down 1 gives 5. The hold restarts too. In the shorter refresh 590 of 600
    // ticks remain when the second call cuts them to 60.
    const Case cases[] = {
        {"up then up",
         {{[](FighterBuffCtrler& b) { b.speedUp(2); }, 0}, {[](FighterBuffCtrler& b) { b.speedUp(3); }, 120}},
         9,
         300},
        {"up then down",
         {{[](FighterBuffCtrler& b) { b.speedUp(2); }, 0}, {[](FighterBuffCtrler& b) { b.speedDown(1); }, 60}},
         5,
         300},
        {"shorter refresh",
         {{[](FighterBuffCtrler& b) { b.speedDown(2, 10); }, 0}, {[](FighterBuffCtrler& b) { b.speedUp(1, 1); }, 10}},
         7,
         60},
        {"negative up", {{[](FighterBuffCtrler& b) { b.speedUp(-5); }, 0}}, 1, 300},
    };
    // The cases share one fighter, so each has to end back at 6 for the next to start from the
    // right value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& step : c.steps) {
            ticks(step.ticksBefore);
            step.call(*buffs());
        }
        EXPECT_EQ(fighter().speed, c.during);
        ticks(c.ticksToEnd - 1);
        EXPECT_EQ(fighter().speed, c.during);
        ticks(1);
        EXPECT_EQ(fighter().speed, 6);
    }
}

TEST_F(Buffs, AttackRateReachesEveryAttackAndComesBack) {
    // The same hit object is kept throughout, which shows that its damage follows the fighter's
    // current rate: 40 * 1.3 = 52, 40 * 0.5 = 20, then 40 again.
    auto k1 = fighter().getCtrler()->hitModel->getHitVO("k1");
    ASSERT_TRUE(k1);
    buffs()->attackUp(0.3, 5);
    EXPECT_DOUBLE_EQ(fighter().attackRate(), 1.3);
    EXPECT_EQ(k1->getDamage(), 52);
    // Replaces the rise still running, so the rate is 1 - 0.5 = 0.5 and not 1.3 - 0.5 = 0.8.
    buffs()->attackDown(0.5, 5);
    EXPECT_DOUBLE_EQ(fighter().attackRate(), 0.5);
    EXPECT_EQ(k1->getDamage(), 20);
    ticks(300);
    EXPECT_EQ(fighter().attackRate(), 1);
    EXPECT_EQ(k1->getDamage(), 40);
}

TEST_F(Buffs, DefenceBuffsChangeTheDamageTakenUntilTheyEnd) {
    struct Case {
        const char* name;
        std::function<void(FighterBuffCtrler&)> call;
        int ticks;
        double taken;
    };
    // Raising the rate by 0.5 halves a hit of 100, while raising it by 3 still lets 10 through, so
    // damage does not drop to zero or turn into healing. Lowering flat defence from 0 to -10 adds
    // 10 to the hit. The hold of 16 lasts 16 * 60 = 960 ticks.
    const Case cases[] = {
        {"defence rate up 3", [](FighterBuffCtrler& b) { b.defenseUp(3, 16); }, 960, 10},
        {"defence rate up 0.5", [](FighterBuffCtrler& b) { b.defenseUp(0.5); }, 300, 50},
        {"flat defence down 10", [](FighterBuffCtrler& b) { b.defenseDown(10); }, 300, 110},
    };
    // Refills hp after measuring, so repeated hits across the cases cannot wear the fighter down
    // and distort a later loss.
    auto lossOf100 = [this] {
        const double before = fighter().hp;
        fighter().loseHp(100);
        const double loss = before - fighter().hp;
        fighter().hp = fighter().hpMax;
        return loss;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*buffs());
        EXPECT_DOUBLE_EQ(lossOf100(), c.taken);
        ticks(c.ticks - 1);
        EXPECT_DOUBLE_EQ(lossOf100(), c.taken);
        ticks(1);
        EXPECT_DOUBLE_EQ(lossOf100(), 100);
        EXPECT_EQ(fighter().defenseRate, 1);
        EXPECT_EQ(fighter().defense, 0);
    }
}

TEST_F(Buffs, UpOperationsShowEffectAndAuraOnEveryCallDownOperationsShowNothing) {
    buffs()->speedDown(1);
    buffs()->attackDown(0.1);
    buffs()->defenseDown(1);
    EXPECT_TRUE(effects->shown.empty());

    // No change and no hold, yet the effect and aura still appear. This buff is also the one that
    // ends on the single tick further down.
    buffs()->speedUp(0, 0);
    buffs()->attackUp(0.2);
    buffs()->defenseUp(0.2);
    buffs()->attackUp(0.4);
    EXPECT_EQ(effects->shown,
              (std::vector<std::string>{"buff_effect_speed", "buff_speed", "buff_effect_power", "buff_power",
                                        "buff_effect_defense", "buff_defense", "buff_effect_power", "buff_power"}));
    // Each aura watches the field's one running buff, the refreshed one included.
    EXPECT_EQ(effects->auras[0], buffs()->getBuff("speed"));
    // Auras are numbered by up call: 0 speed, 1 attack, 2 defence, 3 attack again. Equal pointers
    // mean the refresh reused the running buff instead of making a second one.
    EXPECT_EQ(effects->auras[1], effects->auras[3]);

    ticks(1);
    EXPECT_TRUE(effects->auras[0]->finished);
    EXPECT_FALSE(effects->auras[1]->finished);
    EXPECT_EQ(fighter().speed, 6);
}

TEST_F(Buffs, UnreachableFighterIsTracedAndNothingIsShown) {
    auto loose = std::make_shared<fmovie::Bound>();
    auto orphan = rt::make<FighterBuffCtrler>(loose->fighter);
    orphan->effectCtrler = effects;
    // Frees the fighter while the controller lives on, so the controller must not be what keeps
    // its fighter alive.
    loose.reset();
    testsupport::TraceCapture trace;
    orphan->speedUp(2);
    EXPECT_TRUE(trace.contains("FighterBuffCtrler.setBuff"));
    EXPECT_FALSE(orphan->getBuff("speed"));
    EXPECT_TRUE(effects->shown.empty());
    // Has no expectation of its own: the test passes if rendering without a fighter returns
    // normally.
    orphan->render();
}

TEST_F(Buffs, FighterTeardownEndsRunningBuffsAndDropsTheController) {
    buffs()->speedUp(2);
    // Taken before the teardown, since the controller can no longer be reached through the fighter
    // afterwards.
    auto buff = buffs()->getBuff("speed");
    fighter().destory();
    EXPECT_FALSE(fighter().getBuffCtrl());
    EXPECT_TRUE(buff->finished);
    fighter().render();
}

// Scripts reach the buffs by name on the fighter, missing arguments taking the defaults;
// once the fighter is destroyed the by-name getter hands out none, and a buff asked of it
// fails as a script statement.
TEST_F(Buffs, ScriptsReachTheBuffsByName) {
    rt::Value byName = fighter().call("getBuffCtrl");
    ASSERT_EQ(byName.toObject().get(), buffs());
    byName.call("speedUp", {2.0, 1.0});
    EXPECT_EQ(fighter().speed, 8);
    ASSERT_TRUE(buffs()->getBuff("speed"));
    EXPECT_EQ(buffs()->getBuff("speed")->holdFrame(), 60);
    byName.call("attackUp");
    EXPECT_EQ(buffs()->getBuff("attackRate")->holdFrame(), 5 * 60) << "the default hold";
    fighter().destory();
    EXPECT_THROW(fighter().call("getBuffCtrl").call("defenseUp", {1.0, 1.0}), rt::ScriptError);
}
