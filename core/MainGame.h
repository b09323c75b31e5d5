#pragma once
// The engine's entry object. The platform's entry point makes it once, installs its
// platform layer (GameInterface::instance) and calls `initlize` with the game root on the
// display list; from then on MainGame owns that root, the stage frame rate and the screen
// controller, and offers one operation per screen, which screens, the fight and content
// movies call to move on. Every screen operation sets the stage frame rate after its
// switch (also when the controller refused a second screen of the current class).
//
//   auto game = rt::make<MainGame>();
//   game->initlize(root, stage, [] { MainGame::I()->goLogo(); },
//                  [](const std::string& why) { /* the loading screen shows it */ });
//   MainGame::I()->goMenu();
#include <functional>
#include <memory>
#include <string>

#include "lumo/stage/LumoStageCtrl.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Stage.h"

namespace qarn {

class MainGame : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn::MainGame")
    using InitBack = std::function<void()>;
    using InitFail = std::function<void(const std::string& message)>;

    static constexpr const char* VERSION = "";
    static constexpr const char* VERSION_DATE = "2019.3.32";
    // An update note a platform layer may set; the title screen shows it on a first run.
    static inline std::string UPDATE_INFO;

    // The frame rate of every screen but the fight.
    static constexpr double FPS_SCREENS = 30;
    // The notice sent on the stage when the title screen is asked for.
    static constexpr const char* GO_MENU_NOTICE = "go_menu_stage";
    // Written when the embedded UI movies cannot be set up.
    static constexpr const char* UI_MOVIES_FAIL = "MainGame.initlize: the embedded UI movies could not be loaded";

    // The instance, set when it is made (the latest one made); none before.
    static rt::Ref<MainGame> I();
    void init();

    // Start-up, step by step (each step's line goes to GameLoger first): the UI movies,
    // the frame dispatcher, the input facade, the save data, the settings, the input
    // devices' configuration, the root's 800 x 600 clip, the screen controller and the
    // start-up loading screen. When that screen has loaded everything, the effect table is
    // built and `initBack` runs; a failure of the chain or of the effect table goes to
    // `initFail` with its message and start-up goes no further.
    void initlize(const rt::ContainerPtr& root, const rt::StagePtr& stage, InitBack initBack = nullptr,
                  InitFail initFail = nullptr);

    // None before start-up reached them.
    const rt::Ref<rt::DisplayObjectContainer>& root() const { return root_; }
    const rt::StagePtr& stage() const { return stage_; }
    const lumo::LumoStageCtrlPtr& stageCtrl() const { return stageCtrl_; }

    // The stage frame rate last set (60 before any).
    double getFPS() const { return fps_; }
    void setFPS(double v);

    // The screens, one operation each, each setting the stage frame rate. goMenu hands the
    // round starts and ends back to the fight controller (LAN play takes them over) and
    // sets the select and fight loading screens' automatic endings back on; goGame builds
    // the fight screen, starts the fight from the run data (GameCtrl's BUILD_FAILED when a
    // fighter or the stage is missing) and then sets the fight frame rate; goContinue takes
    // the fight's beaten fighter while the fight screen still exists, goGameOver opens the
    // game-over part alone.
    void goLogo();
    void goMenu();
    void goHowToPlay();
    void goSelect();
    void loadGame();
    void goGame();
    void goOption();
    void goContinue();
    void goGameOver();
    void goWinner();
    void goCredits();
    void goCongratulations();

    // Through the platform layer, when one is installed.
    void moreGames();
    void submitScore();
    void showRank();

private:
    // Switches to the screen (refused quietly for one of the current class), then sets
    // the frame rate.
    void go(const lumo::IstagePtr& screen, double fps);
    // Throws rt::ScriptError when start-up has not made the screen controller yet.
    void needStageCtrl(const char* operation) const;
    void startLoading(InitBack initBack, InitFail initFail);

    static inline std::weak_ptr<MainGame> instance_;
    rt::Ref<rt::DisplayObjectContainer> root_;
    rt::StagePtr stage_;
    lumo::LumoStageCtrlPtr stageCtrl_;
    double fps_ = 60;
};

using MainGamePtr = std::shared_ptr<MainGame>;

}  // namespace qarn
