#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "LoadingSupport.h"
#include "data/EffectModel.h"
#include "rt/LoadQueue.h"
#include "state/GameLoadingState.h"
#include "support/TraceCapture.h"

using qarn::GameLoadingState;

namespace {

struct Outcome {
    int successes = 0;
    std::vector<std::string> fails;
};

std::shared_ptr<GameLoadingState> builtScreen() {
    auto screen = rt::make<GameLoadingState>();
    screen->build();
    app().stage()->addChild(screen->display());
    return screen;
}

std::string status(const GameLoadingState& s) { return s.statusText()->text(); }

}  // namespace

// The whole start-up on the shipped files: the configuration line, the assets line standing
// until the first report after the call, then one progress line per report with the four
// kinds in order, and one success after which the effect table can be built.
TEST(GameLoading, ShippedStartUpReachesSuccessWithItsStatusLinesInOrder) {
    loadUIMovies();
    // A link of the load chain a frame, so that every line the screen shows is sampled.
    app().runtime().service<rt::LoadQueue>().setRoundsPerFrame(1);
    struct Back {
        ~Back() { app().runtime().service<rt::LoadQueue>().setRoundsPerFrame(8); }
    } back;
    testsupport::TraceCapture log;
    auto screen = builtScreen();
    Outcome out;
    screen->loadGame(
        [&] {
            ++out.successes;
            qarn::EffectModel::I()->initlize([](const std::string& n) { return qarn::AssetManager::I()->getEffect(n); });
        },
        [&](const std::string& e) { out.fails.push_back(e); });
    EXPECT_EQ(screen->progressBar()->scaleX, 0);

    std::vector<std::string> lines{status(*screen)};
    ASSERT_TRUE(runUntil(
        [&] {
            if (lines.back() != status(*screen)) lines.push_back(status(*screen));
            return out.successes > 0 || !out.fails.empty();
        },
        900));
    app().step(10);

    EXPECT_EQ(out.successes, 1);
    EXPECT_TRUE(out.fails.empty());
    EXPECT_FALSE(qarn::EffectModel::I()->effects().empty());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], GameLoadingState::CONFIG_TEXT);
    EXPECT_EQ(lines[1], GameLoadingState::ASSETS_TEXT) << "the stage's opening report is overwritten";

    const std::vector<std::string> kinds{"声音", "特效", "字体", "图片"};
    const std::regex progress("游戏初始化：正在加载(声音|特效|字体|图片)资源\\(([0-4])/4\\)");
    size_t kind = 0;
    int lastStep = 0;
    std::vector<bool> seen(4, false);
    for (size_t i = 2; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, progress)) << lines[i];
        while (kind < kinds.size() && kinds[kind] != m[1].str()) ++kind;
        ASSERT_LT(kind, kinds.size()) << "kinds out of order at " << lines[i];
        seen[kind] = true;
        EXPECT_GE(std::stoi(m[2].str()), lastStep);
        lastStep = std::stoi(m[2].str());
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
    EXPECT_TRUE(lines.back().starts_with("游戏初始化：正在加载图片资源")) << lines.back();
    ASSERT_TRUE(screen->statusTextEn());
    EXPECT_TRUE(screen->statusTextEn()->text().starts_with("Starting up: loading the pictures ("))
        << "the English line under it: " << screen->statusTextEn()->text();
    EXPECT_FALSE(log.contains("进度超过100%"));
    app().stage()->removeChild(screen->display());
}

// A failing step shows its failure line, logs its text, hands the text to the failure
// callback once, and nothing after it runs: the line is not overwritten even when the
// step fails inside the call that started it.
TEST(GameLoading, FailingStepShowsItsLineAndStopsTheChain) {
    loadUIMovies();
    struct Case {
        const char* name;
        std::function<void(HandLoader&)> breakIt;
        std::string error;
        const char* line;
        const char* trace;
        const char* notAsked;
    };
    const std::vector<Case> cases{
        {"preload", [](HandLoader& l) { l.preload = false; }, GameLoadingState::PRELOAD_ERROR,
         "游戏初始化失败：准备游戏资源失败!", "游戏初始化失败：准备游戏资源失败：预加载失败",
         "assets/config/fighter.xml"},
        {"configuration", [](HandLoader& l) { l.xml.erase("assets/config/map.xml"); }, "读取地图场景数据出错",
         "游戏初始化失败：加载配置文件失败!", "游戏初始化失败：加载配置文件失败：读取地图场景数据出错",
         "assets/config/mission.xml"},
        {"basic assets", [](HandLoader& l) { l.xml.erase(qarn::AssetManager::PRELOAD_PATH); },
         qarn::AssetManager::PRELOAD_FAIL, "游戏初始化失败：加载游戏资源失败!",
         "游戏初始化失败：加载游戏资源失败：预加载列表加载失败", qarn::AssetManager::EFFECT_PATH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto loader = HandLoader::withConfiguration();
        c.breakIt(*loader);
        LoaderSwap swap(loader);
        testsupport::TraceCapture log;
        auto screen = builtScreen();
        Outcome out;
        screen->loadGame([&] { ++out.successes; }, [&](const std::string& e) { out.fails.push_back(e); });
        app().step(5);
        EXPECT_EQ(status(*screen), c.line);
        EXPECT_TRUE(log.has(c.trace));
        EXPECT_EQ(out.fails, std::vector<std::string>{c.error});
        EXPECT_EQ(out.successes, 0);
        EXPECT_FALSE(loader->asked.count(c.notAsked));
        app().stage()->removeChild(screen->display());
    }
}

// The preload runs first when the loader asks for it; its progress fills the bar (clamped,
// without a log line) and leaves the status line alone; once done the chain goes on to
// success.
TEST(GameLoading, PreloadAskedForRunsFirstAndClampsItsProgress) {
    loadUIMovies();
    auto loader = HandLoader::withConfiguration();
    loader->preload = true;
    loader->holdPreload = true;
    LoaderSwap swap(loader);
    testsupport::TraceCapture log;
    auto screen = builtScreen();
    Outcome out;
    screen->loadGame([&] { ++out.successes; }, [&](const std::string& e) { out.fails.push_back(e); });
    EXPECT_EQ(status(*screen), GameLoadingState::PRELOAD_TEXT);
    EXPECT_TRUE(loader->asked.empty());
    loader->heldPreloadProcess(0.4);
    EXPECT_EQ(screen->progressBar()->scaleX, 0.4);
    loader->heldPreloadProcess(1.5);
    EXPECT_EQ(screen->progressBar()->scaleX, 1);
    EXPECT_EQ(status(*screen), GameLoadingState::PRELOAD_TEXT);
    EXPECT_FALSE(log.contains("进度超过100%"));
    loader->heldPreloadBack();
    EXPECT_TRUE(loader->asked.count("assets/config/mission.xml"));
    EXPECT_EQ(out.successes, 1);
    EXPECT_TRUE(out.fails.empty());
    app().stage()->removeChild(screen->display());
}

// Asset progress above 1 fills the bar to exactly 1 and logs the kind's overflow line once.
TEST(GameLoading, AssetProgressAboveOneFillsTheBarOnceAndIsLogged) {
    loadUIMovies();
    auto loader = HandLoader::withConfiguration();
    loader->holdSwf = true;
    LoaderSwap swap(loader);
    testsupport::TraceCapture log;
    auto screen = builtScreen();
    screen->loadGame([] {}, [](const std::string&) {});
    ASSERT_TRUE(loader->heldSwfProcess);
    loader->heldSwfProcess(0.25);
    EXPECT_EQ(screen->progressBar()->scaleX, 0.25);
    EXPECT_EQ(status(*screen), "游戏初始化：正在加载特效资源(2/4)");
    loader->heldSwfProcess(1.75);
    EXPECT_EQ(screen->progressBar()->scaleX, 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "特效::进度超过100%"), 1);
    app().stage()->removeChild(screen->display());
}

// A configuration chain that calls back twice starts the basic assets once, and the
// success callback runs once.
TEST(GameLoading, RepeatedCallBackSucceedsOnce) {
    loadUIMovies();
    auto loader = HandLoader::withConfiguration();
    loader->keepBackOf = "assets/config/mission.xml";
    LoaderSwap swap(loader);
    auto screen = builtScreen();
    Outcome out;
    screen->loadGame([&] { ++out.successes; }, [&](const std::string& e) { out.fails.push_back(e); });
    ASSERT_EQ(out.successes, 1);
    ASSERT_TRUE(loader->keptBack);
    loader->asked.clear();
    loader->keptBack();
    EXPECT_EQ(out.successes, 1);
    EXPECT_TRUE(out.fails.empty());
    EXPECT_FALSE(loader->asked.count(qarn::AssetManager::PRELOAD_PATH)) << "the assets were started again";
    app().stage()->removeChild(screen->display());
}
