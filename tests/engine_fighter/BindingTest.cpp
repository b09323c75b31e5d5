/*
 * Follows a fighter from an unbound movie to a working controller and back to teardown.
 * Initialising calls three hooks on the root in a fixed order and then moves the root to its form
 * frame, whose script hands the character clip to initMc. The tests break that chain at each hook,
 * vary the start frame, and then check what depends on a finished binding: the input source, world
 * areas, poses, attack power and tints. Bound supplies the fighter and the movie, and the movie's
 * log records the order of events.
 */
#include <gtest/gtest.h>

#include "FighterMovie.h"
#include "interfaces/IFighterActionCtrl.h"
#include "rt/BlurFilter.h"
#include "rt/ScriptError.h"

using fmovie::Bound;
using qarn::FighterCtrler;
using qarn::FighterMain;

namespace {

// Only the start frame is set, as it is the one field these tests vary.
std::shared_ptr<qarn::FighterVO> record(int startFrame) {
    auto vo = rt::make<qarn::FighterVO>();
    vo->startFrame = startFrame;
    return vo;
}

// An input source that counts its initialisations.
struct CountingSource : qarn::IFighterActionCtrl {
    void initlize() override { ++inits; }
    void render() override {}
    void renderAnimate() override {}
    void destory() override {}
    // The source is enabled but never presses anything, so installing it cannot start an action;
    // only the count of initialisations matters.
    bool enabled() override { return true; }
    bool moveLEFT() override { return false; }
    bool moveRIGHT() override { return false; }
    bool defense() override { return false; }
    bool attack() override { return false; }
    bool jump() override { return false; }
    bool jumpQuick() override { return false; }
    bool jumpDown() override { return false; }
    bool dash() override { return false; }
    bool dashJump() override { return false; }
    bool skill1() override { return false; }
    bool skill2() override { return false; }
    bool zhao1() override { return false; }
    bool zhao2() override { return false; }
    bool zhao3() override { return false; }
    bool catch1() override { return false; }
    bool catch2() override { return false; }
    bool bisha() override { return false; }
    bool bishaUP() override { return false; }
    bool bishaSUPER() override { return false; }
    bool assist() override { return false; }
    bool specailSkill() override { return false; }
    bool attackAIR() override { return false; }
    bool skillAIR() override { return false; }
    bool bishaAIR() override { return false; }
    bool waiKai() override { return false; }
    bool waiKaiW() override { return false; }
    bool waiKaiS() override { return false; }
    bool ghostStep() override { return false; }
    bool ghostJump() override { return false; }
    bool ghostJumpDown() override { return false; }
    int inits = 0;
};

}  // namespace

TEST(FighterBinding, HooksRunInOrderAndTheFormFrameSeesAttacksOfTheEffectHook) {
    Bound b;
    b.init();
    EXPECT_EQ(b.root->log,
              (std::vector<std::string>{"setFighterCtrler", "setEffectCtrler", "setFighterMcCtrler", "frame 2"}));
    EXPECT_FALSE(b.root->hitModelAtFirstHook);  // the hit model comes after the first hook
    // The effect hook defines "k1" and the form frame looks it up, which works only if the hit
    // model exists by the second hook and the root moves after it.
    EXPECT_TRUE(b.root->attackFoundAtFormFrame);
    auto ctrler = b.fighter->getCtrler();
    ASSERT_TRUE(ctrler);
    EXPECT_EQ(ctrler->hitModel->getHitVO("k1")->owner(), b.fighter);
    // Both routes have to lead to one and the same effect controller.
    EXPECT_EQ(ctrler->getMcCtrl()->effectCtrler, ctrler->getEffectCtrl());
    ASSERT_TRUE(b.fighter->getMC());
    EXPECT_EQ(b.fighter->getMC()->currentFrameName(), "站立");  // initMc put it in neutral
    EXPECT_EQ(b.fighter->actionState, 0);
    EXPECT_TRUE(ctrler->getMcCtrl()->getAction()->moveLeft);
}

TEST(FighterBinding, AMissingHookStopsTheSetUpWhereItIsNeeded) {
    struct Case {
        const char* omitted;
        const char* error;
        // The hooks that ran before the error, followed by which controllers exist once it has
        // been thrown.
        std::vector<std::string> ran;
        bool ctrler, effect;
    };
    // Each row gets one step further than the row above. Without the last hook, for example, the
    // controller and its effect part exist, but the action machine does not.
    const Case cases[] = {
        {"setFighterCtrler", FighterMain::NO_CTRLER_HOOK, {}, false, false},
        {"setEffectCtrler", FighterCtrler::NO_EFFECT_HOOK, {"setFighterCtrler"}, true, false},
        {"setFighterMcCtrler", FighterCtrler::NO_MC_HOOK, {"setFighterCtrler", "setEffectCtrler"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.omitted);
        Bound b(nullptr, {c.omitted});
        try {
            b.init();
            ADD_FAILURE() << "no error";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(b.root->log, c.ran);
        // The root moves only after all three hooks, so a failed set-up leaves it on frame 1,
        // where no character clip is placed.
        EXPECT_EQ(b.root->currentFrame(), 1);
        EXPECT_EQ(b.fighter->getCtrler() != nullptr, c.ctrler);
        if (auto ctrler = b.fighter->getCtrler()) {
            EXPECT_EQ(ctrler->getEffectCtrl() != nullptr, c.effect);
            EXPECT_FALSE(ctrler->getMcCtrl());
        }
        EXPECT_FALSE(b.fighter->getMC());
        EXPECT_FALSE(b.fighter->getBodyArea());
    }
}

TEST(FighterBinding, TheRootGoesToTheFrameAfterTheStartFrame) {
    struct Case {
        std::shared_ptr<qarn::FighterVO> vo;
        int frame;
    };
    // The target is the start frame plus one: 1 gives 2 and 3 gives 4. Without a record the
    // fighter goes to frame 2, as with a start frame of 1.
    for (const auto& c : {Case{nullptr, 2}, Case{record(1), 2}, Case{record(3), 4}}) {
        Bound b(c.vo);
        b.init();
        EXPECT_EQ(b.root->currentFrame(), c.frame);
        EXPECT_EQ(b.root->log.back(), "frame " + std::to_string(c.frame));
    }
}

TEST(FighterBinding, InputSourceIsInstalledOnlyOnceTheControllerExists) {
    auto source = std::make_shared<CountingSource>();
    Bound before;
    // Without a controller the source is neither kept nor started, so it has to be installed after
    // initlize.
    before.fighter->setActionCtrl(source);
    EXPECT_EQ(source->inits, 0);

    Bound bound;
    bound.init();
    // Collects trace output from here on, so the first installation can be shown to be silent and
    // the later one to log exactly one line.
    fmovie::TraceCapture trace;
    bound.fighter->setActionCtrl(source);
    EXPECT_EQ(source->inits, 1);
    EXPECT_TRUE(trace.lines.empty());

    // A controller without an action machine: traced, and the source still starts.
    Bound partial(nullptr, {"setFighterMcCtrler"});
    // Setting up throws at the missing third hook, but the controller made before it stays in
    // place.
    EXPECT_THROW(partial.init(), rt::ScriptError);
    partial.fighter->setActionCtrl(source);
    EXPECT_EQ(source->inits, 2);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{FighterCtrler::NO_MACHINE}));
}

TEST(FighterBinding, BodyAndHitAreasAreWorldRectanglesAndTheAreaFollowsTheBody) {
    Bound b;
    b.init();
    b.fighter->x(300);
    b.fighter->y(500);
    EXPECT_FALSE(b.fighter->getArea());  // nothing measured before an animation tick
    // One tick measures the body. Its box lies at (-20, -100) in the clip, so a fighter at (300,
    // 500) gets 300 - 20 = 280 and 500 - 100 = 400.
    b.animate(1);
    auto body = b.fighter->getBodyArea();
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (rt::Rectangle{280, 400, 40, 100}));
    EXPECT_EQ(b.fighter->getArea(), body);

    auto hits = b.fighter->getCurrentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->id, "k1");
    // The hit box starts at (20, -60), which gives 300 + 20 = 320 and 500 - 60 = 440.
    EXPECT_EQ(hits[0]->currentArea, (rt::Rectangle{320, 440, 30, 20}));

    // Facing left mirrors; the stored area follows the next body computation.
    b.fighter->direct(-1);
    b.fighter->x(100);
    EXPECT_EQ(b.fighter->getArea(), body);  // not recomputed yet
    // Called for its side effect: computing the body also refreshes the area that getArea returns.
    b.fighter->getBodyArea();
    EXPECT_EQ(b.fighter->getArea(), (rt::Rectangle{80, 400, 40, 100}));
    // Mirrored, the box spans -50 to -20 around the fighter, so its left edge is 100 - 50 = 50.
    // The body is symmetric and only moves.
    EXPECT_EQ(b.fighter->getCurrentHits()[0]->currentArea, (rt::Rectangle{50, 440, 30, 20}));
}

TEST(FighterBinding, DestroyWithoutDisposeKeepsEverythingAndWithDisposeTearsDown) {
    Bound b;
    b.init();
    b.root->filters.push_back(std::make_shared<rt::BlurFilter>());
    b.fighter->destory(false);
    EXPECT_FALSE(b.fighter->isDestoryed());
    EXPECT_TRUE(b.fighter->getMC());
    // A made-up state that idle() has to clear, which shows that the controller still works after
    // the call without dispose.
    b.fighter->actionState = 40;
    b.fighter->idle();
    EXPECT_EQ(b.fighter->actionState, 0);

    b.fighter->destory(true);
    EXPECT_TRUE(b.fighter->isDestoryed());
    EXPECT_FALSE(b.fighter->getCtrler());
    EXPECT_FALSE(b.fighter->getMC());
    // Teardown also rewinds the root and removes its filters, so the movie is left as it was
    // before binding.
    EXPECT_EQ(b.root->currentFrame(), 1);
    EXPECT_TRUE(b.root->filters.empty());
    const double qi = b.fighter->qi;
    // Ticks that arrive after teardown must do nothing; an unchanged qi shows that no regeneration
    // or other update ran.
    b.fighter->render();
    b.fighter->renderAnimate();
    EXPECT_EQ(b.fighter->qi, qi);
}

TEST(FighterBinding, WankaiLabelAndForwardedPoses) {
    Bound plain;
    plain.init();
    EXPECT_FALSE(plain.fighter->hasWankai());
    // The third argument adds the label "万解" to the character clip, and hasWankai looks for that
    // label.
    Bound wankai(nullptr, {}, true);
    wankai.init();
    EXPECT_TRUE(wankai.fighter->hasWankai());
    auto& f = *wankai.fighter;
    f.sayIntro();
    // Each pose sets its own state, 60 to 62, and moves the clip to the matching label.
    EXPECT_EQ(f.actionState, 60);
    EXPECT_EQ(f.getMC()->currentFrameName(), "开场");
    f.win();
    EXPECT_EQ(f.actionState, 61);
    EXPECT_EQ(f.getMC()->currentFrameName(), "胜利");
    f.lose();
    EXPECT_EQ(f.actionState, 62);
    EXPECT_EQ(f.getMC()->currentFrameName(), "失败");
    EXPECT_FALSE(Bound().fighter->hasWankai());  // before initlize
}

TEST(FighterBinding, AttackRateReachesRegisteredAttacksAndTintsPersist) {
    Bound b;
    b.init();
    // "k1" was registered while binding, so the rate has to reach attacks that already exist.
    b.fighter->attackRate(1.5);
    EXPECT_EQ(b.fighter->attackRate(), 1.5);
    EXPECT_EQ(b.fighter->getCtrler()->hitModel->getHitVO("k1")->powerRate, 1.5);

    rt::ColorTransform green;
    green.greenOffset = -85;
    rt::ColorTransform flash;
    flash.redOffset = 255;
    // This tint is the lasting one. changeColor covers it for a while, and resumeColor returns to
    // it rather than to no tint.
    b.fighter->colorTransform(green);
    EXPECT_EQ(b.root->colorTransform, green);
    b.fighter->changeColor(flash);
    EXPECT_EQ(b.root->colorTransform, flash);
    b.fighter->resumeColor();
    EXPECT_EQ(b.root->colorTransform, green);
    b.fighter->colorTransform(std::nullopt);
    EXPECT_TRUE(b.root->colorTransform.isIdentity());
}
