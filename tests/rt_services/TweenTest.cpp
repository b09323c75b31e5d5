/*
 * Runs tweens on display objects with the clock moved by hand, and compares properties with values
 * worked out from the easing curve. A tween reads its start values when its delay has passed,
 * moves only the properties it was given and calls back after writing the end values. The later
 * tests cover how tweens end early, by a kill, a movie's unload, a target let go or a newer tween
 * on the same property, and on which frame they finish.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rt/DisplayObject.h"
#include "rt/Ease.h"
#include "rt/Movie.h"
#include "rt/Runtime.h"
#include "rt/Tween.h"

namespace {
// Gives the test direct access to the unload hooks, which end the tweens made in the movie's
// scope.
struct UnloadableMovie : rt::Movie {
    void unload() { runUnloadHooks(); }
};
}  // namespace

TEST(Tween, ReachesItsEndValuesAfterTheDelayAndCallsBackOnce) {
    rt::Runtime runtime;
    auto mc = std::make_shared<rt::DisplayObject>();
    mc->x = 10;
    int done = 0;
    // The tween waits until 100 ms and runs until 300. The callback checks x itself, because code
    // run on completion may rely on the end values being in place.
    rt::Tween::to(mc, 0.2, {.x = 110, .alpha = 0, .delay = 0.1, .ease = rt::Ease::linear, .onComplete = [&] {
                                EXPECT_DOUBLE_EQ(mc->x, 110);
                                ++done;
                            }});
    runtime.frame(50);
    mc->x = 20;  // start values are read when the delay has passed
    runtime.frame(50);
    EXPECT_DOUBLE_EQ(mc->x, 20);
    // Now at 200 ms, halfway: from 20 to 110 is 90, so x is 20 + 45 = 65. Had the start been read
    // at creation, it would be 60.
    runtime.frame(100);
    EXPECT_DOUBLE_EQ(mc->x, 65);
    EXPECT_DOUBLE_EQ(mc->alpha, 0.5);
    // This frame ends at 350 ms, 50 past the end; progress stops at 1 and x does not overshoot.
    runtime.frame(150);
    EXPECT_DOUBLE_EQ(mc->x, 110);
    EXPECT_DOUBLE_EQ(mc->alpha, 0);
    runtime.frame(100);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(mc->scaleX, 1);
}

TEST(Tween, CurvesStartAt0EndAt1AndHaveTheirShapes) {
    for (auto ease : {rt::Ease::linear, rt::Ease::quadIn, rt::Ease::quadOut, rt::Ease::quadInOut, rt::Ease::cubicIn,
                      rt::Ease::cubicOut, rt::Ease::cubicInOut, rt::Ease::backOut, rt::Ease::elasticOut,
                      rt::Ease::bounceOut}) {
        // Both ends matter to every tween: a curve that missed 0 would make the property jump at
        // the start, one that missed 1 would miss the target.
        EXPECT_NEAR(ease(0), 0, 1e-12);
        EXPECT_NEAR(ease(1), 1, 1e-12);
    }
    // Easing out is the mirrored power: 1 - 0.5² = 0.75, and for the cube 1 - 0.5³ = 0.875. The
    // in-out curve is 2t² in its first half, 0.125 at a quarter.
    EXPECT_DOUBLE_EQ(rt::Ease::quadOut(0.5), 0.75);
    EXPECT_DOUBLE_EQ(rt::Ease::quadInOut(0.25), 0.125);
    EXPECT_DOUBLE_EQ(rt::Ease::cubicOut(0.5), 0.875);
    EXPECT_GT(rt::Ease::backOut(0.6), 1.05);
    EXPECT_GT(rt::Ease::elasticOut(0.1), 1.2);  // the first swing goes well past the end
    EXPECT_DOUBLE_EQ(rt::Ease::bounceOut(1 / 2.75), 1);  // first touch-down
}

TEST(Tween, DefaultCurveIsQuadraticEaseOut) {
    rt::Runtime runtime;
    auto mc = std::make_shared<rt::DisplayObject>();
    rt::Tween::to(mc, 1, {.y = 100});
    runtime.frame(0);
    // Half the time with the quadratic ease-out is 0.75 of the way, so y is 75; a linear default
    // would give 50.
    runtime.frame(500);
    EXPECT_DOUBLE_EQ(mc->y, 75);
}

TEST(Tween, KillingStopsWhereItStandsWithoutTheCallback) {
    rt::Runtime runtime;
    auto a = std::make_shared<rt::DisplayObject>();
    auto b = std::make_shared<rt::DisplayObject>();
    auto gone = std::make_shared<rt::DisplayObject>();
    auto movie = std::make_shared<UnloadableMovie>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    rt::Tween::to(a, 1, {.x = 100, .ease = rt::Ease::linear, .onComplete = count});
    // Same target as the tween before but another property, so both run side by side and
    // killTweensOf has to end the two.
    rt::Tween::to(a, 1, {.scaleX = 2, .ease = rt::Ease::linear, .onComplete = count});
    auto single = rt::Tween::to(b, 1, {.x = 100, .ease = rt::Ease::linear, .onComplete = count});
    rt::Tween::to(gone, 1, {.x = 100, .onComplete = count});
    {
        rt::Movie::Scope scope(movie);
        rt::Tween::to(b, 1, {.y = 100, .ease = rt::Ease::linear, .onComplete = count});
    }
    runtime.frame(0);
    // All linear tweens stand at one half here, which is where the killed ones must stay during
    // the full second that follows.
    runtime.frame(500);
    rt::Tween::killTweensOf(a.get());
    single->kill();
    movie->unload();
    // Drops the test's handle on the target. Its tween has no kill and no movie, yet may not
    // complete, so it must not keep the target alive.
    gone.reset();
    runtime.frame(1000);
    EXPECT_DOUBLE_EQ(a->x, 50);
    EXPECT_DOUBLE_EQ(a->scaleX, 1.5);
    EXPECT_DOUBLE_EQ(b->x, 50);
    EXPECT_DOUBLE_EQ(b->y, 50);
    EXPECT_FALSE(single->active());
    EXPECT_EQ(callbacks, 0);
}

TEST(Tween, ANewTweenTakesOverThePropertiesItMoves) {
    rt::Runtime runtime;
    auto mc = std::make_shared<rt::DisplayObject>();
    int firstDone = 0;
    auto first = rt::Tween::to(mc, 1, {.x = 100, .alpha = 0, .ease = rt::Ease::linear, .onComplete = [&] { ++firstDone; }});
    runtime.frame(0);
    runtime.frame(500);
    // Takes x over at 50 and reaches -50 at 1000 ms, the same frame in which the first tween ends.
    // Were x still shared, the first would pull it to 100.
    rt::Tween::to(mc, 0.5, {.x = -50, .ease = rt::Ease::linear});
    runtime.frame(500);
    EXPECT_DOUBLE_EQ(mc->x, -50);
    EXPECT_DOUBLE_EQ(mc->alpha, 0);  // the first tween still owns alpha
    EXPECT_EQ(firstDone, 1);
    auto only = rt::Tween::to(mc, 1, {.y = 10});
    // Takes the only property the earlier tween had; with nothing left to move, that one ends.
    rt::Tween::to(mc, 1, {.y = 20});
    runtime.frame(1);
    EXPECT_FALSE(only->active());
}

TEST(Tween, AHalfSecondTweenAtThirtyFramesEndsOnItsFifteenthFrame) {
    rt::Runtime runtime({.frameRate = 30});
    auto target = rt::make<rt::DisplayObject>();
    int doneOn = 0, frame = 0;
    rt::Tween::to(target, 0.5, {.x = 100, .onComplete = [&] { doneOn = frame; }});
    // Bounded at twice the expected 15 frames, so a tween that never completes fails the check
    // instead of hanging.
    while (!doneOn && frame < 30) {
        ++frame;
        runtime.step();
    }
    EXPECT_EQ(doneOn, 15);
    EXPECT_EQ(target->x, 100);
}
