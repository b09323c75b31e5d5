// The UI movies' own sounds, through the real classes: the menus' move and confirm
// sounds play, and every sound class decodes its generated file.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "rt/ClassSpace.h"
#include "rt/Sound.h"

namespace {

using UISoundsTest = ScreensTest;

TEST_F(UISoundsTest, TheMenuSoundsPlayFromTheMoviesClasses) {
    EXPECT_TRUE(qarn::SoundCtrl::I()->sndSelect());
    EXPECT_TRUE(qarn::SoundCtrl::I()->sndConfrim());
    EXPECT_FALSE(trace.contains("未定义"));
    for (const char* name : {"snd_menu1", "snd_menu2", "snd_menu5", "snd_gameover"}) {
        auto cls = rt::ClassSpace::application()->find(name);
        ASSERT_TRUE(cls) << name;
        auto sound = cls->newInstanceAs<rt::Sound>();
        ASSERT_TRUE(sound) << name;
        EXPECT_GT(sound->length(), 0) << name << " decodes its file";
    }
    EXPECT_FALSE(trace.contains("ui sound"));
}

}  // namespace
