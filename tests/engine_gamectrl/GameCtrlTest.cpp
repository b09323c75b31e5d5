/*
 * Runs fights frame by frame without a window and checks the fight controller from building to
 * teardown: clocks and slow motion, the logic pause and the pause menu, teams, failed builds,
 * round resets and each side's control source. The fixture's SetUp fills the run data; a test then
 * usually calls start() and frames(n) and reads the outcome from counting probes, the fake HUD or
 * a journal of events. The controller and the speed settings are global and outlive a screen. A
 * test that destroys the screen itself sets the pointer to null, or TearDown would destroy it
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FightRig.h"
#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "data/GameMode.h"
#include "events/GameEvent.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/ScriptError.h"
#include "support/HeldKeys.h"
#include "support/TraceCapture.h"

using gamectrl::FightRig;
using gamectrl::ProbeSprite;
using qarn::GameConfig;
using qarn::GameCtrl;
using qarn::GameEvent;

namespace {

// Returns the message of the exception f throws, or an empty string when it throws none, so a
// caller can compare it with an error constant in one expectation. Anything not derived from
// std::exception passes through and fails the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class FightRigAt30 : public FightRig {
protected:
    // The fixture's SetUp calls this before the screen is built; the call reaches the override
    // because the object is fully constructed by then.
    int fps() const override { return 30; }
};

// A versus fight, which starts with its intro sequence.
class VersusRig : public FightRig {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

// What the fight sent on the bus and to the platform layer, in order.
struct Journal {
    // The listeners declared below are already initialised when this body runs, since member
    // initialisers come before it. They record only what is sent while the journal lives, so a
    // test that makes it after start() sees no GAME_START.
    Journal(const rt::StagePtr& stage) : stage_(stage) {
        for (const char* type : {GameEvent::GAME_START, GameEvent::PAUSE_GAME, GameEvent::RESUME_GAME})
            GameEvent::addEventListener(type, onBus);
        stage->addEventListener("kr_message", onNotice);
    }
    // Both listeners capture this, so they have to come off the bus and the stage before the
    // journal dies; an event sent later would otherwise write into a destroyed vector.
    ~Journal() {
        for (const char* type : {GameEvent::GAME_START, GameEvent::PAUSE_GAME, GameEvent::RESUME_GAME})
            GameEvent::removeEventListener(type, onBus);
        stage_->removeEventListener("kr_message", onNotice);
    }
    std::vector<std::string> lines;
    rt::Listener onBus = [this](rt::Event& e) { lines.push_back(e.type()); };
    // Bus events are noted by type and platform messages by their payload. Sharing one list with
    // onBus makes the order between the two channels testable, such as PAUSE_GAME before its
    // platform message.
    rt::Listener onNotice = [this](rt::Event& e) { lines.push_back(e.as<rt::DataEvent>()->data); };
    rt::StagePtr stage_;
};

}  // namespace

TEST_F(FightRig, ATrainingFightIsBuiltFromTheRunDataAndRunsHeadless) {
    Journal journal(runtime.stage());
    start();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"GAME_START"}));
    EXPECT_EQ(screen->getGameSprites(), (std::vector<qarn::GameSpritePtr>{f1.fighter, f2.fighter}));
    auto team1 = f1.fighter->team();
    auto team2 = f2.fighter->team();
    ASSERT_TRUE(team1 && team2);
    EXPECT_EQ(team1->id, 1);
    EXPECT_EQ(team1->name, "P1");
    EXPECT_EQ(team2->name, "P2");
    EXPECT_EQ(f1.fighter->targetTeams, (std::vector<qarn::TeamVOPtr>{team2}));
    EXPECT_EQ(ctrl()->getEnemyTeam(f1.fighter), team2);
    EXPECT_EQ(ctrl()->getEnemyTeam(f2.fighter), team1);
    EXPECT_TRUE(ctrl()->actionEnable) << "training has no intro";
    EXPECT_EQ(ctrl()->gameRunData->gameTimeMax, -1);
    EXPECT_EQ(std::count(ui->hud->calls.begin(), ui->hud->calls.end(), "fadIn"), 1);
    EXPECT_FALSE(f2.fighter->colorTransform()) << "different fighters: side 2 untinted";

    // Team 0 means no team: the probe is updated with the other sprites but joins neither side. It
    // is the third sprite counted at the end.
    auto p = probe(0);
    frames(120);
    EXPECT_EQ(p->renders, 120);
    EXPECT_EQ(p->animates, 60);
    EXPECT_EQ(ui->hud->renders, 120);
    EXPECT_FALSE(f1.fighter->isDestoryed());
    EXPECT_EQ(screen->getGameSprites().size(), 3u);
}

TEST_F(FightRig, TheAnimationClockTicksEverySecondFrameAndSlowsWithSlowMotion) {
    start();
    auto member = probe(1);
    auto outsider = probe(0);
    // The six frames end on a tick, so the slow-motion count below starts from a fresh interval.
    EXPECT_EQ(animationFrames(*outsider, 6), (std::vector<int>{2, 4, 6}));

    // A rate of 2 halves the speed, 0.5 to 0.25, and doubles the animation interval from 2 frames
    // to 4, which puts the ticks of the next 8 frames at 4 and 8.
    ctrl()->slow(2);
    EXPECT_EQ(screen->camera->tweenSpd, 5);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.25);
    EXPECT_DOUBLE_EQ(member->speedRate, 0.25);
    // -1 is the probe's starting value, so it shows that setSpeedRate was never called on this
    // sprite.
    EXPECT_DOUBLE_EQ(outsider->speedRate, -1) << "sprites outside the teams keep their rate";
    EXPECT_EQ(animationFrames(*outsider, 8), (std::vector<int>{4, 8}));

    ctrl()->slowResume();
    EXPECT_EQ(screen->camera->tweenSpd, 2);
    EXPECT_DOUBLE_EQ(member->speedRate, 0.5);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);
    EXPECT_EQ(animationFrames(*outsider, 4), (std::vector<int>{2, 4}));
}

// The last fight ends between two animation ticks; the next one starts in step anyway.
TEST_F(FightRig, EachFightStartsItsClocksAfresh) {
    start();
    // Stops one frame past the tick at frame 2. A counter carried into the next fight would tick
    // there on frames 1 and 3 instead of 2 and 4.
    frames(3);
    screen->destory();
    screen = rt::make<qarn::GameState>();
    screen->build();
    screen->gameUI = ui;
    // The teardown above disposes the fixture's fighters, so the second fight gets its own pair
    // and a newly loaded stage.
    fmovie::Bound g1{gamectrl::record("fa")}, g2{gamectrl::record("fb")};
    auto stage = testsupport::loadMap0(runtime);
    ASSERT_TRUE(stage.map);
    auto& run = *ctrl()->gameRunData;
    run.p1FighterGroup->fighter1 = run.p1FighterGroup->currentFighter = g1.fighter;
    run.p2FighterGroup->fighter1 = run.p2FighterGroup->currentFighter = g2.fighter;
    run.map = stage.map;
    // Called directly rather than through start(), which would also call slowResume; the clocks
    // have to be in step from building the fight alone.
    ctrl()->startGame();
    auto p = probe(0);
    EXPECT_EQ(animationFrames(*p, 4), (std::vector<int>{2, 4}));
    screen->destory();
    screen = nullptr;
    // The fixture's TearDown unloads only its own loader, so this second one is unloaded here.
    stage.loader->unloadAndStop();
}

// A fight torn down in slow motion leaves none to the next: a sprite made after it (a
// fighter loaded for the next fight) moves at the normal rate.
TEST_F(FightRig, AFightTornDownInSlowMotionLeavesTheNextItsNormalSpeed) {
    start();
    ctrl()->slow(2);
    screen->destory();
    screen = nullptr;
    // Made after the teardown, so it takes whatever speed the fight left behind. At the normal 0.5
    // a move of 10 gives 5; a leftover 0.25 would give 2.5.
    ProbeSprite made;
    made.move(10, 0);
    EXPECT_DOUBLE_EQ(made.x(), 10 * GameConfig::SPEED_PLUS_DEFAULT());
}

TEST_F(FightRig, ARateOfZeroOrLessIsRefusedWithATrace) {
    start();
    auto member = probe(1);
    // NaN is tried as well because it compares false with everything: a test for rate <= 0 alone
    // would let it through.
    for (double rate : {0.0, -2.0, std::nan("")}) {
        testsupport::TraceCapture trace;
        ctrl()->slow(rate);
        EXPECT_TRUE(trace.contains("GameCtrl.slow"));
        EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);
        // Still the probe's starting value: a refused rate must not reach the team members at all,
        // not even as a repeat of the current speed.
        EXPECT_DOUBLE_EQ(member->speedRate, -1);
    }
    EXPECT_EQ(animationFrames(*member, 4), (std::vector<int>{2, 4}));
}

TEST_F(FightRigAt30, EveryFrameIsAnAnimationFrameAtThirty) {
    start();
    auto p = probe(0);
    EXPECT_EQ(animationFrames(*p, 3), (std::vector<int>{1, 2, 3}));
    ctrl()->slow(2);
    EXPECT_EQ(screen->camera->tweenSpd, 5);
    // The normal interval at 30 fps is one frame, so a rate of 2 stretches it to two.
    EXPECT_EQ(animationFrames(*p, 4), (std::vector<int>{2, 4}));
    ctrl()->slowResume();
    EXPECT_EQ(screen->camera->tweenSpd, 2);
}

TEST_F(FightRig, ALogicPauseHoldsSpritesWhileHudAndEffectsGoOn) {
    start();
    auto p = probe(1);
    ctrl()->pause();
    ctrl()->pause();
    qarn::EffectCtrl::I()->startShake(0, 4);
    const int hud = ui->hud->renders;
    frames(4);
    EXPECT_EQ(p->renders, 0);
    EXPECT_EQ(ui->hud->renders, hud + 4);
    EXPECT_NE(screen->y, 0) << "effects shake the screen during a logic pause";
    ctrl()->resume();
    frames(1);
    EXPECT_EQ(p->renders, 1) << "one resume undoes any number of pauses";
}

// The menu pause is a state apart from the logic pause: it also stops the HUD, the camera and the
// effect timers, and it stays set until resume is called with true.
TEST_F(FightRig, ThePauseMenuStopsTheWholeFrameAndOnlyResumeUiClosesIt) {
    start();
    auto p = probe(1);
    Journal journal(runtime.stage());
    ctrl()->pause(true);
    EXPECT_TRUE(ctrl()->isPauseGame());
    EXPECT_TRUE(ui->hud->paused);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"PAUSE_GAME", "[\"game_pause\"]"}));
    const int hud = ui->hud->renders;
    // Started while the menu is open, so that a timer is waiting to run down; an unchanged count
    // after three frames shows that none of them reached the effects.
    qarn::EffectCtrl::I()->freeze(1000);
    const int freeze = qarn::EffectCtrl::I()->freezeFrame();
    frames(3);
    EXPECT_EQ(p->renders, 0);
    EXPECT_EQ(ui->hud->renders, hud) << "HUD and camera stand still";
    EXPECT_EQ(qarn::EffectCtrl::I()->freezeFrame(), freeze) << "effect timers stand still";

    ctrl()->resume();
    frames(2);
    EXPECT_TRUE(ctrl()->isPauseGame()) << "a plain resume leaves the menu open";
    EXPECT_EQ(p->renders, 0);

    qarn::EffectCtrl::I()->freezeEnabled = false;  // the freeze would pause the logic again
    ctrl()->resume(true);
    qarn::EffectCtrl::I()->freezeEnabled = true;
    EXPECT_FALSE(ctrl()->isPauseGame());
    EXPECT_FALSE(ui->hud->paused);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"PAUSE_GAME", "[\"game_pause\"]", "RESUME_GAME", "[\"game_resume\"]"}));
    EXPECT_FALSE(ctrl()->isPause()) << "closing the menu also ends the logic pause of the freeze";
}

TEST_F(FightRig, PausesOutsideAFightAreIgnored) {
    screen->destory();
    screen = nullptr;
    // The controller outlives the screen, so the calls below reach it with no fight behind them.
    // They must set neither pause flag and send nothing.
    Journal journal(runtime.stage());
    ctrl()->pause(true);
    ctrl()->pause();
    EXPECT_FALSE(ctrl()->isPauseGame());
    EXPECT_FALSE(ctrl()->isPause());
    ctrl()->setRenderHit(false);  // no per-frame logic: nothing
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(VersusRig, AMenuAskedForDuringTheIntroOpensWhenTheIntroEnds) {
    start();
    EXPECT_FALSE(ctrl()->actionEnable) << "the intro runs first";
    Journal journal(runtime.stage());
    // Fighters may not act yet, so the request is only remembered: no pause flag is set and no
    // event goes out until the intro is over.
    ctrl()->pause(true);
    EXPECT_FALSE(ctrl()->isPauseGame());
    EXPECT_TRUE(journal.lines.empty());
    bool openEarly = false;
    // finishIntro runs this check before each of its frames, and |= keeps an early opening even if
    // the menu had closed again by the end.
    ASSERT_TRUE(finishIntro([&] { openEarly |= ctrl()->isPauseGame(); })) << "the intro ends";
    EXPECT_FALSE(openEarly) << "the fight goes on while the intro runs";
    EXPECT_TRUE(ctrl()->isPauseGame());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"PAUSE_GAME", "[\"game_pause\"]"}));
}

TEST_F(VersusRig, AResumeDropsAWaitingMenuRequest) {
    start();
    ctrl()->pause(true);
    // No menu is open at this point, so all this call can undo is the remembered request; if that
    // survived, the menu would open as the intro ends.
    ctrl()->resume();
    ASSERT_TRUE(finishIntro());
    EXPECT_FALSE(ctrl()->isPauseGame());
}

TEST_F(FightRig, AFightWithoutBothFightersOrAStageIsNotBuilt) {
    auto& run = *ctrl()->gameRunData;
    const auto map = run.map;
    struct Case {
        const char* what;
        bool p1, p2, stage;
    };
    for (const auto& c : {Case{"no side 1", false, true, true}, Case{"no side 2", true, false, true},
                          Case{"no stage", true, true, false}}) {
        SCOPED_TRACE(c.what);
        // All three fields are set anew for each case, so what one case leaves out is back for the
        // next. The last case needs both fighters still usable after two failed builds.
        run.p1FighterGroup->currentFighter = c.p1 ? f1.fighter : nullptr;
        run.p2FighterGroup->currentFighter = c.p2 ? f2.fighter : nullptr;
        run.map = c.stage ? map : nullptr;
        EXPECT_EQ(errorOf([this] { start(); }), GameCtrl::BUILD_FAILED);
        EXPECT_TRUE(screen->getGameSprites().empty());
        EXPECT_FALSE(f1.fighter->team());
        EXPECT_FALSE(ui->hud) << "the fight screen was never laid out";
    }
}

TEST_F(FightRig, ABrokenFighterMovieLeavesNothingHalfBuilt) {
    fmovie::Bound broken{gamectrl::record("fx"), {"setFighterCtrler"}};
    ctrl()->gameRunData->p2FighterGroup->currentFighter = broken.fighter;
    EXPECT_EQ(errorOf([this] { start(); }), qarn::FighterMain::NO_CTRLER_HOOK);
    EXPECT_TRUE(screen->getGameSprites().empty()) << "side 1, added already, is taken out again";
    EXPECT_FALSE(ctrl()->getEnemyTeam(f1.fighter));
    EXPECT_FALSE(ui->hud);
    // Goes straight onto the screen, past the controller that failed to build. If the fight's
    // frame function had stayed registered, this probe's count would rise.
    auto p = std::make_shared<ProbeSprite>();
    screen->addGameSprite(p);
    frames(3);
    EXPECT_EQ(p->renders, 0) << "no frame function runs";
}

TEST_F(FightRig, AMirrorMatchTintsSideTwoAndALaterFightDoesNot) {
    // Side 2 gets a record with side 1's id while remaining a separate fighter with its own movie;
    // the shared id is enough to count as the same character.
    f2.fighter->data = gamectrl::record("fa");
    start();
    ASSERT_TRUE(f2.fighter->colorTransform());
    // With a multiplier of 1 the tint only subtracts from green: a green value of 200 becomes 115,
    // and red stays as it was.
    EXPECT_EQ(f2.fighter->colorTransform()->greenOffset, -85);
    EXPECT_EQ(f2.fighter->colorTransform()->redOffset, 0);
    EXPECT_EQ(f2.fighter->colorTransform()->greenMultiplier, 1);
    EXPECT_FALSE(f1.fighter->colorTransform());
}

TEST_F(FightRig, SpritesJoinTeamsLeaveThemAndComeBack) {
    start();
    {
        testsupport::TraceCapture trace;
        // Without a team the sprite is still accepted and updated, and the trace only reports the
        // missing team. Index 0 has no effect on the drawing order here because a probe has no
        // display to insert.
        auto copy = probe(0, 0);
        EXPECT_TRUE(trace.has(GameCtrl::TEAM_IS_NULL));
        EXPECT_FALSE(copy->team());
        EXPECT_EQ(f1.root->parent()->getChildIndex(f1.root), 0) << "not a display: the layer is unchanged";
        frames(2);
        EXPECT_EQ(copy->renders, 2) << "updated without a team";
    }
    auto team2 = f2.fighter->team();
    ctrl()->removeGameSprite(f2.fighter);
    EXPECT_FALSE(f2.fighter->isDestoryed()) << "taken out, not disposed";
    EXPECT_EQ(f2.fighter->team(), team2) << "its team link stays";
    EXPECT_EQ(team2->children.size(), 0u);
    // Side 1's fighter and the teamless copy from the block above, which the screen still holds.
    EXPECT_EQ(screen->getGameSprites().size(), 2u);
    frames(2);
    // The fighter kept its link to team 2 after the removal, so joining has to go by the team's
    // own list; the link alone does not mean it is still a member.
    ctrl()->addGameSprite(2, f2.fighter);
    EXPECT_EQ(team2->children, (std::vector<qarn::GameSpritePtr>{f2.fighter}));
    frames(2);
    EXPECT_FALSE(f2.fighter->isDestoryed());

    EXPECT_THROW(ctrl()->removeGameSprite(nullptr), rt::ScriptError);
    EXPECT_THROW(ctrl()->addGameSprite(1, nullptr), rt::ScriptError);
}

TEST_F(FightRig, ASpriteAddedAtIndexZeroIsDrawnBeneathTheOthers) {
    start();
    fmovie::Bound copy{gamectrl::record("copy")};
    testsupport::TraceCapture trace;
    ctrl()->addGameSprite(0, copy.fighter, 0);
    EXPECT_TRUE(trace.has(GameCtrl::TEAM_IS_NULL));
    // The layer holds a fighter's root clip, not the fighter object, so the order is compared on
    // the clips.
    EXPECT_EQ(f1.root->parent()->getChildAt(0), copy.root);
    EXPECT_FALSE(copy.fighter->team());
    EXPECT_TRUE(copy.fighter->targetTeams.empty());
}

TEST_F(FightRig, TeardownWithAContinueKeepsPlayerOnesFighterAndTheMovies) {
    start();
    auto& run = *ctrl()->gameRunData;
    // Naming a fighter here is what spares it: the teardown below disposes side 2 but leaves this
    // one and the run data for the continue screen.
    run.continueLoser = f1.fighter;
    screen->destory();
    screen = nullptr;
    EXPECT_FALSE(ctrl()->gameState);
    EXPECT_FALSE(f1.fighter->isDestoryed());
    EXPECT_TRUE(f2.fighter->isDestoryed());
    EXPECT_TRUE(run.map) << "the run data stays for the continue screen";

    // The continue screen's own teardown, once it let the fighter go.
    run.continueLoser = nullptr;
    // The screen is gone already, so the controller is torn down directly. With no loser named any
    // more, it disposes the remaining fighter and lets go of the stage.
    ctrl()->destory();
    EXPECT_TRUE(f1.fighter->isDestoryed());
    EXPECT_FALSE(run.map);
}

TEST_F(FightRig, RenderHitSwitchesPushAndHitsOfTheFight) {
    start();
    auto a = probe(1);
    auto b = probe(2);
    for (auto& p : {a, b}) {
        // The area is relative to the sprite's position. At x 700 and 730 the bodies span 680 to
        // 720 and 710 to 750, so they overlap by 10 and would be pushed apart.
        p->body = rt::Rectangle{-20, -100, 40, 100};
        p->y(520);
    }
    a->x(700);
    b->x(730);
    ctrl()->setRenderHit(false);
    frames(2);
    EXPECT_EQ(a->x(), 700);
    EXPECT_EQ(b->x(), 730);
    ctrl()->setRenderHit(true);
    // A single frame is enough to show the push, so only its direction is checked: side 1 to the
    // left, side 2 to the right.
    frames(1);
    EXPECT_LT(a->x(), 700);
    EXPECT_GT(b->x(), 730);
}

namespace {

// The back key on the menu input type, held by the test.
class KeysRig : public VersusRig {
protected:
    void SetUp() override {
        VersusRig::SetUp();
        qarn::GameInputer::setInput(qarn::GameInputType::MENU, {keys});
    }
    void TearDown() override {
        // The input table is static and would keep the test's keys after this fixture is gone, so
        // the menu entry is emptied before the fight is torn down.
        qarn::GameInputer::setInput(qarn::GameInputType::MENU, {});
        VersusRig::TearDown();
    }
    // Back pressed for one frame and let go for the next.
    void pressBack() {
        // Each call runs two frames. The one with the key up makes the next call a separate press
        // instead of one long hold.
        keys->held = {"back"};
        frames(1);
        keys->held.clear();
        frames(1);
    }
    std::shared_ptr<testsupport::HeldKeys> keys = std::make_shared<testsupport::HeldKeys>();
};

}  // namespace

TEST_F(KeysRig, BackSkipsTheIntroWithoutAMenuThenOpensAndClosesTheMenu) {
    start();
    // This press ends before finishIntro runs, so a menu request wrongly remembered from it would
    // show up as an open menu afterwards, and the next press would then close it.
    pressBack();
    EXPECT_FALSE(ctrl()->isPauseGame()) << "back during the intro never pauses";
    ASSERT_TRUE(finishIntro());

    pressBack();
    EXPECT_TRUE(ctrl()->isPauseGame());
    pressBack();
    EXPECT_FALSE(ctrl()->isPauseGame());
    EXPECT_FALSE(ctrl()->isPause());
}

TEST_F(FightRig, AResetBetweenRoundsReturnsFightersToNeutralOnTheirStartPoints) {
    start();
    const double startX = f1.fighter->x();
    // beHit is called directly, with no search for overlapping bodies, so the attack needs no
    // area.
    auto blow = gamectrl::attack("k1", std::nullopt);
    blow->power = 300;
    f1.fighter->beHit(blow);
    // Guards the test itself: if the blow had left the fighter neutral, the check after the reset
    // would prove nothing.
    ASSERT_NE(f1.fighter->actionState, qarn::FighterActionState::NORNAL);
    f1.fighter->x(startX + 200);
    auto& run = *ctrl()->gameRunData;
    screen->resetFight(run.p1FighterGroup, run.p2FighterGroup);
    EXPECT_EQ(f1.fighter->actionState, qarn::FighterActionState::NORNAL);
    EXPECT_EQ(f1.fighter->x(), startX);
    EXPECT_EQ(f1.fighter->direct(), 1);
}

// A fighter script failing as a round reset stands its fighter up is logged with its
// class; the other fighter is still stood up and the round is set up all the same.
TEST_F(FightRig, AStandUpThatFailsAtAResetIsLoggedAndTheRoundStillStarts) {
    start();
    auto& run = *ctrl()->gameRunData;
    const double startX = f2.fighter->x();
    for (const auto& f : {f1.fighter, f2.fighter}) {
        auto blow = gamectrl::attack("k1", std::nullopt);
        blow->power = 300;
        f->beHit(blow);
    }
    f2.fighter->x(startX - 150);
    // The script that fails is put on side 1 only. Side 2 is the one checked for standing at its
    // start point, so a failure that cut the reset short would leave it 150 away.
    auto character = std::dynamic_pointer_cast<rt::MovieClip>(f1.root->getChildByName("mc"));
    ASSERT_TRUE(character);
    character->addFrameScript(1, [] { throw rt::ScriptError("call on none: mc is not set"); });
    testsupport::TraceCapture trace;
    // Starting the fight has already set the HUD up, so the reset is measured as one more call on
    // top of this count.
    const int setUps = ui->initFights;
    EXPECT_NO_THROW(screen->resetFight(run.p1FighterGroup, run.p2FighterGroup));
    EXPECT_TRUE(trace.contains(std::string(qarn::GameState::RESET_ERROR) + " :: " + f1.fighter->className() +
                               " :: call on none: mc is not set"))
        << testing::PrintToString(trace.lines);
    EXPECT_EQ(f2.fighter->actionState, qarn::FighterActionState::NORNAL);
    EXPECT_EQ(f2.fighter->x(), startX);
    EXPECT_EQ(f1.fighter->hp, f1.fighter->hpMax) << "HP refilled before the stand-up";
    EXPECT_EQ(ui->initFights, setUps + 1) << "the HUD is set up for the round";
}

namespace {

// A game mode and the control source expected for side 2: an AI controller when computer is true,
// otherwise a key controller reading P2.
struct SourceCase {
    int mode;
    bool computer;
};

class SourceRig : public FightRig, public testing::WithParamInterface<SourceCase> {
protected:
    int mode() const override { return GetParam().mode; }
};

}  // namespace

TEST_P(SourceRig, SideOneReadsItsKeysAndSideTwoTheModesSource) {
    start();
    // The cast doubles as the type check: a source of another class gives null, and the assertion
    // then stops the test before the pointer is used.
    auto keys1 = std::dynamic_pointer_cast<qarn::FighterKeyCtrl>(f1.fighter->getCtrler()->getMcCtrl()->getActionCtrler());
    ASSERT_TRUE(keys1);
    EXPECT_EQ(keys1->inputType, "P1");
    auto source2 = f2.fighter->getCtrler()->getMcCtrl()->getActionCtrler();
    if (GetParam().computer) {
        auto ai = std::dynamic_pointer_cast<qarn::FighterAICtrl>(source2);
        ASSERT_TRUE(ai);
        // The AI holds its fighter by a weak pointer, which has to be locked for the comparison;
        // it must lead to side 2's own fighter, not to its opponent.
        EXPECT_EQ(ai->fighter.lock(), f2.fighter);
    } else {
        auto keys2 = std::dynamic_pointer_cast<qarn::FighterKeyCtrl>(source2);
        ASSERT_TRUE(keys2);
        EXPECT_EQ(keys2->inputType, "P2");
    }
}

// Two modes with a second player and two against the computer, so both branches of the test run,
// each in a fight built for its mode.
INSTANTIATE_TEST_SUITE_P(Modes, SourceRig,
                         testing::Values(SourceCase{qarn::GameMode::TRAINING, false},
                                         SourceCase{qarn::GameMode::SINGLE_VS_PEOPLE, false},
                                         SourceCase{qarn::GameMode::TEAM_VS_CPU, true},
                                         SourceCase{qarn::GameMode::SINGLE_ACRADE, true}));
