// The energy-bar fighter through the engine, from its roster entry, against the dodge
// fighter (or the fixture fighter where a hit must land): its table and flags,
// the hurt-type rewrite by the pin flag (and how long it holds), the three-stage grab with
// its stage counter and cool-downs, the pin's two clips, the energy bars of the ultimate's
// extension in the HUD at both stage rates, and turning by the held keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/EffectCtrl.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "map/MapMain.h"
#include "rt/BitmapData.h"
#include "rt/Sprite.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "data/GameMode.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "support/HeldKeys.h"
#include "support/MovieRig.h"
#include "support/ShippedCatalogue.h"
#include "support/WholeFight.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace {

// The attacks the pin rewrites, with the hurt type each has outside the pin.
const std::vector<std::pair<std::string, int>> rewritten{
    {"tk", 0}, {"tz", 1}, {"k2", 0}, {"k3", 0}, {"bsk4", 0}, {"bsk51", 0}, {"k5", 1},
    {"k6", 0}, {"k7", 0}, {"k8", 0}, {"k9", 0}, {"k91", 1}, {"kj1", 0}};

class EnergyBarFighterTest : public testsupport::MovieRig {
protected:
    // Against the dodge fighter, or the rig's fixture fighter (which never dodges).
    void fight(const std::string& opponentId = "dodgeFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("energyBarFighter", "", {}, opponentId));
        frames(2);
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    int hurtType(const std::string& id) const { return model().getHitVO(id)->hurtType; }
    bool standing() const { return label() == "站立"; }
    // The HUD's display with the HP bar of player 1's side, as the fight HUD holds it.
    rt::SpritePtr hpBar1() {
        auto display = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ctrl()->gameState->gameUI->getUI()->getUI());
        runtime.stage()->addChild(display);
        auto bar = rt::make<rt::Sprite>();
        bar->name = "bar1";
        display->addChild(bar);
        return bar;
    }
    void noFailures() {
        noScriptErrors();
    }
};

TEST_F(EnergyBarFighterTest, TheDefinitionRegistersItsTableAndClearsTheFlags) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    for (const char* id : {"kj11", "kj12", "zh12"}) EXPECT_FALSE(model().getHitVO(id)) << id << " is not registered";
    for (const char* id : {"bsk4", "bsk51", "bskj24", "cbs", "sbs10"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model().getHitVO("k1")->isBisha());
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model().getHitVO("sh2")->isCatch());
    EXPECT_EQ(model().getHitVO("wall")->power, 10);
    EXPECT_EQ(me()->getCtrler()->speed(), 12);
    for (const char* name : {"stoned", "Ui", "cxztz"}) EXPECT_FALSE(flag(name)) << name;
    noFailures();
}

// The rewrite runs on every stage frame, also while the fight logic is paused: thirteen
// attacks deal damage only while the pin flag stands, and get the values outside the pin
// back on the first frame after it falls ("kj1" a stagger, not its registered knock-down).
TEST_F(EnergyBarFighterTest, TheHurtTypesFollowThePinFlagOnEveryStageFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const auto& [id, otherwise] : rewritten) EXPECT_EQ(hurtType(id), otherwise) << id;
    EXPECT_EQ(hurtType("kj22"), 1) << "an attack off the list keeps its own";
    ctrl()->pause();
    root()->set("stoned", true);
    frames(1);
    for (const auto& [id, otherwise] : rewritten) EXPECT_EQ(hurtType(id), 2) << id << " while pinned";
    EXPECT_EQ(hurtType("k1"), 0) << "the first cut is rewritten by its own move only";
    root()->set("stoned", false);
    frames(1);
    for (const auto& [id, otherwise] : rewritten) EXPECT_EQ(hurtType(id), otherwise) << id << " after the pin";
    ctrl()->resume();
    root()->set("stoned", true);
    ASSERT_TRUE(startAction("砍1"));
    frames(1);
    EXPECT_EQ(hurtType("k1"), 2) << "the first cut deals damage only while pinned";
    root()->set("stoned", false);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120));
    ASSERT_TRUE(startAction("砍1"));
    frames(1);
    EXPECT_EQ(hurtType("k1"), 0);
    noFailures();
}

// Stage 1 opens the window (wj 1) and its cool-down; the same input plays stage 2 while
// the window lasts; the stage-2 cool-down closes the window and keeps skill 2 and special
// 3 closed in neutral, opening them again when the fighter stands at its end.
TEST_F(EnergyBarFighterTest, TheGrabAdvancesByItsCounterAndItsCoolDownsBarTheSkill) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(505, 20));
    EXPECT_EQ(field("wj"), 1);
    EXPECT_EQ(attackersNamed("wj1cd"), 1);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120));
    EXPECT_EQ(field("wj"), 1) << "the window outlasts stage 1";
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([this] { return label() == "砍技21"; }, 4)) << label();
    ASSERT_TRUE(until(533, 40));
    EXPECT_EQ(field("wj"), 2);
    EXPECT_EQ(attackersNamed("wj2cd"), 1);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200));
    int neutralFrames = 0;
    ASSERT_TRUE(waitFor([&] {
        ++neutralFrames;
        return field("wj") == 0;
    }, 400)) << "the stage-2 cool-down closes the window";
    frames(1);
    EXPECT_TRUE(standing());
    EXPECT_FALSE(action().skill2) << "barred in neutral";
    EXPECT_FALSE(action().zhao3);
    EXPECT_TRUE(action().zhao1) << "other slots stay open";
    machine().idle();
    frames(1);
    EXPECT_FALSE(action().skill2) << "closed again after a return to neutral";
    int barred = 0;
    ASSERT_TRUE(waitFor([&] {
        ++barred;
        return bool(action().skill2);
    }, 800));
    EXPECT_GT(barred, 80) << "89 animation ticks of cool-down";
    EXPECT_TRUE(action().zhao3);
    frames(2);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(505, 20));
    EXPECT_EQ(label(), "砍技2") << "with the window closed the input plays stage 1 again";
    noFailures();
}

// Stage 3 resets the counter, starts its own cool-down (which hands itself to the fight as
// well: one clip) and ends the earlier ones.
TEST_F(EnergyBarFighterTest, TheThirdStageEndsTheEarlierCoolDownsAndStartsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120));
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(533, 40));
    ASSERT_TRUE(attackSprite("wj1cd") && attackSprite("wj2cd"));
    play("砍技23");
    frames(2);
    EXPECT_EQ(field("wj"), 0);
    EXPECT_EQ(attackersNamed("wj3cd"), 1);
    frames(6);
    EXPECT_FALSE(attackSprite("wj1cd")) << "sent to its end";
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200));
    frames(2);
    EXPECT_FALSE(action().skill2) << "the stage-3 cool-down bars the skill from its frame 2";
    noFailures();
}

// "定身" raises the pin and launches the fixed-point and black-rod clips: the opponent is
// put back on the fixed point, 5 lower, on every stage frame; the black rod ends the pin
// about 114 animation ticks later, or at once when the fighter enters "砍5".
TEST_F(EnergyBarFighterTest, ThePinHoldsTheOpponentOnTheFixedPointUntilTheRodEndsIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("定身"));
    ASSERT_TRUE(until(1035, 120)) << label();
    EXPECT_TRUE(flag("stoned"));
    EXPECT_EQ(attackersNamed("hb"), 1);
    EXPECT_EQ(attackersNamed("hb2"), 1);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 60));
    frames(20);
    auto point = attackSprite("hb2");
    ASSERT_TRUE(point);
    opponent()->x(point->x() + 150);
    frames(1);
    EXPECT_DOUBLE_EQ(opponent()->x(), point->x());
    EXPECT_DOUBLE_EQ(opponent()->y(), point->y() + 5);
    for (const auto& [id, otherwise] : rewritten) EXPECT_EQ(hurtType(id), 2) << id;
    int pinned = 0;
    ASSERT_TRUE(waitFor([&] {
        ++pinned;
        return !flag("stoned");
    }, 600));
    EXPECT_GT(pinned, 60);
    frames(1);
    EXPECT_EQ(hurtType("k5"), 1) << "knocks down again after the pin";

    ASSERT_TRUE(waitFor([this] { return standing(); }, 60)) << label() << frame();
    ASSERT_TRUE(startAction("定身"));
    ASSERT_TRUE(until(1036, 120)) << label() << frame();
    ASSERT_TRUE(flag("stoned"));
    play("砍5");
    EXPECT_TRUE(waitFor([this] { return !flag("stoned"); }, 8)) << "the rods end when the fighter drags";
    noFailures();
}

// The extension's bar over player 1's HP bar: the 60 frames per second form at 60 and the
// other below, taken off by frame 1612 either way, the flags cleared.
struct BarCase {
    double fps;
    int frames;
};

class EnergyBarHudTest : public EnergyBarFighterTest, public testing::WithParamInterface<BarCase> {};

TEST_P(EnergyBarHudTest, HoldingRightShowsTheBarOfTheStageRateAndTheExtensionTakesItOff) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(GetParam().fps);
    auto bar1 = hpBar1();
    ASSERT_TRUE(startAction("超必杀"));
    hold({"right"});
    ASSERT_TRUE(until(1562, 1500));
    auto bar = std::dynamic_pointer_cast<rt::MovieClip>(bar1->getChildByName("UiP1"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->totalFrames(), GetParam().frames);
    EXPECT_TRUE(flag("Ui"));
    EXPECT_TRUE(flag("cxztz"));
    ASSERT_TRUE(until(1613, 1500)) << label();
    EXPECT_EQ(label(), "超星坠天震");
    EXPECT_FALSE(bar1->getChildByName("UiP1"));
    EXPECT_FALSE(flag("Ui"));
    EXPECT_FALSE(flag("cxztz"));
    release();
    noFailures();
}

INSTANTIATE_TEST_SUITE_P(Rates, EnergyBarHudTest, testing::Values(BarCase{60, 67}, BarCase{30, 35}),
                         [](const testing::TestParamInfo<BarCase>& i) { return "fps" + std::to_string(int(i.param.fps)); });

// Without right held on frame 1561 the ultimate ends plainly: no bar, 150 qi back, and the
// stage it hid (with the camera stepping its zoom meanwhile) shown again.
TEST_F(EnergyBarFighterTest, WithoutRightTheUltimateEndsPlainlyAndGivesQiBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(60);
    auto bar1 = hpBar1();
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1481, 1500));
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 2.8) << "the zoom step of frame 1481";
    EXPECT_FALSE(ctrl()->gameState->getMap()->mapLayer->visible);
    ASSERT_TRUE(until(1590, 1500));
    me()->qi = 0;
    ASSERT_TRUE(until(1592, 10));
    EXPECT_EQ(me()->qi, 150) << "half the price back";
    EXPECT_TRUE(ctrl()->gameState->getMap()->mapLayer->visible);
    EXPECT_EQ(bar1->numChildren(), 0);
    EXPECT_FALSE(flag("cxztz"));
    ASSERT_TRUE(waitFor([this] { return label() == "超必杀结束"; }, 60));
    noFailures();
}

// At half HP or below the ultimate turns into the gravity core, which pulls with its clip.
TEST_F(EnergyBarFighterTest, AtHalfHpTheUltimateTurnsIntoTheGravityCore) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = me()->hpMax / 2;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([this] { return label() == "聚岩天核"; }, 4)) << label();
    frames(4);
    EXPECT_EQ(attackersNamed("gravityPull"), 1);
    noFailures();
}

// The rod flies until it meets the opponent; after a confirmed "zh10" special 1 stays
// closed for a while, even in neutral, and opens again when the fighter stands.
TEST_F(EnergyBarFighterTest, ARodThatLandsKeepsSpecialOneClosedForAWhile) {
    ASSERT_NO_FATAL_FAILURE(fight(""));
    opponent()->x(me()->x() + 260);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([this] { return attackersNamed("铁棒") == 1; }, 40));
    ASSERT_TRUE(waitFor([this] { return opponent()->hurtHit && opponent()->hurtHit->id == "zh10"; }, 120));
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120));
    ASSERT_TRUE(waitFor([this] { return !action().zhao1; }, 120)) << "closed after the confirmed hit";
    machine().idle();
    frames(1);
    EXPECT_FALSE(action().zhao1) << "closed again after a return to neutral";
    EXPECT_TRUE(waitFor([this] { return bool(action().zhao1); }, 200)) << "open again at the guard's end";
    noFailures();
}

TEST_F(EnergyBarFighterTest, WithBothDirectionsHeldTheFighterEndsFacingLeft) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(1);
    ASSERT_TRUE(startAction("砍1"));
    hold({"left", "right"});
    ASSERT_TRUE(until(114, 20));
    EXPECT_EQ(me()->direct(), -1);
    EXPECT_LE(me()->getVecX(), 0);
    release();
    noFailures();
}

// A grab that misses goes on to its own end: the second pull to 610, the pinning grab past
// the follow-up it opens at 1018 to 1028; a miss returns to neutral on none of the frames
// that test for the hit.
class EnergyBarMissTest : public EnergyBarFighterTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(EnergyBarMissTest, AMissedGrabRunsToItsEnd) {
    const std::string move = GetParam().first;
    const int last = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 600);
    play(move);
    ASSERT_TRUE(waitFor([&] { return label() == move; }, 4));
    // The last frame returns to neutral as it shows; the one before it is the test.
    EXPECT_TRUE(until(last - 1, 120)) << move << " ended at " << frame() << " " << label();
    noFailures();
}

INSTANTIATE_TEST_SUITE_P(Grabs, EnergyBarMissTest, testing::Values(std::pair{"砍技22", 610}, std::pair{"抓地星坠", 1028}),
                         [](const testing::TestParamInfo<std::pair<const char*, int>>& i) {
                             return "To" + std::to_string(i.param.second);
                         });

// The push strike's follow-up: special 2 pressed on the frame that opens it plays "招21";
// the move's own cool-down closes special 2 only after that frame.
TEST_F(EnergyBarFighterTest, ThePushStrikesFollowUpCanBeTaken) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(770, 20));
    press({"down", "skill"});
    EXPECT_TRUE(waitFor([this] { return label() == "招21"; }, 6)) << label() << " " << frame();
    noFailures();
}

// The grab's late catch: a "kj21" hold that takes after frame 1014 has let the pin go by
// opens "砍技21" at 1021; up and attack then play it, and the grab's own stage-3 cool-down
// comes after, closing special 2 for the while it should.
TEST_F(EnergyBarFighterTest, TheGrabsLateCatchCanGoOnIntoTheSecondStage) {
    ASSERT_NO_FATAL_FAILURE(fight(""));
    opponent()->x(me()->x() + 600);
    ASSERT_TRUE(startAction("抓地星坠"));
    ASSERT_TRUE(until(1015, 40));
    opponent()->hurtHit = model().getHitVO("kj21");
    ASSERT_TRUE(until(1021, 20));
    press({"up", "attack"});
    EXPECT_TRUE(waitFor([this] { return label() == "砍技21"; }, 6)) << label() << " " << frame();
    noFailures();
}

TEST_F(EnergyBarFighterTest, TheGrabsStageThreeCoolDownStillBarsTheSkillAfterItEnds) {
    ASSERT_NO_FATAL_FAILURE(fight(""));
    opponent()->x(me()->x() + 600);
    ASSERT_TRUE(startAction("抓地星坠"));
    ASSERT_TRUE(waitFor([this] { return standing(); }, 120));
    frames(2);
    EXPECT_EQ(attackersNamed("wj3cd"), 1);
    EXPECT_FALSE(action().skill2) << "the stage-3 cool-down bars the skill";
    noFailures();
}

// The wall strike lands its "wall" once, on its frames 5 to 8: one hit, one freeze.
TEST_F(EnergyBarFighterTest, TheWallStrikeHitsOnce) {
    ASSERT_NO_FATAL_FAILURE(fight(""));
    const double edge = ctrl()->gameState->getMap()->right;
    me()->x(edge - 160);
    opponent()->x(edge - 60);
    frames(1);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return attackSprite("wall") != nullptr; }, 200)) << "no wall crash";
    // The hit-stops that "wall" starts.
    int freezes = 0;
    bool wasFrozen = false;
    for (int i = 0; i < 200 && attackSprite("wall"); ++i, frames(1)) {
        const bool wall = opponent()->hurtHit && opponent()->hurtHit->id == "wall";
        const bool frozen = qarn::EffectCtrl::I()->freezeFrame() > 0;
        if (frozen && !wasFrozen && wall) ++freezes;
        wasFrozen = frozen;
    }
    EXPECT_EQ(freezes, 1);
    noFailures();
}

// The dash shows its speed lines looping for as long as it lasts; the ultimate's ending
// hands its dust clip (sand5's script) to the fight; the dimming-end clip on the up
// super's last dimming frame holds no controller and ends nothing.
TEST_F(EnergyBarFighterTest, TheEffectClipsStandOnTheirMoves) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("瞬步"));
    std::vector<int> lines;
    for (int i = 0; i < 40 && label() == "瞬步"; ++i, frames(1))
        if (auto speed = clip()->child<rt::MovieClip>("speedLines"))
            if (lines.empty() || lines.back() != speed->currentFrame()) lines.push_back(speed->currentFrame());
    ASSERT_FALSE(lines.empty()) << "no speed lines";
    // Frame 8 goes back to "loop" as it shows: 7 is followed by 2, and 9 never comes.
    const auto back = std::ranges::adjacent_find(lines, [](int a, int b) { return a == 7 && b == 2; });
    EXPECT_NE(back, lines.end()) << "they do not loop";
    EXPECT_EQ(std::ranges::find(lines, 9), lines.end());

    play("超必杀结束");
    frames(4);
    EXPECT_EQ(attackersNamed("sand"), 1);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 200));
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(1269, 400)) << label() << " " << frame();
    EXPECT_TRUE(clip()->getChildByName("dimEnd"));
    EXPECT_EQ(attackersNamed("dimEnd"), 0);
    noFailures();
}

// Through the real HUD of a whole fight (the rig above stands a "bar1" in for it): the bar
// goes into the side's own HP bar there, and what it draws stays inside the HUD strip and
// off the HP bar's "100%" label.
TEST(EnergyBarRealHud, TheExtensionsBarSitsInTheHpBarOffItsLabel) {
    testsupport::WholeFight fight;
    ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
    ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {"energyBarFighter"}, {"dodgeFighter"}, ""));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    fight.frames(40);
    auto display = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fight.screen->gameUI->getUI()->getUI());
    ASSERT_TRUE(display);
    auto hpBar = display->child<rt::DisplayObjectContainer>("bar1");
    ASSERT_TRUE(hpBar) << "the HUD holds player 1's HP bar";
    auto me = fight.p1();
    me->qi = 300;
    // Player 1's keys held by the test (the rig's suites take the keyboard off player 1).
    auto keys = std::make_shared<testsupport::HeldKeys>();
    qarn::GameInputer::setInput(qarn::GameInputType::P1, {keys});
    // The ultimate, started as the engine starts an action; right held into its extension.
    me->getCtrler()->getMcCtrl()->getAction()->attack = "超必杀";
    keys->held = {"attack"};
    fight.frames(1);
    keys->held = {"right"};
    const bool shown = fight.until([&] { return hpBar->getChildByName("UiP1") != nullptr; }, 1500);
    keys->held.clear();
    qarn::GameInputer::setInput(qarn::GameInputType::P1, {});
    ASSERT_TRUE(shown) << fight.label(me);
    fight.frames(10);
    auto bar = hpBar->getChildByName("UiP1");
    ASSERT_TRUE(bar);
    const auto shot = [&] {
        auto picture = rt::BitmapData::make(800, 120, false, 0xFF000000);
        picture->draw(*display);
        return picture;
    };
    // What the bar draws, and what the label draws, each against the HUD without it.
    const auto drawnBy = [&](const rt::DisplayObjectPtr& part) {
        const auto with = shot();
        part->visible = false;
        const auto without = shot();
        part->visible = true;
        std::vector<bool> pixels(800 * 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 800; ++x) pixels[y * 800 + x] = with->getPixel(x, y) != without->getPixel(x, y);
        return pixels;
    };
    auto label = hpBar->getChildByName("hp");
    ASSERT_TRUE(label);
    const auto ofBar = drawnBy(bar), ofLabel = drawnBy(label);
    shot()->writePng((std::filesystem::path(QARN_APP_DIR).parent_path() / "energy_bar_hud.png").string());
    ASSERT_GT(std::ranges::count(ofLabel, true), 20) << "the label shows";
    int drawn = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 800; ++x) {
            if (!ofBar[y * 800 + x]) continue;
            ++drawn;
            EXPECT_FALSE(ofLabel[y * 800 + x]) << "over the label at " << x << ", " << y;
            EXPECT_TRUE(y >= 8 && y < 46) << "outside the strip at " << x << ", " << y;
            if (::testing::Test::HasFailure()) return;
        }
    EXPECT_GT(drawn, 100) << "the bar shows";
}

}  // namespace
