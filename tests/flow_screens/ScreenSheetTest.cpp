// Every screen of the shipped game as a player meets it, each pictured on the screens'
// contact sheet (screens/contact_sheet.png beside the app folder): the logo and the
// start-up cover, the title and its menu, the select grids and the stage chooser on every
// stage, the fight loading splash, a fight with its HUD, the pause menu, the move list and
// a confirmation, stage won, continue, game over, all cleared, the settings, the key set-up
// and its prompt, the credits, how to play, the LAN screen with its room dialog, the room
// and the room search, the phone's touch-button settings, and the team select with
// the team's order on the loading screen. Each stage is also chosen in the
// chooser and fought on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/MapModel.h"
#include "map/MapMain.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/lan/LANGameState.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/ScreenScaler.h"
#include "mob/utils/UIAssetUtil.h"
#include "mob/views/SetScreenBtnView.h"
#include "rt/Bitmap.h"
#include "state/GameLoadingState.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/SettingState.h"
#include "support/ContactSheet.h"
#include "support/ScreenWalk.h"
#include "ui/GameUI.h"
#include "ui/MapSelectUI.h"
#include "ui/fight/FightUI.h"
#include "ui/fight/PauseDialog.h"
#include "ui_screens/ScreensTestSupport.h"
#include "utils/ResUtils.h"

using qarn::GameData;
using testsupport::waitForScreen;

namespace {

struct ScreenSheetTest : ScreensTest {
    void TearDown() override {
        ScreensTest::TearDown();
        qarn::GameLoader::dispose();
    }
    bool stepUntil(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) app().step();
        return done();
    }
    // A mode that picks both sides on this screen (single versus the computer, training),
    // from the select screen to its stage chooser: both fighters and both assists are the
    // first of their grids.
    std::shared_ptr<qarn::SelectFighterStage> toStageChooser(int mode,
                                                             const std::function<void(const char*)>& shot = {}) {
        qarn::GameMode::currentMode = mode;
        game->goSelect();
        auto select = waitForScreen<qarn::SelectFighterStage>(app(), 60);
        EXPECT_TRUE(select);
        if (!select) return nullptr;
        wait(1);
        if (shot) shot("select_fighter");
        EXPECT_TRUE(select->p1Cursor() && select->p1Cursor()->group->figure()) << "the preview's figure";
        press(keys::J);
        wait(1);
        if (shot) shot("select_cpu_fighter");
        press(keys::J);
        wait(1.5);
        EXPECT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
        if (shot) shot("select_assist");
        press(keys::J);
        wait(1);
        press(keys::J);
        EXPECT_TRUE(stepUntil([&] { return select->mapChooser() && select->mapChooser()->enabled; }, 90));
        return select;
    }
    // Whether anything under `d` is a picture (a bitmap), not only shapes and text.
    static bool showsPicture(const rt::DisplayObject& d) {
        if (dynamic_cast<const rt::Bitmap*>(&d)) return d.visible;
        if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&d))
            for (const auto& child : c->children())
                if (child->visible && showsPicture(*child)) return true;
        return false;
    }
};

}  // namespace

TEST_F(ScreenSheetTest, EveryScreenIsDrawnOnTheContactSheet) {
    testsupport::ContactSheet sheet(app(), "screens");
    auto shot = [&](const char* name) { sheet.shot(name); };

    game->goLogo();
    app().step(30);
    shot("logo");

    auto cover = rt::make<qarn::GameLoadingState>();
    cover->build();
    game->root()->addChild(cover->display());
    cover->progressBar()->scaleX = 0.6;
    cover->statusText()->setText("游戏初始化：正在加载图片资源(4/4)");
    app().step();
    shot("startup_loading");
    EXPECT_TRUE(showsPicture(*cover->display())) << "the start-up cover's key art";
    game->root()->removeChild(cover->display());

    game->goMenu();
    auto title = waitForScreen<qarn::MenuState>(app(), 30);
    ASSERT_TRUE(title);
    wait(2);
    shot("title");
    EXPECT_TRUE(showsPicture(*title->display())) << "the title's key art";
    press(keys::J);
    wait(1);
    shot("menu");
    press(keys::J);
    wait(1);
    shot("menu_open");

    // Training, whose fight stands still for the pause menu's pictures.
    auto select = toStageChooser(qarn::GameMode::TRAINING, shot);
    ASSERT_TRUE(select);
    const auto& stages = qarn::MapModel::I()->getAllMaps();
    for (size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) press(keys::D);
        app().step(2);
        EXPECT_EQ(select->mapChooser()->nameText() ? select->mapChooser()->nameText()->text() : stages[i]->name,
                  stages[i]->name);
        EXPECT_TRUE(showsPicture(*select->mapChooser()->clip())) << stages[i]->id << "'s picture";
        shot(("stage_" + stages[i]->id).c_str());
    }
    press(keys::J);
    auto loading = waitForScreen<qarn::LoadingState>(app(), 90);
    ASSERT_TRUE(loading);
    wait(1.5);
    shot("fight_loading");
    for (const char* side : {"p1_figure", "p2_figure"}) {
        auto splash = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(loading->display());
        ASSERT_TRUE(splash);
        EXPECT_TRUE(splash->getChildByName(side) && showsPicture(*splash->getChildByName(side))) << side;
    }

    auto fight = waitForScreen<qarn::GameState>(app(), 1800);
    ASSERT_TRUE(fight) << loading->statusText();
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    ASSERT_TRUE(stepUntil([] { return qarn::GameCtrl::I()->actionEnable; }, 900)) << "the round's intro ends";
    wait(1);
    shot("fight");
    qarn::GameCtrl::I()->pause(true);
    ASSERT_TRUE(hud->pauseDialog());
    wait(0.5);
    shot("pause");
    press(keys::W);
    press(keys::J);  // MOVE LIST
    wait(0.5);
    shot("move_list");
    press(keys::J);  // BACK
    wait(0.3);
    press(keys::W);
    press(keys::J);  // GAME TITLE
    wait(0.5);
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    shot("confirm");
    qarn::GameUI::closeConfrim();

    // The fight's end screens, with the fight's fighters.
    auto& run = *qarn::GameCtrl::I()->gameRunData;
    run.continueLoser = run.p1FighterGroup->currentFighter;
    GameData::I()->winnerId = "dodgeFighter";
    GameData::I()->score = 48250;
    game->goContinue();
    wait(2.5);
    shot("continue");
    game->stageCtrl()->clean();
    game->goGameOver();
    wait(5);
    shot("game_over");
    game->stageCtrl()->clean();
    game->goWinner();
    wait(4);
    shot("stage_won");
    {
        auto won = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(game->stageCtrl()->currentStage()->display());
        ASSERT_TRUE(won);
        auto winner = won->getChildByName("f0");
        EXPECT_TRUE(winner && showsPicture(*winner)) << "the winner's figure";
    }
    game->stageCtrl()->clean();
    qarn::ResUtils::WINNER = "winner_stg_mc2";  // the alternative select layout's
    game->goWinner();
    qarn::ResUtils::WINNER = "winner_stg_mc";
    wait(4);
    shot("stage_won_alternative");
    game->stageCtrl()->clean();
    game->goCongratulations();
    wait(1);
    shot("congratulations");
    app().step(500);
    shot("all_cleared");

    game->stageCtrl()->clean();
    game->goOption();
    wait(0.5);
    shot("settings");
    press(keys::J);
    wait(0.5);
    shot("key_setup");
    press(keys::J);  // SET ALL: the prompt asks for each key in turn
    wait(0.3);
    shot("key_prompt");
    for (unsigned key : {keys::W, keys::S, keys::A, keys::D, keys::J, unsigned('K'), unsigned('L'), unsigned('U'),
                         unsigned('I'), unsigned('O')})
        press(key);
    game->stageCtrl()->clean();
    game->goCredits();
    wait(0.5);
    shot("credits");
    game->stageCtrl()->clean();
    game->goHowToPlay();
    wait(3);
    shot("how_to_play");

    // The LAN screen and its room dialog, from the phone's UI movie.
    qarn::ScreenPadManager::initlize(app().stage());
    qarn::ScreenPadManager::listen();
    if (!qarn::UIAssetUtil::I()->loaded()) qarn::UIAssetUtil::I()->initalize([] {});
    ASSERT_TRUE(stepUntil([] { return qarn::UIAssetUtil::I()->loaded(); }));
    qarn::LANGameCtrl::I()->goLANGameState();
    auto lan = std::dynamic_pointer_cast<qarn::LANGameState>(game->stageCtrl()->currentStage());
    ASSERT_TRUE(lan);
    ASSERT_TRUE(stepUntil([&] { return lan->view() == qarn::LANGameState::View::MAIN; }));
    shot("lan");
    const auto host = lan->clip()->child<rt::DisplayObject>("btn1");
    ASSERT_TRUE(host);
    const rt::Rectangle b = host->getBounds(app().stage().get());
    app().tap(1, b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_TRUE(stepUntil([&] { return lan->dialog() != nullptr; }));
    wait(0.6);
    shot("lan_room_dialog");
    // OK opens the room; back leaves it; JOIN searches for rooms.
    auto& net = qarn::LANGameCtrl::I()->net;
    const auto savedNet = net;
    net.tcpPort = 0;
    net.udpServerPort = 27961;
    net.udpClientPort = 27962;
    auto room = lan->dialog();
    while (room->keyFocus() != int(room->items().size())) press(keys::S);
    // The view the choice opened, pictured, then left with the back key.
    auto visit = [&](qarn::LANGameState::View view, const char* name) {
        EXPECT_TRUE(stepUntil([&] { return lan->view() == view; })) << name;
        wait(0.5);
        shot(name);
        press(keys::ESC);
        EXPECT_TRUE(stepUntil([&] { return lan->view() == qarn::LANGameState::View::MAIN; })) << name << " left";
    };
    press(keys::J);
    visit(qarn::LANGameState::View::HOST, "lan_room");
    press(keys::S);
    press(keys::J);  // JOIN
    visit(qarn::LANGameState::View::CLIENT, "lan_search");
    qarn::LANClientCtrl::I()->dispose();
    qarn::LANServerCtrl::I()->stopServer();
    net = savedNet;
    game->stageCtrl()->removeAllLayer();

    // The phone's touch-button settings over the settings screen (its layout editor places
    // the phone's touch pad, which the walks of the desktop window picture).
    game->goOption();
    auto settings = waitForScreen<qarn::SettingState>(app(), 30);
    ASSERT_TRUE(settings);
    // The phone's views place themselves by the device screen, which its scaler measures.
    app().stage()->fullScreenWidth = 800;
    app().stage()->fullScreenHeight = 600;
    auto scaler = rt::make<qarn::ScreenScaler>(game->root());
    scaler->attach(app().stage());
    auto touch = rt::make<qarn::SetScreenBtnView>();
    touch->cover(settings->list());
    game->root()->addChild(touch);
    wait(0.5);
    shot("touch_buttons");
    touch->close();
    game->stageCtrl()->clean();
    game->goMenu();
    qarn::ScreenPadManager::destory();

    // Team arcade: the team's order is picked on the fight loading screen.
    qarn::GameMode::currentMode = qarn::GameMode::TEAM_ACRADE;
    game->goSelect();
    auto teamSelect = waitForScreen<qarn::SelectFighterStage>(app(), 60);
    ASSERT_TRUE(teamSelect);
    wait(1);
    shot("select_team");
    for (int i = 0; i < 5 && teamSelect->selectState() != qarn::SelectFighterStage::SELECT_STATE_ASSIST; ++i) {
        press(keys::J);
        wait(1);
    }
    press(keys::J);
    auto order = waitForScreen<qarn::LoadingState>(app(), 150);
    ASSERT_TRUE(order);
    wait(1);
    shot("team_order");
    for (int i = 0; i < 5 && !order->p1SelectFinish(); ++i) {
        press(keys::J);
        wait(1);
    }
    ASSERT_TRUE(waitForScreen<qarn::GameState>(app(), 1800)) << order->statusText();
    game->goMenu();
    app().step(20);

    EXPECT_TRUE(sheet.write());
}

// Each stage of the catalogue is browsed to in the stage chooser, chosen, and fought on.
TEST_F(ScreenSheetTest, EachStageIsChosenAndFoughtOn) {
    testsupport::ContactSheet sheet(app(), "stage_fights");
    const auto& stages = qarn::MapModel::I()->getAllMaps();
    ASSERT_GE(stages.size(), 5u);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(stages[i]->id);
        auto select = toStageChooser(qarn::GameMode::SINGLE_VS_CPU);
        ASSERT_TRUE(select);
        for (size_t k = 0; k < i; ++k) press(keys::D);
        press(keys::J);
        EXPECT_EQ(GameData::I()->selectMap, stages[i]->id);
        auto fight = waitForScreen<qarn::GameState>(app(), 1800);
        ASSERT_TRUE(fight);
        wait(1);
        const auto& map = qarn::GameCtrl::I()->gameRunData->map;
        ASSERT_TRUE(map && map->data);
        EXPECT_EQ(map->data->id, stages[i]->id);
        sheet.shot(stages[i]->id);
        game->goMenu();
        app().step(20);
        qarn::GameLoader::dispose();
    }
    EXPECT_TRUE(sheet.write());
}
