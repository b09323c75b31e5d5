// The game started the phone's way, headless: the entry object on the stage behind the
// desktop stand-in of the advert SDK, then the engine up to its logo screen. The tests run
// in order on the one started game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/GameRender.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "interfaces/GameInterface.h"
#include "mob/GameInterfaceManager.h"
#include "mob/ctrls/AdManager.h"
#include "mob/launch.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Event.h"
#include "rt/Keyboard.h"
#include "support/HeadlessApp.h"
#include "support/TraceCapture.h"
#include "ui/fight/FightUI.h"
#include "utils/URL.h"

namespace fs = std::filesystem;
using qarn::AdManager;
using qarn::launch;

namespace {

// Shares one running game between all its tests through static state. Each test therefore has to
// leave the game active and with no advert showing, and the winner count at 0, for the next one.
class Launched : public testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }
    // Steps frames until `done` or the limit; whether it came.
    static bool runUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is asked before each step and once more at the end, so one that already
        // holds costs no frame. It must stay true once reached, because the result comes from that
        // last call.
        for (int i = 0; i < limit && !done(); ++i) app().step();
        return done();
    }
    // Sends the text as a kr_message event on the stage, the route by which these tests deliver
    // their adverts' triggers.
    static void notice(const std::string& json) {
        app().stage()->dispatchEvent(std::make_shared<rt::DataEvent>("kr_message", json));
    }
    // Whether the notice made a full-screen advert show (the app pauses for it), with the
    // advert over again afterwards.
    static bool noticeShowsVideo(const std::string& json) {
        // The capture is new for each call, so a pause traced by an earlier advert cannot count
        // for this notice.
        testsupport::TraceCapture trace;
        notice(json);
        app().step(3);
        const bool paused = trace.has("pause process");
        // Any advert, interstitials included, is over before the next is asked for.
        app().step(30);
        runUntil([] { return !AdManager::I()->topAdShowing(); });
        return paused;
    }
    // What the one start-up of the test program showed; the game is started by the
    // first test that asks.
    struct StartUp {
        // Each field starts at the value its test rejects: true for the two that must be false
        // during the advert, false for the rest.
        bool touchModeAtConstruction = false, instanceOnStage = false, advertShowed = false;
        bool initedWhileAdvert = true, layerWhileAdvert = true, inited = false, resumedBeforeStart = false;
        bool reachedMenuMode = false, analytics = false;
    };
    static const StartUp& startUp() {
        // A function-local static runs this block once, on the first call; later calls return the
        // same record. The trace lives only inside it, so whatever a test wants to know of the
        // start-up must be copied into the record here.
        static const StartUp seen = [] {
            StartUp s;
            // The process id keeps test programs running side by side out of each other's files,
            // and a folder left under the same id is removed. The storage folder is set before
            // launch is constructed, so the game starts with no saved settings from an earlier
            // run.
            const fs::path storage = fs::temp_directory_path() / ("qarn-launch-" + std::to_string(::getpid()));
            fs::remove_all(storage);
            rt::File::setStorageFolder(storage);
            testsupport::TraceCapture trace;
            entry = rt::make<launch>();
            s.touchModeAtConstruction = qarn::GameConfig::TOUCH_MODE;
            app().stage()->addChild(entry);
            s.instanceOnStage = launch::I() == entry;
            s.advertShowed = runUntil([&] { return trace.has("pause process"); });
            // These two are read at the moment the advert has paused the app, before another frame
            // is stepped; later the game would be started and they would prove nothing.
            s.initedWhileAdvert = entry->gameInited();
            s.layerWhileAdvert = qarn::GameInterface::instance != nullptr;
            s.inited = runUntil([&] { return entry->gameInited(); });
            s.resumedBeforeStart = trace.has("resume process");
            s.reachedMenuMode = runUntil(
                [] { return qarn::ScreenPadManager::inputMode() == qarn::ScreenPadManager::MODE_MENU; });
            s.analytics = trace.contains("Analytics: init on");
            return s;
        }();
        return seen;
    }
    // A failed ASSERT in SetUp skips the test body, so no test runs on a game that did not reach
    // the menu mode.
    void SetUp() override { ASSERT_TRUE(startUp().reachedMenuMode); }
    static inline std::shared_ptr<launch> entry;
};

TEST_F(Launched, TheStartUpWaitsForTheOpeningAdvertThenInstallsThePlatformLayerAndReachesTheLogo) {
    const StartUp& seen = startUp();
    EXPECT_TRUE(seen.touchModeAtConstruction);
    EXPECT_TRUE(seen.instanceOnStage);
    EXPECT_TRUE(seen.advertShowed) << "the opening advert shows";
    EXPECT_FALSE(seen.initedWhileAdvert) << "no start-up while the opening advert shows";
    EXPECT_FALSE(seen.layerWhileAdvert);
    EXPECT_TRUE(seen.inited);
    EXPECT_TRUE(seen.resumedBeforeStart);
    EXPECT_TRUE(seen.reachedMenuMode) << "the logo screen enters the menu input mode";
    EXPECT_TRUE(seen.analytics);

    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::GameInterfaceManager>(qarn::GameInterface::instance));
    const auto& config = *qarn::GameData::I()->config;
    EXPECT_EQ(config.AI_level, 1);
    EXPECT_EQ(config.quality, "medium");
    EXPECT_EQ(config.keyInputMode, 1);
    EXPECT_TRUE(config.extendConfig) << "the phone's settings ride in the engine's";
    EXPECT_FALSE(qarn::GameConfig::SHOW_HOW_TO_PLAY);
    EXPECT_EQ(qarn::URL::MARK, "qarn_mobV3.3");
    EXPECT_EQ(qarn::GameConfig::FPS_GAME, 30) << "the phone's medium preset";
    EXPECT_EQ(entry->mainGame(), qarn::MainGame::I());
    EXPECT_EQ(qarn::FightUI::QI_BAR_MODE, qarn::FightUI::QI_BAR_TOP) << "the gauges sit under the HP strip";
    EXPECT_TRUE(qarn::AndroidCommunicateANE::context()) << "the communication extension is up";
}

TEST_F(Launched, TheBackKeyNeverClosesTheApp) {
    // Empty means the back key was never reported, which a plain bool could not tell from a report
    // of false.
    std::optional<bool> prevented;
    app().input().onBackKey = [&](bool p) { prevented = p; };
    app().keyDown(rt::Keyboard::BACK);
    app().step();
    app().keyUp(rt::Keyboard::BACK);
    app().step();
    // The callback refers to a local variable, so it is removed before the ASSERT below can end
    // the test.
    app().input().onBackKey = nullptr;
    ASSERT_TRUE(prevented);
    EXPECT_TRUE(*prevented);
}

TEST_F(Launched, TheStageStaysTheScreenTheGameIsLaidOutOnWhenTheWindowResizes) {
    // A layout that followed the window's height would be scaled by 1080 / 600 = 1.8; the expected
    // scale stays 1.
    app().resize(1920, 1080);
    app().step();
    EXPECT_EQ(qarn::ScreenScaler::FULL_SCREEN_SIZE().x, 800);
    EXPECT_EQ(qarn::ScreenScaler::FULL_SCREEN_SIZE().y, 600);
    EXPECT_EQ(entry->screen()->gameSprite()->scaleX, 1);
}

TEST_F(Launched, LeavingTheAppStopsTheFramesAndComingBackRunsThemAgain) {
    testsupport::TraceCapture trace;
    app().deactivate();
    app().step();
    EXPECT_TRUE(trace.has("pause process"));
    EXPECT_FALSE(qarn::GameRender::isRender);
    app().activate();
    app().step();
    EXPECT_TRUE(trace.has("resume process"));
    EXPECT_TRUE(trace.has("ad.resume"));
    EXPECT_TRUE(qarn::GameRender::isRender);
}

TEST_F(Launched, StageWonNoticesAlternateInterstitialAndVideo) {
    // The sequence relies on the winner count being 0 on entry. Each pair of notices ends with a
    // video, so after four of them the count is 0 again.
    EXPECT_FALSE(noticeShowsVideo(R"(["winner_show"])"));
    EXPECT_TRUE(noticeShowsVideo(R"(["winner_show"])"));
    EXPECT_FALSE(noticeShowsVideo(R"(["winner_show"])"));
    EXPECT_TRUE(noticeShowsVideo(R"(["winner_show"])"));
    EXPECT_EQ(AdManager::I()->winnerCount(), 0);
}

TEST_F(Launched, NoticesThatAreNoListOrEmptyAreIgnored) {
    // In turn: an empty list, an object instead of a list, bare text that is not JSON, and a list
    // cut short.
    for (const char* text : {"[]", R"({"0": "winner_show"})", "winner_show", "[1, 2"}) {
        EXPECT_FALSE(noticeShowsVideo(text)) << text;
        EXPECT_EQ(AdManager::I()->winnerCount(), 0) << text;
    }
    // A well-formed notice still works after the bad ones, and show_continue brings its video at
    // the first request.
    EXPECT_TRUE(noticeShowsVideo(R"(["show_continue"])"));
}

TEST_F(Launched, AWinnerNoticeWhileAVideoShowsNeitherAsksNorCounts) {
    // The notice is sent directly because noticeShowsVideo returns only once the advert is over,
    // and here the second notice has to arrive while it shows.
    notice(R"(["show_continue"])");
    ASSERT_TRUE(runUntil([] { return AdManager::I()->topAdShowing(); }));
    notice(R"(["winner_show"])");
    EXPECT_EQ(AdManager::I()->winnerCount(), 0);
    // Lets the video finish so that the shared game is left without an advert.
    runUntil([] { return !AdManager::I()->topAdShowing(); });
}

}  // namespace
