/*
 * Covers SoundCtrl and LumoSoundLoader: background music with pause, resume and volume, one-shot
 * sounds, the fight music chosen per fighter, and lookup by path or stem. The music tests move the
 * clock themselves with advance and read the channel's position, so times can be compared exactly.
 * SoundCtrl is shared by the tests, which is why the fixture first puts music and volumes back to
 * a known state. Tests that play preloaded or effect sounds call basicAssets, which fills
 * AssetManager once for the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetsSupport.h"
#include "ctrl/SoundCtrl.h"
#include "data/ConfigVO.h"
#include "rt/ClassSpace.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"

using qarn::SoundCtrl;

namespace {

// Every test starts with the music stopped, not paused, at full volumes. Tracks are read
// fresh in each test, so that no track is the one the player still names.
class SoundCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRuntime();
        // Resume comes first: while paused, BGM holds its request back until the resume, so a
        // request to stop made before it would not take effect at once.
        ctrl->resumeBGM();
        ctrl->BGM(rt::Value(nullptr));
        ctrl->setBgmVolumn(1);
        ctrl->setSoundVolumn(1);
    }
    void TearDown() override { ctrl->BGM(rt::Value(nullptr)); }

    // Each call gives a new Sound, so asking for one path twice would count as two tracks; a test
    // keeps the value when it needs the same track again.
    static rt::Value track(const char* path) { return rt::Value(rt::Sound::fromFile(path)); }
    rt::SoundChannelPtr channel() const { return ctrl->bgmPlayer()->channel(); }
    void advance(double ms) { assetsRuntime().frame(ms); }

    SoundCtrl* ctrl = SoundCtrl::I();
    LogCapture log;
};

}  // namespace

TEST_F(SoundCtrlTest, TheSameTrackGoesOnAndAnotherStartsFromItsBeginningAndRepeats) {
    auto x = track("assets/bgm/win.wav");
    auto y = track("assets/sounds/step1.wav");
    ctrl->BGM(x);
    auto first = channel();
    ASSERT_TRUE(first);
    advance(300);
    ctrl->BGM(x);
    EXPECT_EQ(channel(), first) << "not restarted";
    EXPECT_DOUBLE_EQ(first->position(), 300);

    ctrl->BGM(y);
    EXPECT_FALSE(first->playing());
    ASSERT_TRUE(channel());
    EXPECT_EQ(channel()->position(), 0);
    advance(1000);
    EXPECT_GT(1000, y.as<rt::Sound>()->length());
    EXPECT_TRUE(channel()->playing()) << "music repeats";

    ctrl->BGM(rt::Value(nullptr));
    EXPECT_FALSE(ctrl->bgmPlayer()->playing());
}

TEST_F(SoundCtrlTest, PauseKeepsThePositionAndResumeGoesOnFromIt) {
    ctrl->BGM(track("assets/bgm/win.wav"));
    advance(400);
    ctrl->pauseBGM();
    ctrl->pauseBGM();  // a second pause does nothing
    EXPECT_FALSE(channel()->playing());
    advance(1000);
    ctrl->resumeBGM();
    ASSERT_TRUE(channel());
    EXPECT_TRUE(channel()->playing()) << "one resume undoes both pauses";
    EXPECT_DOUBLE_EQ(channel()->position(), 400);

    auto playing = channel();
    ctrl->resumeBGM();  // not paused: nothing
    EXPECT_EQ(channel(), playing);
    EXPECT_TRUE(playing->playing());
}

TEST_F(SoundCtrlTest, ATrackAskedForWhilePausedStartsOnResume) {
    auto x = track("assets/bgm/win.wav");
    auto y = track("assets/bgm/winloop.wav");
    ctrl->BGM(x);
    advance(300);
    auto paused = channel();
    ctrl->pauseBGM();
    ctrl->BGM(y);
    // BGM during a pause records the wish without touching the player, which goes on naming the
    // paused track.
    EXPECT_EQ(ctrl->bgmPlayer()->sound(), x) << "the request waits";
    ctrl->resumeBGM();
    EXPECT_EQ(ctrl->bgmPlayer()->sound(), y);
    EXPECT_FALSE(paused->playing()) << "the paused track is not resumed";
    EXPECT_EQ(channel()->position(), 0);

    // Asking while paused for the track that is paused: it goes on where it was.
    advance(200);
    // y began at 0 on the last resume and has run 200 ms. The wish now names the track that is
    // paused already, so the resume goes on from 200 instead of starting afresh.
    ctrl->pauseBGM();
    ctrl->BGM(y);
    ctrl->resumeBGM();
    EXPECT_TRUE(channel()->playing());
    EXPECT_DOUBLE_EQ(channel()->position(), 200);
}

TEST_F(SoundCtrlTest, VolumesTakeEffectAtOnceAndScaleOneShotSounds) {
    basicAssets();
    ctrl->BGM(track("assets/bgm/win.wav"));
    ctrl->setBgmVolumn(0.4);
    EXPECT_DOUBLE_EQ(channel()->soundTransform().volume, 0.4);
    // The resume must not bring back the volume in force when the pause began: 0.4 applied before
    // it, 0.3 is set during it, and 0.3 is heard after.
    ctrl->pauseBGM();
    ctrl->setBgmVolumn(0.3);
    ctrl->resumeBGM();
    EXPECT_DOUBLE_EQ(channel()->soundTransform().volume, 0.3) << "a volume set while paused holds after resume";

    auto config = rt::make<qarn::ConfigVO>();
    config->bgmVolume = 0.25;
    config->soundVolume = 0.7;
    config->applyConfig();
    EXPECT_DOUBLE_EQ(channel()->soundTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(ctrl->soundVolume(), 0.7);
    config->setValueByKey("bgmVolume", 0.6);
    EXPECT_DOUBLE_EQ(channel()->soundTransform().volume, 0.6) << "a settings change is heard at once";

    // A null channel becomes -1, which matches no expected volume, so a sound that fails to play
    // shows up as a mismatch and nothing null is followed.
    auto volumeOf = [](const rt::SoundChannelPtr& ch) { return ch ? ch->soundTransform().volume : -1; };
    // The factor given multiplies the effect volume: 0.5 * 0.7 = 0.35. Left out, it counts as 1,
    // so the calls that follow give 0.7.
    EXPECT_DOUBLE_EQ(volumeOf(ctrl->playAssetSound("op", 0.5)), 0.35);
    EXPECT_DOUBLE_EQ(volumeOf(ctrl->playAssetSound("assets/bgm/op.wav")), 0.7);
    EXPECT_DOUBLE_EQ(volumeOf(ctrl->playEffectSound("snd_bs")), 0.7);
    EXPECT_DOUBLE_EQ(volumeOf(ctrl->playAssetSoundRandom({"step1", "step2", "step3"})), 0.7);
    auto once = ctrl->playAssetSound("step1");
    advance(1000);
    EXPECT_FALSE(once->playing()) << "one-shot sounds play once";

    EXPECT_FALSE(ctrl->playAssetSound("nothing"));
    EXPECT_FALSE(ctrl->playAssetSound(""));
    EXPECT_FALSE(ctrl->playAssetSoundRandom({}));
    // An unknown effect name throws, whereas an unknown asset name or an empty list gives no
    // channel; callers have to be ready for both.
    EXPECT_THROW(ctrl->playEffectSound("snd_nothing"), rt::ScriptError);

    config->setValueByKey("soundVolume", 0.2);
    EXPECT_DOUBLE_EQ(ctrl->soundVolume(), 0.2);
}

TEST_F(SoundCtrlTest, AKeptEffectSoundPlaysAgainWhileItsFirstPlayGoesOn) {
    basicAssets();
    auto first = ctrl->playEffectSound("snd_bs");
    auto second = ctrl->playEffectSound("snd_bs", 0.5);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->playing());
    EXPECT_DOUBLE_EQ(second->soundTransform().volume, 0.5);
    advance(5000);
    EXPECT_FALSE(first->playing());
    auto again = ctrl->playEffectSound("snd_bs");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->playing()) << "a kept sound starts from its beginning";
    EXPECT_DOUBLE_EQ(again->position(), 0);
}

TEST_F(SoundCtrlTest, ApplicationSoundClassesPlayAtTheEffectVolume) {
    ctrl->setSoundVolumn(0.5);
    EXPECT_FALSE(ctrl->sndConfrim()) << "no menu sound class: nothing plays";
    EXPECT_TRUE(log.has("SoundCtrl :: snd_menu2 未定义"));
    auto menu = std::make_shared<rt::Class>(
        "snd_menu1", [] { return rt::ObjectPtr(rt::Sound::fromFile("assets/sounds/ui/snd_menu1.wav")); },
        rt::Class::Test{});
    // From here on snd_menu1 resolves in the application's class space, which is where sndSelect
    // finds it.
    rt::ClassSpace::application()->define(menu);
    auto ch = ctrl->sndSelect();
    ASSERT_TRUE(ch);
    EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.5);
    EXPECT_DOUBLE_EQ(ctrl->playSwcSound(menu)->soundTransform().volume, 0.5);
}

TEST_F(SoundCtrlTest, FightMusicFollowsTheFightersChanceAndFallsBackToTheStage) {
    using Entry = SoundCtrl::BGMEntry;
    // An entry is an id, a file and a chance, where 0 means never and 1 means always. The id map
    // stands for the stage, and the file of broken doesn't exist, which must neither stop the load
    // nor call fail.
    const std::vector<Entry> entries = {
        {"never", "assets/bgm/fight1.wav", 0},
        {"always", "assets/bgm/fight3.wav", 1},
        {"broken", "assets/bgm/none.wav", 1},
        {"map", "assets/bgm/fight2.wav", 1},
    };
    int successes = 0, fails = 0;
    std::vector<double> fractions;
    ctrl->loadFightBGM(entries, [&] { ++successes; }, [&] { ++fails; }, [&](double f) { fractions.push_back(f); });
    ASSERT_TRUE(runUntil([&] { return successes > 0; }));
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(log.has("SoundCtrl.loadFightBGM fail! assets/bgm/none.wav"));
    ASSERT_FALSE(fractions.empty());
    EXPECT_DOUBLE_EQ(fractions.back(), 1);
    for (size_t i = 1; i < fractions.size(); ++i) EXPECT_GE(fractions[i], fractions[i - 1]);

    // The track playing is recognised by its length, so these checks can tell the fight files
    // apart as long as their lengths differ.
    auto lengthOf = [](const char* path) { return rt::Sound::fromFile(path)->length(); };
    auto playingLength = [&] {
        auto s = ctrl->bgmPlayer()->sound().as<rt::Sound>();
        return ctrl->bgmPlayer()->playing() && s ? s->length() : -1;
    };
    ctrl->playFightBGM("always");
    EXPECT_DOUBLE_EQ(playingLength(), lengthOf("assets/bgm/fight3.wav"));
    rt::seedRandom(7);
    ctrl->playFightBGM("never");
    EXPECT_DOUBLE_EQ(playingLength(), lengthOf("assets/bgm/fight2.wav")) << "rate 0: the stage's music";
    ctrl->playFightBGM("always");
    ctrl->playFightBGM("nobody");
    EXPECT_DOUBLE_EQ(playingLength(), lengthOf("assets/bgm/fight2.wav")) << "no entry: the stage's music";
    ctrl->playFightBGM("broken");
    EXPECT_FALSE(ctrl->bgmPlayer()->playing()) << "a file that failed stops the music";

    // No stage entry: a fighter without music leaves the music as it is.
    successes = 0;
    // Loading a new list replaces the earlier one: the stage entry is gone, so the unknown fighter
    // below changes nothing.
    ctrl->loadFightBGM({}, [&] { ++successes; });
    EXPECT_EQ(successes, 1) << "an empty list succeeds at once";
    auto x = track("assets/bgm/win.wav");
    ctrl->BGM(x);
    ctrl->playFightBGM("nobody");
    EXPECT_EQ(ctrl->bgmPlayer()->sound(), x);
    EXPECT_TRUE(ctrl->bgmPlayer()->playing());
    // Stops the music even though the track playing, x, was not one of the fight entries.
    ctrl->unloadFightBGM();
    EXPECT_FALSE(ctrl->bgmPlayer()->playing());
}

TEST(SoundStore, FindsSoundsByPathOrStem) {
    assetsRuntime();
    struct Case {
        const char* path;
        const char* stem;
    };
    // The stem runs from the last slash to the last dot: b.tar.gz gives b.tar, and a name without
    // a dot gives an empty stem.
    const Case cases[] = {
        {"assets/bgm/win.wav", "win"}, {"win.mp3", "win"}, {"assets/noext", ""}, {"a/b.tar.gz", "b.tar"}};
    for (const auto& c : cases) EXPECT_EQ(lumo::LumoSoundLoader::stemOf(c.path), c.stem) << c.path;

    auto store = rt::make<lumo::LumoSoundLoader>();
    auto win = rt::make<rt::Sound>();
    store->addSound("assets/bgm/win.mp3", win);
    EXPECT_EQ(store->getSound("win"), win);
    EXPECT_EQ(store->getSound("assets/bgm/win.mp3"), win);
    // A path must match in full, extension included, and a stem isn't matched as a prefix: win
    // doesn't answer for winloop.
    EXPECT_FALSE(store->getSound("assets/bgm/win"));
    EXPECT_FALSE(store->getSound("winloop"));

    // Its own load of a listed folder, a missing file logged and skipped.
    LogCapture log;
    int backs = 0;
    store->loadPath("assets/sounds", "sound.xml", [&] { ++backs; });
    ASSERT_TRUE(runUntil([&] { return backs > 0; }));
    EXPECT_TRUE(store->getSound("snd_bs"));
    EXPECT_TRUE(store->getSound("assets/sounds/step2.wav"));
    store->loadSounds({"assets/sounds/none.wav", "assets/sounds/step3.wav"}, [&] { ++backs; });
    ASSERT_TRUE(runUntil([&] { return backs > 1; }));
    EXPECT_TRUE(log.has("LumoSoundLoader.loadErr :: 加载声音失败 : assets/sounds/none.wav"));
    EXPECT_TRUE(store->getSound("step3"));
    // Also drops a sound that was put in by hand with addSound.
    store->unload();
    EXPECT_FALSE(store->getSound("win"));
}
