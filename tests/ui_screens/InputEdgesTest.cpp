// New presses through the input facade when the screen that saw a press stops asking
// before the key is let go (a screen skipped or left on that press): the next screen's
// first press of that key still counts as new.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "input/GameInputType.h"

namespace {

using InputEdgesTest = ScreensTest;

TEST_F(InputEdgesTest, AKeyLetGoWhileNobodyAskedIsNewAtItsNextPress) {
    using qarn::GameInputer;
    using qarn::GameInputType;
    app().keyDown(keys::J);
    app().step();
    EXPECT_TRUE(GameInputer::select(GameInputType::MENU, 1)) << "the first screen takes the press and stops asking";
    app().keyUp(keys::J);
    app().step(2);
    app().keyDown(keys::J);
    app().step();
    EXPECT_TRUE(GameInputer::select(GameInputType::MENU, 1)) << "the next screen's first press";
    EXPECT_FALSE(GameInputer::select(GameInputType::MENU, 1)) << "asked again while held: not new";
    app().keyUp(keys::J);
    app().step();
}

}  // namespace
