#include <gtest/gtest.h>

#include "Fixtures.h"
#include "fighter/FighterHitRange.h"
#include "fighter/utils/McAreaCacher.h"

using fclip::box;
using fclip::Clip;
using fclip::Rig;
using qarn::McAreaCacher;

namespace {

// Frames 1..2 "站立" and 3..4 "砍1"; the body box "bdmn" (40 x 80 at (10, -80)) on frames
// 1..3 and a moved one on frame 4; hit boxes "k1" on 3 and "zh1atm" with an unregistered
// "foo" on 3..4.
std::shared_ptr<Clip> boxedClip() {
    auto c = std::make_shared<Clip>(6);  // laid out before it enters frame 1
    c->label(1, "站立");
    c->label(3, "砍1");
    c->place(1, 3, "bdmn", [] { return box(40, 80); }).at(10, -80);
    c->place(4, 4, "bdmn", [] { return box(40, 80); }).at(12, -80);
    c->place(3, 3, "k1", [] { return box(30, 10); }).at(40, -50);
    c->place(3, 4, "zh1atm", [] { return box(20, 20); }).at(60, -40);
    c->place(3, 4, "foo", [] { return box(5, 5); });
    c->init();
    return c;
}

}  // namespace

TEST(McAreaCacher, RecordsAreKeyedByNameAndPlacement) {
    McAreaCacher cache("body");
    auto a = box(40, 80);
    a->name = "bdmn";
    a->x = 10.5;
    a->y = -80;
    EXPECT_EQ(McAreaCacher::displayKey(*a), "bdmn_10.5,-80,40,80,0");
    EXPECT_EQ(cache.getAreaByDisplay(*a), nullptr);
    auto stored = cache.cacheAreaByDisplay(*a, {1, 2, 3, 4});
    EXPECT_EQ(stored->name, "bdmn");

    // Another instance in the same place shares the record; any change of placement does not.
    auto b = box(40, 80);
    b->name = "bdmn";
    b->x = 10.5;
    b->y = -80;
    EXPECT_EQ(cache.getAreaByDisplay(*b), stored);
    const std::function<void(rt::DisplayObject&)> changes[] = {
        [](rt::DisplayObject& o) { o.name = "bdmn2"; },
        [](rt::DisplayObject& o) { o.y = -79; },
        [](rt::DisplayObject& o) { o.scaleX = 2; },
        [](rt::DisplayObject& o) { o.rotation = 90; },
    };
    for (const auto& change : changes) {
        auto c = box(40, 80);
        c->name = "bdmn";
        c->x = 10.5;
        c->y = -80;
        change(*c);
        EXPECT_EQ(cache.getAreaByDisplay(*c), nullptr) << McAreaCacher::displayKey(*c);
    }

    EXPECT_FALSE(cache.areaFrameDefined(3));
    cache.cacheAreaByFrame(3, {});
    EXPECT_TRUE(cache.areaFrameDefined(3));  // measured, with nothing found
    EXPECT_EQ(cache.getAreaByFrame(3), nullptr);
    cache.destory();
    EXPECT_FALSE(cache.areaFrameDefined(3));
    EXPECT_EQ(cache.getAreaByDisplay(*a), nullptr);
}

TEST(FighterMCAreas, BodyBoxIsMeasuredOnTheTickOncePerFrameNumberInRootSpace) {
    Rig rig(boxedClip());
    auto& clip = *rig.clip;
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), std::nullopt);  // nothing measured before a tick
    rig.ticks(1);
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), (rt::Rectangle{15, -80, 40, 80}));  // clip at x 5

    rig.mc->goFrame("砍1");
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), std::nullopt);  // frame 3 is measured by the next tick
    rig.ticks(1);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), (rt::Rectangle{17, -80, 40, 80}));

    // Frame 4 keeps its entry whatever the body looks like later.
    clip.getChildByName("bdmn")->x = 100;
    rig.mc->goFrame("砍1");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), (rt::Rectangle{17, -80, 40, 80}));

    // A frame without "bdmn" has no body box.
    rig.ticks(1);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_EQ(rig.mc->getCurrentBodyArea(), std::nullopt);
}

TEST(FighterMCAreas, HitBoxesFollowTheHitModelAsItWasWhenTheFrameWasMeasured) {
    Rig rig(boxedClip());
    auto k1 = rig.hitModel().addHitVO("k1");
    auto zh1 = rig.hitModel().addHitVO("zh1");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->getCurrentHitArea(), nullptr);  // no hit boxes on frame 1

    rig.mc->goFrame("砍1", false);
    rig.ticks(1);
    const auto* hits = rig.mc->getCurrentHitArea();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->size(), 2u);
    EXPECT_EQ((*hits)[0]->name, "k1");
    EXPECT_EQ((*hits)[0]->hitVO, k1);
    EXPECT_EQ((*hits)[0]->area, (rt::Rectangle{45, -50, 30, 10}));
    EXPECT_EQ((*hits)[1]->name, "zh1atm");
    EXPECT_EQ((*hits)[1]->hitVO, zh1);
    const auto zh1Record = (*hits)[1];

    // "foo" registered now does not reach measured frame 3, but reaches frame 4; the hit box
    // "zh1atm" keeps its placement on frame 4 and so shares the record of frame 3.
    rig.hitModel().addHitVO("foo");
    rig.mc->goFrame("砍1", false);
    rig.ticks(1);
    EXPECT_EQ(rig.mc->getCurrentHitArea()->size(), 2u);
    rig.mc->resumeRenderMainAnimate();
    rig.ticks(1);
    hits = rig.mc->getCurrentHitArea();
    ASSERT_EQ(rig.clip->currentFrame(), 4);
    ASSERT_EQ(hits->size(), 2u);
    EXPECT_EQ((*hits)[0], zh1Record);
    EXPECT_EQ((*hits)[1]->name, "foo");
}

TEST(FighterMCAreas, CheckerRectanglesFollowThePlacement) {
    Rig rig(boxedClip());
    EXPECT_EQ(rig.mc->getCheckHitRect("checker"), std::nullopt);
    auto checker = box(10, 10);
    checker->name = "checker";
    checker->x = 20;
    rig.clip->addChild(checker);
    EXPECT_EQ(rig.mc->getCheckHitRect("checker"), (rt::Rectangle{25, 0, 10, 10}));
    checker->x = 30;
    EXPECT_EQ(rig.mc->getCheckHitRect("checker"), (rt::Rectangle{35, 0, 10, 10}));
}

TEST(FighterMCAreas, RangeBoxesComeFromFrameTwoOfAImainOnce) {
    auto holder = rt::make<Clip>(2);
    holder->place(2, 2, "kanmian", [] { return box(100, 50); }).at(0, -60);
    holder->place(2, 2, "bsmian", [] { return box(300, 90); }).at(-20, -90);
    holder->place(2, 2, "other", [] { return box(1, 1); });
    holder->name = "AImain";
    auto clip = boxedClip();
    clip->addChild(holder);
    Rig rig(clip);

    EXPECT_EQ(rig.mc->getHitRange(qarn::FighterHitRange::ATTACK), (rt::Rectangle{5, -60, 100, 50}));
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_FALSE(holder->visible);
    EXPECT_EQ(rig.mc->getHitRange(qarn::FighterHitRange::BISHA), (rt::Rectangle{-15, -90, 300, 90}));
    EXPECT_EQ(rig.mc->getHitRange(qarn::FighterHitRange::ZHAO1), std::nullopt);
    EXPECT_EQ(rig.mc->getHitRange("other"), std::nullopt);

    Rig without(boxedClip());
    EXPECT_EQ(without.mc->getHitRange(qarn::FighterHitRange::ATTACK), std::nullopt);
}
