/*
 * Runs an assist through whole calls in a small fight: it enters behind its owner, steps its root
 * movie, hits the opponent and leaves on the second-to-last frame. The root's hook receives the
 * controller while the assist is being built and registers the attacks there, so later lookups,
 * launches and hits draw on those definitions. The fixture shares one assist between two fighters,
 * and a test has to call it before it steps frames. Later tests cover sprites launched by the
 * assist, its disposal, its leaving effect and script access by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteRig.h"
#include "ctrl/EffectCtrl.h"
#include "data/EffectModel.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "rt/ScriptError.h"
#include "support/Shapes.h"

using namespace qarn;
using sprites_test::object;

namespace {

// The box is a plain child and not a timeline placement, so it stays on every frame of the clip
// and its name can be searched wherever the clip stands.
std::shared_ptr<rt::MovieClip> clipOf(int frames, double w, double h, const char* boxName = "") {
    auto c = std::make_shared<rt::MovieClip>(frames);
    auto b = testsupport::box(w, h);
    b->name = boxName;
    c->addChild(b);
    return c;
}

// An assist root of 10 frames: frame 1 stops (idle), frame 2 counts the calls. "kj1" (a
// 6-frame clip holding a 30 x 20 box) stands at (10, -60) from frame 3 on; "zh1atm" (4
// frames, holding a 10 x 10 box named "zh1atm") from frame 2 on; the checker "pz" (40 x 40 at (-20, -40)) throughout.
// The hook registers "kj1" (power 50) and "zh1" (power 20).
struct AssistRoot : rt::MovieClip {
    RT_CLASS("test.sprites::AssistRoot")
    explicit AssistRoot(bool hook = true) : MovieClip(10) {
        // Frame 1 holds the root between calls. A call sends it to frame 2, so `calls` counts
        // entries and not ticks.
        frame(1, [this] { stop(); });
        frame(2, [this] { ++calls; });
        label(6, "act");
        place(3, 10, "kj1", [] { return clipOf(6, 30, 20); }).at(10, -60);
        // Clip and inner box share the name on purpose: the assist looks at the clip's name, while
        // a sprite launched from this clip looks at the box inside it.
        place(2, 10, "zh1atm", [] { return clipOf(4, 10, 10, "zh1atm"); });
        place(1, 10, "pz", [] { return testsupport::box(40, 40); }).at(-20, -40);
        if (hook)
            method("setAssistCtrler", [this](const rt::Value& c) {
                set("$assisterCtrler", c);
                // The definitions go in during the hook, so the controller's hit model must
                // already exist when the assist hands the controller over.
                auto ctrler = c.as<AssisiterCtrler>();
                ctrler->defineAction("kj1", object({{"power", 50}}));
                ctrler->defineAction("zh1", object({{"power", 20}}));
            });
    }
    int calls = 0;
};

class AssisterTest : public sprites_test::SpriteRig {
protected:
    void SetUp() override {
        SpriteRig::SetUp();
        // The distances matter: the assist enters at 630, and its "kj1" box then spans 590 to 620,
        // across the opponent's 610.
        a = addFighter(1, 600, -1);
        d = addFighter(2, 610);
        root = rt::make<AssistRoot>();
        assist = rt::make<Assister>(root);
    }
    void TearDown() override {
        // Goes before the rig's own teardown. One test has already disposed of the assist by then,
        // so a second `destory(true)` must be harmless.
        assist->destory(true);
        SpriteRig::TearDown();
    }
    bool inFight() const { return std::find(sprites.begin(), sprites.end(), assist) != sprites.end(); }
    AssisiterCtrlerPtr ctrler() const { return assist->getCtrler(); }

    std::shared_ptr<fmovie::Bound> a, d;
    std::shared_ptr<AssistRoot> root;
    AssisterPtr assist;
};

}  // namespace

TEST_F(AssisterTest, AMovieWithoutTheHookCannotBeWrapped) {
    // A root without the hook and a null root have to fail with the same message, thrown out of
    // the constructor.
    for (auto r : {rt::make<AssistRoot>(false), std::shared_ptr<AssistRoot>()}) {
        try {
            rt::make<Assister>(r);
            ADD_FAILURE() << "wrapped without its hook";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), Assister::NO_CTRLER_HOOK);
        }
    }
}

TEST_F(AssisterTest, TheHookGetsTheControllerAndTheAssistIsNeverATarget) {
    EXPECT_EQ(root->get("$assisterCtrler").as<AssisiterCtrler>(), ctrler());
    EXPECT_EQ(ctrler()->getSelf(), assist);
    EXPECT_EQ(ctrler()->hitModel->getHitVO("kj1")->owner(), assist);
    EXPECT_EQ(ctrler()->effect->target(), assist);
    EXPECT_FALSE(assist->isAlive);
    // The assist has to be in the fight first; otherwise its absence from the opponent's targets
    // would prove nothing.
    callAssist(assist, a->fighter);
    auto targets = d->fighter->getTargets();
    ASSERT_TRUE(targets);
    EXPECT_EQ(std::count(targets->begin(), targets->end(), assist), 0);
    EXPECT_FALSE(assist->getBodyArea());
}

TEST_F(AssisterTest, EntersOnCallActsLeavesAndCanBeCalledAgain) {
    callAssist(assist, a->fighter);
    EXPECT_EQ(assist->x(), 630) << "30 px behind a fighter facing left";
    EXPECT_EQ(assist->direct(), -1);
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_EQ(root->calls, 1);
    EXPECT_TRUE(assist->isAttacking);
    EXPECT_TRUE(assist->getCurrentHits().empty()) << "frame 2 was only sent to";

    // Taken before the ticks, since the hit lands within the next two: the root steps 2, 3, 4 and
    // "kj1" appears on frame 3.
    const double hp = d->fighter->hp;
    frames(2);
    EXPECT_EQ(root->currentFrame(), 4);
    auto hits = assist->getCurrentHits();
    ASSERT_EQ(hits.size(), 1u) << "\"kj1\" is a hit box, \"zh1atm\" is no exact attack id";
    EXPECT_EQ(hits[0]->id, "kj1");
    // Facing left mirrors the box: local x 10 to 40 becomes 630 - 40 = 590 up to 620, and the top
    // is 560 - 60 = 500.
    EXPECT_EQ(hits[0]->currentArea, (rt::Rectangle{590, 500, 30, 20}));
    EXPECT_LT(d->fighter->hp, hp);
    // The owner and not the assist earns the qi, at the assist rate: 50 * 0.15 = 7.5.
    EXPECT_DOUBLE_EQ(a->fighter->qi, 50 * 0.15);

    // Stepped children: "kj1" plays, "zh1atm" does not.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(root->getChildByName("kj1"))->currentFrame(), 2);
    // It has been on the timeline since frame 2 and still shows its first frame, whereas "kj1"
    // moved on one frame after appearing on frame 3.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(root->getChildByName("zh1atm"))->currentFrame(), 1);

    // Four ticks take the root from frame 4 to 8, the last one before the end rule applies.
    frames(4);
    EXPECT_TRUE(inFight());
    frame();  // frame 9 of 10: the call ends
    EXPECT_FALSE(inFight());
    EXPECT_FALSE(assist->isAttacking);
    EXPECT_FALSE(assist->isDestoryed()) << "taken out whole";
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(assist->isRenderMainAnimate());

    // The second call must read the owner's position and facing afresh: 30 px behind a fighter at
    // 200 facing right is 170.
    a->fighter->x(200);
    a->fighter->direct(1);
    callAssist(assist, a->fighter);
    EXPECT_EQ(assist->x(), 170);
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_EQ(root->calls, 2);
    // A repeated call must not list the assist twice, neither among the fight's sprites nor in its
    // team.
    EXPECT_EQ(std::count(sprites.begin(), sprites.end(), assist), 1);
    EXPECT_EQ(std::count(team1->children.begin(), team1->children.end(), assist), 1);
}

TEST_F(AssisterTest, FinishAndStopControlTheCall) {
    callAssist(assist, a->fighter);
    frame();
    // Ends the call early, before the end frame. The root must go back to frame 1, or the next
    // call would not start from idle.
    ctrler()->finish(false);
    EXPECT_FALSE(inFight());
    EXPECT_EQ(root->currentFrame(), 1);

    callAssist(assist, a->fighter);
    ctrler()->stop();
    // Twelve ticks would carry a playing root well past frame 9, so staying in the fight shows
    // that the stop holds.
    frames(12);
    EXPECT_TRUE(inFight()) << "a stopped assist does not reach its end frame";
    ctrler()->gotoAndPlay("act");
    // Ends only the attack; the clip plays on. From "act" on frame 6, two ticks reach 8 and the
    // third reaches 9, where the call ends.
    ctrler()->endAct();
    EXPECT_FALSE(assist->isAttacking);
    frames(2);
    EXPECT_EQ(root->currentFrame(), 8);
    frame();
    EXPECT_FALSE(inFight());
}

TEST_F(AssisterTest, ControllerPlacesAtTheTargetAndTestsTheOwnersHit) {
    callAssist(assist, a->fighter);
    EXPECT_EQ(ctrler()->getOwner(), a->fighter);
    EXPECT_EQ(ctrler()->getTarget(), d->fighter);
    EXPECT_EQ(ctrler()->owner_fighter_ctrler(), a->fighter->getCtrler());
    EXPECT_EQ(ctrler()->owner_mc_ctrler(), a->fighter->getCtrler()->getMcCtrl());
    // The same answers by name, as movie scripts reach them.
    EXPECT_EQ(ctrler()->get("owner_fighter_ctrler").toObject(), a->fighter->getCtrler());
    EXPECT_EQ(ctrler()->get("owner_mc_ctrler").toObject(), a->fighter->getCtrler()->getMcCtrl());
    EXPECT_EQ(ctrler()->get("hitModel").toObject(), ctrler()->hitModel);
    EXPECT_EQ(ctrler()->get("effect").toObject(), ctrler()->effect);
    EXPECT_THROW(ctrler()->set("owner_mc_ctrler", 1), rt::ScriptError) << "read-only";

    ctrler()->moveToTarget(-80, 0);  // facing left: 80 px to the right of the target
    EXPECT_EQ(assist->x(), 690);
    EXPECT_EQ(assist->y(), 560);
    EXPECT_EQ(assist->direct(), -1) << "faces the target on its left";
    // An empty offset leaves that axis alone, so x stays 690 while y becomes 560 - 100 = 460.
    ctrler()->moveToTarget(std::nullopt, -100, false);
    EXPECT_EQ(assist->x(), 690);
    EXPECT_EQ(assist->y(), 460);

    // The answer depends on the hit the target was last hurt by. Once that is the assist's own
    // "kj1", the call returns true and also sends the root to "act", frame 6.
    EXPECT_FALSE(ctrler()->justHit("kj1", "act"));
    d->fighter->hurtHit = ctrler()->hitModel->getHitVO("kj1");
    EXPECT_TRUE(ctrler()->justHit("kj1", "act"));
    EXPECT_EQ(root->currentFrame(), 6);

    ctrler()->setApplyG(false);
    EXPECT_FALSE(assist->isApplyG);
    ctrler()->move(4, 0);
    EXPECT_EQ(assist->getVecX(), -4) << "along its facing";
    EXPECT_TRUE(ctrler()->checkHitOwner("pz") == false);
    // At (690, 460) the checker is clear of the owner at (600, 560); putting the assist on the
    // owner's spot makes them overlap.
    assist->x(a->fighter->x());
    assist->y(a->fighter->y());
    EXPECT_TRUE(ctrler()->checkHitOwner("pz"));
}

TEST_F(AssisterTest, LaunchesWaitForTheirChildAndUseTheirLookupRule) {
    callAssist(assist, a->fighter);
    ctrler()->setApplyG(false);
    ctrler()->fire("kj1", rt::Value(object({{"x", 3}})));  // "kj1" exists from frame 3 on
    // "zh1atm" is already there on frame 2, so this launch happens at once, while the "kj1" one
    // above has to wait for its child.
    ctrler()->addAttacker("zh1atm", rt::Value(object({{"applyG", false}})));
    ASSERT_EQ(attackers.size(), 1u);

    // The attack sprite of an assist: the assist's definitions by the display-name rule,
    // the assist's effect controller, no owner fighter.
    auto sp = attackers[0];
    EXPECT_EQ(sp->getOwner(), assist);
    auto spCtrler = sp->getCtrler();
    EXPECT_EQ(spCtrler->effect, ctrler()->effect);
    EXPECT_FALSE(spCtrler->owner_fighter_ctrler());
    EXPECT_FALSE(spCtrler->owner_mc_ctrler());
    EXPECT_TRUE(spCtrler->get("owner_fighter_ctrler").isNull()) << "by name too";
    EXPECT_EQ(spCtrler->get("effect").toObject(), ctrler()->effect);
    EXPECT_EQ(sp->getCurrentTarget(), d->fighter);
    {
        // The capture lives only in this block, so the trace it finds must come from this one
        // call.
        testsupport::TraceCapture trace;
        spCtrler->fire("anything");
        EXPECT_TRUE(trace.has(FighterAttackerCtrler::NO_HIT_MODEL));
    }

    EXPECT_TRUE(bullets.empty());
    // Each tick retries first and steps the root afterwards. The first tick therefore still looks
    // at frame 2, and the second finds "kj1" on frame 3.
    frame();
    EXPECT_TRUE(bullets.empty()) << "the retry ran before the root stepped onto frame 3";
    auto hits = sp->getCurrentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->id, "zh1") << "\"zh1atm\" by the display-name rule";
    frame();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->owner(), assist);
    ASSERT_EQ(bullets[0]->getCurrentHits().size(), 1u);
    EXPECT_EQ(bullets[0]->getCurrentHits()[0]->id, "kj1");
}

TEST_F(AssisterTest, AnAssistsAttackSpriteGivesItsFighterTheAssistRate) {
    callAssist(assist, a->fighter);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(root->getChildByName("zh1atm"));
    // Built by hand and not through the fight, so the rig does not know it and the test disposes
    // of it itself.
    auto sp = rt::make<FighterAttacker>(clip, rt::Value(object({{"applyG", false}})));
    sp->setOwner(assist);
    const double before = a->fighter->qi;
    sp->hit(ctrler()->hitModel->getHitVO("zh1"), d->fighter);
    // The gain passes through the assist to its fighter: 20 * 0.15 = 3.
    EXPECT_DOUBLE_EQ(a->fighter->qi - before, 20 * 0.15);
    sp->destory();
}

TEST_F(AssisterTest, DestroyWithoutDisposalKeepsTheAssistWhole) {
    auto c = ctrler();
    // Without disposal the controller and display survive, which lets an assist be called again
    // after it leaves.
    assist->destory(false);
    EXPECT_FALSE(assist->isDestoryed());
    EXPECT_EQ(assist->getCtrler(), c);
    assist->data = rt::make<FighterVO>();
    // Full disposal also empties the controller. The handle in `c` stays valid, but its hit model
    // is gone and `getSelf` throws.
    assist->destory(true);
    EXPECT_TRUE(assist->isDestoryed());
    EXPECT_FALSE(assist->getDisplay());
    EXPECT_FALSE(assist->data);
    EXPECT_FALSE(c->hitModel);
    EXPECT_THROW(c->getSelf(), rt::ScriptError);
}

// The entrance effect of the assist's comic type plays again when it leaves, unless the
// finish asks for none. The effect table is built on blank symbols, without sounds.
TEST_F(AssisterTest, LeavingShowsTheEntranceEffectOfItsComicType) {
    EffectModel::I()->initlize([](const std::string&) { return rt::make<rt::MovieClip>(3); });
    auto effects = rt::make<rt::Sprite>();
    EffectCtrl::I()->initlize(nullptr, effects);
    // Lists the effect records still running, in the order shown. No ticks pass in this test, so
    // earlier effects stay in the list and the expectations add up.
    auto shown = [] {
        std::vector<EffectVOPtr> records;
        for (const auto& v : EffectCtrl::I()->runningViews()) records.push_back(v->data);
        return records;
    };
    const auto ombrin = EffectModel::I()->getEffect("fz_ombrin"), velth = EffectModel::I()->getEffect("fz_velth");
    ASSERT_TRUE(ombrin && velth);
    // These are the records the effect table itself holds, so clearing the sound here affects the
    // later playback.
    ombrin->sound.reset();  // no sound library is loaded here
    velth->sound.reset();
    assist->data = rt::make<FighterVO>();
    assist->data->comicType = 1;
    callAssist(assist, a->fighter);
    ctrler()->finish(false);
    EXPECT_TRUE(shown().empty());
    callAssist(assist, a->fighter);
    ctrler()->finish();
    EXPECT_EQ(shown(), std::vector<EffectVOPtr>{ombrin});
    // The type is read when the assist leaves: 1 shows "fz_ombrin", 0 shows "fz_velth".
    assist->data->comicType = 0;
    callAssist(assist, a->fighter);
    ctrler()->finish();
    EXPECT_EQ(shown(), (std::vector<EffectVOPtr>{ombrin, velth}));
    // The effect controller is a singleton, so its layer and running views would otherwise outlast
    // this test.
    EffectCtrl::I()->destory();
}

TEST_F(AssisterTest, ScriptsReachTheControllerByNameAndMissingMembersFail) {
    callAssist(assist, a->fighter);
    auto c = ctrler();
    // A null script value stands for a left-out y, like `std::nullopt` in the C++ call; x is 610 +
    // 80 = 690.
    c->call("moveToTarget", {-80, rt::Value(), false});
    EXPECT_EQ(assist->x(), 690);
    EXPECT_EQ(assist->direct(), -1);
    EXPECT_EQ(c->call("getSelf").as<Assister>(), assist);
    EXPECT_FALSE(c->call("justHit", {"kj1"}).toBool());
    // A misspelt or unsupported name must raise an error and not be ignored, so that a movie
    // script calling it fails visibly.
    for (const char* missing : {"shine", "shadow", "endShadow", "getAttacker", "justHitToPlay", "$effect_ctrler"})
        EXPECT_THROW(c->call(missing), rt::ScriptError) << missing;
    c->call("finish", {false});
    EXPECT_FALSE(inFight());
}
