/*
 * Runs the fight's per-frame logic and checks whom it pushes apart, hits and updates, and in what
 * order. The PairRig tests put two probes in opposing teams and call the logic directly: render()
 * alone pushes bodies apart, while attacks land only when renderAnimate() has run before it, as
 * tick() does. Probes write their beHit and hit calls into one shared journal, so its order is the
 * order of delivery. The FightRig tests start a whole fight and advance it with frames(), adding
 * probes beside the real fighters to count updates and watch hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FightRig.h"
#include "core/GameConfig.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/TeamMap.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "support/TraceCapture.h"

using gamectrl::attack;
using gamectrl::FightRig;
using gamectrl::ProbeSprite;
using qarn::GameConfig;
using qarn::GameMainLogicCtrler;

namespace {

// Two teams of one probe each, a 40 x 100 body around each probe's x, and the per-frame
// logic over them on a screen with no sprites of its own: render() runs the pair checks
// alone.
class PairRig : public testing::Test {
protected:
    // fps() is virtual and is read here rather than in a constructor, where a derived rig's
    // override would not yet apply.
    void SetUp() override {
        GameConfig::setGameFps(fps());
        teams->add(rt::make<qarn::TeamVO>(1, "P1"));
        teams->add(rt::make<qarn::TeamVO>(2, "P2"));
        // Both probes write to the same journal, so calls on A and B stay in one sequence. The
        // body is relative to the probe's x: at x = 100 it spans 80..120.
        for (auto* p : {&a, &b}) {
            *p = std::make_shared<ProbeSprite>();
            (*p)->body = rt::Rectangle{-20, -100, 40, 100};
            (*p)->journal = &journal;
        }
        a->name = "A";
        b->name = "B";
        teams->getTeam(1)->addChild(a);
        teams->getTeam(2)->addChild(b);
        logic->initlize(rt::make<qarn::GameState>(), teams, nullptr);
    }
    // The frame rate is global, so the 30 set for this rig would carry over into later tests.
    void TearDown() override { GameConfig::setGameFps(60); }
    virtual int fps() const { return 30; }
    // The order matters: renderAnimate() marks the animation tick on which the following render()
    // delivers attacks.
    void tick() {
        logic->renderAnimate();
        logic->render();
    }

    std::shared_ptr<qarn::TeamMap> teams = rt::make<qarn::TeamMap>();
    std::shared_ptr<GameMainLogicCtrler> logic = rt::make<GameMainLogicCtrler>();
    std::shared_ptr<ProbeSprite> a, b;
    std::vector<std::string> journal;
};

class PairRigAt60 : public PairRig {
protected:
    int fps() const override { return 60; }
};

}  // namespace

// One render() closes half of a 10 px overlap between standing bodies: 5 px in total, split evenly
// at equal weights and shifted towards the lighter body otherwise. A closing speed of 6 adds 3 px
// to each side, giving 5.5. When B stands at the side limit, A takes both shares, 11.
TEST_F(PairRig, OverlappingBodiesArePushedApartByWeightMotionAndSideLimits) {
    // bx is B's starting x, vA and vB are the horizontal speeds, and moveA and moveB the
    // displacement expected after one render. A always starts at 0.
    struct Case {
        const char* what;
        double bx, vA, vB, heavyB;
        bool bAtSide, aCross;
        double moveA, moveB;
    };
    // With A's body at -20..20, B at 30 covers 10..50 and overlaps by 10 px, at 38 it covers
    // 18..58 and overlaps by 2, and at 60 it covers 40..80 and leaves a gap.
    const Case cases[] = {
        {"standing, equal weights, 10 px overlap", 30, 0, 0, 2, false, false, -2.5, 2.5},
        {"walker right into a standing fighter", 30, 6, 0, 2, false, false, -5.5, 5.5},
        {"walker into a fighter at the side limit", 30, 6, 0, 2, true, false, -11, 0},
        {"B twice as heavy", 30, 0, 0, 4, false, false, -4.5, 0.5},
        {"B half as heavy", 30, 0, 0, 1, false, false, -1.25, 3.75},
        {"overlap of 2 px: no separating push", 38, 0, 0, 2, false, false, 0, 0},
        {"left one moves left faster: separating", 30, -3, -1, 2, false, false, 0, 0},
        {"right one moves right: separating", 30, 0, 2, 2, false, false, 0, 0},
        {"crossing sprites are never pushed", 30, 0, 0, 2, false, true, 0, 0},
        {"bodies apart", 60, 0, 0, 2, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two probes serve each row, so every value a row varies is set again; otherwise
        // the last push, a side flag or a crossing flag would leak into the next row.
        a->x(0);
        b->x(c.bx);
        a->setVecX(c.vA);
        b->setVecX(c.vB);
        b->heavy = c.heavyB;
        b->setIsTouchSide(c.bAtSide);
        a->isCross = c.aCross;
        logic->render();
        EXPECT_DOUBLE_EQ(a->x(), c.moveA);
        EXPECT_DOUBLE_EQ(b->x() - c.bx, c.moveB);
    }
}

// The same standing overlap moves each body 2.5 px at 30 fps and 2.5 / 4 = 0.625 px here.
TEST_F(PairRigAt60, PushApartIsAQuarterAsFarAtSixtyFps) {
    b->x(30);
    logic->render();
    EXPECT_DOUBLE_EQ(a->x(), -0.625);
    EXPECT_DOUBLE_EQ(b->x(), 30.625);
}

// The setup would do both if the switch were on: the bodies overlap by 10 px, and the attack at
// 0..30 meets B's body at 10..50.
TEST_F(PairRig, WithRenderHitOffNothingIsPushedOrHit) {
    b->x(30);
    a->hits = {attack("k1", rt::Rectangle{0, -60, 30, 20})};
    logic->renderHit = false;
    tick();
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 30);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PairRig, TheFirstAttackMeetingTheBodyIsDeliveredToTheDefenderThenTheAttacker) {
    b->x(100);  // body 80..120, -100..0
    // tick = false runs render() without renderAnimate(), which must deliver nothing even though
    // the attack meets the body.
    struct Case {
        const char* what;
        std::vector<qarn::HitVOPtr> hits;
        bool tick;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"one attack", {attack("k1", rt::Rectangle{70, -60, 30, 20})}, true, {"B beHit k1", "A hit k1"}},
        {"only on animation ticks", {attack("k1", rt::Rectangle{70, -60, 30, 20})}, false, {}},
        {"two attacks: only the first", {attack("k1", rt::Rectangle{70, -60, 30, 20}), attack("k2", rt::Rectangle{90, -50, 5, 5})}, true,
         {"B beHit k1", "A hit k1"}},
        {"an attack without an area is passed over",
         {attack("k0", std::nullopt), attack("k2", rt::Rectangle{90, -50, 5, 5})}, true, {"B beHit k2", "A hit k2"}},
        {"a miss is passed over", {attack("k0", rt::Rectangle{0, 0, 5, 5}), attack("k2", rt::Rectangle{90, -50, 5, 5})}, true,
         {"B beHit k2", "A hit k2"}},
        {"meeting only along an edge", {attack("k1", rt::Rectangle{50, -60, 30, 20})}, true, {}},
        {"no attacks", {}, true, {}},
    };
    // Positions need no reset: A's body ends at 20 and B's begins at 80, so no row pushes them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        a->hits = c.hits;
        if (c.tick)
            tick();
        else
            logic->render();
        EXPECT_EQ(journal, c.journal);
    }
    a->hits = {attack("k1", rt::Rectangle{70, -60, 30, 20})};
    tick();
    ASSERT_TRUE(b->lastOverlap);
    // The attack spans 70..100 and the body 80..120, so they share 80..100; vertically the whole
    // attack, -60..-40, lies inside the body.
    EXPECT_EQ(*b->lastOverlap, (rt::Rectangle{80, -60, 20, 20})) << "the overlap in world coordinates";
}

TEST_F(PairRig, BothDirectionsAreFoundBeforeEitherIsDeliveredAndUnhittableDefendersStillHit) {
    b->x(100);
    a->hits = {attack("ka", rt::Rectangle{70, -60, 30, 20})};
    // Probe attack areas are world coordinates, unlike bodies: B stands at 100, yet 0..30 is the
    // area that meets A's body at -20..20.
    b->hits = {attack("kb", rt::Rectangle{0, -60, 30, 20})};
    // A's hit on B takes B's attacks away; B's was found already and still lands.
    b->onBeHit = [this] { b->hits.clear(); };
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"B beHit ka", "A hit ka", "A beHit kb", "B hit kb"}));

    journal.clear();
    b->onBeHit = nullptr;
    b->hits = {attack("kb", rt::Rectangle{0, -60, 30, 20})};
    // The flag stops hits on B only; B's own attack still reaches A, so one direction of the pair
    // remains.
    b->isAllowBeHit = false;
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"A beHit kb", "B hit kb"}));
}

TEST_F(PairRig, SpritesOfOneTeamAreNeverPairedNorDestroyedOnes) {
    auto mate = std::make_shared<ProbeSprite>();
    mate->body = rt::Rectangle{-20, -100, 40, 100};
    mate->hits = {attack("km", rt::Rectangle{-10, -60, 30, 20})};
    mate->journal = &journal;
    mate->name = "M";
    teams->getTeam(1)->addChild(mate);
    // The mate shares A's place and each one's attack covers the other's body, so pairing within
    // the team would show up as a push or a hit. B is kept out of reach at 500.
    b->x(500);
    a->hits = {attack("k1", rt::Rectangle{-10, -60, 30, 20})};
    tick();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(mate->x(), 0);

    // B is moved on top of both opponents before it is destroyed, so distance cannot be what keeps
    // it out of the pairs.
    b->x(0);
    b->destory();
    tick();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PairRig, SpeedRateGoesToLiveTeamMembersOnly) {
    // The outsider belongs to no team. Its -1, like that of the destroyed B, is the probe's
    // untouched value, which shows that the setter never reached it.
    auto outsider = std::make_shared<ProbeSprite>();
    b->destory();
    logic->setSpeedPlus(0.25);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.25);
    EXPECT_DOUBLE_EQ(a->speedRate, 0.25);
    EXPECT_DOUBLE_EQ(b->speedRate, -1);
    EXPECT_DOUBLE_EQ(outsider->speedRate, -1);
}

// The sprite pass, on a fight built on map0.
TEST_F(FightRig, EverySpriteIsUpdatedOnceAsTheLiveListStandsWhenItsTurnComes) {
    start();
    auto first = probe(1);
    auto leaving = probe(1);
    auto after = probe(2);
    // Doubles as a guard: once it is set, the callback of the first probe does nothing, so the
    // removal and the addition happen in one pass only.
    std::shared_ptr<ProbeSprite> joined;
    first->onRender = [&] {
        if (joined) return;
        ctrl()->removeGameSprite(leaving);
        joined = probe(2);
    };
    frames(1);
    EXPECT_EQ(first->renders, 1);
    EXPECT_EQ(leaving->renders, 0) << "taken off before its turn";
    EXPECT_EQ(after->renders, 1);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->renders, 1) << "added during the pass, updated in it";

    // A movie reordering the list mid-pass updates nobody twice and skips nobody.
    auto& list = screen->getGameSprites();
    // Leaving the fighters aside, the list is first, after, joined when this runs, and joined,
    // after, first afterwards. A walk by index would then update first again and never reach
    // joined.
    after->onRender = [&] { std::reverse(list.begin(), list.end()); };
    frames(1);
    EXPECT_EQ(first->renders, 2);
    EXPECT_EQ(after->renders, 2);
    EXPECT_EQ(joined->renders, 2);
}

TEST_F(FightRig, AnErrorInOneSpritesFrameIsLoggedAndEndsOnlyThatSpritesUpdate) {
    start();
    auto broken = probe(1);
    auto next = probe(2);
    // The throw comes from inside the sprite's render call, so the animation half of the same
    // update must not run for it.
    broken->onRender = [] { throw rt::ScriptError("gotoAndPlay: no frame 跳砍"); };
    testsupport::TraceCapture trace;
    // At 60 fps every second frame is an animation frame, hence four renders but two animates for
    // the healthy probe.
    frames(4);
    EXPECT_TRUE(trace.contains(GameMainLogicCtrler::RENDER_ERROR));
    EXPECT_TRUE(trace.contains("gotoAndPlay: no frame 跳砍"));
    EXPECT_EQ(broken->renders, 4);
    EXPECT_EQ(broken->animates, 0) << "the rest of its update is skipped";
    EXPECT_EQ(next->renders, 4);
    EXPECT_EQ(next->animates, 2);
    EXPECT_FALSE(f1.fighter->isDestoryed());
}

TEST_F(FightRig, ARealFighterHitsOnTheAnimationTickDefenderFirst) {
    start();
    // The fixture fighter's standing frame carries its attack "k1" 20..50 px in front.
    auto target = probe(2);
    // The target stands at 430 with a body reaching 40 px forward, 430..470, so the attack at
    // 420..450 overlaps it by 20 px. The second fighter waits at 1400, out of the way.
    target->body = rt::Rectangle{0, -100, 40, 100};
    f1.fighter->x(400);
    f2.fighter->x(1400);
    target->x(f1.fighter->x() + 30);
    target->y(f1.fighter->y());
    // Starts as true so that the later check fails if the callback never runs. Inside the
    // callback, a lastHitVO that is still null proves the attacker has not been told yet.
    bool attackerHitFirst = true;
    int beHits = 0;
    target->onBeHit = [&] {
        ++beHits;
        attackerHitFirst = f1.fighter->lastHitVO != nullptr;
    };
    frames(1);
    EXPECT_EQ(beHits, 0) << "not an animation frame at 60 fps";
    frames(1);
    EXPECT_EQ(beHits, 1) << "one attack per direction and pair per tick";
    EXPECT_FALSE(attackerHitFirst) << "beHit on the defender comes before hit on the attacker";
    ASSERT_TRUE(f1.fighter->lastHitVO);
    EXPECT_EQ(f1.fighter->lastHitVO->id, "k1");
}

TEST_F(FightRig, AFighterThatHitsAnotherIsDrawnInFrontOfIt) {
    start();
    auto layer = f1.root->parent();
    // A higher child index is drawn in front, so side 2 must start above side 1 for the later swap
    // to mean anything.
    ASSERT_LT(layer->getChildIndex(f1.root), layer->getChildIndex(f2.root));
    // Side 2 stands just in front of side 1, turned away: only side 1's "k1" reaches.
    f1.fighter->x(600);
    // Side 1's attack covers 620..650 and reaches a fighter at 640. Facing right, side 2 carries
    // its own attack to 660..690, away from side 1.
    f2.fighter->x(640);
    f2.fighter->direct(1);
    // The first of the two frames is not an animation frame, so the hit lands on the second.
    frames(2);
    ASSERT_TRUE(f1.fighter->lastHitVO);
    EXPECT_FALSE(f2.fighter->lastHitVO);
    EXPECT_GT(f2.fighter->qi, 0) << "the defender took the hit";
    EXPECT_GT(layer->getChildIndex(f1.root), layer->getChildIndex(f2.root));
}
