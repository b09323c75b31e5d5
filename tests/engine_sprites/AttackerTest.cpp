/*
 * Checks attack sprites that a fighter launches from a clip inside its character movie. A launch
 * event carries the clip and its options; the sprite gives its controller to the clip's hook,
 * takes its owner, works out its start position, then steps and measures hit boxes against the
 * owner's attack definitions. The fixture keeps the newest clip in `clip`, so a test that launches
 * twice must read the first one beforehand. The tests also follow triggers, target tracking,
 * bullets fired from the sprite and the release of its controller on removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SpriteRig.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"
#include "support/Shapes.h"

using namespace qarn;
using sprites_test::object;

namespace {

// An attack clip: "k1atm" (a clip holding a 30 x 20 box at (0, -20)) from frame 2 on, the
// checker "pz" (40 x 40 at (-20, -40)) and the empty clip "qiu" throughout, the label "hit" on frame 3 whose script
// counts its runs, and the hook unless left out.
struct AttackClip : rt::MovieClip {
    RT_CLASS("test.sprites::AttackClip")
    explicit AttackClip(int frames, bool hook = true) : MovieClip(frames) {
        // Absent on frame 1, so a fresh sprite has nothing to hit with until its first step. The
        // "atm" ending also makes the lookup reach the owner's "k1" by display name.
        place(2, frames, "k1atm", [] {
            auto c = std::make_shared<rt::MovieClip>(1);
            c->addChild(testsupport::box(30, 20));
            return c;
        }).at(0, -20);
        place(1, frames, "pz", [] { return testsupport::box(40, 40); }).at(-20, -40);
        place(1, frames, "qiu", [] { return std::make_shared<rt::MovieClip>(1); });
        // Short clips have no frame 3 to carry the label, and the tests use clips of two frames
        // too.
        if (frames >= 3) {
            label(3, "hit");
            frame(3, [this] { ++hitRuns; });
        }
        if (hook)
            method("setAttackerCtrler", [this](const rt::Value& c) {
                ++hookCalls;
                // Records whether the effect controller was already set when the hook ran, which
                // tells the order of hook and owner.
                effectInHook = c.as<FighterAttackerCtrler>()->effect != nullptr;
                set("$attacker_ctrler", c);
            });
    }
    int hookCalls = 0;
    int hitRuns = 0;
    // Starts true so that a hook that never runs fails the check for false.
    bool effectInHook = true;
};

class AttackerTest : public sprites_test::SpriteRig {
protected:
    void SetUp() override {
        SpriteRig::SetUp();
        a = addFighter(1, 300);
        d = addFighter(2, 700, -1);
    }
    // The owner launches a new attack clip placed at (40, -30) in its character clip, as
    // its action machine's addAttacker does.
    FighterAttackerPtr launch(const rt::ObjectPtr& options, int frames = 12, bool hook = true) {
        // The clip must be a child of the character clip before the event goes out, since the
        // start position builds on where it stood there.
        auto character = std::dynamic_pointer_cast<rt::MovieClip>(a->root->getChildByName("mc"));
        clip = rt::make<AttackClip>(frames, hook);
        clip->name = "zhu";
        clip->x = 40;
        clip->y = -30;
        character->addChild(clip);
        // Writes into the caller's options, so each launch is given an object of its own.
        options->set("mc", rt::Value(clip));
        FighterEventDispatcher::dispatchEvent(a->fighter, FighterEvent::ADD_ATTACKER, rt::Value(options));
        // The event is handled at once, so the newest attacker is the one just launched.
        return attackers.back();
    }
    bool alive(const GameSpritePtr& sp) const { return std::find(sprites.begin(), sprites.end(), sp) != sprites.end(); }

    std::shared_ptr<fmovie::Bound> a, d;
    std::shared_ptr<AttackClip> clip;
};

rt::Value axis(std::initializer_list<std::pair<const char*, rt::Value>> fields) { return rt::Value(object(fields)); }

}  // namespace

TEST_F(AttackerTest, StartPositionFollowsTheLaunchOptions) {
    // Lower and upper limit of the distance to the owner. In the range case the target is 350 px
    // away, which is capped to 200: 700 - 200 = 500.
    auto range = rt::make<rt::Array>(std::vector<rt::Value>{100, 200});
    struct Case {
        const char* what;
        rt::ObjectPtr options;
        double ownerX;
        int facing;
        double targetX;
        double x, y;
        bool attacking;
    };
    // Without options the sprite starts at owner + facing * 40 and 560 - 30 = 530. A plain x adds
    // to the 40 (300 + 40 + 15 = 355) and a plain y is ignored. With moveToTarget the target
    // replaces the owner as origin, and a missing offset falls back to the clip's 40: 700 + 40 =
    // 740. `attacking` is expected only where moveToTarget is exactly true.
    const std::vector<Case> cases{
        {"at the target with offsets",
         object({{"x", axis({{"moveToTarget", true}, {"offset", 70}})},
                 {"y", axis({{"moveToTarget", true}, {"offset", -40}})}}),
         300, 1, 700, 770, 520, true},
        {"offsets replace the clip's x, not its y", object({{"x", axis({{"offset", 60}})}, {"y", axis({{"offset", 0}})}}),
         300, 1, 700, 360, 530, false},
        {"numbers 0: where the clip stood", object({{"x", 0}, {"y", 0}}), 300, -1, 700, 260, 530, false},
        {"a number adds to the clip's x", object({{"x", 15}, {"y", 99}}), 300, 1, 700, 355, 530, false},
        {"at the target without offset", object({{"x", axis({{"moveToTarget", true}})}}), 300, 1, 700, 740, 530, true},
        {"range caps the distance, facing left",
         object({{"x", axis({{"moveToTarget", true}, {"offset", 0}, {"range", rt::Value(range)}})}}), 700, -1, 350,
         500, 530, true},
        {"a flag that is not true", object({{"x", axis({{"moveToTarget", rt::Value(object({}))}})}}), 300, 1, 700, 340,
         530, false},
    };
    for (const auto& c : cases) {
        a->fighter->x(c.ownerX);
        a->fighter->direct(c.facing);
        d->fighter->x(c.targetX);
        // The clip stood at (40, -30) in the character clip.
        auto m = rt::make<AttackClip>(12);
        m->x = 40;
        m->y = -30;
        auto sp = rt::make<FighterAttacker>(m, rt::Value(c.options));
        // The owner comes before `init`, because the start position is worked out from its place,
        // facing and target.
        sp->setOwner(a->fighter);
        sp->init();
        EXPECT_EQ(sp->x(), c.x) << c.what;
        EXPECT_EQ(sp->y(), c.y) << c.what;
        EXPECT_EQ(sp->isAttacking, c.attacking) << c.what;
        EXPECT_EQ(sp->direct(), c.facing) << c.what;
        // These sprites never enter the fight, so the loop disposes of them itself.
        sp->destory();
    }
}

TEST_F(AttackerTest, GravityAppliesUnlessTurnedOff) {
    auto falling = launch(object({}));
    auto held = launch(object({{"applyG", false}}));
    EXPECT_TRUE(falling->isApplyG);
    EXPECT_FALSE(held->isApplyG);
    // Both start at 530, 30 px above the floor at 560; eight ticks are enough for the falling one
    // to land.
    frames(8);
    EXPECT_EQ(falling->y(), 560) << "on the floor";
    EXPECT_EQ(held->y(), 530);
}

TEST_F(AttackerTest, HitsWithTheOwnersAttacksAndCountsForTheOwner) {
    auto sp = launch(object({{"x", axis({{"moveToTarget", true}, {"offset", 0}})}, {"applyG", false}}));
    EXPECT_EQ(sp->x(), 700);
    EXPECT_TRUE(sp->getCurrentHits().empty()) << "the launch frame has no measured boxes";
    EXPECT_FALSE(sp->getBodyArea());
    const double hp = d->fighter->hp;
    // The step to frame 2 brings in "k1atm", and only then is there a box to measure.
    frame();
    auto hits = sp->getCurrentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], a->fighter->getCtrler()->hitModel->getHitVO("k1")) << "the owner's own definition";
    // The sprite stands at (700, 530) facing right and the clip sits at (0, -20) in it, which
    // gives (700, 510).
    EXPECT_EQ(hits[0]->currentArea, (rt::Rectangle{700, 510, 30, 20}));
    EXPECT_LT(d->fighter->hp, hp);
    // A direct hit of an attack sprite earns its fighter 0.13 of the power: 40 * 0.13 = 5.2.
    EXPECT_DOUBLE_EQ(a->fighter->qi, 40 * 0.13);
}

TEST_F(AttackerTest, EndsOnItsSecondToLastFrameUnlessStopped) {
    auto sp = launch(object({{"applyG", false}}), 5);
    // Two ticks reach frame 3 of 5; the third reaches frame 4, where the sprite is removed and
    // disposed of.
    frames(2);
    EXPECT_TRUE(alive(sp));
    frame();
    EXPECT_FALSE(alive(sp)) << "frame 4 of 5";
    EXPECT_TRUE(sp->isDestoryed());
    EXPECT_FALSE(sp->getDisplay()) << "the clip is released";
    EXPECT_FALSE(sp->getCtrler());

    auto stopped = launch(object({{"applyG", false}}), 5);
    // The controller is fetched from the clip, the way a movie script holds it. Ten ticks would
    // end a playing clip of five frames twice over.
    clip->get("$attacker_ctrler").as<FighterAttackerCtrler>()->stop();
    frames(10);
    EXPECT_TRUE(alive(stopped));
    EXPECT_EQ(stopped->getDisplay().get(), clip.get());

    // A two-frame clip never reaches its second-to-last frame by stepping.
    auto shortClip = launch(object({{"applyG", false}}), 2);
    frames(6);
    EXPECT_TRUE(alive(shortClip));
}

TEST_F(AttackerTest, TheHookGetsTheControllerBeforeTheOwnerAndAClipWithoutItWorks) {
    auto sp = launch(object({{"applyG", false}}));
    EXPECT_EQ(clip->hookCalls, 1);
    // The hook runs during construction, before an owner is set, so the effect controller cannot
    // be there yet.
    EXPECT_FALSE(clip->effectInHook);
    auto ctrler = clip->get("$attacker_ctrler").as<FighterAttackerCtrler>();
    EXPECT_EQ(ctrler, sp->getCtrler());
    // Once the owner is set, the sprite's controller shares the fighter's own effect controller
    // instead of making another.
    EXPECT_EQ(ctrler->effect, a->fighter->getCtrler()->getEffectCtrl());
    EXPECT_EQ(ctrler->owner_fighter_ctrler(), a->fighter->getCtrler());
    EXPECT_EQ(ctrler->owner_mc_ctrler(), a->fighter->getCtrler()->getMcCtrl());
    EXPECT_EQ(ctrler->get("owner_fighter_ctrler").toObject(), a->fighter->getCtrler()) << "by name too";
    EXPECT_EQ(ctrler->get("owner_mc_ctrler").toObject(), a->fighter->getCtrler()->getMcCtrl());
    EXPECT_EQ(ctrler->get("effect").toObject(), a->fighter->getCtrler()->getEffectCtrl());
    EXPECT_EQ(a->fighter->getCtrler()->getMcCtrl()->get("effectCtrler").toObject(), a->fighter->getCtrler()->getEffectCtrl());
    EXPECT_EQ(sp->name(), "zhu");
    EXPECT_EQ(sp->className(), "net.korrin.game.qarn.fighter::FighterAttacker");

    // Replaces `clip`; the checks on the hooked clip have to come before this launch.
    auto bare = launch(object({{"applyG", false}}), 12, false);
    frames(2);
    EXPECT_EQ(bare->getCurrentHits().size(), 1u);
}

TEST_F(AttackerTest, AnOwnerThatIsNeitherFighterNorAssistCannotMeasureHits) {
    auto sp = rt::make<FighterAttacker>(rt::make<AttackClip>(12), rt::Value(object({})));
    // Setting such an owner is accepted. The error comes only when the sprite measures its hits
    // and finds no hit model to ask.
    sp->setOwner(rt::make<BaseGameSprite>());
    try {
        sp->renderAnimate();
        ADD_FAILURE() << "measured without a hit model";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), "不支持的owner类型!");
    }
}

TEST_F(AttackerTest, TriggerFiresOnEveryTickWhileItsCheckerMeetsABody) {
    auto sp = launch(object({{"x", axis({{"moveToTarget", true}, {"offset", 0}})}, {"applyG", false}}));
    auto ctrler = sp->getCtrler();
    // The trigger is not used up by firing: on each of the next three ticks the checker meets the
    // target, and the go-to runs the script of frame 3 again.
    ctrler->setHitTarget("pz", "hit");
    frames(3);
    EXPECT_EQ(clip->hitRuns, 3);
    // Moves the sprite to 700 - 300 = 400. NAN leaves y as it is.
    ctrler->moveToTarget(-300, NAN);  // out of reach: the trigger stays armed but meets nothing
    frames(2);
    EXPECT_EQ(clip->hitRuns, 3);

    // A trigger without action fails like a go-to of a missing label.
    ctrler->moveToTarget(0, NAN);
    // The failure shows up in the rig's error list and not as an exception out of `frame()`.
    ctrler->setHitTarget("pz", rt::Value());
    frame();
    EXPECT_FALSE(errors.empty());
}

TEST_F(AttackerTest, MovesToAndFollowsTheTargetAlongItsFacing) {
    a->fighter->direct(-1);
    auto sp = launch(object({{"applyG", false}, {"y", axis({{"followTarget", true}, {"offset", -50}})}}));
    auto ctrler = sp->getCtrler();
    // Facing left turns the offset around: 700 - 50 = 650. It also puts y on 560, so the follow to
    // 510 on the next tick is a visible change.
    ctrler->moveToTarget(50, 0);
    EXPECT_EQ(sp->x(), 650) << "50 px on its facing's side of the target";
    EXPECT_EQ(sp->y(), 560);
    ctrler->moveToTarget(NAN, NAN);
    EXPECT_EQ(sp->x(), 650);
    frame();
    EXPECT_EQ(sp->y(), d->fighter->y() - 50) << "follows on y";
    ctrler->stopFollowTarget();
    // A position far from the target; if the follow were still active, the next tick would pull y
    // back to 510.
    sp->y(100);
    frame();
    EXPECT_EQ(sp->y(), 100);
    ctrler->setCrossMap(true);
    EXPECT_TRUE(sp->isAllowCrossX && sp->isAllowCrossBottom);
}

TEST_F(AttackerTest, FiresBulletsWithACopyOfTheOwnersAttackAndRetriesAMissingChild) {
    auto sp = launch(object({{"applyG", false}}));
    auto ctrler = sp->getCtrler();
    testsupport::TraceCapture trace;
    // A child without a definition is reported at once and dropped. Only a missing child leads to
    // a retry.
    ctrler->fire("qiu");  // present, but no attack of that name
    EXPECT_TRUE(trace.has(FighterAttackerCtrler::NO_HIT_VO));
    EXPECT_TRUE(bullets.empty());

    // The child exists from frame 2 on: the retry of the first tick runs before the clip
    // steps there, the one of the second tick finds it.
    ctrler->fire("k1atm", rt::Value(object({{"x", 7}})));
    frame();
    EXPECT_TRUE(bullets.empty());
    frame();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->owner(), sp);
    EXPECT_EQ(bullets[0]->speed.x, 7);
    EXPECT_EQ(bullets[0]->team(), team1);
    auto own = bullets[0]->getCurrentHits();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->id, "k1");
    // The bullet hits with its own copy, so what it changes there does not reach the fighter's
    // definition.
    EXPECT_NE(own[0], a->fighter->getCtrler()->hitModel->getHitVO("k1"));
}

TEST_F(AttackerTest, AfterRemoveSelfTheControllerIsReleased) {
    auto sp = launch(object({{"applyG", false}}));
    auto ctrler = sp->getCtrler();
    int removals = 0;
    // The rig's own handler is kept and called from the wrapper, because it is what takes the
    // sprite out of the fight lists.
    auto remove = sp->onRemove;
    sp->onRemove = [&](const GameSpritePtr& s) {
        ++removals;
        remove(s);
    };
    ctrler->removeSelf();
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(alive(sp));
    // The test still holds the controller, as a movie script may. After the removal its operations
    // must throw instead of acting on a disposed sprite.
    EXPECT_THROW(ctrler->move(3, 0), rt::ScriptError);
    EXPECT_THROW(ctrler->gotoAndPlay("hit"), rt::ScriptError);
}

TEST_F(AttackerTest, OperationsInsideTheHookFailCleanly) {
    auto m = rt::make<rt::MovieClip>(5);
    // The controller is not yet bound to its sprite while the hook runs, so `move` throws, and the
    // error passes out through the constructor.
    m->method("setAttackerCtrler", [](const rt::Value& c) { c.as<FighterAttackerCtrler>()->move(3, 0); });
    try {
        rt::make<FighterAttacker>(m, rt::Value(object({})));
        ADD_FAILURE() << "moved a sprite that is still being built";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), ScriptedSpriteCtrler::RELEASED);
    }
}

TEST_F(AttackerTest, ScriptsReachTheControllerByNameAndMissingMembersFail) {
    auto sp = launch(object({{"applyG", false}}));
    auto ctrler = sp->getCtrler();
    ctrler->call("move", {3});
    EXPECT_EQ(sp->getVecX(), 3);
    // Only x is given: 700 + 50 = 750, and the missing y acts like NAN.
    ctrler->call("moveToTarget", {50});
    EXPECT_EQ(sp->x(), 750);
    EXPECT_EQ(sp->y(), 530) << "a left-out offset leaves that axis";
    // Names are matched exactly, so "removeself" fails although "removeSelf" exists, and "getSelf"
    // belongs to the assist's controller only.
    for (const char* missing : {"getSelf", "removeself", "setCross", "stopMove", "shake"})
        EXPECT_THROW(ctrler->call(missing), rt::ScriptError) << missing;
    ctrler->call("removeSelf");
    EXPECT_FALSE(alive(sp));
    EXPECT_THROW(ctrler->call("move", {1, 0}), rt::ScriptError);
}
