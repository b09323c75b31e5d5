// The shield-puppet fighter through the engine, from its roster entry, against the rig's
// fixture fighter: its table and the flags of its set-up, the reset of the hurt types at
// the fight's start, the petrify's rewrite and its end, the energy gate of "招3", the
// charge stance from the fighter's own keys, the shield puppet taking the hits aimed at
// the fighter up to 400 damage and breaking (also on the timer's signal), the rock ridge's
// wall and the energy bar of the petrify super in the HUD at both stage rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/EffectCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace {

// The attacks the petrify rewrites, with the hurt type each has outside it.
const std::vector<std::pair<std::string, int>> rewritten{
    {"tk", 0},  {"tz", 1},   {"k11", 0}, {"k2", 0},  {"k21", 0}, {"k3", 0},   {"k4", 0},  {"k41", 0},
    {"k42", 0}, {"k5", 0},   {"k51", 0}, {"k52", 0}, {"k6", 0},  {"k61", 0},  {"k7", 1},  {"kj1", 0},
    {"kj11", 0}, {"kj12", 1}, {"zh1", 0}, {"zh12", 1}, {"zh2", 0}, {"zh22", 1}, {"zh23", 1}};

class ShieldPuppetFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("shieldPuppetFighter"));
        frames(2);
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    int hurtType(const std::string& id) const { return model().getHitVO(id)->hurtType; }
    bool standing() const { return label() == "站立"; }
    // The last puppet the fighter summoned, and its clip.
    qarn::FighterMainPtr puppet() const { return clip()->get("fighterSk").as<qarn::FighterMain>(); }
    rt::MovieClipPtr puppetClip() const {
        auto p = puppet();
        auto shown = p ? std::dynamic_pointer_cast<rt::MovieClip>(p->mc()) : nullptr;
        return shown ? shown->get("mc").as<rt::MovieClip>() : nullptr;
    }
    bool inFight(const qarn::GameSpritePtr& sprite) const {
        const auto& all = ctrl()->gameState->getGameSprites();
        return std::find(all.begin(), all.end(), sprite) != all.end();
    }
    bool shieldUp() const { return !clip()->get("sk").isNone(); }
    // Raises the shield by the move that summons it, and waits for neutral.
    void raiseShield() {
        ASSERT_TRUE(startAction("盾"));
        ASSERT_TRUE(until(702, 60)) << label();
        ASSERT_TRUE(waitFor([this] { return standing(); }, 120)) << label();
    }
    // The HUD's display with the HP bar of player 1's side, as the fight HUD holds it.
    rt::SpritePtr hpBar1() {
        auto display = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ctrl()->gameState->gameUI->getUI()->getUI());
        runtime.stage()->addChild(display);
        auto bar = rt::make<rt::Sprite>();
        bar->name = "bar1";
        display->addChild(bar);
        return bar;
    }
};

TEST_F(ShieldPuppetFighterTest, TheSetUpRegistersItsTableStatisticsAndFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(me()->customHpMax, 1000);
    EXPECT_EQ(me()->energyMax, 130);
    EXPECT_EQ(me()->getCtrler()->speed(), 12);
    for (const char* name : {"stoned", "dunbreak", "Ui"}) EXPECT_FALSE(flag(name)) << name;
    EXPECT_TRUE(rt::getIfSet(*root(), "yuzhang").isUndefined()) << "unset until the first shield";
    EXPECT_EQ(model().getHitVO("cbs4")->getDamage(), 750);
    EXPECT_TRUE(model().getHitVO("bs111")->isCatch());
    EXPECT_FALSE(model().getHitVO("sh1")->isCatch());
    for (const char* id : {"sbs", "sbss"}) EXPECT_FALSE(model().getHitVO(id)->checkDirect) << id;
    EXPECT_TRUE(model().getHitVO("k1")->checkDirect);
    noScriptErrors();
}

// The first stage frame in neutral runs the petrify's reset: "zh12" knocks down and "k42"
// staggers against their registered types, and the rate is 1. While `stoned` stands (seen
// once the fighter is back in neutral) the 23 attacks deal damage only and the opponent is
// drawn dim; once it falls everything returns and the listener stops.
TEST_F(ShieldPuppetFighterTest, ThePetrifyRewritesTheHurtTypesUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_EQ(hurtType("zh12"), 1);
    EXPECT_EQ(hurtType("k42"), 0);
    root()->set("stoned", true);
    frames(2);
    EXPECT_EQ(hurtType("tk"), 0) << "not listening outside neutral's first frame";
    ASSERT_TRUE(startAction("砍1"));
    frames(4);
    EXPECT_EQ(hurtType("k1"), 2) << "the first cut rewrites its own";
    EXPECT_EQ(hurtType("tk"), 0);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120)) << label();
    frames(1);
    for (const auto& [id, reset] : rewritten) EXPECT_EQ(hurtType(id), 2) << id;
    EXPECT_DOUBLE_EQ(opponentClip()->colorTransform.redMultiplier, 0.6);
    EXPECT_DOUBLE_EQ(model().getHitVO("tk")->powerRate, 1) << "the opponent stands far away";
    opponent()->x(me()->x() + 100);
    frames(1);
    EXPECT_DOUBLE_EQ(model().getHitVO("tk")->powerRate, 1.2);
    root()->set("stoned", false);
    frames(1);
    for (const auto& [id, reset] : rewritten) EXPECT_EQ(hurtType(id), reset) << id;
    EXPECT_DOUBLE_EQ(opponentClip()->colorTransform.redMultiplier, 1);
    EXPECT_DOUBLE_EQ(model().getHitVO("tk")->powerRate, 1);
    noScriptErrors();
}

// With 50 energy or less "招3" stays shut on every stage frame; with more it opens again at
// the next return to neutral.
TEST_F(ShieldPuppetFighterTest, TheThirdSpecialNeedsMoreThanFiftyEnergy) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->energy = 40;
    frames(1);
    EXPECT_FALSE(action().zhao3);
    me()->energy = 90;
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120)) << label();
    frames(1);
    EXPECT_EQ(action().zhao3.value_or(""), "招3");
    noScriptErrors();
}

// The charge stance reads the fighter's own keys (classic input: held). Tapped, down +
// skill plays "招2" and raises the ridge; held into the stance and let go, the clip goes
// back to "招2" and the ridge comes out; held through, the shield is summoned.
TEST_F(ShieldPuppetFighterTest, DownAndSkillTappedRaisesTheRidgeAndHeldChargesTheShield) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto classic = rt::make<qarn::FighterKeyCtrl>();
    classic->inputType = qarn::GameInputType::P1;
    classic->classicMode = true;
    me()->setActionCtrl(classic);
    press({"down", "skill"}, 2);
    ASSERT_EQ(label(), "招2");
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200)) << label();
    EXPECT_EQ(attackersNamed("岩脊"), 1);
    EXPECT_FALSE(shieldUp());

    ASSERT_TRUE(waitFor([this] { return action().zhao2.value_or("") == "招2"; }, 400)) << "the ridge reopens the slot";
    hold({"down", "skill"});
    ASSERT_TRUE(waitFor([this] { return label() == "招22"; }, 60)) << label();
    release();
    ASSERT_TRUE(waitFor([this] { return label() == "招2"; }, 10)) << label();
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200)) << label();
    EXPECT_EQ(attackersNamed("岩脊"), 2);
    EXPECT_FALSE(shieldUp());

    ASSERT_TRUE(waitFor([this] { return action().zhao2.value_or("") == "招2"; }, 400));
    hold({"down", "skill"});
    ASSERT_TRUE(waitFor([this] { return shieldUp(); }, 120)) << label();
    release();
    EXPECT_TRUE(flag("yuzhang"));
    noScriptErrors();
}

// The clip's own reader answers from the devices of the side asked for: the fighter's own
// keys for "self", none for the opponent's side (player 2 has no local device), and
// nothing while the fight takes no actions.
TEST_F(ShieldPuppetFighterTest, TheKeyReaderAnswersFromTheSideItIsAsked) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto ask = [this](const char* side) { return clip()->call("checkKey", {"zhao2", side, true}).toBool(); };
    hold({"down", "skill"});
    frames(1);
    EXPECT_TRUE(ask("self"));
    EXPECT_FALSE(ask("target"));
    ctrl()->actionEnable = false;
    EXPECT_FALSE(ask("self"));
    ctrl()->actionEnable = true;
    release();
    frames(1);
    EXPECT_FALSE(ask("self"));
    noScriptErrors();
}

// Outside the classic input the charge reads a buffered press: held on, the keys answer
// false once the buffer has run out and the stance lets go into "招2".
TEST_F(ShieldPuppetFighterTest, WithBufferedInputTheStanceLetsGoWhenTheBufferRunsOut) {
    struct Mode {
        Mode() { qarn::GameData::I()->config->keyInputMode = 0; }
        ~Mode() { qarn::GameData::I()->config->keyInputMode = 1; }
    } buffered;
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(653, 30)) << label();
    hold({"down", "skill"});
    ASSERT_TRUE(waitFor([this] { return label() == "招22"; }, 10)) << label();
    EXPECT_TRUE(waitFor([this] { return label() == "招2"; }, 30)) << "released by the buffer, keys still held";
    release();
    EXPECT_FALSE(shieldUp());
    noScriptErrors();
}

// The puppet stands in for the fighter: the fighter is unhittable, the puppet's HP never
// falls, and the damage it takes is counted; 399 leaves the shield standing, 400 breaks it:
// the puppet leaves the fight, the guard goes, the fighter is hittable again and the
// picture fades out.
TEST_F(ShieldPuppetFighterTest, ThePuppetTakesTheHitsAndBreaksAtFourHundred) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    auto p = puppet();
    ASSERT_TRUE(p);
    noKitProblems(std::dynamic_pointer_cast<rt::MovieClip>(p->mc()), "the puppet");
    EXPECT_TRUE(inFight(p));
    EXPECT_EQ(p->team(), me()->team());
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_EQ(attackersNamed("efAttacker"), 1);
    EXPECT_EQ(attackersNamed("盾持续"), 1);
    EXPECT_TRUE(root()->getChildByName("shieldMc"));
    EXPECT_DOUBLE_EQ(p->y(), me()->y() - 10000);
    EXPECT_EQ(opponent()->getCurrentTarget(), me()) << "the opponent keeps to the fighter";
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 399));
    frames(2);
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(p->hp, 400);
    EXPECT_EQ(puppetClip()->get("recordLoseHp").toNumber(), 399);
    EXPECT_TRUE(shieldUp());
    ASSERT_TRUE(waitFor([&] { return p->isAllowBeHit; }, 60));
    ASSERT_TRUE(hitOnce("k1", 1));
    frames(2);
    EXPECT_FALSE(shieldUp());
    EXPECT_FALSE(inFight(p));
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_EQ(puppetClip()->get("recordLoseHp").toNumber(), 0);
    // The picture plays by itself at the stage rate, as it does on the stage.
    runtime.stage()->addChild(gameRoot);
    frames(30);
    EXPECT_FALSE(root()->getChildByName("shieldMc")) << "faded out";
    ASSERT_TRUE(hitOnce("k1", 10));
    EXPECT_LT(me()->hp, hp) << "the fighter takes the hits again";
    noScriptErrors();
}

// The timer's one-tick signal breaks the shield through the watch of neutral; the next
// summon builds a new puppet.
TEST_F(ShieldPuppetFighterTest, TheTimersSignalBreaksTheShieldAndANewOneIsBuilt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    auto first = puppet();
    root()->set("dunbreak", true);
    frames(1);
    root()->set("dunbreak", false);
    EXPECT_FALSE(shieldUp());
    EXPECT_FALSE(inFight(first));
    EXPECT_TRUE(me()->isAllowBeHit);
    frames(30);
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    EXPECT_NE(puppet(), first);
    EXPECT_TRUE(inFight(puppet()));
    EXPECT_FALSE(me()->isAllowBeHit);
    noScriptErrors();
}

// Charging while a shield stands: the old timer goes on to "变化" and leaves (frame 688),
// the old puppet breaks (694) and a new puppet and timer are made (701).
TEST_F(ShieldPuppetFighterTest, ChargingAgainReplacesTheStandingShield) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto classic = rt::make<qarn::FighterKeyCtrl>();
    classic->inputType = qarn::GameInputType::P1;
    classic->classicMode = true;
    me()->setActionCtrl(classic);
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    auto first = puppet();
    const auto timers = [this] {
        const auto& all = ctrl()->gameState->getGameSprites();
        return std::count_if(all.begin(), all.end(), [](const auto& sp) {
            auto d = sp->getDisplay();
            return d && d->name == "盾持续";
        });
    };
    EXPECT_EQ(timers(), 1);
    hold({"down", "skill"});
    ASSERT_TRUE(until(695, 120)) << label();
    EXPECT_FALSE(inFight(first)) << "broken before the new one";
    EXPECT_EQ(timers(), 0);
    ASSERT_TRUE(until(702, 30)) << label();
    release();
    EXPECT_NE(puppet(), first);
    EXPECT_TRUE(inFight(puppet()));
    EXPECT_EQ(timers(), 1);
    EXPECT_FALSE(me()->isAllowBeHit);
    noScriptErrors();
}

// The dash draws its orange after-image until the first shield of the fight, and never
// after it (the root's `yuzhang` stays raised).
TEST_F(ShieldPuppetFighterTest, TheDashLosesItsAfterImageWithTheFirstShield) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto trailing = [this] {
        const auto& all = qarn::EffectCtrl::I()->shadows();
        return !all.empty();
    };
    ASSERT_TRUE(startAction("瞬步"));
    frames(2);
    EXPECT_TRUE(trailing());
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120)) << label();
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    root()->set("dunbreak", true);
    frames(1);
    root()->set("dunbreak", false);
    frames(60);
    ASSERT_FALSE(trailing()) << "the first trail has run out";
    ASSERT_TRUE(startAction("瞬步"));
    frames(2);
    EXPECT_FALSE(trailing());
    EXPECT_TRUE(flag("yuzhang"));
    noScriptErrors();
}

// The shield-duration clip raises `dunbreak` about 15 s after the summon; the watch of
// neutral breaks the shield on it and sends the timer to "变化", which lowers the signal
// again at once and takes the timer away.
TEST_F(ShieldPuppetFighterTest, TheShieldRunsOutAfterItsTimer) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(raiseShield());
    int waited = 0;
    ASSERT_TRUE(waitFor([&] { return ++waited, !shieldUp(); }, 1200)) << "the time-out";
    EXPECT_GT(waited, 800) << "about 15 s of stage frames at 60";
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_FALSE(flag("dunbreak"));
    frames(4);
    const auto& all = ctrl()->gameState->getGameSprites();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& sp) {
        auto d = sp->getDisplay();
        return d && d->name == "盾持续";
    })) << "the timer has left";
    noScriptErrors();
}

// The wall of the ridge: an opponent coming into its box from the left is held at its
// x - 30, from the right at x + 30; one high above its origin or exactly at its x passes
// (the fixture opponent, lifted, looks for air labels it lacks).
TEST_F(ShieldPuppetFighterTest, TheRidgePushesTheOpponentOutOfItsBox) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(669, 60)) << label();
    qarn::GameSpritePtr ridge;
    for (const auto& s : ctrl()->gameState->getGameSprites())
        if (auto d = s->getDisplay(); d && d->name == "岩脊") ridge = s;
    ASSERT_TRUE(ridge);
    struct Case {
        double dx, dy, expected;
    };
    for (const Case c : {Case{-10, 0, -30}, Case{10, 0, 30}, Case{-29, -50, -30}, Case{-10, -140, -10}, Case{0, 0, 0}}) {
        opponent()->x(ridge->x() + c.dx);
        opponent()->y(ridge->y() + c.dy);
        opponent()->getDisplay()->x = opponent()->x();
        opponent()->getDisplay()->y = opponent()->y();
        runtime.step();
        EXPECT_DOUBLE_EQ(opponent()->x() - ridge->x(), c.expected) << c.dx << ", " << c.dy;
    }
    noScriptErrors("has no frame label");
}

// The petrify super: the grab of frame 902 and the hit "bs" petrify the opponent; back in
// neutral its clip is dim and its hurt types rewritten; the timer keeps "必杀" shut and
// ends the petrify about 6 s later.
TEST_F(ShieldPuppetFighterTest, ThePetrifySuperPetrifiesUntilItsTimerEnds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 90);
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(960, 300)) << label();
    EXPECT_TRUE(flag("stoned"));
    ASSERT_TRUE(waitFor([this] { return attackersNamed("石化计时器") == 1; }, 20));
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200)) << label();
    frames(2);
    EXPECT_EQ(hurtType("tk"), 2);
    EXPECT_DOUBLE_EQ(opponentClip()->colorTransform.redMultiplier, 0.6);
    EXPECT_FALSE(action().bisha) << "the timer keeps the super shut";
    ASSERT_TRUE(waitFor([this] { return !flag("stoned"); }, 600));
    frames(1);
    EXPECT_EQ(hurtType("tk"), 0);
    EXPECT_DOUBLE_EQ(opponentClip()->colorTransform.redMultiplier, 1);
    ASSERT_TRUE(waitFor([this] { return action().bisha.has_value(); }, 400)) << "open again once the timer has gone";
    noScriptErrors();
}

// The petrify super's bar over player 1's HP bar: the 60 frames per second form at 60, the
// other at 30, taken off on frame 994, the flag cleared.
struct BarCase {
    double fps;
    int frames;
};

class ShieldPuppetHudTest : public ShieldPuppetFighterTest, public testing::WithParamInterface<BarCase> {};

TEST_P(ShieldPuppetHudTest, ThePetrifySuperShowsTheBarOfTheStageRate) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(GetParam().fps);
    auto bar1 = hpBar1();
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(891, 200)) << label();
    auto bar = std::dynamic_pointer_cast<rt::MovieClip>(bar1->getChildByName("UiP1"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->totalFrames(), GetParam().frames);
    EXPECT_TRUE(flag("Ui"));
    ASSERT_TRUE(until(994, 400)) << label();
    EXPECT_FALSE(bar1->getChildByName("UiP1"));
    EXPECT_FALSE(flag("Ui"));
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Rates, ShieldPuppetHudTest, testing::Values(BarCase{60, 216}, BarCase{30, 109}),
                         [](const testing::TestParamInfo<BarCase>& i) { return "fps" + std::to_string(int(i.param.fps)); });

}  // namespace
