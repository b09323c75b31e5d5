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
#include "state/GameLoadingState.h"
#include "state/GameState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "ui/GameUI.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MainGame);

std::shared_ptr<MainGame> MainGame::I() { return instance_.lock(); }

void MainGame::init() { instance_ = self<MainGame>(); }

void MainGame::initlize(const rt::ContainerPtr& root, const rt::StagePtr& stage, InitBack initBack,
                        InitFail initFail) {
    if (!root || !stage) throw rt::ScriptError("MainGame.initlize: no root or no stage");
    std::weak_ptr<MainGame> weak = self<MainGame>();
    ResUtils::I()->initalize(
        [weak, root, stage, initBack, initFail] {
            auto game = weak.lock();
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
    loading->loadGame(
        [initBack, initFail] {
            try {
                EffectModel::I()->initlize([](const std::string& n) { return AssetManager::I()->getEffect(n); });
            } catch (const std::exception& e) {
                rt::Log::trace(std::string("MainGame.initlize: ") + e.what());
                if (initFail) initFail(e.what());
                return;
            }
            if (initBack) initBack();
        },
        [initFail](const std::string& message) {
            if (initFail) initFail(message);
        });
}

void MainGame::setFPS(double v) {
    fps_ = v;
    if (stage_) stage_->setFrameRate(v);
}

void MainGame::needStageCtrl(const char* operation) const {
    if (!stageCtrl_) throw rt::ScriptError(std::string("MainGame.") + operation + ": the game has not started");
}

void MainGame::go(const lumo::IstagePtr& screen, double fps) {
    stageCtrl_->goStage(screen);
    setFPS(fps);
}

void MainGame::missing(const char* operation, const char* screen) {
    needStageCtrl(operation);
    rt::Log::trace(std::string("MainGame.") + operation + ": the " + screen +
                   " screen is not part of the game yet; the current screen stays");
}

void MainGame::goLogo() {
    needStageCtrl("goLogo");
    go(rt::make<LogoState>(), FPS_SCREENS);
}

void MainGame::goMenu() {
    needStageCtrl("goMenu");
    GameUI::sendNotice({rt::Value(GO_MENU_NOTICE)});
    GameCtrl::I()->autoEndRoundAble = true;
    GameCtrl::I()->autoStartAble = true;
    go(rt::make<MenuState>(), FPS_SCREENS);
}

void MainGame::goHowToPlay() { missing("goHowToPlay", "how-to-play"); }

void MainGame::goSelect() { missing("goSelect", "select"); }

void MainGame::loadGame() { missing("loadGame", "fight loading"); }

void MainGame::goGame() {
    needStageCtrl("goGame");
    stageCtrl_->goStage(rt::make<GameState>());
    GameCtrl::I()->startGame();
    setFPS(GameConfig::FPS_GAME);
}

void MainGame::goOption() { missing("goOption", "settings"); }

void MainGame::goContinue() { missing("goContinue", "continue"); }

void MainGame::goGameOver() { missing("goGameOver", "game-over"); }

void MainGame::goWinner() { missing("goWinner", "stage-won"); }

void MainGame::goCredits() { missing("goCredits", "credits"); }

void MainGame::goCongratulations() { missing("goCongratulations", "all-stages-cleared"); }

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
