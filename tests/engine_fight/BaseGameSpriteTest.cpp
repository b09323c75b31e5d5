/*
 * Checks how BaseGameSprite moves, falls, loses hit points, runs delayed calls, drives its clip
 * and shuts down. Motion tests set a global frame rate, give a sprite its velocities, then step it
 * by hand and compare the distance of single frames, so the 30 and 60 fps behaviour can be set
 * side by side. The later tests attach a small drawn clip or a clip tree and look at the display
 * objects after the sprite has acted on them. The last one hands stepping over to GameRender and a
 * Runtime instead of calling render directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameRender.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

using namespace qarn;

namespace {

// A clip whose drawing spans (-20, -80) to (20, 0) in its own space.
rt::SpritePtr bodyClip() {
    auto mc = rt::make<rt::Sprite>();
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(0xFF0000);
    // The origin lies in the middle of the bottom edge, so a sprite's position is the point it
    // stands on. The area test relies on these numbers.
    s->graphics.drawRect(-20, -80, 40, 80);
    s->graphics.endFill();
    mc->addChild(s);
    return mc;
}

class BaseGameSpriteTest : public ::testing::Test {
protected:
    // The frame rate is global state, so each test puts it back to 60 to keep the next one from
    // inheriting 30.
    void TearDown() override { GameConfig::setGameFps(60); }
    // Runs logic frames and records the x step each one made.
    static std::vector<double> xSteps(BaseGameSprite& sp, int frames) {
        std::vector<double> steps;
        for (int i = 0; i < frames; ++i) {
            double before = sp.x();
            sp.render();
            steps.push_back(sp.x() - before);
        }
        return steps;
    }
};

}  // namespace

// A step moves by the velocity first and damps afterwards, so the first step is undamped. Damping
// 1 takes 2 off the velocity per frame at 30 fps and 1 at 60. With velocity 4 and damping 3 at 60
// fps, the first frame moves 4 * 0.5 = 2, the velocity falls to 1 and the next frame moves 0.5.
// Damping stops at 0 and does not turn the sprite round.
TEST_F(BaseGameSpriteTest, VelocityAndDampingUnderBothFrameRates) {
    struct Case {
        int fps;
        double vx, damping;
        std::vector<double> steps;
    };
    const Case cases[] = {
        {30, 4, 3, {4, 0, 0}},
        {60, 4, 3, {2, 0.5, 0, 0}},
        {30, 5, 1, {5, 3, 1, 0}},
        {60, 5, 1, {2.5, 2, 1.5, 1, 0.5, 0}},
    };
    for (const Case& c : cases) {
        GameConfig::setGameFps(c.fps);
        BaseGameSprite sp;
        sp.setVelocity(c.vx, 0);
        sp.setDamping(c.damping, 0);
        // Exact comparison of doubles works here because the steps are all multiples of a half,
        // which binary floating point holds without rounding.
        EXPECT_EQ(xSteps(sp, static_cast<int>(c.steps.size())), c.steps) << c.fps << " fps, v " << c.vx;
    }
}

// The order of calls matters: damping set before setVelocity is lost, so it has to be set
// afterwards, while setVecX leaves it in place.
TEST_F(BaseGameSpriteTest, SetVelocityClearsDampingWhileComponentSettersKeepIt) {
    GameConfig::setGameFps(30);
    BaseGameSprite sp;
    sp.setDamping(1, 0);
    sp.setVelocity(5, 0);
    EXPECT_EQ(sp.getDampingX(), 0);
    EXPECT_EQ(xSteps(sp, 3), (std::vector<double>{5, 5, 5}));

    sp.setDamping(1, 0);
    sp.setVecX(5);
    // The getter returns the stored per-frame amount, not the argument: 1 becomes 2 at 30 fps.
    EXPECT_EQ(sp.getDampingX(), 2);
    EXPECT_EQ(xSteps(sp, 3), (std::vector<double>{5, 3, 1}));

    // The live point moves the sprite when changed directly.
    sp.getVelocity().x = 3;
    sp.setDampingX(0);
    EXPECT_EQ(xSteps(sp, 1), (std::vector<double>{3}));
}

// The second velocity has its own damping and is added to the first, which stays at 2 throughout.
// At 30 fps it runs 12, 6, 0, giving steps of 14, 8 and 2. At 60 fps it loses 3 per frame, so the
// same fade takes five frames.
TEST_F(BaseGameSpriteTest, SecondVelocityAddsOnWithSixfoldDamping) {
    for (int fps : {30, 60}) {
        GameConfig::setGameFps(fps);
        BaseGameSprite sp;
        sp.setVelocity(2, 0);
        sp.setVec2(12, 0, 1, 0);  // loses 6 px per animation tick
        // Read after setGameFps, because the factor has to belong to the rate under test.
        const double r = GameConfig::SPEED_PLUS;
        std::vector<double> expected =
            fps == 30 ? std::vector<double>{14, 8, 2} : std::vector<double>{14 * r, 11 * r, 8 * r, 5 * r, 2 * r};
        EXPECT_EQ(xSteps(sp, static_cast<int>(expected.size())), expected) << fps;
        EXPECT_EQ(sp.getVec2().x, 0);
    }
}

// Each frame moves a quarter of the velocity and then takes 0.5 off it, so velocities 4, 3.5, 3
// give steps 1, 0.875, 0.75. The velocity reaches 0 after eight frames and the ninth does not
// move.
TEST_F(BaseGameSpriteTest, SlowMotionLowersSpeedAndDampingTogether) {
    GameConfig::setGameFps(60);
    BaseGameSprite sp;
    sp.setSpeedRate(0.25);  // half of the 60 fps factor: damping rate 0.5
    sp.setVelocity(4, 0);
    sp.setDamping(1, 0);
    // At full speed: 2, 1.5, 1, 0.5. Here each velocity is held twice as long.
    EXPECT_EQ(xSteps(sp, 9), (std::vector<double>{1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0}));
}

// Fall speed grows by 1.2 per animation tick, which is 0.6 per frame at 60 fps, and the gain is
// added before the move. The 60 fps run covers 12.6 * 0.5 = 6.3 px in the same three ticks against
// 7.2 at 30 fps, since its speed rises in smaller steps.
TEST_F(BaseGameSpriteTest, GravityGainsPerAnimationTickUpToItsCap) {
    for (int fps : {30, 60}) {
        GameConfig::setGameFps(fps);
        BaseGameSprite sp;
        const int perTick = fps / 30;
        double before = sp.y();
        for (int i = 0; i < 3 * perTick; ++i) sp.applayG(GameConfig::G);
        // 1.2 + 2.4 + 3.6 px over three animation ticks, however they are split.
        const double fell = sp.y() - before;
        EXPECT_NEAR(fell, fps == 30 ? 7.2 : (0.6 + 1.2 + 1.8 + 2.4 + 3.0 + 3.6) * 0.5, 1e-9) << fps;
        // The cap of 12 is reached after 12 / 1.2 = 10 ticks, so 40 more are plenty to arrive
        // there at either rate.
        for (int i = 0; i < 40 * perTick; ++i) sp.applayG(GameConfig::G);
        before = sp.y();
        for (int i = 0; i < perTick; ++i) sp.applayG(GameConfig::G);
        EXPECT_NEAR(sp.y() - before, 12, 1e-9) << fps;  // capped at G per animation tick
    }
}

// One sprite is carried through all the stages, so each expected y builds on the one before.
// Whenever gravity has been held back, the next fall is again 1.2, which shows that the gathered
// speed was dropped and not merely paused.
TEST_F(BaseGameSpriteTest, GravityRestsWhileRisingOrSwitchedOffAndStartsAtFloorSpeed) {
    GameConfig::setGameFps(30);
    BaseGameSprite sp;
    sp.setInAir(false);
    sp.applayG(12);
    EXPECT_DOUBLE_EQ(sp.y(), 5.2);  // 4 held on the floor, then 1.2 gained
    EXPECT_FALSE(sp.isInAir);

    sp.setVecY(-3);  // rising: gravity waits and starts again from 0
    // The sprite stays put although its velocity is -3, because applayG applies only the fall; the
    // velocity itself is moved by render.
    sp.applayG(12);
    EXPECT_DOUBLE_EQ(sp.y(), 5.2);
    sp.setVecY(0);
    sp.applayG(12);
    EXPECT_DOUBLE_EQ(sp.y(), 6.4);

    sp.isApplyG = false;
    sp.applayG(12);
    EXPECT_DOUBLE_EQ(sp.y(), 6.4);
    sp.isApplyG = true;
    sp.applayG(12);
    EXPECT_DOUBLE_EQ(sp.y(), 7.6);
}

// The loss is the damage times (2 - defenseRate), with that factor held between 0.1 and 1, minus
// the defense. For rate 1.5 and defense 10, 100 * 0.5 - 10 = 40, leaving 960 of the initial 1000.
// Taking the defense off first would give a loss of 45.
TEST_F(BaseGameSpriteTest, HitPointsThroughDefence) {
    struct Case {
        double defenseRate, defense, damage, hpAfter;
    };
    const Case cases[] = {
        {0.5, 0, 100, 900},   // never more than the full amount
        {1, 0, 100, 900},     {1.5, 10, 100, 960}, {1.9, 0, 100, 990},
        {3, 0, 100, 990},     // at most a tenth's reduction floor
        {1, 120, 100, 1000},  // a loss below 0 changes nothing
        {1, 0, 5000, 0},      // never below 0
    };
    for (const Case& c : cases) {
        BaseGameSprite sp;
        sp.defenseRate = c.defenseRate;
        sp.defense = c.defense;
        sp.loseHp(c.damage);
        EXPECT_DOUBLE_EQ(sp.hp, c.hpAfter) << "rate " << c.defenseRate << " defense " << c.defense;
    }
    BaseGameSprite sp;
    sp.isAllowLoseHP = false;
    sp.loseHp(100);
    EXPECT_EQ(sp.hp, 1000);
    sp.hp = 900;
    sp.addHp(500);
    EXPECT_EQ(sp.hp, sp.hpMax);
    sp.hp = 0.2;
    sp.addHp(-0.3);
    EXPECT_EQ(sp.hp, 0) << "a drain by addHp stops at 0, as a loss does";
}

// Delays 0 and 1 both mean the next render. The third render runs f3, and a2 comes before it
// because the second animation tick falls between the second and third renders.
TEST_F(BaseGameSpriteTest, DelayedCallsOnBothClocks) {
    BaseGameSprite sp;
    std::vector<std::string> log;
    sp.delayCall([&] { log.push_back("f0"); }, 0);
    sp.delayCall([&] { log.push_back("f1"); }, 1);
    sp.delayCall([&] { log.push_back("f3"); }, 3);
    sp.setAnimateFrameOut([&] { log.push_back("a2"); }, 2);

    sp.render();
    EXPECT_EQ(log, (std::vector<std::string>{"f0", "f1"}));
    sp.renderAnimate();  // animation ticks count apart from logic frames
    sp.render();
    EXPECT_EQ(log.size(), 2u);
    sp.renderAnimate();
    sp.render();
    EXPECT_EQ(log, (std::vector<std::string>{"f0", "f1", "a2", "f3"}));
}

// A call added while the pending calls are being walked must wait for the next frame. If the same
// walk picked it up, one render would run it more than once. The lambda refers to itself by
// reference, so the variable tick has to outlive the pending call.
TEST_F(BaseGameSpriteTest, SelfArmingCallRunsOncePerFrame) {
    BaseGameSprite sp;
    int runs = 0;
    std::function<void()> tick = [&] {
        ++runs;
        sp.delayCall(tick, 1);
    };
    sp.delayCall(tick, 1);
    for (int i = 0; i < 5; ++i) sp.render();
    EXPECT_EQ(runs, 5);
}

// A call leaves the queue only once it has returned normally. An exception therefore keeps it due,
// and the calls queued behind it and the clip placement wait for the next render as well.
TEST_F(BaseGameSpriteTest, FailingCallStaysPendingAndStopsTheRestOfTheFrame) {
    auto clip = bodyClip();
    BaseGameSprite sp(clip);
    int failures = 0, later = 0;
    sp.delayCall(
        [&] {
            if (++failures < 2) throw std::runtime_error("movie script failed");
        },
        1);
    sp.delayCall([&] { ++later; }, 1);
    sp.x(30);
    EXPECT_THROW(sp.render(), std::runtime_error);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(clip->x, 0);  // the clip placement was skipped too
    sp.render();            // both run on the next walk
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(clip->x, 30);
    // After a run that succeeded the call is gone, so the count stays at 2.
    sp.render();
    EXPECT_EQ(failures, 2);
}

// Facing is stored as the sign of the clip's scaleX. Since scale writes plain positive values over
// it, direct has to be called again after a change of scale.
TEST_F(BaseGameSpriteTest, FacingAndScaleDriveTheClip) {
    auto clip = bodyClip();
    BaseGameSprite sp(clip);
    sp.direct(-1);
    EXPECT_EQ(clip->scaleX, -1);
    sp.scale(3);  // the facing is not reapplied
    EXPECT_EQ(clip->scaleX, 3);
    EXPECT_EQ(clip->scaleY, 3);
    sp.direct(-1);
    EXPECT_EQ(clip->scaleX, -3);
    sp.setVolume(0.4);
    EXPECT_DOUBLE_EQ(clip->soundTransform.volume, 0.4);
}

TEST_F(BaseGameSpriteTest, AreasInWorldCoordinates) {
    BaseGameSprite sp(bodyClip());
    sp.x(100);
    sp.y(300);
    auto a = sp.getArea();
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (rt::Rectangle{80, 220, 40, 80}));
    a->x = 0;  // a new rectangle every call
    EXPECT_EQ(sp.getArea()->x, 80);

    const rt::Rectangle r{10, -50, 30, 20};
    EXPECT_EQ(sp.toWorldRect(r), (rt::Rectangle{110, 250, 30, 20}));
    // Mirroring flips the rectangle about the sprite's x, so its far edge becomes the left one:
    // 100 - (10 + 30) = 60. Width and y stay as they were.
    sp.direct(-1);
    EXPECT_EQ(sp.toWorldRect(r), (rt::Rectangle{60, 250, 30, 20}));

    // A sprite without a clip is valid: area queries come back empty and placing it does nothing.
    BaseGameSprite bare;
    EXPECT_FALSE(bare.getArea());
    EXPECT_FALSE(bare.getBodyArea());
    EXPECT_TRUE(bare.getCurrentHits().empty());
    bare.updatePosition();  // nothing to place
}

// A higher child index is drawn later and so lies in front. The hit definition may be null, since
// only the two displays matter for the reordering.
TEST_F(BaseGameSpriteTest, HitBringsAttackerInFrontOfTargetInTheSameLayer) {
    auto layer = rt::make<rt::Sprite>(), other = rt::make<rt::Sprite>();
    auto attacker = rt::make<BaseGameSprite>(bodyClip());
    auto target = rt::make<BaseGameSprite>(bodyClip());
    layer->addChild(attacker->getDisplay());
    layer->addChild(target->getDisplay());
    attacker->hit(nullptr, target);
    EXPECT_EQ(layer->getChildAt(1), attacker->getDisplay());
    attacker->hit(nullptr, target);  // already in front: no change
    EXPECT_EQ(layer->getChildAt(1), attacker->getDisplay());

    target->hit(nullptr, attacker);
    EXPECT_EQ(layer->getChildAt(1), target->getDisplay());
    // Adding the clip to another parent takes it out of the layer, which leaves the target alone
    // at index 0.
    other->addChild(attacker->getDisplay());
    attacker->hit(nullptr, target);  // different parents: no change
    EXPECT_EQ(layer->getChildAt(0), target->getDisplay());
}

// Calls on both clocks are pending and a velocity is set before the end, so the unchanged counter
// and x prove that render and renderAnimate do nothing on a destroyed sprite.
TEST_F(BaseGameSpriteTest, DestroyedSpriteStopsAndLetsGoOfItsClip) {
    auto sp = rt::make<BaseGameSprite>(bodyClip());
    int runs = 0;
    sp->delayCall([&] { ++runs; }, 1);
    sp->setAnimateFrameOut([&] { ++runs; }, 1);
    sp->setVelocity(5, 0);
    sp->destory();
    EXPECT_TRUE(sp->isDestoryed());
    EXPECT_FALSE(sp->isAlive);
    EXPECT_FALSE(sp->isAllowBeHit);
    EXPECT_EQ(sp->getDisplay(), nullptr);
    EXPECT_EQ(sp->mc(), nullptr);
    sp->render();
    sp->renderAnimate();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(sp->x(), 0);

    auto kept = rt::make<BaseGameSprite>(bodyClip());
    // Passing false still marks the sprite as destroyed but leaves it its display.
    kept->destory(false);
    EXPECT_NE(kept->getDisplay(), nullptr);
    EXPECT_TRUE(kept->isDestoryed());
}

// The walk has to pass through the plain sprite in the middle; stopping at children that are not
// movie clips would leave the inner one playing.
TEST_F(BaseGameSpriteTest, DisposingStopsEveryClipInsideTheClip) {
    // A playing root with a playing clip two levels down, under a plain sprite.
    auto tree = [] {
        auto root = rt::make<rt::MovieClip>(3);
        auto holder = rt::make<rt::Sprite>();
        auto inner = rt::make<rt::MovieClip>(4);
        holder->addChild(inner);
        root->addChild(holder);
        return std::pair{root, inner};
    };
    auto [root, inner] = tree();
    // Both clips play from creation. Without this check the later tests for a stopped clip could
    // pass on clips that never ran.
    ASSERT_TRUE(root->isPlaying() && inner->isPlaying());
    rt::make<BaseGameSprite>(root)->destory();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(inner->isPlaying());

    auto [keptRoot, keptInner] = tree();
    rt::make<BaseGameSprite>(keptRoot)->destory(false);
    EXPECT_TRUE(keptRoot->isPlaying() && keptInner->isPlaying()) << "without dispose the clip is left as it is";
}

TEST_F(BaseGameSpriteTest, SpritesGetDistinctIdentifiers) {
    BaseGameSprite a, b;
    EXPECT_EQ(a.id.size(), 36u);
    EXPECT_NE(a.id, b.id);
}

// Frame 1 runs both steps. Frame 2 throws in the logic step, so its animation step is skipped and
// one line is logged. The failed call is still pending, so frame 3 runs it again and re-arms it,
// giving 3 frames but 2 ticks.
TEST_F(BaseGameSpriteTest, SelfRenderRunsBothStepsAndLogsErrors) {
    rt::Runtime runtime;
    // GameRender is given the stage before renderSelf is used, so that stepping the runtime
    // reaches the sprite.
    GameRender::initlize(runtime.stage());
    std::vector<std::string> trace;
    auto previous = rt::Log::setSink([&](std::string_view line) { trace.emplace_back(line); });

    auto sp = rt::make<BaseGameSprite>();
    int frames = 0, ticks = 0;
    std::function<void()> onFrame = [&] {
        if (++frames == 2) throw std::runtime_error("broken script");
        sp->delayCall(onFrame, 1);
    };
    sp->delayCall(onFrame, 1);
    std::function<void()> onTick = [&] {
        ++ticks;
        sp->setAnimateFrameOut(onTick, 1);
    };
    sp->setAnimateFrameOut(onTick, 1);
    sp->renderSelf();
    runtime.step(3);
    // The second frame failed before its animation step; the loop went on.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].rfind("BaseGameSprite.renderSelfEnterFrame", 0), 0u);

    sp->stopRenderSelf();
    runtime.step(2);
    EXPECT_EQ(frames, 3);
    sp->renderSelf();
    sp->destory();  // also ends the self render
    runtime.step(1);
    EXPECT_EQ(frames, 3);
    // The sink refers to the local trace vector, so it must not stay installed after the test.
    rt::Log::setSink(previous);
}
