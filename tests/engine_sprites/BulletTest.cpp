/*
 * Follows bullets from their launch options to their removal. A fire event carries the clip, the
 * options and the attack; the bullet takes its own copy of that attack, then moves and steps its
 * clip on each tick. Labels on the clip steer it: they loop it, show its explosion, end its
 * hitting or remove it. Its life can also end through hits, lost hit points, the floor, its hold
 * time or the stage edge, and the tests take these apart by leaving out labels or options. Loops
 * that wait for an event carry a tick limit, so a failure cannot hang the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SpriteRig.h"
#include "rt/ScriptError.h"
#include "support/Shapes.h"

using namespace qarn;
using sprites_test::object;

namespace {

using Labels = std::vector<std::pair<int, std::string>>;

// The usual bullet: 12 frames, "loop_start" 1, "loop" 4, "hit" 5, "remove" 7, "timeout"
// 8, with a 20 x 10 "main" box at (0, -5).
const Labels kUsual{{1, "loop_start"}, {4, "loop"}, {5, "hit"}, {7, "remove"}, {8, "timeout"}};

// The box hangs left-aligned at the clip's origin and not centred, so mirroring moves it to the
// other side of the bullet's x.
struct BulletClip : rt::MovieClip {
    RT_CLASS("test.sprites::BulletClip")
    BulletClip(int frames, const Labels& labels) : MovieClip(frames) {
        for (const auto& [f, n] : labels) label(f, n);
        place(1, frames, "main", [] { return testsupport::box(20, 10); }).at(0, -5);
    }
};

class BulletTest : public sprites_test::SpriteRig {
protected:
    // The fighter fires a new clip placed at (lx, ly) in its character clip, with its attack
    // "k1" (power 40), as its action machine's fire does.
    BulletPtr fire(const std::shared_ptr<fmovie::Bound>& from, const rt::ObjectPtr& options,
                   const Labels& labels = kUsual, double lx = 50, double ly = -80, int frames = 12) {
        auto character = std::dynamic_pointer_cast<rt::MovieClip>(from->root->getChildByName("mc"));
        auto clip = rt::make<BulletClip>(frames, labels);
        clip->name = "qiu";
        clip->x = lx;
        clip->y = ly;
        character->addChild(clip);
        // The event reads clip and attack from the same object as the tested options, so both are
        // added to what the caller passes in.
        options->set("mc", rt::Value(clip));
        options->set("hitVO", rt::Value(from->fighter->getCtrler()->hitModel->getHitVO("k1")));
        const size_t before = bullets.size();
        FighterEventDispatcher::dispatchEvent(from->fighter, FighterEvent::FIRE_BULLET, rt::Value(options));
        // Compares the count before and after, so a launch that yields no bullet gives null and
        // not the bullet of an earlier shot.
        return bullets.size() > before ? bullets.back() : nullptr;
    }
    bool alive(const BulletPtr& b) const { return std::find(sprites.begin(), sprites.end(), b) != sprites.end(); }
};

}  // namespace

TEST_F(BulletTest, FireOptionsKeepTheirDefaultsWhenMissingZeroOrFalse) {
    // Expected values after construction. For hold and hits, -1 means no limit.
    struct Case {
        const char* what;
        rt::ObjectPtr options;
        double speedX, speedY, addX;
        int hold, hits, hp;
    };
    // A plain x of 0 counts as missing and gives the default 5; standing still needs an object
    // with start 0. Hold is given in seconds and kept in frames, 2 * 30 = 60, while 0 and -1 both
    // mean no limit.
    const std::vector<Case> cases{
        {"nothing", object({}), 5, 0, 0, -1, -1, 100},
        {"x 0 keeps the default speed", object({{"x", 0}, {"y", 0}}), 5, 0, 0, -1, -1, 100},
        {"x start 0 stands still", object({{"x", rt::Value(object({{"start", 0}}))}}), 0, 0, 0, -1, -1, 100},
        {"numbers", object({{"x", 8}, {"y", -2}, {"hits", 1}, {"hp", 300}}), 8, -2, 0, -1, 1, 300},
        {"add is doubled", object({{"x", rt::Value(object({{"add", 2}}))}}), 5, 0, 4, -1, -1, 100},
        {"hold 0", object({{"hold", 0}}), 5, 0, 0, -1, -1, 100},
        {"hold -1", object({{"hold", -1}}), 5, 0, 0, -1, -1, 100},
        {"hold 2 at 30 fps", object({{"hold", 2}}), 5, 0, 0, 60, -1, 100},
        {"false values", object({{"hits", false}, {"hp", false}, {"hold", false}}), 5, 0, 0, -1, -1, 100},
    };
    for (const auto& c : cases) {
        // Constructed directly, without owner or attack, since only the parsing of the options is
        // looked at.
        Bullet b(rt::make<BulletClip>(12, kUsual), rt::Value(c.options));
        EXPECT_EQ(b.speed.x, c.speedX) << c.what;
        EXPECT_EQ(b.speed.y, c.speedY) << c.what;
        EXPECT_EQ(b.addSpeed.x, c.addX) << c.what;
        EXPECT_EQ(b.holdFrame, c.hold) << c.what;
        EXPECT_EQ(b.hitTimes, c.hits) << c.what;
        EXPECT_EQ(b.hp, c.hp) << c.what;
        EXPECT_EQ(b.hpMax, c.hp) << c.what;
    }
    GameConfig::setGameFps(60);
    // The same two seconds at 60 fps become 120 frames, so the rate has to be set before the
    // bullet is built.
    EXPECT_EQ(Bullet(rt::make<BulletClip>(12, kUsual), rt::Value(object({{"hold", 2}}))).holdFrame, 120);
}

TEST_F(BulletTest, SpeedGrowsToItsBoundAndMinWinsFacingRight) {
    auto a = addFighter(1, 300);
    // `add` is doubled to 4 a tick, giving 20, 24 and 28, where the bound holds it.
    auto b = fire(a, object({{"x", rt::Value(object({{"start", 20}, {"add", 2}, {"max", 28}}))}}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x(), 350);
    std::vector<double> steps;
    for (int i = 0; i < 4; ++i) {
        const double before = b->x();
        frame();
        steps.push_back(b->x() - before);
    }
    EXPECT_EQ(steps, (std::vector<double>{20, 24, 28, 28}));

    // Facing right, the bound is an upper limit. -15 lies above -30, so after the first move the
    // speed drops straight to -30, with no `add` at all.
    auto back = fire(a, object({{"x", rt::Value(object({{"start", -15}, {"max", -30}}))}}));
    steps.clear();
    for (int i = 0; i < 3; ++i) {
        const double before = back->x();
        frame();
        steps.push_back(back->x() - before);
    }
    EXPECT_EQ(steps, (std::vector<double>{-15, -30, -30}));
}

TEST_F(BulletTest, FiredFacingLeftMirrorsPositionSpeedAndBox) {
    auto a = addFighter(1, 500, -1);
    auto b = fire(a, object({{"x", rt::Value(object({{"hit", 1}}))}}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->direct(), -1);
    // Facing left turns the clip's 50 into 500 - 50 = 450. y is not mirrored: 560 - 80 = 480.
    EXPECT_EQ(b->x(), 450);
    EXPECT_EQ(b->y(), 480);
    EXPECT_EQ(b->speed.x, -5);
    EXPECT_EQ(b->hitSpeed.x, -1);
    EXPECT_EQ(b->mc->scaleX, -1);
    // The mirrored box extends to the left of the bullet, 450 - 20 = 430, with its top at 480 - 5
    // = 475.
    EXPECT_EQ(b->getArea(), (rt::Rectangle{430, 475, 20, 10}));
    EXPECT_EQ(b->owner(), a->fighter);
    ASSERT_EQ(b->getCurrentHits().size(), 1u);
    EXPECT_EQ(b->getCurrentHits()[0]->owner(), b) << "the bullet's own copy of the attack";
    // Taking the copy must leave the fighter's definition with its old owner, since later attacks
    // use it again.
    EXPECT_EQ(a->fighter->getCtrler()->hitModel->getHitVO("k1")->owner(), a->fighter);
}

TEST_F(BulletTest, OneHitBulletExplodesOnItsFirstHitAndAnUnlimitedOnePassesThrough) {
    auto a = addFighter(1, 300);
    auto d = addFighter(2, 700, -1);
    // Starts at 350 and covers 20 px a tick, so it reaches the target at 700 well within the limit
    // of 30 ticks.
    auto once = fire(a, object({{"x", 20}, {"hits", 1}}));
    const double hp = d->fighter->hp;
    int frames = 0;
    while (!once->mc->currentLabel().starts_with("hit") && frames++ < 30) frame();
    EXPECT_LT(d->fighter->hp, hp);
    // Bullets earn less than direct hits: 40 * 0.1 = 4.
    EXPECT_EQ(a->fighter->qi, 4) << "a tenth of the attack's power";
    EXPECT_EQ(once->mc->currentLabel(), "hit");
    EXPECT_FALSE(once->isAttacking());
    // Read after the explosion, to compare with the position one tick later.
    const double at = once->x();
    frame();
    EXPECT_EQ(once->x(), at) << "an exploded bullet no longer moves";
    frames = 0;
    while (alive(once) && frames++ < 10) frame();
    EXPECT_FALSE(alive(once)) << "removed by its \"remove\" label";
    EXPECT_TRUE(once->isDestoryed());

    // No hit limit, and no "remove" or "timeout" label that could end it early. From 350 to 760 at
    // 10 px a tick takes 41 ticks.
    auto through = fire(a, object({{"x", 10}}), {{1, "loop_start"}, {4, "loop"}, {5, "hit"}});
    for (int i = 0; i < 60 && through->x() < 760; ++i) frame();
    EXPECT_GE(through->x(), 760) << "passed through the fighter";
    EXPECT_TRUE(through->isAttacking());
}

TEST_F(BulletTest, BelowTheFloorLineAOneHitBulletExplodesAndAnUnlimitedOneFliesOn) {
    auto a = addFighter(1, 300);
    // A speed of 0.001 stands in for no sideways motion, because a plain 0 would bring back the
    // default 5. Falling 10 px a tick from 480, the bullet passes the floor line at 560 on the
    // ninth tick.
    auto once = fire(a, object({{"y", 10}, {"x", 0.001}, {"hits", 1}}));
    auto on = fire(a, object({{"y", 10}, {"x", 0.001}}));
    for (int i = 0; i < 12 && once->mc->currentLabel() != "hit"; ++i) frame();
    EXPECT_EQ(once->mc->currentLabel(), "hit");
    EXPECT_GT(once->y(), 560);
    EXPECT_TRUE(on->isAttacking());
    EXPECT_GT(on->y(), 560);
}

TEST_F(BulletTest, TwoBulletsThatMeetBothLoseTheOthersHitPoints) {
    auto a = addFighter(1, 300);
    auto d = addFighter(2, 700, -1);
    auto left = fire(a, object({{"x", 10}}));
    auto right = fire(d, object({{"x", 10}}));
    // The facing boxes start 260 px apart and close 20 px a tick, so they meet after about 13
    // ticks, far from both fighters.
    for (int i = 0; i < 30 && left->isAttacking(); ++i) frame();
    EXPECT_FALSE(left->isAttacking());
    EXPECT_FALSE(right->isAttacking()) << "both in the same animation step";
    // Both have the default 100 hit points, and each loses the other's 100.
    EXPECT_EQ(left->hp, 0);

    auto strong = fire(a, object({{"x", 10}, {"hp", 300}}));
    auto weak = fire(d, object({{"x", 10}}));
    for (int i = 0; i < 30 && weak->isAttacking(); ++i) frame();
    EXPECT_FALSE(weak->isAttacking());
    // The stronger one pays only what the weaker one had, 300 - 100 = 200, and flies on.
    EXPECT_EQ(strong->hp, 200);
    EXPECT_TRUE(strong->isAttacking());
}

TEST_F(BulletTest, LabelsLoopRemoveAndStopHitting) {
    auto a = addFighter(1, 300);
    // "loop" sends the clip back to "loop_start", or to frame 1 without it.
    auto looping = fire(a, object({{"x", 0.001}}), {{2, "loop_start"}, {4, "loop"}, {5, "hit"}});
    auto plain = fire(a, object({{"x", 0.001}}), {{4, "loop"}, {5, "hit"}});
    std::vector<int> seen, seenPlain;
    for (int i = 0; i < 6; ++i) {
        frame();
        seen.push_back(looping->mc->currentFrame());
        seenPlain.push_back(plain->mc->currentFrame());
    }
    // Reaching "loop" on frame 4 jumps within the same tick, so frame 4 is never seen between
    // ticks.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 2, 3, 2, 3}));
    EXPECT_EQ(seenPlain, (std::vector<int>{2, 3, 1, 2, 3, 1}));

    // Under "hit_over" the bullet no longer hits, and the end rule does not remove it.
    auto over = fire(a, object({{"x", 0.001}}), {{3, "hit_over"}}, 50, -80, 5);
    frames(8);
    EXPECT_TRUE(alive(over));
    EXPECT_FALSE(over->isAttacking());
    EXPECT_TRUE(over->getCurrentHits().empty());
    EXPECT_TRUE(over->getBodyArea()) << "still reachable by attacks";

    // Without a label the bullet ends on its second-to-last frame.
    auto bare = fire(a, object({{"x", 0.001}}), {}, 50, -80, 5);
    // Two ticks reach frame 3; the next reaches frame 4 of 5, where the bullet is removed.
    frames(2);
    EXPECT_TRUE(alive(bare));
    frame();
    EXPECT_FALSE(alive(bare));
}

TEST_F(BulletTest, HoldTimeEndsInTimeoutOrRemovalAndTheStageEdgeRemoves) {
    auto a = addFighter(1, 300);
    // 0.1 s * 30 fps = 3 frames, so the time runs out on the third tick for both bullets. Only
    // this one has a "timeout" label to go to.
    auto timed = fire(a, object({{"x", 0.001}, {"hold", 0.1}}));  // 3 logic frames
    auto bare = fire(a, object({{"x", 0.001}, {"hold", 0.1}}), {{1, "loop_start"}, {4, "loop"}, {5, "hit"}});
    frames(2);
    EXPECT_TRUE(alive(bare));
    frame();
    EXPECT_FALSE(alive(bare)) << "no \"timeout\" label: removed at once";
    EXPECT_TRUE(alive(timed));
    EXPECT_EQ(timed->mc->currentLabel(), "timeout");
    EXPECT_TRUE(timed->isAttacking()) << "a timed-out bullet still hits";

    // At 300 px a tick it leaves the stage within a few ticks, before any clip label could remove
    // it.
    auto far = fire(a, object({{"x", 300}}));
    for (int i = 0; i < 5 && alive(far); ++i) frame();
    EXPECT_FALSE(alive(far)) << "more than 20 px beyond the stage's right bound";
}

TEST_F(BulletTest, AClipWithoutHitLabelStillStopsAndADefinitionIsRequired) {
    auto a = addFighter(1, 300);
    testsupport::TraceCapture trace;
    auto b = fire(a, object({{"x", 5}, {"hp", 1}}), {{1, "loop_start"}, {4, "loop"}});
    // Called directly with a power of 5 against 1 hit point. The missing "hit" label is traced,
    // yet the bullet must still stop hitting and moving.
    b->beHit(std::make_shared<HitVO>(rt::Value(object({{"power", 5}}))));
    EXPECT_TRUE(trace.contains("Bullet"));
    EXPECT_FALSE(b->isAttacking());
    const double at = b->x();
    frame();
    EXPECT_EQ(b->x(), at);

    Bullet orphan(rt::make<BulletClip>(12, kUsual));
    try {
        // A null attack is refused at once, with the bullet's own message, and not later at the
        // first hit.
        orphan.setHitVO(nullptr);
        ADD_FAILURE() << "a launch without definition";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), Bullet::NO_HIT_VO);
    }
}

TEST_F(BulletTest, HitSpeedIsTakenOnHitsAndHalvedAgainstACorneredTarget) {
    auto a = addFighter(1, 500, -1);
    auto d = addFighter(2, 300);
    // Facing left mirrors both values: it flies at -20 and, having no hit limit, goes on at the
    // hit speed of -1 after touching the target.
    auto b = fire(a, object({{"x", rt::Value(object({{"start", 20}, {"hit", 1}}))}}));
    for (int i = 0; i < 20 && b->speed.x == -20; ++i) frame();
    EXPECT_EQ(b->speed.x, -1) << "flies on at -1 after a hit it survives";
    EXPECT_TRUE(b->isAttacking());

    auto cornered = rt::make<BaseGameSprite>();
    cornered->setIsTouchSide(true);
    auto pushing = fire(a, object({{"x", 8}}));
    std::vector<double> speeds;
    for (int i = 0; i < 5; ++i) {
        // Calls the hit directly, so that nothing but the cornered target changes the speed. It
        // halves from -8, and after -0.5 the next half, -0.25, is cut to 0.
        pushing->hit(pushing->getCurrentHits()[0], cornered);
        speeds.push_back(pushing->speed.x);
    }
    EXPECT_EQ(speeds, (std::vector<double>{-4, -2, -1, -0.5, 0}));

    // Against another bullet only the speed changes.
    auto other = fire(d, object({}));
    const int hits = b->hitTimes;
    // Written straight into the field, so it is not mirrored, and the positive 3 shows clearly
    // that the speed was taken from here.
    b->hitSpeed.x = 3;
    b->hit(b->getCurrentHits()[0], other);
    EXPECT_EQ(b->speed.x, 3);
    EXPECT_EQ(b->hitTimes, hits);
}
