/*
 * Lays the fighter's whole action set on one timeline: the constructor runs six builder methods,
 * which give the labels their poses, strikes and frame steps. Playing those frames then starts
 * four listeners, which carry the petrify, the energy gate, the shield's time-out and its stance
 * from frame to frame. Moves and listeners share their state through flags on the root and named
 * fields on this clip. The shield depends on order: the time-out listener stops first, then a
 * standing puppet is told to break, then a new one may be summoned.
 */
#include "PuppetClip.h"

#include "BulletClip.h"
#include "EffectClip.h"
#include "FightRecords.h"
#include "FightSteps.h"
#include "HitFreezes.h"
#include "NestedFighter.h"
#include "PetrifyTimerClip.h"
#include "PuppetLook.h"
#include "RockRidgeClip.h"
#include "RunningEnergyBar.h"
#include "ShieldGuardClip.h"
#include "ShieldPicture.h"
#include "ShieldTimerClip.h"
#include "SkeletonRoot.h"
#include "K5Clip.h"
#include "K6Clip.h"
#include "QiWaveClip.h"
#include "SkillTwoClip.h"
#include "StrikeSet.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Function.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"

namespace shieldPuppetFighter {

using kit::Child;
using kit::either;
using kit::Mark;
using kit::MoveSketch;
using kit::seq;
using kit::Slot;
using kit::unless;
using kit::when;
using L = PuppetLook;

namespace {

const kit::Launch noGravity{.gravity = false};
constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t gold = 0xEEAD0E;

// The impact effects the moves add by instance name, and the cinematic super's smoke.
Child impact(const char* name, Mark::Kind kind, double size, uint32_t color) {
    // The factory outlives this call, so it captures kind, size and colour by value; each run
    // makes a new clip, so launches do not share one.
    return {name, [kind, size, color](int) {
                return rt::make<kit::EffectClip>(kit::Effect{
                    .frames = 14, .marks = {{.kind = kind, .from = 2, .to = 12, .x = 60, .y = -30, .size = size, .color = color}}});
            }};
}
// The two bursts carry different instance names because frames 110, 311, 660 and 705 add both at
// once.
const Child burst1 = impact("特效", Mark::Kind::Rock, 90, L::rock);
const Child burst2 = impact("特效2", Mark::Kind::Blast, 70, L::jade);
const Child smoke = impact("烟雾", Mark::Kind::Smoke, 160, L::rock);
const Child ridge = kit::child<RockRidgeClip>("岩脊");
// This name is also the key by which frame 688 and `shieldTimeout` reach the running timer; it
// must stay the same in all three places.
const Child timer = kit::child<ShieldTimerClip>("盾持续");
const Child petrifyTimer = kit::child<PetrifyTimerClip>("石化计时器");

// The volley's bullet: a jade shard, bursting on its hit.
Child shard() {
    // The instance name ties the bullet to the "zh1atm" entry that `skills` registers for five
    // hits; a renamed shard would no longer match it.
    return {"zh1atm", [](int) {
                return rt::make<kit::BulletClip>(
                    8, std::vector<Mark>{{.kind = Mark::Kind::Shards, .from = 1, .to = 8, .x = 0, .y = 0, .size = 36, .color = L::jade}},
                    rt::Rectangle{-24, -18, 48, 36}, Mark{.kind = Mark::Kind::Blast, .size = 50, .color = L::jade});
            }};
}

// The spear's thrusts and sweeps reach from the body's front to just past the spear's tip,
// so that a blow lands at every gap the spear covers, not only at its tip.
const kit::StrikeSet spear{{.blade = {190, 80}, .bladeBack = 85}};

// An air blow's box reaching down from the fighter to an opponent standing below.
kit::Strike below(const char* id, int from, int to, double dx = 60, double w = 180) {
    return {.id = id, .from = from, .to = to, .w = w, .h = 240, .joint = kit::Figure::Joint::Hip, .dx = dx, .dy = 90};
}

// A strike moved `dx` along the facing (behind the fighter when negative).
kit::Strike moved(kit::Strike s, double dx) {
    // Replaces the strike's offset instead of adding to it. The strike comes in by value, so the
    // caller's own copy keeps its old offset.
    s.dx = dx;
    return s;
}

// Gives null when there is no sprite, when its display is no container, or when no child has the
// name, so callers need a single test.
rt::ObjectPtr childOf(const qarn::GameSpritePtr& sprite, const char* name) {
    auto shown = sprite ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(sprite->getDisplay()) : nullptr;
    return shown ? rt::ObjectPtr(shown->getChildByName(name)) : nullptr;
}

}  // namespace

// The second column is what `shihua` writes back when the petrify ends; while it lasts each listed
// id gets type 2. An id left out is touched by neither pass. "k1" is such a case: 砍1 picks its
// type itself on frame 191.
const std::vector<std::pair<std::string, int>>& PuppetClip::petrified() {
    static const std::vector<std::pair<std::string, int>> table{
        {"tk", 0},  {"tz", 1},  {"k11", 0}, {"k2", 0},  {"k21", 0}, {"k3", 0},   {"k4", 0},  {"k41", 0},
        {"k42", 0}, {"k5", 0},  {"k51", 0}, {"k52", 0}, {"k6", 0},  {"k61", 0},  {"k7", 1},  {"kj1", 0},
        {"kj11", 0}, {"kj12", 1}, {"zh1", 0}, {"zh12", 1}, {"zh2", 0}, {"zh22", 1}, {"zh23", 1}};
    return table;
}

bool PuppetClip::checkKey(std::string_view command, std::string_view side, bool combo, int mode) const {
    return keys.checkKey(command, side, combo, mode);
}

// The three values go into fields because `chargeChecker` runs again later without arguments.
// There is one set of them, so a second charge started meanwhile replaces the first one's command
// and labels.
void PuppetClip::chargeSkill(const std::string& command, const std::string& chargeLabel, const std::string& releaseLabel) {
    set("keyName", rt::Value(command));
    set("chargeInLabel", rt::Value(chargeLabel));
    set("loosenLabel", rt::Value(releaseLabel));
    chargeChecker();
}

void PuppetClip::chargeChecker() {
    const std::string charge = get("chargeInLabel").toString();
    // This test is what ends the polling. It fails once the clip shows another label, whether the
    // key was let go or the charge played on: from frame 701 the label is "盾" instead of "招22",
    // and letting go no longer matters.
    if (!fighter.selfShows({charge})()) return;
    if (!checkKey(get("keyName").toString(), "self", true)) machine.gotoAndPlay(get("loosenLabel").toString())();
    // Scheduled even after the jump to the release label; the next run then finds the charge label
    // gone and returns.
    kit::sprites::delayCall(kit::sprites::own(*this), [this] { chargeChecker(); }, 1);
}

// Runs as a listener that frame 1 starts. With `stoned` down it restores everything and switches
// itself off, so a flag raised in mid-move, as on frames 956 to 958, takes effect here once a
// stand frame has started the listener again.
void PuppetClip::shihua() {
    auto own = kit::sprites::own(*this);
    auto target = own ? kit::sprites::targetOf(own) : nullptr;
    // Without an opponent nothing is changed and the listener stays on, so a pending restore waits
    // until there is a target.
    if (!target) return;
    const bool on = stoned.value();
    if (auto clip = std::dynamic_pointer_cast<rt::DisplayObject>(childOf(target, "mc")))
        clip->colorTransform = on ? rt::ColorTransform{0.6, 0.6, 0.6, 1, 0, 0, 0, 0} : rt::ColorTransform{};
    for (const auto& [id, reset] : petrified()) fighter.setHurtType(id, on ? 2 : reset);
    if (!on) {
        kit::records::setPowerRate(fighter, 1);
        return shihua_.on(false);
    }
    // The rate is chosen anew on each run from the present distance: 1.2 inside the box, 1 as soon
    // as the opponent leaves it.
    kit::records::setPowerRate(fighter, fighter.targetInRange({{-150, 150}}, {{-70, 70}})() ? 1.2 : 1);
}

// This only closes the slot. Energy rising above 50 ends the closing but does not open the slot
// here; exactly 50 still counts as too little.
void PuppetClip::energyGate() {
    auto own = kit::sprites::own(*this);
    if (own && kit::sprites::energy(own) <= 50) machine.closes(Slot::zhao3)();
}

// `fighterSk` has no value until the first summon, since the constructor presets `sk` alone; hence
// the read through `getIfSet`.
rt::ObjectPtr PuppetClip::puppetClip() const {
    auto puppet = std::dynamic_pointer_cast<qarn::IGameSprite>(rt::getIfSet(*this, "fighterSk").toObject());
    return childOf(puppet, "mc");
}

void PuppetClip::breakPuppet() const {
    if (auto clip = puppetClip()) clip->call("breakShield");
}

// Does nothing until `dunbreak` is up and a puppet clip can be reached. Switching the listener off
// makes it act once per start; frame 1 starts it again, and frame 686 lowers the flag for the next
// shield.
void PuppetClip::shieldTimeout() {
    if (!dunbreak.value() || !puppetClip()) return;
    breakPuppet();
    stbreak_.on(false);
    machine.sendAttacker("盾持续", "变化")();
}

// Runs on while the stance or the shield shows. The armour is set first and the label test comes
// last, so the run that finds another label takes the armour off again before it ends; the other
// way round, the armour would outlast the stance.
void PuppetClip::shieldStance() {
    machine.setSteelBody(true, false)();
    effect.endGlow()();
    auto own = kit::sprites::own(*this);
    const bool target = own && kit::sprites::targetOf(own);
    // Two things must hold: the opponent is in state 12 to 13 or the fighter holds a hurt, and the
    // opponent shows none of the four super labels. While one of those labels shows, the resume is
    // withheld.
    if (target && (fighter.targetStateBetween(12, 13)() || kit::sprites::holdsHurt(own)) &&
        !fighter.targetShows({"超必杀", "必杀", "上必杀", "空中必杀"})())
        kit::fight::resume()();
    kit::records::renderHit(true)();
    if (target) {
        if (auto record = std::dynamic_pointer_cast<rt::Object>(own)) record->call("resumeColor");
    }
    if (!fighter.selfShows({"招22", "盾"})()) {
        hurt1_.on(false);
        machine.setSteelBody(false, false)();
    }
}

// Each part is made only if it is missing, so a second shield can reuse the guard and the picture.
// The guard is looked up among the attackers, the puppet through `sk`, the picture among the
// root's children.
void PuppetClip::summonShield() {
    // From here on the steps made by `afterImage` add no shadow while the flag stands.
    yuzhang = true;
    auto own = kit::sprites::own(*this);
    if (!machine.hasAttacker("efAttacker")()) {
        auto guard = rt::make<ShieldGuardClip>();
        guard->name = "efAttacker";
        // The guard is named and added to this clip before `addAttacker`, which is handed nothing
        // but the name.
        addChild(guard);
        set("efAttacker", rt::Value(rt::ObjectPtr(guard)));
        machine.addAttacker("efAttacker", noGravity)();
    }
    // If `sk` still holds a root, no new puppet comes and `fighterSk` keeps the former one. The
    // constructor's null lets the first summon pass this test.
    if (get("sk").isNone()) {
        auto skeleton = rt::make<SkeletonRoot>();
        // The side number makes the name differ between sides: side 2 gives "skeleton2", and a
        // fighter without a side gives "skeleton0".
        skeleton->name = "skeleton" + std::to_string(kit::sprites::sideId(own).value_or(0));
        set("sk", rt::Value(rt::ObjectPtr(skeleton)));
        auto puppet = kit::summonFighter(skeleton, own, {.aiLevel = 4, .ahead = 0, .mainField = "", .ownerField = "$owner_main"});
        set("fighterSk", rt::Value(std::dynamic_pointer_cast<rt::Object>(puppet)));
    }
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(home.resolve());
    if (root && !root->getChildByName("shieldMc")) {
        auto picture = rt::make<ShieldPicture>();
        picture->name = "shieldMc";
        root->addChild(picture);
        set("shieldMc", rt::Value(rt::ObjectPtr(picture)));
    }
}

// Works in two bands at each edge, 240 px and 120 px wide, and gives up when the fighter or either
// stage edge is unknown. It reads the facing, so frame 1134 turns the fighter to the opponent
// before calling it.
void PuppetClip::awayFromEdge() const {
    auto own = kit::sprites::own(*this);
    const auto right = view.stageRight();
    const auto left = kit::records::stageLeft(*this);
    if (!own || !right || !left) return;
    // The outer band gets 130/250 of the full step. With the right edge at 1000 and the facing 1,
    // x = 900 is past 880 and moves by -250, while x = 800 lies between 760 and 880 and moves by
    // -130.
    const auto step = [&](double near, double far) { fighter.moveOnce(own->x() >= near ? far : far * 130 / 250, 0)(); };
    if (own->x() >= *right - 240 && own->direct() == 1) step(*right - 120, -250);
    if (own->x() >= *right - 240 && own->direct() == -1) step(*right - 120, 250);
    if (own->x() <= *left + 240) fighter.moveOnce(own->x() <= *left + 120 ? 250 : 130, 0)();
}

// The flag is read whenever the step runs, not when the timeline is built, so one move can trail a
// shadow before the shield and none after it.
kit::Step PuppetClip::afterImage() const {
    return [this] {
        if (!rt::getIfSet(*home.require(), "yuzhang").toBool()) effect.shadow(L::trailR, L::trailG, L::trailB)();
    };
}

// The listeners are only built here: frame 1 starts three of them and frame 686 the stance.
// `checkKey` and `setHitS` are registered as methods so that they can be called by name.
PuppetClip::PuppetClip()
    : CharacterClip(1771, L::figure()),
      bar60(*this, [] { return rt::make<RunningEnergyBar>(true); }, {.kept = "$Fighter_Ui", .x = -151, .y = -30}),
      bar30(*this, [] { return rt::make<RunningEnergyBar>(false); }, {.kept = "$Fighter_Ui2", .x = -151, .y = -30}),
      shihua_(*this, [this] { shihua(); }),
      sj_(*this, [this] { energyGate(); }),
      stbreak_(*this, [this] { shieldTimeout(); }),
      hurt1_(*this, [this] { shieldStance(); }) {
    set("sk", rt::Value(nullptr));
    method("checkKey", keys.checkKeyMethod());
    method("setHitS", [](int type, int ms) { kit::hitFreezes({{type, ms}})(); });
    creates("efAttacker", [] { return rt::make<ShieldGuardClip>(); });
    rangeBoxes({{"kanmian", {0, -140, 130, 140}},  {"kj1mian", {0, -140, 220, 140}}, {"kj2mian", {0, -150, 160, 150}},
                {"zh1mian", {0, -140, 420, 140}},  {"zh2mian", {0, -120, 140, 120}}, {"zh3mian", {0, -150, 300, 150}},
                {"tkanmian", {0, -120, 120, 160}}, {"tzmian", {0, -60, 120, 200}},   {"bsmian", {0, -300, 280, 400}},
                {"sbsmian", {0, -160, 200, 160}},  {"cbsmian", {0, -200, 300, 200}}});
    movement();
    attackChain();
    skills();
    shieldMoves();
    supers();
    endPoses();
}

// Poses that run out end in `idle` or a loop on their last frame, since the next label follows
// directly on the same timeline. Frame 1 also resets the shared hit freezes, because moves
// overwrite them on the way, as 跳招 does with 200 ms for type 3 on frame 110.
void PuppetClip::movement() {
    const MoveSketch M{L::look(), L::jade};
    move("站立", 1, M.stand())
        .at(1, kit::hitFreezes({{3, 400}, {6, 400}, {7, 400}, {5, 400}, {11, 400}}), shihua_.start(), sj_.start(),
            stbreak_.start(), effect.endBisha());
    move("走", 14, M.walk())
        .at(25, machine.loop("走"));
    move("起跳", 26, M.crouch());
    move("跳", 29, M.air());
    move("跳中", 32, M.air());
    move("落", 34, M.air());
    move("瞬步", 36, M.dash())
        .at(36, machine.dash(2.2), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            afterImage(), effect.dash())
        .at(50, machine.idle());
    // Frame 55 switches gravity on again; 招3 is a move that switches it off, on frame 747.
    move("落地", 51, M.crouch()).enters("起身", 55)
        .at(55, machine.isApplyG(true))
        .at(81, machine.idle());
    // The engine shows the guard on four frames; its recovery, one frame the engine shows
    // stopped, lies after the end poses.
    move("防御", 82, M.guard());
    move("跳砍", 86, M.leap(14, {below("tkatm", 3, 5)}))
        .at(86, machine.setAirMove(true))
        .at(92, machine.opens(Slot::skillAIR, "跳招"))
        .at(99, machine.idle());
    // The dive's blow reaches the opponent a landed 跳砍 sent flying back.
    move("跳招", 101, M.leap(29, {below("tzatm", 9, 12, 100, 260)}))
        .at(101, machine.addQi(5), machine.isApplyG(true))
        .at(109, machine.movePercent(0, 4))
        .at(110, effect.shake(5, 5), machine.addAttacker(burst1, noGravity), machine.addAttacker(burst2, noGravity),
            kit::hitFreezes({{3, 200}}))
        .at(129, machine.idle());
    move("被打", 131, M.hurt());
    move("击飞", 140, M.hurt());
    move("击飞_落", 150, M.lying());
    move("击飞_弹", 160, M.lying());
    move("击飞_倒", 170, M.lying());
    move("击飞_起", 178, M.getUp())
        .at(187, machine.idle());
}

// Each cut opens the attack slot towards the next one partway through, from 砍1 on frame 202 to 砍5
// on frame 373; without a press the move runs on to `idle`. The frames given to a strike count
// from 1 at the move's start, while `at` takes timeline frames.
void PuppetClip::attackChain() {
    const MoveSketch M{L::look(), L::jade};
    // The box k1atm comes out on its frame 6, which is timeline frame 188 + 5 = 193. The hurt type
    // is therefore settled on 191, two frames before the blow can land.
    move("砍1", 188, M.blow(35, {spear.blade("k1atm", 6, 8), spear.blade("k11atm", 12, 14)}))
        .at(191, either(stoned.on(), fighter.hurtType("k1", 2), fighter.hurtType("k1", 0)))
        .at(194, machine.movePercent(0.8, 0), machine.dampingPercent(0.05, 0.1))
        .at(198, machine.endAct())
        .at(202, machine.opens(Slot::attack, "砍2"))
        .at(204, machine.setAllAct())
        .at(223, machine.idle());
    move("砍2", 224, M.blow(35, {spear.blade("k2atm", 5, 7), spear.blade("k21atm", 10, 12)}))
        .at(228, machine.movePercent(1.45, 0), machine.dampingPercent(0.12, 0.1))
        .at(235, machine.opens(Slot::attack, "砍3"))
        .at(239, machine.setAllAct())
        .at(258, machine.idle());
    move("砍3", 259, M.thrust(37, {spear.blade("k3atm", 8, 11)}))
        .at(260, when(fighter.targetInRange({{-100, 100}}, {{-150, 40}}), fighter.setDirectToTarget()))
        .at(268, kit::hitFreezes({{6, 200}}))
        .at(274, machine.opens(Slot::attack, "砍4"))
        .at(276, machine.setAllAct())
        .at(295, machine.idle());
    // The closing sweep reaches the opponent the thrusts before it pushed back.
    move("砍4", 296, M.blow(45, {spear.blade("k4atm", 12, 14), spear.blade("k41atm", 16, 18),
                                  moved(MoveSketch::body("k42atm", 30, 32, 260, 140), 100)}))
        .at(297, when(fighter.targetInRange({{-50, 100}}, {{-150, 40}}), fighter.setDirectToTarget()))
        .at(309, effect.shake(3, 3))
        .at(310, kit::hitFreezes({{3, 200}}))
        .at(311, machine.addAttacker(burst2, noGravity), machine.addAttacker(burst1, noGravity))
        .at(317, machine.opens(Slot::attack, "砍5"))
        .at(321, machine.setAllAct())
        .at(340, machine.idle());
    // The fifth cut's rock wave hands itself to the fight as it comes out.
    place<K5Clip>(353, 353, "k5").at(50, 0);
    // The wave is placed for frame 353 alone and outlives it by registering itself as an attacker.
    // 砍6 opens on 373, so the recovery up to 402 can be cut short.
    move("砍5", 341, M.thrust(62))
        .at(348, machine.movePercent(1.5, 0), machine.dampingPercent(0.12, 0.1))
        .at(352, machine.endAct())
        .at(373, machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍6"))
        .at(382, machine.opens(Slot::bisha))
        .at(386, machine.setAllAct())
        .at(402, machine.idle());
    // The shift ends past the opponent with the facing kept: the thrust and the cut strike
    // behind the fighter.
    place<K6Clip>(405, 405, "k6").at(-150, 0);
    // K6Clip's box spans 0 to 150, so placing the clip at -150 covers the 150 px behind the
    // fighter. Frame 403 gives an upward push, and `stopMove` on 404 ends it once the shift to the
    // opponent is made.
    move("砍6", 403, M.blow(23, {moved(MoveSketch::body("k61atm", 6, 9, 160, 140), -90)}))
        .at(403, machine.addQi(5), machine.move(0, -1), fighter.moveOnce(0, -1))
        .at(404, fighter.moveToTarget(60, 0, false), machine.stopMove())
        .at(420, machine.endAct())
        .at(425, machine.idle());
    move("砍技1", 426, M.thrust(35, {spear.blade("k7atm", 5, 8)}))
        .at(430, effect.dash(), machine.movePercent(1.7, 0), machine.dampingPercent(0.06, 0.1))
        .at(432, kit::hitFreezes({{6, 300}}))
        .at(435, machine.endAct())
        .at(436, kit::hitFreezes({{6, 400}}))
        .at(441, machine.setAllAct())
        .at(460, machine.idle());
}

void PuppetClip::skills() {
    const MoveSketch M{L::look(), L::ochre};
    const kit::Step ownEnergy25 = fighter.ownUseEnergy(25);
    // While the petrify stands, the later rushes keep their shake and flash but leave out the
    // push. The first rush, on frame 464, pushes in either case.
    const kit::Step rushOn = seq(effect.shake(2, 2), afterImage(),
                                 unless(stoned.on(), machine.movePercent(2, 0), machine.dampingPercent(0.1, 0)), effect.shine(gold));
    place<SkillTwoClip>(462, 462, "skill2Wind");
    move("砍技2", 461, M.thrust(42, {MoveSketch::body("kj1atm", 3, 6), MoveSketch::body("kj11atm", 11, 14),
                                       MoveSketch::body("kj2atm", 19, 21), MoveSketch::body("kj22atm", 23, 25),
                                       MoveSketch::body("kj12atm", 27, 30), MoveSketch::body("kj123atm", 33, 35)}))
        .at(461, ownEnergy25)
        .at(464, effect.shake(2, 2), afterImage(), machine.movePercent(2, 0), machine.dampingPercent(0.1, 0), effect.shine(gold),
            machine.addQi(10))
        .at(465, fighter.setCross(true))
        .at({472, 488}, rushOn)
        .at(480, rushOn, ownEnergy25)
        .at(493, machine.opens(Slot::skillAIR))
        .at(498, effect.endShadow(), machine.opens(Slot::dash))
        .at(502, machine.idle());
    move("岩震", 503, M.gather(52, {MoveSketch::body("kj24atm", 8, 11), MoveSketch::body("kj25atm", 18, 21),
                                     MoveSketch::body("kj251atm", 28, 31), moved(MoveSketch::body("kj252atm", 38, 41, 320, 160), 100)}))
        .at(513, effect.startShake(3, 4))
        .at(550, effect.endShake())
        .at(554, machine.idle());
    const kit::Step carry = when(fighter.targetInRange({{-65, 65}}, {{-145, 30}}), machine.moveTarget({.followmc = "k260atm", .speed = 15}));
    // An empty sprite that serves as an anchor: `moveTarget` follows it by name, so it has to be
    // in place on frames 569, 578 and 582.
    place(555, 607, "k260atm", [] { return rt::make<rt::Sprite>(); }).at(70, -60);
    // The carry is asked again at each step, so an opponent who has left the range is not pulled
    // along. Frame 582 reaches farther ahead, to 105 px, than the 65 px of the steps before it.
    move("岩擒", 555, M.blow(53, {spear.blade("kj26atm", 3, 6), spear.blade("kj261atm", 14, 17),
                                   spear.blade("kj262atm", 24, 27), moved(MoveSketch::body("kj263atm", 29, 32, 320, 200), 60)}))
        .at(558, machine.addQi(10), machine.movePercent(1.45, 0), machine.dampingPercent(0.04, 0.1))
        .at(568, machine.movePercent(1.45, 0), machine.dampingPercent(0.04, 0.1))
        .at(569, carry)
        .at(578, carry, machine.movePercent(1.35, 0), machine.dampingPercent(0.1, 0.1))
        .at(582, when(fighter.targetInRange({{-45, 105}}, {{-175, 30}}), machine.moveTarget({.followmc = "k260atm", .speed = 15})))
        .at(583, kit::hitFreezes({{6, 300}}))
        .at(587, machine.movePercent(1.45, 0), machine.dampingPercent(0.04, 0.1))
        .at(589, machine.endAct())
        .at(602, machine.setAllAct())
        .at(604, machine.opens(Slot::skill2, "跳砍"), machine.opens(Slot::skillAIR, "跳招"))
        .at(607, machine.idle());
    // One step is shared by five frames, six apart from 613 to 637; the hand strike zh12 follows
    // on 608 + 33 = 641, after the last shard has left.
    const kit::Step volley =
        machine.fire(shard(), {.x = kit::Speed{.start = 10, .hit = 1}, .y = kit::Speed{.start = 0}, .hold = 2, .hits = 1, .hp = 100});
    place<QiWaveClip>(609, 609, "qiWave").at(40, 0);
    // Five shards, each its own hit of zh1.
    repeats("zh1atm", 5);
    move("招1", 608, M.gather(43, {MoveSketch::hand("zh12atm", 34, 37, 220, 80)}))
        .at(608, machine.addQi(15))
        .at(609, effect.shake(2, 2), effect.shine(white))
        .at({613, 619, 625, 631, 637}, volley)
        .at(641, machine.endAct())
        .at(646, effect.shine(white))
        .at(650, machine.idle());
    place(735, 796, "qiWave3", [] { return rt::make<QiWaveClip>(); }).at(0, 0);
    // Apart from the opening cost on 735, the energy is taken on the first frame of each box:
    // frames 13, 23, 35 and 44 of the move are 747, 757, 769 and 778. Moving a box means moving
    // its cost too. A full run asks for 25 five times, 125 in all.
    move("招3", 735, M.thrust(62, {MoveSketch::body("zh3atm", 13, 16), MoveSketch::body("zh31atm", 23, 26),
                                    MoveSketch::body("zh311atm", 35, 38), MoveSketch::body("zh32atm", 44, 47)}))
        .at(735, ownEnergy25)
        .at(736, machine.addQi(15), machine.movePercent(1, -0.8), machine.dampingPercent(0.05, 0.05))
        .at(747, machine.movePercent(2.4, 0), machine.dampingPercent(0.02, 0), machine.isApplyG(false), ownEnergy25)
        .at({757, 769, 778}, ownEnergy25)
        .at(783, kit::hitFreezes({{3, 300}}))
        .at(786, machine.endAct())
        .at(796, machine.idle());
    move("摔1", 797, M.blow(29, {MoveSketch::hand("sh1atm", 3, 6), MoveSketch::hand("sh12atm", 9, 12),
                                  MoveSketch::hand("sh21atm", 15, 18), moved(MoveSketch::body("sh22atm", 21, 24, 320, 160), 100)}))
        .at(798, machine.addQi(10))
        .at(825, machine.idle());
    // The grab's box is live on frames 827 to 830, so the jump to 招3 on 832 comes after it has
    // closed.
    move("摔2", 826, M.blow(25, {MoveSketch::hand("sh2atm", 2, 5)}))
        .at(828, machine.addQi(20))
        .at(832, machine.gotoAndPlay("招3"))
        .at(850, machine.idle());
}

// 招22 tidies up before it builds. Frame 686 lowers `dunbreak`, 687 stops the time-out listener so
// that it cannot break the shield during the stance, 688 sends a timer still running on to its
// end, 694 breaks a standing puppet, and 701 summons and launches a new timer.
void PuppetClip::shieldMoves() {
    const MoveSketch M{L::look(), L::jade};
    move("招2", 651, M.gather(35, {MoveSketch::body("zh2atm", 8, 11)}))
        .at(651, machine.addQi(5))
        .at(654, machine.opens(Slot::zhao2, "招22"))
        .at(655, machine.endAct())
        .at(659, effect.shake(3, 3), machine.addAttacker(ridge.at(70, 0), noGravity))
        .at(660, machine.addAttacker(burst1, noGravity), machine.addAttacker(burst2, noGravity), kit::hitFreezes({{3, 200}}))
        .at(669, machine.endAct())
        .at(685, machine.idle());
    // Held on through the stance, the clip plays on into the shield.
    move("招22", 686, M.gather(15))
        .at(686, [this] { chargeSkill("zhao2", "招22", "招2"); }, hurt1_.start(), machine.addQi(10), dunbreak.set(false))
        .at(687, stbreak_.stop())
        .at(688, when(machine.hasAttacker("盾持续"), machine.sendAttacker("盾持续", "变化")))
        .at(694, [this] {
            // Done seven frames ahead of the summon, because `summonShield` makes no puppet while
            // `sk` is still set.
            if (!get("sk").isNone()) breakPuppet();
        })
        .enters("盾", 701)
        .at(701, effect.shake(5, 5), effect.shine(white), [this] { summonShield(); }, machine.addAttacker(timer, noGravity))
        .at(705, machine.addAttacker(burst1, noGravity), machine.addAttacker(burst2, noGravity), kit::hitFreezes({{3, 200}}))
        .at({707, 710, 714, 716, 717, 719}, kit::hitFreezes({{3, 100}}))
        .at(720, effect.shake(5, 5), effect.shine(white))
        .at(734, machine.idle());
    // This box takes timeline frames: 705 to 708 are frames 20 to 23 of the move.
    hitBox("zh23atm", 705, 708, {-20, -150, 170, 150});
}

void PuppetClip::supers() {
    const MoveSketch M{L::look(), L::jade};
    // The box bsatm is live on frames 951 to 954, and the three frames from 956 ask whether "bs"
    // has just hit before raising `stoned`. The bar is chosen by frame rate on 890, and 994
    // removes both since the choice is not kept.
    move("必杀", 851, M.gather(145, {MoveSketch::body("bsatm", 101, 104, 200, 200), MoveSketch::body("bs3atm", 115, 118, 200, 200)}))
        .at(890, either(kit::stageRateAtLeast(60), bar60.add(), bar30.add()))
        .at(902, when(fighter.targetInRange({{-250, 280}}, {{-350, 200}}), fighter.strikeTarget("bs111")))
        .at(951, effect.endBisha())
        .at(953, view.thirdChildShown())
        .at(955, kit::hitFreezes({{3, 300}}))
        .at({956, 957, 958}, when(fighter.justHit("bs"), stoned.set(true)))
        .at(959, kit::hitFreezes({{3, 400}}))
        .at(963, machine.addAttacker(petrifyTimer, noGravity))
        .at(975, view.targetShown())
        .at(982, machine.endAct())
        .at(987, effect.endBisha())
        .at(994, bar60.remove(), bar30.remove())
        .at(995, machine.idle());
    // A strike on the frame after each of the first five steps sets the fighter just past the
    // opponent (so about the body, behind it as well), the last one's after the sixth.
    const auto about = [](const char* id, int at) {
        // Start and end are equal, so the strike lives for one frame and has to match its step
        // exactly: the step on 1035 is frame 40 of a move that starts on 996. A change to the step
        // frames below needs the same change here.
        return kit::Strike{.id = id, .from = at, .to = at, .w = 260, .h = 160, .joint = kit::Figure::Joint::Hip};
    };
    // The first five steps strike sbs once each.
    repeats("sbsatm", 5);
    // Kept as a reference so that the loop below adds its steps to the registered move itself.
    auto& stepping = move("上必杀", 996, M.thrust(122, {about("sbsatm", 40), about("sbsatm", 46), about("sbsatm", 51),
                                                        about("sbsatm", 56), about("sbsatm", 62), about("sbssatm", 66)}));
    for (int f : {1034, 1040, 1045, 1050, 1056, 1060})
        stepping.at(f, machine.move(0, -1), fighter.moveOnce(0, -1))
            .at(f + 1, fighter.moveToTarget(10, 0, false), machine.stopMove());
    stepping.at(1072, effect.endBisha())
        .at(1117, machine.idle());
    // Another empty anchor, 90 px ahead; the pulls on frames 1161, 1273 and 1394 draw the opponent
    // to it, so it stays for the whole move.
    place(1118, 1450, "xfatm", [] { return rt::make<rt::Sprite>(); }).at(90, -30);
    // Frame 1160 hides the stage's third child and 1442 shows it again, so a way out added between
    // the two would have to show it as well.
    move("超必杀", 1118, M.gather(333, {MoveSketch::body("cbs1atm", 47, 50), MoveSketch::body("cbs2atm", 132, 135),
                                        MoveSketch::body("cbs3atm", 182, 185), MoveSketch::body("cbs31atm", 254, 256),
                                        MoveSketch::body("cbs4atm", 282, 284, 220, 200), MoveSketch::body("ssatm", 302, 305)}))
        .at(1134, fighter.setDirectToTarget(), [this] { awayFromEdge(); })
        .at(1136, effect.bisha(true, ""), view.stageShown())
        .at(1160, effect.endBisha(), view.focusSelf(1.8, 30), view.thirdChildHidden())
        .at(1161, machine.moveTarget({.followmc = "xfatm", .speed = 25}))
        .at(1248, effect.slowDown(0.3), effect.shake(5, 7))
        .at(1249, effect.slowDown(0.2))
        .at(1273, machine.moveTarget({.followmc = "xfatm", .speed = 25}))
        .at(1276, view.focusSelf(1.4, 30))
        .at(1371, kit::hitFreezes({{3, 100}}))
        .at(1375, kit::hitFreezes({{3, 400}}))
        .at(1394, view.focusSelf(1.6, 15), machine.moveTarget({.followmc = "xfatm"}))
        .at(1397, effect.slowDown(0.3))
        .at(1399, machine.addAttacker(smoke, noGravity), kit::hitFreezes({{3, 300}}))
        .at(1403, kit::hitFreezes({{3, 400}}))
        .at(1418, effect.slowDown(0.3))
        .at(1442, view.thirdChildShown())
        .at(1449, effect.endBisha())
        .at(1450, machine.idle());
}

// 胜利 and 失败 stop on their last frames instead of returning to the stand; without the stop on 1747
// the playhead would run on into 失败 on 1748. The last label lies on 1771, the clip length given in
// the constructor, so a longer timeline changes both.
void PuppetClip::endPoses() {
    const MoveSketch M{L::look(), L::jade};
    move("空中必杀", 1451, M.leap(72, {MoveSketch::body("tbsatm", 19, 22), MoveSketch::body("tbs1atm", 39, 42)}))
        .at(1522, machine.idle());
    move("收势", 1523, M.blow(13, {MoveSketch::body("kj27atm", 4, 7, 200, 140)}))
        .at(1535, machine.idle());
    move("开场", 1536, M.intro())
        .at(1551, [this] {
            // No child of that name on this clip: the frame shows nothing new.
            if (auto glow = getChildByName("yuzhang")) glow->visible = false;
        })
        .at(1630, machine.idle());
    move("胜利", 1631, M.win())
        .at(1747, machine.stop());
    move("失败", 1748, M.lose())
        .at(1770, machine.stop());
    move("防御恢复", 1771, M.guard());
}

}  // namespace shieldPuppetFighter
