/*
 * Checks how ResUtils loads the UI movies and then creates classes, display objects and pictures
 * from their symbols. Loading spans frames, so the tests step the headless runtime between
 * initalize and its callback. Tests of loading itself make their own ResUtils, while tests of
 * lookup share the instance behind ResUtils::I(), filled by loadUIMovies(). Movie factories,
 * symbol classes and the configuration are shared by the whole process, so a test that swaps a
 * factory or changes the volume puts the old one back.
 */
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "data/GameData.h"
#include "rt/ClassSpace.h"
#include "rt/EmbeddedMovies.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "utils/ResUtils.h"

using qarn::ResUtils;

namespace {

// Only rt::ScriptError is turned into text; another kind of exception passes through and fails the
// test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::ScriptError& e) {
        return e.what();
    }
    return "(no error)";
}

// Replaces a linked movie's factory for the scope's life.
struct SwappedMovie {
    // Must stay declared before original, whose initialiser looks the movie up by this name. Both
    // are set before the constructor body installs the replacement.
    std::string name;
    rt::EmbeddedMovies::Factory original = rt::EmbeddedMovies::find(name);
    SwappedMovie(std::string_view n, rt::EmbeddedMovies::Factory replacement) : name(n) {
        rt::EmbeddedMovies::define(name, std::move(replacement));
    }
    ~SwappedMovie() { rt::EmbeddedMovies::define(name, original); }
};

}  // namespace

TEST(ResUtils, LoadsAllEightOnceAndCallsBackOnce) {
    app();
    auto res = rt::make<ResUtils>();
    int calls = 0;
    res->initalize([&] { ++calls; });
    // No frame has been stepped since the first call, so loading is still under way.
    EXPECT_EQ(errorOf([&] { res->initalize(); }), "正在初始化过程中，不能再次初始化！");
    EXPECT_EQ(errorOf([&] { res->getItemClass(ResUtils::common_ui, "trans_mc"); }), "未进行初始化！")
        << "not ready while loading";
    for (int i = 0; i < 5; ++i) app().step();
    EXPECT_EQ(calls, 1);

    int again = 0;
    res->initalize([&] { ++again; });
    EXPECT_EQ(again, 1) << "already loaded: at once, without loading";

    for (auto movie : ResUtils::MOVIES) EXPECT_EQ(errorOf([&] { res->getItemClass(movie, "trans_mc"); }), "(no error)");
    EXPECT_TRUE(rt::ClassSpace::application()->hasDefinition("trans_mc")) << "symbols live in the application's space";
}

TEST(ResUtils, LookupErrors) {
    auto fresh = rt::make<ResUtils>();
    EXPECT_EQ(errorOf([&] { fresh->getItemClass(ResUtils::title, "stg_title"); }), "未进行初始化！");

    loadUIMovies();
    auto* res = ResUtils::I();
    EXPECT_EQ(errorOf([&] { res->getItemClass("ui/nothing", "trans_mc"); }), "swf is undefined!");
    EXPECT_THROW(res->getItemClass(ResUtils::common_ui, "no_such_symbol"), rt::ScriptError);
    EXPECT_THROW(res->createDisplayObject(ResUtils::common_ui, "no_such_symbol"), rt::ScriptError);
}

TEST(ResUtils, CreatedContainersTakeTheEffectVolume) {
    loadUIMovies();
    auto config = qarn::GameData::I()->config;
    const double saved = config->soundVolume;
    config->soundVolume = 0.3;
    auto d = ResUtils::I()->createDisplayObject(ResUtils::common_ui, "trans_mc");
    // Put back before the checks: the clip keeps the 0.3 it took when it was created, and later
    // tests find the configuration unchanged.
    config->soundVolume = saved;
    auto mc = std::dynamic_pointer_cast<rt::MovieClip>(d);
    ASSERT_TRUE(mc);
    EXPECT_DOUBLE_EQ(mc->soundTransform.volume, 0.3);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying()) << "the curtain stands still until it is stepped";
    EXPECT_NE(ResUtils::I()->createDisplayObject(ResUtils::common_ui, "trans_mc"), d) << "a new instance each time";
}

TEST(ResUtils, AMovieWithoutDataStopsStartUp) {
    app();
    // A null factory makes initalize itself throw. In the next test the factory exists but yields
    // no movie, and the failure arrives through the error callback instead.
    SwappedMovie missing(ResUtils::howtoplay, nullptr);
    auto res = rt::make<ResUtils>();
    bool called = false;
    EXPECT_EQ(errorOf([&] { res->initalize([&] { called = true; }); }), "未发现swf的movieClipData!");
    app().step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(errorOf([&] { res->getItemClass(ResUtils::title, "trans_mc"); }), "未进行初始化！");
}

TEST(ResUtils, AMovieThatFailsToLoadReportsTheError) {
    app();
    SwappedMovie broken(ResUtils::setting, [] { return rt::MoviePtr(); });
    auto res = rt::make<ResUtils>();
    bool loaded = false;
    int errors = 0;
    LogCapture log;
    res->initalize([&] { loaded = true; }, [&] { ++errors; });
    app().step(3);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(errors, 1);
    // The broken factory is still installed, so this shows only that a new start is accepted, not
    // that it succeeds.
    EXPECT_EQ(errorOf([&] { res->initalize(); }), "(no error)") << "not stuck loading: a retry may start";
}

namespace {

// A 4 × 4 red picture symbol.
struct RedPicture : rt::BitmapData {
    RT_CLASS("test_red_picture")
    RedPicture() : BitmapData(4, 4, true, 0xFFFF0000) {}
};

struct NotShown : rt::Object {
    RT_CLASS("test_not_shown")
};

}  // namespace

TEST(ResUtils, PicturesComeAtTheAskedSizeAndOtherKindsAsNone) {
    loadUIMovies();
    // These classes come from no movie file. Asking for them under common_ui still works because
    // the symbol is found in the application's class space.
    rt::ClassSpace::application()->define<RedPicture>();
    rt::ClassSpace::application()->define<NotShown>();
    auto* res = ResUtils::I();

    auto same = res->createBitmapData(ResUtils::common_ui, "test_red_picture", 4, 4);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->getPixel32(3, 3), 0xFFFF0000u);

    // The picture is not stretched: its 4 × 4 pixels stay at the top left, so (0, 0) is red and
    // (6, 5) lies outside.
    auto larger = res->createBitmapData(ResUtils::common_ui, "test_red_picture", 8, 6);
    ASSERT_TRUE(larger);
    EXPECT_EQ(larger->width(), 8);
    EXPECT_EQ(larger->height(), 6);
    EXPECT_EQ(larger->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(larger->getPixel32(6, 5), 0u) << "outside the picture: transparent";

    // A symbol of the wrong kind gives null, whereas an unknown name makes createDisplayObject
    // throw, as LookupErrors checks.
    EXPECT_FALSE(res->createBitmapData(ResUtils::common_ui, "trans_mc", 4, 4));
    EXPECT_FALSE(res->createDisplayObject(ResUtils::common_ui, "test_not_shown"));
}
