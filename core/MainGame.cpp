/*
 * Starts the game and switches its screens. initlize waits for the resources, sets up rendering,
 * input, data and the stage controller, then startLoading shows the loading screen and prepares
 * the effects before it reports success. The screen methods rely on the controller made there, so
 * they throw when called earlier. Except for goGame, they pass through go, which changes the
 * screen and then the frame rate. The last three methods only forward to an optional game
 * interface.
 */
#include "core/MainGame.h"

#include <exception>

#include "core/GameConfig.h"
#include "core/GameLoger.h"
#include "ctrl/AssetManager.h"
#include "ctrl/GameRender.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/GameData.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/Rectangle.h"
#include "rt/ScriptError.h"
#include "state/CongratulateState.h"
#include "state/CreditsState.h"
#include "state/GameLoadingState.h"
#include "state/GameOverState.h"
#include "state/GameState.h"
#include "state/HowToPlayState.h"
#include "state/LoadingState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/SettingState.h"
#include "state/WinnerState.h"
#include "ui/GameUI.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MainGame);

// Null until init has run, and again once the game object is gone, because only a weak reference
// is kept.
rt::Ref<MainGame> MainGame::I() { return instance_.lock(); }

void MainGame::init() { instance_ = self<MainGame>(); }

// A missing root or stage throws at once; a failed resource or effect load arrives later through
// initFail. Either callback may be empty.
void MainGame::initlize(const rt::ContainerPtr& root, const rt::StagePtr& stage, InitBack initBack,
                        InitFail initFail) {
    if (!root || !stage) throw rt::ScriptError("MainGame.initlize: no root or no stage");
    std::weak_ptr<MainGame> weak = self<MainGame>();
    ResUtils::I()->initalize(
        [weak, root, stage, initBack, initFail] {
            auto game = weak.lock();
            // With the game object gone, neither callback is called.
            if (!game) return;
            GameLoger::log("res init ok");
            game->root_ = root;
            game->stage_ = stage;

            GameLoger::log("init game render");
            GameRender::initlize(stage);
            GameLoger::log("init game inputer");
            GameInputer::initlize(stage);
            GameLoger::log("init game data");
            GameData::I()->loadData();
            GameLoger::log("init config");
            GameData::I()->config->applyConfig();
            GameLoger::log("init inputer config");
            GameInputer::updateConfig();
            GameLoger::log("init scroll");
            root->scrollRect = rt::Rectangle(0, 0, GameConfig::GAME_SIZE.x, GameConfig::GAME_SIZE.y);
            GameLoger::log("init stagectrl");
            // From here on needStageCtrl lets the screen methods through; startLoading needs the
            // controller as well.
            game->stageCtrl_ = rt::make<lumo::LumoStageCtrl>(root);
            GameLoger::log("init loading");
            game->startLoading(initBack, initFail);
        },
        [initFail] {
            rt::Log::trace(UI_MOVIES_FAIL);
            if (initFail) initFail(UI_MOVIES_FAIL);
        });
}

void MainGame::startLoading(InitBack initBack, InitFail initFail) {
    auto loading = rt::make<GameLoadingState>();
    stageCtrl_->goStage(loading);
    // The callback below is handed to the very screen it refers to; a strong capture could keep
    // that screen alive through its own callback.
    std::weak_ptr<GameLoadingState> weak = loading;
    loading->loadGame(
        [initBack, initFail, weak] {
            // Only the preparation is guarded: initBack runs after the try block, so an exception
            // from it is not reported as a failed load.
            try {
                // The frames are drawn at the first fight: see EffectModel.
                EffectModel::I()->prepare([](const std::string& n) { return AssetManager::I()->getEffect(n); });
            } catch (const std::exception& e) {
                rt::Log::trace(std::string("MainGame.initlize: ") + e.what());
                // The effect library refused (a damaged movie, no digest list): the player
                // sees why the game goes no further.
                if (auto screen = weak.lock()) screen->failAfterLoading(e.what());
                if (initFail) initFail(e.what());
                return;
            }
            if (initBack) initBack();
        },
        [initFail](const std::string& message) {
            if (initFail) initFail(message);
        });
}

// Before start-up has set the stage, only the number is kept.
void MainGame::setFPS(double v) {
    fps_ = v;
    if (stage_) stage_->setFrameRate(v);
}

// Called first in each screen method, so a call made too early throws before it changes a flag or
// builds a screen.
void MainGame::needStageCtrl(const char* operation) const {
    if (!stageCtrl_) throw rt::ScriptError(std::string("MainGame.") + operation + ": the game has not started");
}

void MainGame::go(const lumo::IstagePtr& screen, double fps) {
    stageCtrl_->goStage(screen);
    setFPS(fps);
}

void MainGame::goLogo() {
    needStageCtrl("goLogo");
    go(rt::make<LogoState>(), FPS_SCREENS);
}

void MainGame::goMenu() {
    needStageCtrl("goMenu");
    // Going to the menu puts four automatic switches back to true, whatever value they had before.
    SelectFighterStage::AUTO_FINISH = true;
    LoadingState::AUTO_START_GAME = true;
    GameUI::sendNotice({rt::Value(GO_MENU_NOTICE)});
    GameCtrl::I()->autoEndRoundAble = true;
    GameCtrl::I()->autoStartAble = true;
    go(rt::make<MenuState>(), FPS_SCREENS);
}

void MainGame::goHowToPlay() {
    needStageCtrl("goHowToPlay");
    go(rt::make<HowToPlayState>(), FPS_SCREENS);
}

void MainGame::goSelect() {
    needStageCtrl("goSelect");
    rt::Log::trace("MainGame.goSelect: the select screen");
    go(rt::make<SelectFighterStage>(), FPS_SCREENS);
}

void MainGame::loadGame() {
    needStageCtrl("loadGame");
    rt::Log::trace("MainGame.loadGame: the fight loading screen");
    go(rt::make<LoadingState>(), FPS_SCREENS);
}

// Does not use go: the fight starts between the screen change and the setting of the frame rate,
// so an FPS_GAME changed during startGame is still the rate applied.
void MainGame::goGame() {
    needStageCtrl("goGame");
    stageCtrl_->goStage(rt::make<GameState>());
    GameCtrl::I()->startGame();
    setFPS(GameConfig::FPS_GAME);
}

void MainGame::goOption() {
    needStageCtrl("goOption");
    go(rt::make<SettingState>(), FPS_SCREENS);
}

void MainGame::goContinue() {
    needStageCtrl("goContinue");
    auto screen = rt::make<GameOverState>();
    // Chosen before the screen is handed to the stage controller.
    screen->showContinue();
    go(screen, FPS_SCREENS);
}

void MainGame::goGameOver() {
    needStageCtrl("goGameOver");
    auto screen = rt::make<GameOverState>();
    screen->showGameOver();
    go(screen, FPS_SCREENS);
}

void MainGame::goWinner() {
    needStageCtrl("goWinner");
    go(rt::make<WinnerState>(), FPS_SCREENS);
}

void MainGame::goCredits() {
    needStageCtrl("goCredits");
    go(rt::make<CreditsState>(), FPS_SCREENS);
}

void MainGame::goCongratulations() {
    needStageCtrl("goCongratulations");
    go(rt::make<CongratulateState>(), FPS_SCREENS);
}

// Without an installed interface the call does nothing; the same holds for the two methods below.
void MainGame::moreGames() {
    if (GameInterface::instance) GameInterface::instance->moreGames();
}

void MainGame::submitScore() {
    if (GameInterface::instance) GameInterface::instance->submitScore(GameData::I()->score);
}

void MainGame::showRank() {
    if (GameInterface::instance) GameInterface::instance->showRank();
}

}  // namespace qarn
