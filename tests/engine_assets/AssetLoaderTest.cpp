// The default asset loader's loads against the platform's lifetime: a load still under
// way when the platform goes away (the application quits mid-load) leaves nothing behind,
// and a finished load keeps none of its listeners on the handle it gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AssetsSupport.h"
#include "ctrl/AssetLoader.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "rt/Sound.h"

namespace {

// Starts one load whose callbacks hold `token`.
using StartLoad = std::function<void(qarn::AssetLoader&, const std::shared_ptr<int>& token)>;

// The start function gets a shared token and copies it into each callback, so the token's lifetime
// shows whether any callback is still held.
struct InFlight {
    const char* what;
    StartLoad start;
};

const InFlight kInFlight[] = {
    {"a sound",
     [](qarn::AssetLoader& loader, const std::shared_ptr<int>& token) {
         loader.loadSound("assets/sounds/step1.wav", [token](const rt::SoundPtr&) {}, [token] {},
                          [token](double) {});
     }},
    {"a movie",
     [](qarn::AssetLoader& loader, const std::shared_ptr<int>& token) {
         loader.loadSwf("assets/effect.movie", [token](const rt::MovieLoaderPtr&) {}, [token] {},
                        [token](double) {});
     }},
};

}  // namespace

TEST(AssetLoader, ALoadUnderWayWhenThePlatformGoesAwayReleasesItsCallbacks) {
    assetsRuntime();
    for (const auto& load : kInFlight) {
        std::weak_ptr<int> held;
        {
            // Locals go in reverse order: first the test's own token, then the loader, then the
            // platform. After the block, only a callback that is still held could keep the token
            // alive.
            rt::Runtime platform({.width = 800, .height = 600, .frameRate = 30});
            qarn::AssetLoader loader;
            auto token = std::make_shared<int>(0);
            held = token;
            // Nothing steps the platform after the start, so the block ends with the load still
            // under way.
            load.start(loader, token);
        }
        EXPECT_TRUE(held.expired()) << load.what << ": its callbacks outlived the platform";
    }
}

TEST(AssetLoader, AFinishedSoundLoadLeavesNoListenerOnTheSound) {
    assetsRuntime();
    qarn::AssetLoader loader;
    rt::SoundPtr sound;
    std::vector<double> fractions;
    loader.loadSound(
        "assets/sounds/step1.wav", [&](const rt::SoundPtr& s) { sound = s; }, [] { ADD_FAILURE(); },
        [&](double f) { fractions.push_back(f); });
    ASSERT_TRUE(runUntil([&] { return sound != nullptr; }));
    EXPECT_GT(sound->length(), 0);
    // The whole load gives a single progress report, the final 1.
    EXPECT_EQ(fractions, std::vector<double>{1});
    // The caller keeps the sound, so a listener left on it would keep the load's callbacks alive
    // as long as the sound.
    for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR, rt::Event::PROGRESS})
        EXPECT_FALSE(sound->hasEventListener(type)) << type;
}

TEST(AssetLoader, AMissingSoundFailsOnce) {
    assetsRuntime();
    qarn::AssetLoader loader;
    int fails = 0;
    // The progress callback is left empty, so the load has to manage without one.
    loader.loadSound("assets/sounds/none.wav", [](const rt::SoundPtr&) { ADD_FAILURE(); }, [&] { ++fails; }, {});
    ASSERT_TRUE(runUntil([&] { return fails > 0; }));
    // Three more steps give a second failure the chance to arrive before the count is checked.
    assetsRuntime().step(3);
    EXPECT_EQ(fails, 1);
}
