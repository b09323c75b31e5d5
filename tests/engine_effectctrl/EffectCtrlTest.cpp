/*
 * Runs a fight's effects frame by frame and checks what reaches the screen, the pause switch and
 * the view pools. Two clocks matter: freezes count rendered frames, 60 a second in most tests,
 * while shakes, trails and background effects advance on effect ticks, normally every second
 * frame. The frame helper reports whether the fight logic ran, and shakeTicks moves on by effect
 * ticks and returns the screen's offset at each. GameCtrl, GameConfig and EffectModel are reached
 * as shared state, so a value changed there can outlast the statement that needed it.
 */
#include "engine_effectctrl/EffectFight.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace effectfight;

namespace {

// Frames whose fight logic ran, counting from 1 after a freeze given during frame 0's logic.
std::vector<int> logicFrames(const std::function<bool()>& frame, int n) {
    // The result holds frame numbers, not a count: after a freeze of 24 frames the first number is
    // 24, since the logic runs again on the frame that ends the freeze.
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
        if (frame()) out.push_back(i);
    return out;
}

}  // namespace

// One resume undoes two pauses. The freeze tests build on this, because a freeze ends by clearing
// the same switch.
TEST(FightPause, IsOneSwitchNotACount) {
    GameCtrl::I()->pause();
    GameCtrl::I()->pause();
    GameCtrl::I()->resume();
    EXPECT_FALSE(GameCtrl::I()->isPause());
}

TEST_F(EffectFight, FreezeSkipsFramesAndALaterFreezeReplacesTheCount) {
    fx()->freeze(400);
    // 400 ms at 60 frames a second is 400 * 60 / 1000 = 24 frames.
    EXPECT_EQ(fx()->freezeFrame(), 24);
    auto ran = logicFrames([this] { return frame(); }, 30);
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), 24) << "23 frames skipped";

    fx()->freeze(400);
    // Five of the 24 frames are used up, so 19 would remain. The new freeze of 50 ms sets the
    // count to 3 instead of adding to it or keeping the larger value.
    for (int i = 0; i < 5; ++i) frame();
    fx()->freeze(50);
    EXPECT_EQ(logicFrames([this] { return frame(); }, 10).front(), 3) << "the shorter freeze replaces the longer";

    fx()->freeze(500);
    EXPECT_EQ(fx()->freezeFrame(), 30);
}

TEST_F(EffectFight, AFreezeEndingResumesWhateverElsePausedAndRunsFreezeOverCalls) {
    std::vector<int> calls;
    fx()->freeze(50);
    // Setting a second callback adds to the first instead of replacing it, and both run in the
    // order they were given.
    fx()->setOnFreezeOver([&] { calls.push_back(1); });
    fx()->setOnFreezeOver([&] { calls.push_back(2); });
    GameCtrl::I()->pause();  // another pause, e.g. a super-move screen
    // A freeze of 50 ms is three frames. The first two are skipped, and the third ends the freeze,
    // calls the callbacks and runs the logic.
    frame();
    frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(frame()) << "pauses do not nest";
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The list is emptied once it has run, so this second freeze ends without calling anything.
    fx()->freeze(50);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(calls.size(), 2u) << "freeze-over calls run once";
}

TEST_F(EffectFight, DisabledFreezeStartsNoneAndHoldsARunningOne) {
    fx()->freeze(50);
    fx()->freezeEnabled = false;
    // Ignored while disabled: the count stays at the 3 frames of the first freeze instead of going
    // to 24.
    fx()->freeze(400);
    EXPECT_EQ(fx()->freezeFrame(), 3);
    // The count does not move while disabled, and the fight stays paused. After enabling, the full
    // three frames are still to come, so the logic first runs on the third.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(frame());
    fx()->freezeEnabled = true;
    EXPECT_EQ(logicFrames([this] { return frame(); }, 5).front(), 3);
}

TEST_F(EffectFightAt30, FreezeFramesAtThirtyFps) {
    // 30 ms at 30 frames a second is 0.9 of a frame, which is cut to 0. A freeze of no frames must
    // not pause, as there would be no countdown to end it.
    fx()->freeze(30);
    EXPECT_EQ(fx()->freezeFrame(), 0);
    EXPECT_FALSE(GameCtrl::I()->isPause());
    fx()->freeze(400);
    EXPECT_EQ(fx()->freezeFrame(), 12);
    // 50 ms is 1.5 frames, cut to 1.
    fx()->freeze(50);
    EXPECT_EQ(fx()->freezeFrame(), 1);
    EXPECT_TRUE(GameCtrl::I()->isPause());
    EXPECT_TRUE(frame()) << "one frame: paused only for the rest of the frame it was given in";
    EXPECT_EQ(tickFrames(4), (std::vector<int>{1, 2, 3, 4})) << "an effect tick every pass at 30 fps";
}

TEST_F(EffectFight, EffectTickEverySecondFrameAndSlowedWithTheAnimationClock) {
    // Effect ticks keep to 30 a second, so at 60 frames a second every other frame has one.
    EXPECT_EQ(tickFrames(6), (std::vector<int>{2, 4, 6}));
    fx()->endShake();

    // The normal speed of 0.5 divided by 1.5 is one third, which means a tick every third frame.
    // The gap counts the frames between two ticks, so it is 2, one less than the interval. The
    // 1000 ms last 60 frames.
    fx()->slowDown(1.5, 1000);
    EXPECT_EQ(fx()->effectTickGap(), 2);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5 / 1.5);
    auto ticks = tickFrames(66);
    // Every third frame for 60 frames, then every second one.
    EXPECT_EQ(std::vector<int>(ticks.begin(), ticks.begin() + 3), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(std::vector<int>(ticks.end() - 5, ticks.end()), (std::vector<int>{57, 60, 62, 64, 66}));
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);

    struct Case { double rate; int time; };
    // A time of 10 ms comes to 0.6 of a frame and is cut to 0, so it lasts until resumed just as a
    // time of 0 does. Rate 2 gives speed 0.25, a tick every 4 frames and a gap of 3; rate 5 gives
    // 0.1, every 10 frames and a gap of 9.
    for (auto c : {Case{2, 0}, Case{5, 10}}) {
        fx()->slowDown(c.rate, c.time);
        for (int i = 0; i < 200; ++i) fx()->render();
        EXPECT_EQ(fx()->effectTickGap(), c.rate == 2 ? 3 : 9) << "lasts until resumed: " << c.rate;
        fx()->slowDownResume();
        EXPECT_EQ(fx()->effectTickGap(), 1);
    }
}

TEST_F(EffectFight, DecayingShakeSequences) {
    // 400 ms is 12 effect ticks, so the loss is ceil(6 / 12) = 1. It comes off after each positive
    // swing: 6, then -5 and 5, then -4 and 4. With a loss of 1, power p takes 2p - 1 ticks to
    // reach 0, here 11.
    fx()->shake(0, 6, 400);
    EXPECT_EQ(shakeTicks(11), (std::vector<int>{6, -5, 5, -4, 4, -3, 3, -2, 2, -1, 0}));

    // The loss is again 1, as 12 / 12 is exact, so twice the power takes 23 ticks.
    fx()->shake(0, 12, 400);
    auto ticks = shakeTicks(23);
    ASSERT_EQ(ticks.size(), 23u);
    EXPECT_EQ(std::vector<int>(ticks.begin(), ticks.begin() + 3), (std::vector<int>{12, -11, 11}));
    EXPECT_EQ(std::vector<int>(ticks.end() - 2, ticks.end()), (std::vector<int>{-1, 0}));

    fx()->shake(0, 1, 200);
    EXPECT_EQ(shakeTicks(1), (std::vector<int>{0})) << "power 1 shows nothing";
}

TEST_F(EffectFight, ASecondShakeAddsHalfItsPower) {
    fx()->shake(0, 6, 400);
    fx()->shake(0, 1, 200);
    EXPECT_EQ(shakeTicks(1), (std::vector<int>{6})) << "power 1 added to a running shake adds nothing";
    // The 200 ms are six effect ticks. The swing keeps its side: the last tick showed 6, so the
    // stronger shake starts at -8.
    fx()->shake(0, 6, 200);  // 5 + 3 = 8, loss ceil(8 / 6) = 2
    EXPECT_EQ(shakeTicks(5), (std::vector<int>{-8, 8, -6, 6, -4}));
}

TEST_F(EffectFight, HeldShakeSwingsUntilEnded) {
    // The power is cut to a whole 3, and a held shake has no loss, so it swings between 3 and -3
    // until endShake puts the screen back at 0.
    fx()->startShake(3.7, 0);
    EXPECT_EQ(shakeTicks(3, false), (std::vector<int>{3, -3, 3}));
    fx()->endShake();
    EXPECT_EQ(screen->x, 0);
    EXPECT_EQ(shakeTicks(2, false), (std::vector<int>{0, 0}));
}

TEST_F(EffectFight, ShinesAreBoundedAndSuppressedAtRateZero) {
    struct Case { int max; std::size_t showing; };
    // The limit lets one more shine through than its number: a maximum of 3 shows 4, and a maximum
    // of 1 shows 2.
    for (auto c : {Case{3, 4}, Case{1, 2}}) {
        fx()->shineMaxCount = c.max;
        for (int i = 0; i < 5; ++i) fx()->shine();
        EXPECT_EQ(fx()->shines().size(), c.showing) << "max " << c.max;
        // The loop walks a copy of the list, because removing a shine takes it out of the list
        // being read.
        for (auto& s : std::vector(fx()->shines())) s->removeSelf();
    }
    fx()->shineMaxCount = 3;
    fx()->shine(0xFF0000, 0.5);
    auto first = fx()->shines().front();
    EXPECT_EQ(first->parent(), screen) << "on top of the fight screen";
    EXPECT_EQ(screen->getChildIndex(first), screen->numChildren() - 1);

    // A rate of 0 stops new shines only. The one already running must still fade, or it would
    // cover the screen for good.
    GameConfig::FPS_SHINE_EFFECT = 0;
    fx()->shine();
    EXPECT_EQ(fx()->shines().size(), 1u);
    for (int i = 0; i < 100 && !fx()->shines().empty(); ++i) fx()->render();
    EXPECT_TRUE(fx()->shines().empty()) << "a running shine keeps its pace and fades out";
    // At most four shines showed at once, in the first case, and the later ones took their views
    // from the pool.
    EXPECT_EQ(fx()->effectManager()->shinePoolSize(), 4u) << "shine views are reused";
}

TEST_F(EffectFight, HitSparkUsesTheAttacksCopyMadeAtItsFirstSpark) {
    auto table = EffectModel::I()->getHitEffect(HitType::DA);
    // Kept so that the record can be put back below; it belongs to the shared EffectModel, and
    // other tests read the same one.
    const int tableFreeze = table->freeze;
    auto hv = attack(HitType::DA);
    const rt::Rectangle rect{100, 200, 40, 20};
    fx()->doHitEffect(hv, rect, f2.sprite);
    auto copy = lastPlayed();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, table);
    EXPECT_EQ(fx()->runningViews().back()->display->parent(), screen->playerLayer());

    table->freeze = 500;  // as a movie does
    // The same attack plays its own copy, so the change to 500 does not reach it and the freeze
    // keeps the old length.
    fx()->doHitEffect(hv, rect, f2.sprite);
    EXPECT_EQ(lastPlayed(), copy) << "one copy per attack per fight";
    EXPECT_EQ(fx()->freezeFrame(), tableFreeze * 60 / 1000);
    // A new attack makes its copy now, after the change, so its freeze is 500 * 60 / 1000 = 30
    // frames.
    fx()->doHitEffect(attack(HitType::DA), rect, f2.sprite);
    EXPECT_EQ(fx()->freezeFrame(), 30) << "an attack not yet used takes the changed record";
    table->freeze = tableFreeze;

    const auto running = fx()->runningViews().size();
    for (int type : {0, 10, 12}) fx()->doHitEffect(attack(type), rect, f2.sprite);
    EXPECT_EQ(fx()->runningViews().size(), running) << "hit types without a record play nothing";
}

TEST_F(EffectFight, FireHitFreezesShakesShinesAndOverlaysTheFighter) {
    // One call starts everything the fire record asks for: the spark, a freeze of 400 ms, a faint
    // shine, a vertical shake, and a second view that follows the fighter who was hit.
    fx()->doHitEffect(attack(HitType::FIRE), rt::Rectangle{0, 0, 10, 10}, f2.sprite);
    EXPECT_EQ(fx()->freezeFrame(), 24);
    ASSERT_EQ(fx()->shines().size(), 1u);
    EXPECT_NEAR(fx()->shines().front()->alpha, 0.2, 1e-9);
    ASSERT_EQ(fx()->runningViews().size(), 2u);
    EXPECT_EQ(fx()->runningViews()[1]->data, EffectModel::I()->getEffect("fire_ing"));
    EXPECT_EQ(fx()->runningViews()[1]->target(), f2.sprite);
    EXPECT_EQ(shakeTicks(1), (std::vector<int>{6})) << "vertical shake 6";

    // Only the spark is added here, which takes the count from two to three. With an overlay it
    // would be four.
    fx()->doEffectVO(EffectModel::I()->getHitEffect(HitType::FIRE), 0, 0, 1, rt::make<BaseGameSprite>(rt::make<rt::Sprite>()));
    EXPECT_EQ(fx()->runningViews().size(), 3u) << "no overlay on a sprite that is not a fighter";
}

TEST_F(EffectFight, GuardSparkTypesAndItsVerticalShake) {
    const rt::Rectangle rect{0, 0, 10, 10};
    struct Case { int hitType; int defenseType; const char* record; };
    // The record depends on both the hit type and the defense type: the same KAN hit gives
    // defense_2 for type 1 and defense_1 for type 0.
    for (auto c : {Case{HitType::KAN, 1, "defense_2"}, Case{HitType::KAN_HEAVY, 1, "defense_3"},
                   Case{HitType::KAN, 0, "defense_1"}, Case{HitType::CATCH, 0, "defense_5"}}) {
        fx()->doDefenseEffect(attack(c.hitType), rect, c.defenseType);
        EXPECT_EQ(lastPlayed(), EffectModel::I()->getEffect(c.record)) << c.record;
    }
    // Starts a fresh fight, so that nothing left running by the sparks above can add to the shake
    // measured below.
    fx()->destory();
    fx()->initlize(screen, screen->playerLayer());
    auto guard = EffectModel::I()->getDefenseEffect(HitType::DA_HEAVY);
    fx()->doDefenseEffect(attack(HitType::DA_HEAVY), rect, 0);
    EXPECT_EQ(guard->shakeValue("x"), 0);
    EXPECT_EQ(guard->shakeValue("y"), 6);
    EXPECT_EQ(shakeTicks(11), (std::vector<int>{6, -5, 5, -4, 4, -3, 3, -2, 2, -1, 0})) << "loss for 400 ms";
    EXPECT_EQ(screen->x, 0);
}

TEST_F(EffectFight, BackgroundEffectHidesTheStageAndHoldsForItsSeconds) {
    fx()->BGEffect("kobg", 2);
    auto view = fx()->runningViews().back();
    // The view sits at the very bottom of the screen's children, and the stage layer is hidden
    // while it plays.
    EXPECT_EQ(screen->getChildAt(0), view->display);
    EXPECT_FALSE(map->mapLayer->visible);
    int ticks = 0;
    // Two seconds are 60 effect ticks, and the view ends on the one after, the 61st. The limit of
    // 200 keeps a view that never ends from hanging the test.
    while (view->isActive && ticks < 200) {
        shakeTicks(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 61);
    EXPECT_TRUE(map->mapLayer->visible);
    EXPECT_FALSE(view->display->parent());
}

TEST_F(EffectFight, ViewsArePooledAndReleasedWhenTheFightEnds) {
    auto jump = EffectModel::I()->getEffect("jump");
    fx()->doEffectById("jump", 10, 20);
    auto first = fx()->runningViews().back();
    // The first view is still running, so it cannot be reused and the pool grows to two.
    fx()->doEffectById("jump", 10, 20);
    EXPECT_EQ(fx()->effectManager()->poolSize(jump), 2u) << "two at once";
    for (int i = 0; i < 400 && !fx()->runningViews().empty(); ++i) fx()->render();
    EXPECT_TRUE(fx()->runningViews().empty());
    // The direction of -1 mirrors the reused view, so scaleX has to be set again at each play and
    // not only when a view is made.
    fx()->doEffectById("jump", 10, 20, -1);
    EXPECT_EQ(fx()->runningViews().back(), first) << "an ended view is handed out again";
    EXPECT_EQ(first->display->scaleX, -1);
    EXPECT_EQ(fx()->effectManager()->poolSize(jump), 2u);
    // An unknown name is ignored: nothing is raised and no view is added.
    fx()->doEffectById("no_such_effect", 0, 0);
    EXPECT_EQ(fx()->runningViews().size(), 1u);

    // Leaves a freeze, a held shake, an open-ended slowdown and a shine running at once, so that
    // destory has each of them to clear.
    fx()->freeze(400);
    fx()->startShake(4, 4);
    fx()->slowDown(2, 0);
    fx()->shine();
    fx()->destory();
    EXPECT_FALSE(first->display->parent());
    EXPECT_TRUE(fx()->runningViews().empty());
    EXPECT_TRUE(fx()->shines().empty());
    EXPECT_EQ(fx()->freezeFrame(), 0);

    fx()->initlize(screen, screen->playerLayer());
    EXPECT_EQ(fx()->effectTickGap(), 1);
    // Set to 0 by hand, so the two zeros below show that no shake moves the screen, wherever it
    // stood when the last fight ended.
    screen->y = 0;
    EXPECT_EQ(shakeTicks(2), (std::vector<int>{0, 0})) << "no held shake in the next fight";
    EXPECT_EQ(fx()->effectManager()->poolSize(jump), 0u);
}

TEST_F(EffectFight, FightersEffectFrontPassesShakesAndDustOn) {
    auto front = rt::make<FighterEffectCtrl>(f1.sprite);
    // Equal powers still give one vertical shake: twice the larger, 2 * 5 = 10, with nothing on x.
    front->shake(5, 5);
    EXPECT_EQ(shakeTicks(1), (std::vector<int>{10})) << "vertical, twice the larger power";
    EXPECT_EQ(screen->x, 0);
    front->jump();
    // A heavy landing plays two records, the impact and then the dust, so three views run in the
    // order they were started.
    front->hitFloor(2);
    std::vector<EffectVOPtr> played;
    for (auto& v : fx()->runningViews()) played.push_back(v->data);
    EXPECT_EQ(played, (std::vector<EffectVOPtr>{EffectModel::I()->getEffect("jump"), EffectModel::I()->getEffect("hit_floor_heavy"),
                                                EffectModel::I()->getEffect("hit_floor_yan")}));
}

TEST_F(EffectFight, TrailCopiesEveryThirdTickAndIsRevivedBeforeItFades) {
    // The sprite needs something visible, as a trail is made of pictures of it.
    auto body = rt::make<rt::Shape>();
    body->graphics.beginFill(0xFF0000);
    body->graphics.drawRect(0, 0, 20, 30);
    f1.character->addChild(body);
    auto display = f1.sprite->getDisplay();
    fx()->startShadow(display, 0, 0, 0);
    // A second start for the same display changes the colour of the running trail instead of
    // adding another.
    fx()->startShadow(display, 0, 0, 255);
    ASSERT_EQ(fx()->shadows().size(), 1u);
    auto trail = fx()->shadows().front();
    EXPECT_EQ(trail->b, 255) << "the later colour";
    shakeTicks(2);
    EXPECT_TRUE(trail->copies().empty());
    shakeTicks(1);
    ASSERT_EQ(trail->copies().size(), 1u) << "the first copy on the third tick";
    EXPECT_EQ(screen->playerLayer()->getChildIndex(trail->copies().front()), 0) << "behind every sprite";
    EXPECT_NEAR(trail->copies().front()->alpha, 0.7, 1e-9);

    // Ending only stops new copies. The trail stays listed while a copy is still fading, and a
    // start within that time picks the same trail up again.
    fx()->endShadow(display);
    shakeTicks(2);
    fx()->startShadow(display, 0, 0, 0);
    EXPECT_EQ(fx()->shadows().front(), trail) << "revived before its copies faded";
    fx()->endShadow(display);
    shakeTicks(12);
    EXPECT_TRUE(fx()->shadows().empty()) << "ends once the last copy is gone";

    fx()->startShadow(display);
    fx()->endShadow(display);
    shakeTicks(1);
    EXPECT_TRUE(fx()->shadows().empty()) << "stopped before its third tick: no copy, ends on its next tick";
}

TEST_F(EffectFight, AnAssistsEntranceEffectFollowsItsComicType) {
    auto assist = rt::make<BaseGameSprite>(rt::make<rt::Sprite>());
    assist->x(120);
    struct Case { int comicType; const char* record; };
    // Only type 1 has an entrance of its own here; types 0 and 2 share the other record.
    for (auto c : {Case{1, "fz_ombrin"}, Case{0, "fz_velth"}, Case{2, "fz_velth"}}) {
        fx()->assisterEffect(assist, c.comicType);
        EXPECT_EQ(lastPlayed(), EffectModel::I()->getEffect(c.record)) << c.comicType;
    }
}
