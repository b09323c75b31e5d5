#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/GameData.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "map/MapMain.h"
#include "interfaces/GameInterface.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"
#include "state/GameLoadingState.h"
#include "state/GameState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "support/StartedGame.h"
#include "support/TestContent.h"
#include "support/TraceCapture.h"
#include "ui_loading/LoadingSupport.h"

using qarn::MainGame;

namespace {

// A device that keeps the key set it is handed.
struct KeptKeys : qarn::IGameInput {
    rt::ObjectPtr config;
    void setConfig(const rt::ObjectPtr& c) override { config = c; }
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
};

// A platform layer with no save file that hands out one device per type, declines to
// configure them and writes what the engine asks of it into a journal.
struct JournalPlatform : qarn::IGameInterface {
    std::vector<std::string> journal;
    std::map<std::string, std::shared_ptr<KeptKeys>> devices;
    void initTitleUI(const rt::DisplayObjectPtr&) override {}
    void moreGames() override { journal.push_back("moreGames"); }
    void showRank() override { journal.push_back("showRank"); }
    void submitScore(int score) override { journal.push_back("submitScore " + std::to_string(score)); }
    void saveGame(const rt::ObjectPtr&) override {}
    rt::Value loadGame() override {
        journal.push_back("loadGame");
        return {};
    }
    std::optional<std::vector<qarn::GameInputPtr>> getGameInput(const std::string& type) override {
        journal.push_back("getGameInput " + type);
        devices[type] = std::make_shared<KeptKeys>();
        return std::vector<qarn::GameInputPtr>{devices[type]};
    }
    rt::Value getGameMenu() override { return {}; }
    rt::Value getSettingMenu() override { return {}; }
    bool updateInputConfig() override {
        journal.push_back("updateInputConfig");
        return false;
    }
    std::shared_ptr<qarn::IExtendConfig> getConfigExtend() override { return nullptr; }
    void afterBuildGame() override {}
    void applyConfig(qarn::ConfigVO&) override { journal.push_back("applyConfig"); }
    rt::DisplayObjectPtr getCreadits(const std::string&) override { return nullptr; }
};

std::shared_ptr<JournalPlatform> installPlatform() {
    static auto platform = [] {
        auto p = std::make_shared<JournalPlatform>();
        qarn::GameInterface::instance = p;
        return p;
    }();
    return platform;
}

template <class Screen>
bool current(const MainGame& game) {
    return std::dynamic_pointer_cast<Screen>(game.stageCtrl()->currentStage()) != nullptr;
}

// The started game on the title screen, counting the notices sent on the stage.
struct OnTitle : ::testing::Test {
    void SetUp() override {
        installPlatform();
        game = testsupport::startedGame(app());
        app().stage()->addEventListener("kr_message", onNotice);
        game->goMenu();
        notices.clear();
    }
    void TearDown() override { app().stage()->removeEventListener("kr_message", onNotice); }

    qarn::MainGamePtr game;
    std::vector<std::string> notices;
    rt::Listener onNotice = [this](rt::Event& e) { notices.push_back(static_cast<rt::DataEvent&>(e).data); };
};

}  // namespace

// Without a save file: every step in its order, the platform asked in its order, the
// settings the platform set kept, the key sets handed to the devices it declined to
// configure, the root clipped, and the loading screen current until initBack.
TEST(StartUp, RunsEveryStepInOrderAndCallsBackOnceTheEffectTableIsBuilt) {
    auto platform = installPlatform();
    qarn::GameData::I()->config->AI_level = 3;
    qarn::GameData::I()->config->quality = "low";
    testsupport::TraceCapture trace;
    auto root = rt::make<rt::Sprite>();
    app().stage()->addChild(root);
    auto game = rt::make<MainGame>();
    EXPECT_EQ(MainGame::I(), game);
    int backs = 0;
    bool tableAtBack = false;
    std::vector<std::string> fails;
    game->initlize(
        root, app().stage(),
        [&] {
            ++backs;
            tableAtBack = !qarn::EffectModel::I()->effects().empty();
        },
        [&](const std::string& why) { fails.push_back(why); });
    // The UI movies load first; the controller and the loading screen follow at once.
    ASSERT_TRUE(runUntil([&] { return game->stageCtrl() != nullptr; }, 30));
    EXPECT_TRUE(current<qarn::GameLoadingState>(*game));
    ASSERT_TRUE(runUntil([&] { return backs > 0 || !fails.empty(); }, 900));
    app().step(5);

    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(fails.empty());
    EXPECT_TRUE(tableAtBack);
    std::vector<std::string> steps;
    for (const auto& l : trace.lines)
        if (l == "res init ok" || l.starts_with("init ")) steps.push_back(l);
    EXPECT_EQ(steps, (std::vector<std::string>{"res init ok", "init game render", "init game inputer", "init game data",
                                               "init config", "init inputer config", "init scroll", "init stagectrl",
                                               "init loading"}));
    EXPECT_EQ(platform->journal,
              (std::vector<std::string>{"getGameInput MENU", "getGameInput P1", "getGameInput P2", "loadGame",
                                        "applyConfig", "updateInputConfig"}));
    EXPECT_EQ(platform->devices.at("P1")->config, qarn::GameData::I()->config->key_p1);
    EXPECT_EQ(platform->devices.at("P2")->config, qarn::GameData::I()->config->key_p2);
    EXPECT_EQ(platform->devices.at("MENU")->config, qarn::GameData::I()->config->key_menu);
    EXPECT_EQ(qarn::GameData::I()->config->AI_level, 3);
    EXPECT_EQ(qarn::GameData::I()->config->quality, "low");
    EXPECT_EQ(game->root(), root);
    EXPECT_EQ(game->stage(), app().stage());
    ASSERT_TRUE(root->scrollRect);
    EXPECT_EQ(*root->scrollRect, rt::Rectangle(0, 0, 800, 600));
    EXPECT_EQ(game->getFPS(), 60) << "start-up leaves the frame rate alone";
    EXPECT_EQ(app().stage()->frameRate(), 30);
    EXPECT_TRUE(current<qarn::GameLoadingState>(*game));
}

// A configuration file that cannot be read ends start-up at the loading screen.
TEST(StartUp, AFailingConfigurationFileGoesToInitFailAndNoFurther) {
    auto loader = HandLoader::withConfiguration();
    loader->xml.erase("assets/config/select.xml");
    LoaderSwap swap(loader);
    auto root = rt::make<rt::Sprite>();
    app().stage()->addChild(root);
    auto game = rt::make<MainGame>();
    int backs = 0;
    std::vector<std::string> fails;
    game->initlize(
        root, app().stage(), [&] { ++backs; }, [&](const std::string& why) { fails.push_back(why); });
    runUntil([&] { return !fails.empty(); }, 60);
    app().step(5);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(fails, std::vector<std::string>{"读取选人场景数据出错"});
    auto loading = std::dynamic_pointer_cast<qarn::GameLoadingState>(game->stageCtrl()->currentStage());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->statusText()->text(), qarn::GameLoadingState::CONFIG_FAIL_TEXT);
    EXPECT_EQ(loading->statusTextEn()->text(), qarn::GameLoadingState::CONFIG_FAIL_TEXT_EN);
}

TEST(StartUp, ScreenOperationsBeforeStartUpAreRefused) {
    auto game = rt::make<MainGame>();
    EXPECT_EQ(game->getFPS(), 60);
    EXPECT_THROW(game->goLogo(), rt::ScriptError);
    EXPECT_THROW(game->goSelect(), rt::ScriptError);
    EXPECT_THROW(game->initlize(nullptr, app().stage()), rt::ScriptError);
}

TEST_F(OnTitle, LogoScreenRunsAtThirtyFramesAndLeadsToTheTitle) {
    game->goLogo();
    EXPECT_TRUE(current<qarn::LogoState>(*game));
    EXPECT_EQ(app().stage()->frameRate(), 30);
    EXPECT_TRUE(runUntil([&] { return current<qarn::MenuState>(*game); }, 120));
    EXPECT_EQ(notices, std::vector<std::string>{R"(["go_menu_stage"])"});
}

// As the game starts it: the logo asked for from a handler (start-up's callback), where
// the logo clip's first frame runs after the call that made it.
TEST_F(OnTitle, LogoAskedForFromAHandlerStillLeadsToTheTitle) {
    rt::Listener goLogo = [&](rt::Event&) { game->goLogo(); };
    app().stage()->addEventListener("start_logo", goLogo);
    app().stage()->dispatchEvent("start_logo");
    app().stage()->removeEventListener("start_logo", goLogo);
    EXPECT_TRUE(current<qarn::LogoState>(*game));
    EXPECT_TRUE(runUntil([&] { return current<qarn::MenuState>(*game); }, 120));
}

// The title is not rebuilt, but the notice goes out and the frame rate is set again.
TEST_F(OnTitle, GoMenuOnTheTitleSendsItsNoticeAndKeepsTheScreen) {
    auto title = game->stageCtrl()->currentStage();
    ASSERT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(title));
    game->setFPS(60);
    game->goMenu();
    EXPECT_EQ(game->stageCtrl()->currentStage(), title);
    EXPECT_EQ(notices, std::vector<std::string>{R"(["go_menu_stage"])"});
    EXPECT_EQ(game->getFPS(), 30);
    EXPECT_EQ(app().stage()->frameRate(), 30);
}

// The fight screen starts the fight from the run data, then the stage takes the fight
// frame rate.
TEST_F(OnTitle, TheFightScreenStartsTheFightAtTheFightFrameRate) {
    testsupport::loadTestCatalogue();
    auto* fight = qarn::GameCtrl::I();
    for (int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        qarn::FighterMainPtr p1, p2;
        qarn::MapMainPtr map;
        std::vector<std::string> fails;
        auto fail = [&fails](const std::string& why) { fails.push_back(why); };
        qarn::GameLoader::loadFighter(
            testsupport::TEST_FIGHTER, [&](const qarn::FighterMainPtr& f, const rt::Value&) { p1 = f; }, fail);
        qarn::GameLoader::loadFighter(
            testsupport::TEST_FIGHTER, [&](const qarn::FighterMainPtr& f, const rt::Value&) { p2 = f; }, fail);
        qarn::GameLoader::loadMap("map0", [&](const qarn::MapMainPtr& m, const rt::Value&) { map = m; }, fail);
        ASSERT_TRUE(runUntil([&] { return (p1 && p2 && map) || !fails.empty(); }, 60));
        ASSERT_TRUE(fails.empty()) << fails.front();
        // As the fight loading screen leaves them: the fight's teardown releases them.
        fight->gameRunData->p1FighterGroup->fighter1 = fight->gameRunData->p1FighterGroup->currentFighter = p1;
        fight->gameRunData->p2FighterGroup->fighter1 = fight->gameRunData->p2FighterGroup->currentFighter = p2;
        fight->gameRunData->map = map;
        qarn::GameConfig::setGameFps(fps);
        game->goGame();
        EXPECT_TRUE(current<qarn::GameState>(*game));
        auto team1 = fight->teamMap()->getTeam(1);
        ASSERT_TRUE(team1);
        EXPECT_NE(std::find(team1->children.begin(), team1->children.end(), p1), team1->children.end())
            << "the fight was not started";
        EXPECT_EQ(app().stage()->frameRate(), fps);
        game->goMenu();
    }
    qarn::GameConfig::setGameFps(60);
}

// A fight without fighters is not started: the error names it. LAN play holds the start
// and the round ends back; the title hands them to the fight controller again.
TEST_F(OnTitle, TheFightScreenWithoutFightersFailsAndTheTitleRestoresTheFlowSwitches) {
    auto* fight = qarn::GameCtrl::I();
    try {
        game->goGame();
        ADD_FAILURE() << "no error";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), qarn::GameCtrl::BUILD_FAILED);
    }
    game->goMenu();

    fight->autoStartAble = false;
    fight->autoEndRoundAble = false;
    game->goGame();
    EXPECT_TRUE(current<qarn::GameState>(*game));
    EXPECT_EQ(app().stage()->frameRate(), qarn::GameConfig::FPS_GAME);
    game->goMenu();
    EXPECT_TRUE(fight->autoStartAble);
    EXPECT_TRUE(fight->autoEndRoundAble);
}

TEST_F(OnTitle, PlatformOperationsReachThePlatformLayer) {
    auto platform = installPlatform();
    platform->journal.clear();
    qarn::GameData::I()->score = 1234;
    game->moreGames();
    game->submitScore();
    game->showRank();
    EXPECT_EQ(platform->journal, (std::vector<std::string>{"moreGames", "submitScore 1234", "showRank"}));
}
