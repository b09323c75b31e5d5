/*
 * Exercises the controller that movie scripts talk to, both through its typed methods and by name
 * through call(), get() and set(), and expects the same result from either way. A bound fighter is
 * initialised first; scripts then replace its clip, write statistics, register attacks or act on a
 * target. Target tests use a pair in which one fighter has the other as its target. Some tests
 * change the global configuration or stage and must put it back, as later cases read the same
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lumo/utils/LumoUtils.h"

#include "ctrl/GameLogic.h"
#include "data/GameData.h"
#include "data/TeamVO.h"
#include "engine_fighter/FighterMovie.h"
#include "fighter/FighterActionState.h"
#include "map/MapMain.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

using fmovie::Bound;
using qarn::FighterCtrler;

namespace {

std::shared_ptr<qarn::FighterVO> record(int startFrame) {
    auto vo = rt::make<qarn::FighterVO>();
    vo->startFrame = startFrame;
    return vo;
}

// Ranges reach the controller from scripts as a two-element array, lower bound first, so the
// by-name calls are given that form.
rt::Value range(double lo, double hi) { return rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{lo, hi})); }

// A character clip whose frame 4 script calls a member the controller lacks, then notes
// that it went on.
struct StopMoveClip : fmovie::CharacterClip {
    RT_CLASS("test.fctrl::StopMoveClip")
    explicit StopMoveClip(std::weak_ptr<FighterCtrler> c) : CharacterClip(false), ctrler(std::move(c)) {
        // Reading an unknown member gives undefined and the script goes on; calling one raises.
        // The flag after the call therefore stays false when the script is cut off at the right
        // place.
        frame(4, [this] {
            auto owner = ctrler.lock();
            xmngUndefined = owner->get("xmng").isUndefined();
            owner->call("stopMove");
            linesAfterStopMove = true;
        });
        frame(5, [this] { reachedFrame5 = true; });
    }
    // Held weakly, so the clip does not keep the controller alive; it must still exist when frame
    // 4 runs.
    std::weak_ptr<FighterCtrler> ctrler;
    bool xmngUndefined = false;
    bool linesAfterStopMove = false;
    bool reachedFrame5 = false;
};

// Two initialised fighters, the enemy being the self's only target.
struct Duel {
    // The link goes one way: self finds the enemy through its target teams, while the enemy is
    // given none here.
    Duel() {
        self.init();
        enemy.init();
        team->children = {enemy.fighter};
        self.fighter->targetTeams = {team};
    }
    std::shared_ptr<FighterCtrler> ctrler() const { return self.fighter->getCtrler(); }
    // Self's y is not set, so it keeps its starting height and enemyY serves as the vertical
    // distance. The positions are written first and then applied with updatePosition().
    void place(double selfX, int facing, double enemyX, double enemyY = 0) {
        self.fighter->x(selfX);
        self.fighter->direct(facing);
        self.fighter->updatePosition();
        enemy.fighter->x(enemyX);
        enemy.fighter->y(enemyY);
        enemy.fighter->updatePosition();
    }
    Bound self, enemy;
    qarn::TeamVOPtr team = rt::make<qarn::TeamVO>(2, "P2");
};

}  // namespace

// doWanKai moves the root to another frame, where a new clip is taken over, and leaves a mark that
// makes the next initMc() play "开场" instead of going to neutral.
TEST(FighterCtrlerWanKai, TransformationMovesTheRootAndTheNextInitMcPlaysTheIntro) {
    struct Case {
        std::shared_ptr<qarn::FighterVO> vo;
        int startFrame, wankaiTo, frame;
    };
    // A record with startFrame 3 puts the root on 4, and the call without an argument goes one
    // further, to 5. Without a record the root starts on 2, and the argument 3 names the target
    // frame itself.
    for (const auto& c : {Case{record(3), 4, 0, 5}, Case{nullptr, 2, 3, 3}}) {
        SCOPED_TRACE(c.frame);
        Bound b(c.vo);
        b.init();
        EXPECT_EQ(b.root->currentFrame(), c.startFrame);
        auto before = b.fighter->getMC();
        b.fighter->getCtrler()->call("doWanKai", c.wankaiTo ? rt::Args{c.wankaiTo} : rt::Args{});
        EXPECT_EQ(b.root->currentFrame(), c.frame);
        EXPECT_EQ(b.root->log.back(), "frame " + std::to_string(c.frame));
        EXPECT_NE(b.fighter->getMC(), before);
        EXPECT_EQ(b.fighter->getMC()->currentFrameName(), "开场");
        EXPECT_EQ(b.fighter->actionState, qarn::FighterActionState::WAN_KAI_ING);
        b.animate(1);
        EXPECT_EQ(b.fighter->getMC()->getCurrentFrame(), 8);  // playing on from "开场" at 7
        b.animate(1);
        EXPECT_EQ(b.root->currentFrame(), c.frame);  // the root stays stopped

        // The mark is spent: another clip goes to neutral.
        auto next = std::make_shared<fmovie::CharacterClip>(false);
        // The mark must be used up by the first clip, or each later clip change would replay the
        // intro.
        b.fighter->getCtrler()->initMc(next);
        EXPECT_EQ(b.fighter->getMC()->currentFrameName(), "站立");
        EXPECT_EQ(b.fighter->actionState, qarn::FighterActionState::NORNAL);
    }
}

TEST(FighterCtrlerWanKai, InitMcWithNoneRaisesDirectlyAndByName) {
    Bound b;
    b.init();
    auto ctrler = b.fighter->getCtrler();
    auto wrapper = b.fighter->getMC();
    // The typed call and the call by name have to raise the same message, so scripts and native
    // callers see one behaviour.
    for (auto call : {std::function<void()>([&] { ctrler->initMc(nullptr); }),
                      std::function<void()>([&] { ctrler->call("initMc", {rt::Value()}); })}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), FighterCtrler::NULL_MC);
        }
    }
    // The check comes before anything is replaced: after both failures the fighter still has its
    // old wrapper.
    EXPECT_EQ(b.fighter->getMC(), wrapper);
}

TEST(FighterCtrlerScripts, AMissingMemberEndsTheScriptAndTheFighterFightsOn) {
    Bound b;
    b.init();
    auto ctrler = b.fighter->getCtrler();
    auto clip = std::make_shared<StopMoveClip>(ctrler);
    b.root->addChild(clip);
    ctrler->initMc(clip);
    // Starting one frame before the failing script makes the first tick enter frame 4.
    b.fighter->getMC()->goFrame("击飞_弹");  // frame 3, playing

    // The fight loop's guard around one sprite update.
    std::vector<std::string> errors;
    auto tick = [&] {
        try {
            b.fighter->renderAnimate();
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    };
    tick();
    EXPECT_EQ(clip->currentFrame(), 4);
    // Fatal on purpose, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stopMove"), std::string::npos);
    EXPECT_TRUE(clip->xmngUndefined);
    EXPECT_FALSE(clip->linesAfterStopMove);

    // The clip is past frame 4 now, so the script that failed is not run again and the error count
    // stays at one.
    tick();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(clip->reachedFrame5);
    b.fighter->idle();
    EXPECT_EQ(b.fighter->getMC()->currentFrameName(), "站立");
    // The new frame is measured during a tick, so the body box is asked for after one.
    tick();
    EXPECT_TRUE(b.fighter->getBodyArea());

    // A present member with a wrong argument count fails the same way.
    EXPECT_THROW(ctrler->call("getVoiceCtrl", {1}), rt::ScriptError);
    EXPECT_EQ(ctrler->call("getVoiceCtrl").as<qarn::FighterVoiceCtrler>(), ctrler->getVoiceCtrl());
}

TEST(FighterCtrlerScripts, ARootCopyOfDefineActionStaysBoundAndFailsOnceTheControllerIsGone) {
    Bound b;
    b.init();
    // Scripts may copy a controller function onto the root and call it there. The copy stays bound
    // to its controller, so the attack lands in that controller's hit model and not on the root.
    b.root->set("defineAction", b.fighter->getCtrler()->get("defineAction"));
    auto def = rt::make<rt::Object>();
    def->set("power", 70);
    auto vo = b.root->call("defineAction", {"k9", def}).as<qarn::HitVO>();
    ASSERT_TRUE(vo);
    EXPECT_EQ(b.fighter->getCtrler()->hitModel->getHitVO("k9"), vo);
    EXPECT_EQ(vo->owner(), b.fighter);

    // Destroying the fighter and erasing the root's entry both come before the call, so the copy
    // meets a controller that is gone. It then raises DESTROYED and registers nothing.
    b.fighter->destory(true);
    b.root->erase("$fighter_ctrler");
    try {
        b.root->call("defineAction", {"k10", def});
        ADD_FAILURE() << "no error";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), FighterCtrler::DESTROYED);
    }
}

TEST(FighterCtrlerScripts, PortraitsGoToTheEffectControllerWhenItKeepsThem) {
    Bound b;
    b.init();
    std::vector<rt::Args> got;
    // Gives the effect controller a member of that name at run time; defineBishaFace finds it and
    // hands on the id and the class unchanged.
    b.fighter->getCtrler()->getEffectCtrl()->method("setBishaFace", [&](std::string id, rt::Value face) {
        got.push_back({id, face});
    });
    auto face = rt::Class::of<rt::Shape>();
    b.fighter->getCtrler()->call("defineBishaFace", {"bs1", face});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0].toString(), "bs1");
    EXPECT_EQ(got[0][1].as<rt::Class>(), face);
}

TEST(FighterCtrlerStats, WritesReachTheFighter) {
    Bound b;
    b.init();
    auto c = b.fighter->getCtrler();
    EXPECT_EQ(c->speed(), 6);
    EXPECT_EQ(c->jumpPower(), 15);
    EXPECT_EQ(c->heavy(), 2);
    EXPECT_EQ(c->defenseType(), 0);
    c->speed(8);
    c->jumpPower(18);
    c->heavy(3);
    c->defenseType(1);
    EXPECT_EQ(b.fighter->speed, 8);
    EXPECT_EQ(b.fighter->jumpPower, 18);
    EXPECT_EQ(b.fighter->heavy, 3);
    EXPECT_EQ(b.fighter->defenseType, 1);

    // Writing energy sets the maximum along with the current value. Spending 50 of 120 afterwards
    // lowers what is read back to 70.
    c->energy(120);
    EXPECT_EQ(b.fighter->energy, 120);
    EXPECT_EQ(b.fighter->energyMax, 120);
    b.fighter->useEnergy(50);
    EXPECT_EQ(c->energy(), 70);

    // One write fills three fields. The current and maximum values keep the fraction, while
    // customHpMax is cut to a whole number, 1234.7 becoming 1234.
    c->hp(1234.7);
    EXPECT_EQ(b.fighter->hp, 1234.7);
    EXPECT_EQ(b.fighter->hpMax, 1234.7);
    EXPECT_EQ(b.fighter->customHpMax, 1234);
}

TEST(FighterCtrlerStats, ReachableByNameWithTheSameEffects) {
    Bound b;
    b.init();
    auto& c = *b.fighter->getCtrler();
    using lumo::LumoUtils;
    LumoUtils::putByName(c, "hp", 1200);
    EXPECT_EQ(b.fighter->hpMax, 1200);
    EXPECT_EQ(b.fighter->customHpMax, 1200);
    // Given as text because scripts may pass numbers that way; the value is converted before it is
    // stored.
    LumoUtils::putByName(c, "energy", "120");
    EXPECT_EQ(b.fighter->energyMax, 120);
    b.fighter->useEnergy(50);
    EXPECT_EQ(LumoUtils::getByName(c, "energy").toNumber(), 70);
    struct Case {
        const char* name;
        double value;
        // A pointer to member lets one loop check three different fields of the fighter.
        double qarn::FighterMain::*field;
    } stats[] = {{"speed", 8, &qarn::FighterMain::speed},
                 {"jumpPower", 18, &qarn::FighterMain::jumpPower},
                 {"heavy", 3, &qarn::FighterMain::heavy}};
    for (const auto& s : stats) {
        LumoUtils::putByName(c, s.name, s.value);
        EXPECT_EQ((*b.fighter).*s.field, s.value) << s.name;
        EXPECT_EQ(LumoUtils::getByName(c, s.name).toNumber(), s.value) << s.name;
    }
    // Truncated, not rounded: 1.7 is stored as 1.
    LumoUtils::putByName(c, "defenseType", 1.7);
    EXPECT_EQ(b.fighter->defenseType, 1);
    EXPECT_EQ(LumoUtils::getByName(c, "self").toObject(), b.fighter->getDisplay());
    EXPECT_TRUE(LumoUtils::getByName(c, "target").isNull());
    EXPECT_EQ(LumoUtils::getByName(c, "hitModel").toObject(), c.hitModel);
    // "self" can be read by name but not written, and the attempt raises instead of being ignored.
    EXPECT_THROW(LumoUtils::putByName(c, "self", 1), rt::ScriptError);
}

// The one rule of movie code: a name reaches the controller's record as the typed member
// does, through the plain object lookup too; a statistic written by name goes into the
// record, never into a dynamic field of that name.
TEST(FighterCtrlerStats, ThePlainLookupByNameGivesTheTypedAnswerAndWritesTheRecord) {
    Bound b;
    b.init();
    auto& c = *b.fighter->getCtrler();
    // Uses the object's own set(), not the utility, so the plain lookup is what has to find the
    // typed members. The "17" again checks the conversion from text.
    c.set("speed", 11);
    c.set("jumpPower", "17");
    c.set("hp", 900);
    EXPECT_EQ(c.speed(), 11);
    EXPECT_EQ(c.jumpPower(), 17);
    EXPECT_EQ(b.fighter->hpMax, 900);
    for (const char* name : {"speed", "jumpPower", "hp"}) {
        EXPECT_EQ(c.get(name).toNumber(), lumo::LumoUtils::getByName(c, name).toNumber()) << name;
        EXPECT_TRUE(c.has(name)) << name;
        // A dynamic field of the same name could hide the real statistic: a script would read back
        // its own value while the fighter never changed.
        EXPECT_TRUE(std::none_of(c.fields().begin(), c.fields().end(), [&](const auto& f) { return f.first == name; }))
            << name << " grew a dynamic field";
    }
    EXPECT_EQ(c.get("hitModel").toObject(), c.hitModel);
}

TEST(FighterCtrlerStats, WrittenHpIsTheBaseTheFightRulesScale) {
    Bound b;
    b.init();
    auto config = qarn::GameData::I()->config;
    // The configuration is shared by the whole program, so the old factor is kept and restored at
    // the end. The checks in between are non-fatal, so a failure does not skip the restoring line.
    const double saved = config->fighterHP;
    config->fighterHP = 1.5;
    // A base of 1 with a factor of 1.5 gives 1.5 for both values, so the scaling starts from the
    // written hp.
    b.fighter->getCtrler()->hp(1);
    qarn::GameLogic::resetFighterHP(*b.fighter);
    EXPECT_EQ(b.fighter->hp, 1.5);
    EXPECT_EQ(b.fighter->hpMax, 1.5);
    config->fighterHP = saved;
}

TEST(FighterCtrlerStats, HpGainsAreCappedAndLossesFollowTheDamageRule) {
    Bound b;
    b.init();
    auto c = b.fighter->getCtrler();
    c->hp(1000);
    c->loseHpPercent(0.25);
    EXPECT_EQ(c->hp(), 750);
    // The percentage is taken from the maximum: 0.1 of 1000 adds 100 to 750. Taken from the
    // current hp it would add 75 and give 825.
    c->call("addHpPercent", {0.1});
    EXPECT_EQ(c->hp(), 850);
    // 850 plus 500 would be 1350; the gain stops at the maximum of 1000.
    c->addHp(500);
    EXPECT_EQ(c->hp(), 1000);
    b.fighter->defenseRate = 1.5;  // half the damage
    c->call("loseHp", {200});
    EXPECT_EQ(c->hp(), 900);
    // With losses forbidden the call returns quietly and the hp stays at 900.
    b.fighter->isAllowLoseHP = false;
    c->loseHp(200);
    EXPECT_EQ(c->hp(), 900);
}

// Scripts call these without asking first whether there is an opponent, so a missing one must give
// neutral answers (null, 0, false) and leave position and facing untouched.
TEST(FighterCtrlerTargets, WithoutATargetEverythingIsQuiet) {
    Bound b;
    b.init();
    auto c = b.fighter->getCtrler();
    b.fighter->x(50);
    b.fighter->direct(-1);
    EXPECT_FALSE(c->target());
    EXPECT_FALSE(c->call("getTargetSP").toBool());
    EXPECT_EQ(c->getTargetState(), 0);
    EXPECT_FALSE(c->targetInRange());
    EXPECT_FALSE(c->justHit("k1", true));
    c->setTargetVelocity(1, 1);
    c->setTargetDamping(1, 1);
    c->moveToTarget(60, 10);
    c->setDirectToTarget();
    EXPECT_EQ(b.fighter->x(), 50);
    EXPECT_EQ(b.fighter->direct(), -1);
    EXPECT_EQ(c->self(), b.root);
}

TEST(FighterCtrlerTargets, TheOpponentIsReadAndMoved) {
    Duel d;
    auto c = d.ctrler();
    EXPECT_EQ(c->getTargetSP(), d.enemy.fighter);
    EXPECT_EQ(c->target(), d.enemy.root);
    d.enemy.fighter->actionState = qarn::FighterActionState::HURT_ING;
    EXPECT_EQ(c->call("getTargetState").toInt(), qarn::FighterActionState::HURT_ING);

    // Damping is set beforehand so that its disappearance can be seen: setting a target's velocity
    // also clears its damping, which would otherwise start to eat into the push. The reverse does
    // not hold, as the damping call further down keeps the velocity.
    d.enemy.fighter->setDamping(1, 1);
    c->call("setTargetVelocity", {3, -4});
    EXPECT_EQ(d.enemy.fighter->getVecX(), 3);
    EXPECT_EQ(d.enemy.fighter->getVecY(), -4);
    EXPECT_EQ(d.enemy.fighter->getDampingX(), 0);
    c->setTargetDamping(1, 0);
    EXPECT_GT(d.enemy.fighter->getDampingX(), 0);
    EXPECT_EQ(d.enemy.fighter->getVecX(), 3);  // damping leaves the velocity

    // A target that is no fighter has state 0.
    Duel lone;
    // A bare sprite can be a target, but it has no action state, so the controller answers 0 for
    // it.
    auto plain = rt::make<qarn::BaseGameSprite>(rt::make<rt::Sprite>());
    lone.team->children = {plain};
    EXPECT_EQ(lone.ctrler()->getTargetSP(), plain);
    EXPECT_EQ(lone.ctrler()->getTargetState(), 0);
}

TEST(FighterCtrlerTargets, TargetInRangeMeasuresAlongTheFacing) {
    struct Case {
        const char* name;
        int facing;
        double enemyX, enemyY;
        bool withRanges, inRange;
    };
    // Self stands at x 100. The horizontal distance is taken along the facing: an enemy at 20 is
    // -80 when facing right and 80 when facing left. Both bounds count as inside, so 200 and -50
    // pass while 200.5 and -51 do not. Without ranges nothing is restricted.
    const Case cases[] = {
        {"80 in front, 30 lower", 1, 180, 30, true, true},
        {"80 behind", 1, 20, 30, true, false},
        {"facing left, 80 in front", -1, 20, 30, true, true},
        {"on both bounds", 1, 200, -50, true, true},
        {"just past the far bound", 1, 200.5, 0, true, false},
        {"too high", 1, 150, -51, true, false},
        {"no ranges, behind", 1, -500, 400, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel d;
        d.place(100, c.facing, c.enemyX, c.enemyY);
        auto ctrler = d.ctrler();
        const rt::Args args = c.withRanges ? rt::Args{range(0, 100), range(-50, 50)} : rt::Args{};
        EXPECT_EQ(ctrler->call("targetInRange", args).toBool(), c.inRange);
        if (c.withRanges) {
            // The typed form gets the same numbers as the script's arrays, so the two argument
            // forms cannot drift apart.
            EXPECT_EQ(ctrler->targetInRange(std::array<double, 2>{0, 100}, std::array<double, 2>{-50, 50}), c.inRange);
        }
    }
}

// justHit compares the id with the attack that hurt the target. With true it also accepts a
// guarded attack, but looks at the guard record only when there is no hurt record.
TEST(FighterCtrlerTargets, JustHitReadsTheHurtBeforeTheGuard) {
    Duel d;
    auto c = d.ctrler();
    auto k1 = d.ctrler()->defineAction("k1");
    auto k2 = d.ctrler()->defineAction("k2");
    auto& enemy = *d.enemy.fighter;

    enemy.hurtHit = k1;
    EXPECT_TRUE(c->justHit("k1"));
    EXPECT_FALSE(c->justHit("k2", true));
    enemy.hurtHit = k2;
    enemy.defenseHit = k1;
    EXPECT_FALSE(c->call("justHit", {"k1", true}).toBool());  // a hurt of another attack wins
    enemy.hurtHit.reset();
    EXPECT_FALSE(c->justHit("k1"));
    EXPECT_TRUE(c->justHit("k1", true));

    // Neutral clears both records.
    enemy.hurtHit = k1;
    enemy.idle();
    EXPECT_FALSE(c->justHit("k1", true));
}

// The offset is applied along the facing, so a positive x lands beyond the target as seen from the
// fighter. Facing right, a target at 40 gives 100, and facing left, one at 400 gives 340. Unless
// the last argument is false, the fighter then turns towards the target.
TEST(FighterCtrlerPlacement, MoveToTargetKeepsToTheSideWithRoom) {
    struct Case {
        const char* name;
        bool stage;
        int facing;
        double targetX;
        rt::Args args;
        double x, y;
        int facingAfter;
    };
    // The stage's right bound is 800; the self starts at (300, 0), the target at y 40.
    const Case cases[] = {
        {"near the left edge", true, 1, 40, {60, 0, true}, 100, 40, -1},
        {"near the right edge, facing right", true, 1, 780, {60, 0, true}, 720, 40, 1},
        {"near the right edge, facing left", true, -1, 780, {60, 0, true}, 720, 40, 1},
        {"mid stage, facing left", true, -1, 400, {60}, 340, 0, 1},
        {"negative x, no edge rule, no turn", true, -1, 20, {-60, rt::Value(), false}, 80, 0, -1},
        {"no stage: no right edge", false, 1, 780, {60, rt::Value(), false}, 840, 0, 1},
        {"only y", true, 1, 500, {rt::Value(), -30, false}, 300, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel d;
        auto map = std::make_shared<qarn::MapMain>(rt::make<rt::Sprite>());
        map->right = 800;
        if (c.stage) qarn::GameLogic::initGameLogic(map, nullptr);
        d.self.fighter->x(300);
        d.self.fighter->direct(c.facing);
        d.enemy.fighter->x(c.targetX);
        d.enemy.fighter->y(40);
        d.ctrler()->call("moveToTarget", c.args);
        EXPECT_EQ(d.self.fighter->x(), c.x);
        EXPECT_EQ(d.self.fighter->y(), c.y);
        EXPECT_EQ(d.self.fighter->direct(), c.facingAfter);
        // The stage is global, so it is cleared after each case; otherwise the case without one
        // would still find the bound of an earlier case.
        qarn::GameLogic::clear();
    }
}

TEST(FighterCtrlerPlacement, MoveOnceAlongTheFacingAndCross) {
    Bound b;
    b.init();
    auto c = b.fighter->getCtrler();
    b.fighter->x(200);
    b.fighter->y(300);
    b.fighter->direct(-1);
    // x is mirrored by the facing and y is not: facing left, 200 becomes 190 while 300 becomes
    // 305. The move is a direct shift, so no velocity is left to carry the fighter on.
    c->call("moveOnce", {10, 5});
    EXPECT_EQ(b.fighter->x(), 190);
    EXPECT_EQ(b.fighter->y(), 305);
    EXPECT_EQ(b.fighter->getVecX(), 0);
    // Omitted distances count as no movement.
    c->call("moveOnce");
    EXPECT_EQ(b.fighter->x(), 190);
    c->call("setCross", {true});
    EXPECT_TRUE(b.fighter->isCross);
    c->setCross(false);
    EXPECT_FALSE(b.fighter->isCross);
}
