// The phone's touch play in a fight: touches injected on the stage go through the router
// and the fight pad into the "P1" and "MENU" touch devices, which the platform layer hands
// to the input facade, and reach the fighter's key control; the pause menu and an app pause
// switch the pad off and on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ctrl/GameLoader.h"
#include "ctrl/GameRender.h"
#include "engine_gamectrl/FightRig.h"
#include "events/GameEvent.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "lumo/stage/events/LumoStageEvent.h"
#include "mob/GameInterfaceManager.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/MobileCtrler.h"
#include "mob/input/InputManager.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Capabilities.h"
#include "rt/InputService.h"
#include "rt/Sprite.h"
#include "support/FightPadTouches.h"
#include "support/TestContent.h"
#include "support/TraceCapture.h"

using qarn::InputManager;
using qarn::ScreenPadManager;
using testsupport::apart;
using testsupport::centre;

namespace {

// The phone's platform layer is installed before anything makes the engine's settings,
// as the entry point does.
const bool installed = [] {
    // The initialiser of this constant does the work. Static objects of one source file are set up
    // in order, so the layer is in place before the tests below are even registered.
    qarn::GameInterface::instance = rt::make<qarn::GameInterfaceManager>();
    return true;
}();

// A training fight on an 800 × 600 device screen with the phone's devices and the touch
// router listening to a screen controller of the test's.
class PadFightRig : public gamectrl::FightRig {
protected:
    void SetUp() override {
        // The base rig comes first: the controller, the runtime and its stage used below belong to
        // it.
        FightRig::SetUp();
        // Player 1 is the test fighter, which walks and attacks.
        testsupport::loadTestCatalogue();
        qarn::GameLoader::loadFighter(
            testsupport::TEST_FIGHTER, [this](const qarn::FighterMainPtr& f, const rt::Value&) { walker = f; },
            [](const std::string& why) { ADD_FAILURE() << why; });
        // The fighter arrives through the callback while frames run, so frames are stepped until
        // it is there, 120 at most.
        for (int i = 0; i < 120 && !walker; ++i) frames(1);
        ASSERT_TRUE(walker);
        auto& run = *ctrl()->gameRunData;
        // Both the group's first fighter and its current one are replaced, so that they name the
        // same object.
        run.p1FighterGroup->fighter1 = run.p1FighterGroup->currentFighter = walker;
        auto stage = runtime.stage();
        // The 800 × 600 size is set before the scaler attaches and before the pads are built.
        stage->fullScreenWidth = 800;
        stage->fullScreenHeight = 600;
        host = rt::make<rt::Sprite>();
        stage->addChild(host);
        scaler = rt::make<qarn::ScreenScaler>(host);
        scaler->attach(stage);
        qarn::GameInputer::initlize(stage);
        qarn::GameInputer::updateConfig();
        ScreenPadManager::initlize(stage);
        ScreenPadManager::reBuild();
        // From here a CHANGE_STATE event on the test's own dispatcher switches the pads, so a test
        // can change screens without a real screen controller.
        ScreenPadManager::listen(screens);
    }
    void TearDown() override {
        // The render switch and the app pause are global; resuming here keeps a test that ended
        // while paused from stopping the frames of the next one.
        qarn::MobileCtrler::I()->resume();
        // The pads' pictures are children of the rig's stage, so they go before the rig is taken
        // down.
        ScreenPadManager::destory();
        FightRig::TearDown();
        qarn::GameLoader::dispose();
    }
    // The event carries the new screen: the fight screen leads to the fight mode, and null to the
    // menu mode.
    void showScreen(const lumo::IstagePtr& s) {
        screens->dispatchEvent(std::make_shared<lumo::LumoStageEvent>(lumo::LumoStageEvent::CHANGE_STATE, s));
    }
    // The fight after its intro, on screen, with the pad showing.
    void fight() {
        start();
        ASSERT_TRUE(finishIntro([this] {
            // The walker's opening state is set to 0 by hand each time it is seen, instead of
            // waiting for it to end by itself.
            if (walker->actionState == qarn::FighterActionState::KAI_CHANG) walker->actionState = 0;
        }));
        showScreen(screen);
        ASSERT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    }
    rt::InputService& input() { return runtime.service<rt::InputService>(); }
    // The cast gives null when the fighter is driven by another kind of controller, so a caller
    // checks the result before using it.
    std::shared_ptr<qarn::FighterKeyCtrl> keys1() {
        return std::dynamic_pointer_cast<qarn::FighterKeyCtrl>(
            walker->getCtrler()->getMcCtrl()->getActionCtrler());
    }

    std::shared_ptr<rt::EventDispatcher> screens = rt::make<rt::EventDispatcher>();
    rt::SpritePtr host;
    qarn::ScreenScalerPtr scaler;
    // Filled by the load callback in SetUp and put in player 1's place.
    qarn::FighterMainPtr walker;
};

TEST_F(PadFightRig, TheArrowWalksAndTheAttackButtonAttacksThroughTheFightersKeyControl) {
    fight();
    auto keys = keys1();
    ASSERT_TRUE(keys);
    auto& p1 = *InputManager::I()->screen_p1;
    auto arrow = ScreenPadManager::gamePad()->getBtns().front();
    const rt::Rectangle pad = arrow->restRect();
    // A point near the right edge at mid height means right and nothing else. For a rectangle at x
    // 20 and 200 wide, x is 20 + 190 = 210.
    const rt::Point rightEdge{pad.x + pad.width * 0.95, pad.y + pad.height / 2};

    const double startX = walker->x();
    input().pushTouchBegin(1, rightEdge.x, rightEdge.y);
    frames(2);
    EXPECT_TRUE(p1.right());
    EXPECT_FALSE(p1.left());
    EXPECT_TRUE(keys->moveRIGHT());
    EXPECT_FALSE(keys->moveLEFT());
    // The key is seen within two frames, but the position needs more of them to show a clear move.
    frames(20);
    EXPECT_GT(walker->x(), startX) << "player 1 walks right";

    input().pushTouchEnd(1, rightEdge.x, rightEdge.y);
    frames(2);
    EXPECT_FALSE(p1.right());
    EXPECT_FALSE(keys->moveRIGHT());

    auto attack = testsupport::padButton("attack");
    ASSERT_TRUE(attack);
    const rt::Point a = apart(attack);
    input().pushTouchBegin(2, a.x, a.y);
    bool attacked = false;
    // The attack state may begin some frames after the key is pressed, so it is polled for up to
    // ten. The finger stays down throughout, which is why the attack key is still held in the
    // checks after the loop.
    for (int i = 0; i < 10 && !attacked; ++i) {
        frames(1);
        attacked = walker->actionState == qarn::FighterActionState::ATTACK_ING;
    }
    EXPECT_TRUE(attacked) << "player 1 attacks";
    EXPECT_TRUE(p1.attack());
    EXPECT_TRUE(qarn::GameInputer::attack(qarn::GameInputType::P1));
    EXPECT_TRUE(InputManager::I()->screen_menu->select()) << "attack doubles as the menu's select";
    EXPECT_FALSE(p1.right());

    // Sliding on to the jump button releases attack and holds jump from the next frame.
    auto jump = testsupport::padButton("jump");
    ASSERT_TRUE(jump);
    const rt::Point j = apart(jump);
    // The same touch id moves, so this is one finger sliding and not a second one landing.
    input().pushTouchMove(2, j.x, j.y);
    frames(2);
    EXPECT_FALSE(p1.attack());
    EXPECT_TRUE(p1.jump());
    input().pushTouchEnd(2, j.x, j.y);
    frames(2);
    EXPECT_FALSE(p1.jump());
    EXPECT_FALSE(InputManager::I()->screen_menu->select());
}

// A tap so quick that it began and ended between two frames still presses its button, for
// one frame, as a click of the mouse in touch mode does.
TEST_F(PadFightRig, ATapThatBeginsAndEndsBetweenTwoFramesStillAttacks) {
    fight();
    auto& p1 = *InputManager::I()->screen_p1;
    auto attack = testsupport::padButton("attack");
    ASSERT_TRUE(attack);
    const rt::Point a = apart(attack);
    // Begin and end are both queued before a frame runs, so a pad that looked only at the fingers
    // still down would miss the tap.
    input().pushTouchBegin(5, a.x, a.y);
    input().pushTouchEnd(5, a.x, a.y);
    frames(1);
    EXPECT_TRUE(p1.attack()) << "the tap held attack for the frame that saw it";
    // The state is read before the loop because the attack may already have begun in the frame
    // that saw the tap.
    bool attacked = walker->actionState == qarn::FighterActionState::ATTACK_ING;
    for (int i = 0; i < 10 && !attacked; ++i) {
        frames(1);
        attacked = walker->actionState == qarn::FighterActionState::ATTACK_ING;
    }
    EXPECT_TRUE(attacked) << "player 1 attacks";
    // The loop steps no frame if the attack had already begun, so this one makes sure that at
    // least one frame has passed since the tap.
    frames(1);
    EXPECT_FALSE(p1.attack()) << "and lets go after it";
}

TEST_F(PadFightRig, ThePauseButtonOpensThePauseMenuWhichHidesThePadUntilItCloses) {
    fight();
    auto pause = testsupport::padButton("back");
    ASSERT_TRUE(pause);
    const rt::Point p = centre(pause->restRect());
    input().pushTouchBegin(3, p.x, p.y);
    frames(3);
    input().pushTouchEnd(3, p.x, p.y);
    frames(2);
    ASSERT_TRUE(ctrl()->isPauseGame());
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);
    EXPECT_FALSE(ScreenPadManager::gamePad()->isShowing());
    // Stage input is blocked while the fight pad shows, so that the pad alone gets the touches. It
    // has to be open again here, or the pause dialog could not be used.
    EXPECT_FALSE(runtime.stage()->inputBlocked) << "the pause dialog takes the touches now";

    // No frame is stepped before the checks: closing the menu must bring the pad back at once.
    ctrl()->resume(true);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    EXPECT_TRUE(ScreenPadManager::gamePad()->isShowing());
    EXPECT_TRUE(runtime.stage()->inputBlocked);
}

TEST_F(PadFightRig, AnAppPauseOpensTheMenuAndStopsTheFramesItsResumeRunsThemWithTheMenuOpen) {
    fight();
    auto& p1 = *InputManager::I()->screen_p1;
    auto arrow = ScreenPadManager::gamePad()->getBtns().front();
    const rt::Rectangle pad = arrow->restRect();
    input().pushTouchBegin(1, pad.x + pad.width * 0.95, pad.y + pad.height / 2);
    frames(2);
    ASSERT_TRUE(p1.right());

    testsupport::TraceCapture trace;
    // The effects are checked without stepping a frame, since the pause itself stops the frames.
    // It has to open the menu, switch the mode and release the keys within the call.
    qarn::MobileCtrler::I()->pause();
    EXPECT_TRUE(trace.has("pause process"));
    EXPECT_TRUE(ctrl()->isPauseGame());
    EXPECT_FALSE(qarn::GameRender::isRender);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);
    EXPECT_FALSE(p1.right()) << "hiding the pad lets go of its keys";

    // The app's resume and the fight's resume are separate steps: this one only lets frames run
    // again, and the fight goes on after ctrl()->resume further down.
    qarn::MobileCtrler::I()->resume();
    EXPECT_TRUE(trace.has("resume process"));
    EXPECT_TRUE(qarn::GameRender::isRender);
    EXPECT_TRUE(ctrl()->isPauseGame()) << "the pause menu waits for the player";

    ctrl()->resume(true);
    frames(2);
    EXPECT_FALSE(p1.right()) << "a finger kept down through the pause holds nothing until it moves";
    // One pixel further down gives the finger a real move while it stays at the right edge, so
    // right is pressed again.
    input().pushTouchMove(1, pad.x + pad.width * 0.95, pad.y + pad.height / 2 + 1);
    frames(2);
    EXPECT_TRUE(p1.right());
}

TEST_F(PadFightRig, InALanMatchAnAppPauseLeavesTheFightRunningOnEitherSide) {
    fight();
    auto arrow = ScreenPadManager::gamePad()->getBtns().front();
    const rt::Rectangle pad = arrow->restRect();
    // The finger goes down before the match flags are set and is never lifted, so the walking
    // measured below also shows that the pause did not release the pad's keys.
    input().pushTouchBegin(1, pad.x + pad.width * 0.95, pad.y + pad.height / 2);
    frames(2);
    // The loop works on pointers to the two flags themselves and sets each back at its end, so
    // host and guest are tried one at a time. With neither flag set, the same pause call opens the
    // menu and stops the frames.
    for (bool* side : {&qarn::LANServerCtrl::I()->active, &qarn::LANClientCtrl::I()->active}) {
        SCOPED_TRACE(side == &qarn::LANServerCtrl::I()->active ? "host" : "guest");
        *side = true;
        qarn::MobileCtrler::I()->pause();
        EXPECT_FALSE(ctrl()->isPauseGame()) << "no pause menu";
        EXPECT_TRUE(qarn::GameRender::isRender);
        EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
        // The position is taken after the pause call, so the distance covered in the 20 frames
        // belongs to the time while the app counts as paused.
        const double x = walker->x();
        frames(20);
        EXPECT_GT(walker->x(), x) << "the held arrow still walks player 1";
        qarn::MobileCtrler::I()->resume();
        EXPECT_TRUE(qarn::GameRender::isRender);
        *side = false;
    }
}

TEST_F(PadFightRig, ScreensSwitchTheModeAndTheSelectPadsBackHoldsUntilItsTouchEnds) {
    // The fight is not started here: the mode follows the screen event alone.
    showScreen(screen);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    showScreen(nullptr);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);
    EXPECT_FALSE(ScreenPadManager::gamePad()->isShowing());
    EXPECT_FALSE(runtime.stage()->inputBlocked);
    EXPECT_EQ(ScreenPadManager::selectPad()->getBtns().front()->display->parent(), nullptr);

    // A rebuild (the settings' "APPLY") returns to the mode it found, with new buttons.
    ScreenPadManager::reBuild();
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);
    EXPECT_FALSE(ScreenPadManager::gamePad()->isShowing());
    showScreen(screen);
    // The old button is kept across the rebuild, to show that the pad now has another one and that
    // the old picture has left the stage.
    auto before = ScreenPadManager::gamePad()->getBtns().front();
    ScreenPadManager::reBuild();
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    EXPECT_NE(ScreenPadManager::gamePad()->getBtns().front(), before);
    EXPECT_EQ(before->display->parent(), nullptr) << "the old pictures are off the stage";
    EXPECT_EQ(ScreenPadManager::gamePad()->getBtns().front()->display->parent(), runtime.stage());
}

TEST_F(PadFightRig, AScreenNobodyTouchesShowsNoPadsButKeepsTheModes) {
    auto& caps = runtime.service<rt::Capabilities>();
    // The capability is changed after the pads were built in SetUp, so it has to be looked at when
    // a screen appears and not only at build time.
    caps.touchInput = false;
    showScreen(screen);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    EXPECT_FALSE(ScreenPadManager::gamePad()->isShowing());
    // Leaving the fight and entering it again with touch back on shows the pad without a rebuild.
    showScreen(nullptr);
    caps.touchInput = true;
    showScreen(screen);
    EXPECT_TRUE(ScreenPadManager::gamePad()->isShowing());
}

}  // namespace
