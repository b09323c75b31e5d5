// A drawn clip paints its figure on the frames of its call and places its boxes from the
// poses: a strike on the striking hand, the body around the figure standing on the ground.
#include <gtest/gtest.h>

#include "DrawnClip.h"
#include "KitRuntime.h"

namespace {

struct Boxer : kit::DrawnClip {
    RT_CLASS("kit.test::Boxer")
    Boxer() : DrawnClip(10) {
        kit::Pose jab{.lean = 10, .armFront = {90, 0}};
        art.actor({{}, {}}, {{2, kit::Pose::stand()}, {5, jab}, {10, jab}});
        strike("k1", 6, 8, 20, 20);
        bodyBox(2, 10);
    }
    rt::Point hand(int f) const { return art.jointAt(0, f, kit::Figure::Joint::HandFront); }
};

TEST(DrawnClipTest, BoxesSitWhereThePoseStrikesAndAroundTheStandingBody) {
    kitRuntime();
    auto clip = rt::make<Boxer>();
    EXPECT_TRUE(clip->graphics.empty()) << "nothing at rest";
    clip->gotoAndStop(7);
    EXPECT_FALSE(clip->graphics.empty());
    auto k1 = clip->getChildByName("k1");
    ASSERT_TRUE(k1);
    auto box = k1->getBounds(clip.get());
    rt::Point h = clip->hand(7);
    EXPECT_NEAR(box.x + box.width / 2, h.x, 0.5);
    EXPECT_NEAR(box.y + box.height / 2, h.y, 0.5);
    EXPECT_GT(h.x, 30) << "the jab reaches forward";

    auto body = clip->getChildByName("bdmn");
    ASSERT_TRUE(body);
    auto b = body->getBounds(clip.get());
    EXPECT_NEAR(b.y + b.height, 0, 0.5) << "the body stands on the ground line";
    EXPECT_GT(b.height, 80);
    EXPECT_LT(b.x, 0);
    EXPECT_GT(b.x + b.width, 0);
}

}  // namespace
