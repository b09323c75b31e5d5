/*
 * Joins the fighter's frame scripts to the effects they cause. A spark step tests its hit when its
 * frame plays, makes a clip and passes it to the fight through launch(). Beside the moves, watches
 * poll the opponent and the flags on the owner's root; the cut and crush clips write to those
 * flags, so the root carries messages between clips. The calls at the end of the constructor lay
 * the moves.
 */
#include "GuardCrushClip.h"

#include <cmath>

#include "GameSprites.h"
#include "GuardCrashClip.h"
#include "GuardCrushClips.h"
#include "GuardCrushLook.h"
#include "GuardSparkClip.h"
#include "GuardWatchClip.h"
#include "Launch.h"
#include "rt/Random.h"
#include "rt/Unanswered.h"

namespace guardCrushFighter {

using C = GuardCrushClips;
using L = GuardCrushLook;

const kit::MoveSketch GuardCrushClip::M{L::look(), L::crimson};

namespace {

struct SparkKind {
    const char* name;
    bool turned;
    std::shared_ptr<kit::KitClip> (*make)();
};

// Each routine's spark: its class, the name it is handed over under, whether it is turned.
const SparkKind& kindOf(GuardCrushClip::Spark s) {
    // The enum's value is the index, so the rows must keep the order of Spark: HeavyBlade is 3 and
    // takes the fourth row.
    static const SparkKind kinds[] = {{"拳", true, &C::quan},
                                      {"重击", true, &C::zhongji},
                                      {"剑击", true, &C::jian},
                                      {"重剑击", true, &C::zhongjian},
                                      {"cbs打击", false, &C::dg}};
    return kinds[static_cast<int>(s)];
}

// The chain's hits whose hurt regains the fighter HP, and four ids of other fighters.
const char* const regainIds[] = {"tk", "tk2", "tk3", "tk4", "tk5", "tk6", "tk7", "kz", "a1", "a2",
                                 "a3", "a4", "a5", "a6", "sj_2", "sj_tk2", "wj", "u1", "u2"};

}  // namespace

GuardCrushClip::GuardCrushClip()
    : TemplateClip(totalFrames, L::look().figure),
      fyjc(*this, [this] { watchGuard(); }),
      dzWatch(*this, [this] { heavyBladeWanted(); }),
      slskWatch(*this, [this] { rangeRegain(); }),
      hx(*this, [this] { holdRegain(); }),
      jc(*this, [this] { counterWatch(); }),
      sx(*this, [this] { screenRestore(); }) {
    rangeBoxes({{"kanmian", {0, -130, 150, 130}}, {"tkanmian", {0, -80, 150, 200}}, {"kj1mian", {0, -130, 350, 130}},
                {"kj2mian", {0, -130, 160, 130}}, {"zh1mian", {0, -130, 260, 130}}, {"zh2mian", {0, -130, 300, 130}},
                {"zh3mian", {0, -200, 150, 200}}, {"bsmian", {0, -150, 200, 150}}, {"cbsmian", {0, -130, 180, 130}}});
    // What the routines make at run time, for the checks that walk a clip's children.
    for (auto s : {Spark::Fist, Spark::Heavy, Spark::Blade, Spark::HeavyBlade, Spark::Finisher})
        creates(kindOf(s).name, kindOf(s).make);
    creates("DF1", [] { return std::make_shared<GuardSparkClip>(); });
    creates("Crash1", [] { return std::make_shared<GuardCrashClip>(); });
    creates("防御检测", [] { return std::make_shared<GuardWatchClip>(); });

    standAndRuns();
    airChain();
    groundChain();
    dashStrikes();
    counterStance();
    specials();
    wallFinisher();
    supers();
    cutScene();
    closingSpans();
}

kit::Step GuardCrushClip::spark(Spark kind, const char* id, double dx, double dy) {
    // The step runs after this call has returned, so it keeps its own copy of the id.
    return [this, kind, id = std::string(id), dx, dy] { sparkChecks(kind, id, dx, dy); };
}

void GuardCrushClip::sparkChecks(Spark kind, const std::string& id, double dx, double dy) {
    if (fighter.justHit(id, false)()) {
        sparkOnTarget(kind);
        effect.shake(dx, dy)();
    }
    // This test passes for a guarded hit as well as a hurting one, so a single hit can spark above
    // and still crush below. An opponent shown in its guard gets the guard spark and nothing more;
    // otherwise, with fyyunx set, 10 energy is crushed and 10.5 is not.
    if (!fighter.justHit(id, true)()) return;
    if (fighter.targetActionShows({"防御"})()) {
        guardSpark();
        return;
    }
    auto opponent = kit::sprites::of(fighter.targetSprite);
    if (isSet("fyyunx") && opponent && kit::sprites::energy(opponent) <= crushEnergy) guardCrush();
}

void GuardCrushClip::launch(const rt::DisplayObjectPtr& clip, const std::string& clipName, const kit::Launch& options) {
    // addAttacker is given only the name, so the clip must already be a child under that name when
    // the call is made.
    clip->name = clipName;
    addChild(clip);
    machine.ref().call("addAttacker", {clipName, options.options()});
}

void GuardCrushClip::sparkOnTarget(Spark kind) {
    const SparkKind& k = kindOf(kind);
    auto clip = k.make();
    if (k.turned) clip->rotation = rt::random() * 180;
    launch(clip, k.name, {.x = kit::atTarget(5), .y = kit::atTarget(-22), .gravity = false});
}

void GuardCrushClip::guardSpark() {
    auto clip = rt::make<GuardSparkClip>();
    const double r = rt::random();
    const double s = rt::random() > 0.5 ? 1 : -1;
    // A draw of 0.5 with the negative sign gives -35; the tilt is cut to whole degrees and stays
    // within 69 either way.
    clip->rotation = std::trunc(r * 70 * s);
    launch(clip, "DF1", {.gravity = false});
}

void GuardCrushClip::guardCrush() { launch(rt::make<GuardCrashClip>(), "Crash1", {.gravity = false}); }

void GuardCrushClip::watchGuard() {
    if (!fighter.ref().resolve() || !fighter.targetSprite.resolve()) return;
    if (!fighter.targetActionShows({"防御"})() || isSet("fyjcCZ")) return;
    // The counter gives each watch clip a name of its own, 防御检测1, then 防御检测2, so a new one cannot
    // be mistaken for an earlier one still among the children.
    launch(rt::make<GuardWatchClip>(), "防御检测" + std::to_string(++watches_), {.gravity = false});
}

void GuardCrushClip::heavyBladeWanted() {
    if (numberSet("dz") != 1 || !fighter.targetSprite.resolve()) return;
    sparkOnTarget(Spark::HeavyBlade);
    effect.shake(3, 3)();
    // Cleared only after the spark, so one request is met once; while no opponent is found, the
    // request stays for a later frame.
    dz = 0;
}

void GuardCrushClip::rangeRegain() {
    if (!fighter.ref().resolve() || !fighter.targetSprite.resolve()) return;
    // At 400 px to the side slsk is 0 and 100 frames give back 5 HP; within 350 px sideways and
    // 100 up or down slsk is 1 and this watch gives nothing.
    if (fighter.targetInRange(std::array<double, 2>{-350, 350}, std::array<double, 2>{-100, 100})()) {
        slsk = 1;
    } else {
        fighter.addHp(0.05)();
        slsk = 0;
    }
}

void GuardCrushClip::holdRegain() {
    if (!fighter.ref().resolve() || !fighter.targetSprite.resolve()) return;
    // The first match ends the search, so two hits holding at once still give 0.05 HP a frame.
    for (const char* id : regainIds)
        if (fighter.justHit(id, false)()) {
            fighter.addHp(0.05)();
            return;
        }
}

kit::Test GuardCrushClip::targetStateIn(std::initializer_list<int> states) const {
    // The values of an initializer_list do not outlive the caller's expression, so the test keeps
    // them in a vector. Each is compared as a range of one state, which allows lists with gaps,
    // such as counterWatch's without 15.
    return [this, list = std::vector<int>(states)] {
        for (int s : list)
            if (fighter.targetStateBetween(s, s)()) return true;
        return false;
    };
}

void GuardCrushClip::counterWatch() {
    if (!fighter.ref().resolve() || !fighter.targetSprite.resolve()) return;
    if (!targetStateIn({10, 11, 12, 13, 14, 16, 20, 21})()) return;
    // The watch switches itself off with the jump; left on, it would send the clip back to
    // "wj_hit" on each frame the opponent's state lasted.
    machine.gotoAndPlay("wj_hit")();
    jc.on(false);
}

void GuardCrushClip::screenRestore() {
    if (numberSet("fdjt") != 2) return;
    // Switched off first, so the screen is restored once even if fdjt stays at 2.
    sx.on(false);
    effect.endBisha()();
    effect.endShake()();
    view.thirdChildShown()();
}

bool GuardCrushClip::isSet(const char* flag) const { return rt::getIfSet(*home.require(), flag).toBool(); }

double GuardCrushClip::numberSet(const char* flag) const {
    const rt::Value v = rt::getIfSet(*home.require(), flag);
    // NaN equals no number, so an unset dz does not pass for 1 nor an unset fdjt for 2.
    return v.isNumber() ? v.toNumber() : std::nan("");
}

kit::Step GuardCrushClip::redFlashes(int times) const {
    // The flash step is built once and run `times` times within the same frame, not spread over
    // several.
    return [red = effect.shine(0xFF0000), times] {
        for (int i = 0; i < times; ++i) red();
    };
}

kit::Step GuardCrushClip::shadow() const { return effect.shadow(255, 20, 60); }

kit::Step GuardCrushClip::carry(const char* point, double speed) const { return machine.moveTarget({.followmc = point, .speed = speed}); }

// The hit is tested each time the step runs, so the carry is no longer asked for once `id` has let
// go.
kit::Step GuardCrushClip::pinned(const char* id, const char* point) const { return kit::when(fighter.justHit(id, true), carry(point)); }

}  // namespace guardCrushFighter
