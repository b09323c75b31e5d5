/*
 * Checks how LumoClassLoader keeps the classes of loaded movies by key and finds them again by
 * name. The first test loads a movie through AssetLoader and hands it over with addSwf; the second
 * lets the class loader run its own queue and listens to its events. Both loads finish on later
 * frames, so the locals their callbacks capture must live until runUntil has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetsSupport.h"
#include "ctrl/AssetLoader.h"
#include "ctrl/SoundCtrl.h"
#include "lumo/loader/LumoClassLoader.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

namespace {

constexpr const char* kEffect = "assets/effect.movie";

// Turns the outcome of a lookup into text, so that a class found, which answers "no error", can't
// pass for one of the expected messages.
std::string lookupError(const lumo::LumoClassLoader& loader, const std::string& name, const std::string& key) {
    try {
        loader.getClass(name, key);
    } catch (const rt::ScriptError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(ClassLoader, StoredSpaceOutlivesItsHandleAndLookupsFailWithTheirTexts) {
    assetsRuntime();
    auto classes = rt::make<lumo::LumoClassLoader>();
    // Nothing has been stored yet, so the message starts with the key asked for; with an empty key
    // it is the bare ending.
    EXPECT_EQ(lookupError(*classes, "XG_bs", kEffect), "assets/effect.movie未加载!");
    EXPECT_EQ(lookupError(*classes, "XG_bs", ""), "未加载!") << "no default key yet";

    rt::MovieLoaderPtr handle;
    qarn::AssetLoader loader;
    loader.loadSwf(kEffect, [&](const rt::MovieLoaderPtr& h) { handle = h; }, [] { ADD_FAILURE(); }, {});
    ASSERT_TRUE(runUntil([&] { return handle != nullptr; }));
    EXPECT_FALSE(handle->hasEventListener(rt::Event::COMPLETE)) << "the loader's listeners are gone";
    classes->addSwf(kEffect, handle);
    EXPECT_FALSE(handle->content()) << "the handle is unloaded at once";

    auto spark = classes->getClass("XG_bs", kEffect)->newInstance();
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::MovieClip>(spark));
    EXPECT_EQ(classes->getClass("net.korrin.game.qarn.ctrl::SoundCtrl", kEffect),
              rt::getDefinitionByName("net.korrin.game.qarn.ctrl::SoundCtrl"))
        << "application classes through the parent space";
    EXPECT_EQ(lookupError(*classes, "XG_none", kEffect), "在 assets/effect.movie 中找不到 XG_none 的定义!");
    EXPECT_EQ(lookupError(*classes, "XG_bs", "assets/other.movie"), "assets/other.movie未加载!");
}

// Its own sequential load: a missing file is logged and passed on, the next one still
// loads and becomes the default key, one completion at the end.
TEST(ClassLoader, SequentialLoadGoesOnPastAFailureAndCompletesOnce) {
    assetsRuntime();
    LogCapture log;
    auto classes = rt::make<lumo::LumoClassLoader>();
    int completes = 0, errors = 0, progress = 0;
    classes->addEventListener(rt::Event::COMPLETE, [&] { ++completes; });
    classes->addEventListener(rt::Event::IO_ERROR, [&] { ++errors; });
    classes->addEventListener(rt::Event::PROGRESS, [&](rt::Event& e) {
        ++progress;
        EXPECT_GT(e.get("bytesTotal").toNumber(), 0) << "the byte counts travel on";
    });
    classes->load(std::vector<std::string>{"assets/missing.movie", kEffect});
    // One queue at a time: asking again while the first is still under way throws, and the counts
    // below show that the running load is not disturbed.
    EXPECT_THROW(classes->load(kEffect), rt::ScriptError);
    ASSERT_TRUE(runUntil([&] { return completes > 0; }));
    assetsRuntime().step(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_GE(progress, 1);
    EXPECT_TRUE(log.has("loadError"));
    // The amount counts files dealt with, so the missing one is included: one failure and one
    // success give 2.
    EXPECT_EQ(classes->loadedAmount(), 2);
    EXPECT_EQ(classes->defaultKey(), kEffect);
    EXPECT_TRUE(classes->getClass("XG_bs"));
    EXPECT_NO_THROW(classes->load(kEffect)) << "a finished load allows the next";
    EXPECT_TRUE(runUntil([&] { return completes == 2; }));
}
