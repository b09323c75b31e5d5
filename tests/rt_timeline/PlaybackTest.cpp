/*
 * Steps a runtime by hand and checks which frame each clip stands on, so playback is tested
 * without a real clock. Clips start on frame 1 and move only through runtime.step() or a direct
 * nextFrame(). The cases cover advance order and wrapping, scripts that stop or play their own
 * clip, stopping a whole tree, and holding a container.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/Playback.h"
#include "rt/Runtime.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

using fixture::Clip;

TEST(Playback, PlayingClipsOnTheStageAdvanceInDisplayOrderAndWrap) {
    rt::Runtime runtime;
    std::vector<std::string> order;
    auto noting = [&](const char* tag, int frames) {
        auto c = rt::make<Clip>(frames, false);
        // The tag and frame number are copied into each script because it runs during later steps,
        // when this loop's variables are gone.
        for (int f = 1; f <= frames; ++f) c->frame(f, [&order, tag, f] { order.push_back(tag + std::to_string(f)); });
        return c;
    };
    auto a = noting("a", 3), inner = noting("i", 2), b = noting("b", 3);
    a->addChild(inner);
    runtime.stage()->addChild(a);
    runtime.stage()->addChild(b);
    auto held = rt::make<Clip>(3), offList = rt::make<Clip>(3);
    held->stop();
    runtime.stage()->addChild(held);

    // A parent moves before its child, and the child before the parent's next sibling, giving a,
    // i, b in each step. The two-frame inner clip wraps a step earlier than the others, hence i1
    // beside a3 and b3.
    runtime.step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "i2", "b2", "a3", "i1", "b3", "a1", "i2", "b1"}));
    EXPECT_EQ(held->currentFrame(), 1);
    EXPECT_EQ(offList->currentFrame(), 1);  // off the list: no playback
    offList->nextFrame();                   // but it can be stepped
    EXPECT_EQ(offList->joined(), "1 2");
}

TEST(Playback, AClipThatStopsItselfHoldsAndOneThatPlaysItselfWhileSteppedMovesTwice) {
    rt::Runtime runtime;
    auto holds = rt::make<Clip>(5);
    holds->frame(3, [&] { holds->stop(); });
    auto stepped = rt::make<Clip>(20, false);
    // Each tick moves this clip twice, once by nextFrame() and once by the step, as the script has
    // set it playing again: 1 + 3 * 2 = 7.
    for (int f = 1; f <= 20; ++f) stepped->frame(f, [&] { stepped->play(); });
    stepped->stop();
    runtime.stage()->addChild(holds);
    runtime.stage()->addChild(stepped);
    for (int tick = 0; tick < 3; ++tick) {
        stepped->nextFrame();  // the engine's step; the frame's script plays the clip again
        runtime.step();
    }
    EXPECT_EQ(holds->currentFrame(), 3);
    EXPECT_EQ(stepped->currentFrame(), 7);
}

TEST(Playback, StopAllClipsStopsTheWholeTree) {
    rt::Runtime runtime;
    auto top = rt::make<Clip>(4);
    auto holder = rt::make<rt::Sprite>();
    auto deep = rt::make<Clip>(4);
    holder->addChild(deep);
    top->addChild(holder);
    runtime.stage()->addChild(top);
    // The sprite between the two clips has no timeline of its own, so reaching the deep clip shows
    // that the walk passes through plain containers.
    rt::stopAllClips(*top);
    runtime.step(2);
    EXPECT_FALSE(top->isPlaying());
    EXPECT_FALSE(deep->isPlaying());
    EXPECT_EQ(top->currentFrame(), 1);
    EXPECT_EQ(deep->currentFrame(), 1);
}

// A held container stands still: its clips neither play on nor hear enter-frame events,
// while a clip beside it goes on; let go, they take up again from where they stood.
TEST(Playback, AHeldContainerStandsStillUntilLetGo) {
    rt::Runtime runtime;
    auto screen = rt::make<rt::Sprite>();
    auto inside = rt::make<Clip>(10), beside = rt::make<Clip>(10);
    screen->addChild(inside);
    runtime.stage()->addChild(screen);
    runtime.stage()->addChild(beside);
    int heard = 0;
    rt::Listener count = [&] { ++heard; };
    inside->addEventListener(rt::Event::ENTER_FRAME, count);

    runtime.step(2);
    EXPECT_EQ(inside->currentFrame(), 3);
    EXPECT_EQ(heard, 2);
    screen->held = true;
    runtime.step(3);
    EXPECT_EQ(inside->currentFrame(), 3) << "a held clip played on";
    EXPECT_EQ(heard, 2) << "a held clip heard the frames";
    EXPECT_EQ(beside->currentFrame(), 6);
    screen->held = false;
    // The three held steps are not made up afterwards: inside goes from 3 to 4, not to 7.
    runtime.step(1);
    EXPECT_EQ(inside->currentFrame(), 4);
    EXPECT_EQ(heard, 3);
}
