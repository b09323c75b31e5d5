/*
 * Builds one long frame timeline for a fighter: the constructor lays out hit boxes, follow points
 * and effect clips at absolute frame numbers, then gives each move a label, a start frame and
 * steps tied to frames. The methods that return steps or tests give closures, which read the
 * target, the keys or the flags when their frame plays, not when the table is built. Moves lead to
 * one another through opened input slots, jumps and hits that landed. They share wj for the stage
 * of the grab, stoned for the hurt types and cxztz for the ultimate's extension, so the frame
 * order of setting and asking matters.
 */
#include "EnergyClip.h"

#include <cmath>

#include "BlackRodClip.h"
#include "BurstClip.h"
#include "DimEndClip.h"
#include "EarthClip.h"
#include "EnergyBarClip.h"
#include "EnergyLook.h"
#include "EnergyMoves.h"
#include "FightSteps.h"
#include "FixedPointClip.h"
#include "GrabCoolDown.h"
#include "GravityPullClip.h"
#include "HitFreezes.h"
#include "IronRodClip.h"
#include "SandClip.h"
#include "SlotCoolDown.h"
#include "SparkClip.h"
#include "SpeedLineClip.h"
#include "ThrustClip.h"
#include "WallStrikeClip.h"
#include "WaveClip.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Random.h"
#include "rt/Sprite.h"

namespace energyBarFighter {

using kit::Child;
using kit::either;
using kit::Mark;
using kit::Slot;
using kit::unless;
using kit::when;
using L = EnergyLook;
using M = EnergyMoves;

namespace {

// Both bars get this same list as their copies, so a name added here reaches the form below 60 and
// the form at 60 alike.
const std::vector<std::string> barFields{"$fighter_ctrler", "$mc_ctrler", "$effect_ctrler"};

// The string is the name the moves use later: sendAttacker("wj1cd", "end") addresses this clip by
// it, so the two spellings have to change together.
const Child wj1cd{"wj1cd", [](int) { return rt::make<GrabCoolDown>(104, 161); }};
const Child wj2cd{"wj2cd", [](int) { return rt::make<GrabCoolDown>(51, 140); }};
// Closes two slots at once. 砍技23 adds it on its first frame, while 抓地星坠 waits until 1022, the
// frame after it has opened skill2 for 砍技21.
const Child wj3cd{"wj3cd", [](int) {
                      return rt::make<SlotCoolDown>(kit::CoolDown{.slots = {Slot::skill2, Slot::zhao3}, .from = 2, .until = 165,
                                                                  .reopenOn = {"站立"}, .registersItself = true});
                  }};
const Child hb = kit::child<BlackRodClip>("hb");
const Child hb2 = kit::child<FixedPointClip>("hb2");
const Child rod = kit::child<IronRodClip>("铁棒");
const Child stone = kit::child<WaveClip>("stone");
// Goes into the fight on frame 977 together with burst2, each under its own name; of the two only
// this one is given "sbs4atm".
const Child burst1{"特效", [](int) { return rt::make<BurstClip>(Mark::Kind::Blast, 120, "sbs4atm"); }};
const Child burst2{"特效2", [](int) { return rt::make<BurstClip>(Mark::Kind::Shards, 90); }};
const Child walkBurst{"走特效", [](int) { return rt::make<BurstClip>(Mark::Kind::Smoke, 80); }};

// A cool-down clip that hands itself to the fight, closing `slots` from frame 2 to `until`.
std::function<rt::DisplayObjectPtr()> coolDown(std::vector<Slot> slots, int until) {
    // Both values are captured by copy because the returned factory outlives this call and its
    // arguments.
    return [slots, until] {
        return rt::make<SlotCoolDown>(kit::CoolDown{.slots = slots, .from = 2, .until = until, .reopenOn = {"站立"},
                                                    .registersItself = true});
    };
}

}  // namespace

// Hurt types by hit id for an opponent that is not stoned. k1 is left out because rewriteK1 writes
// it at the start of 砍1. The table is a function-local static, built at the first call and shared
// by all EnergyClip objects, so nothing in it can differ from one fighter to another.
const std::vector<std::pair<std::string, int>>& EnergyClip::rewritten() {
    static const std::vector<std::pair<std::string, int>> table{
        {"tk", 0}, {"tz", 1}, {"k2", 0}, {"k3", 0}, {"bsk4", 0}, {"bsk51", 0}, {"k5", 1},
        {"k6", 0}, {"k7", 0}, {"k8", 0}, {"k9", 0}, {"k91", 1}, {"kj1", 0}};
    return table;
}

// Writes a type for every id in the table on each run, so a change of stoned reaches them
// together: with the flag set tz goes from 1 to 2 and tk from 0 to 2, without it both get the
// table's value. zhuaqu runs this and is started on frame 1 of 站立. The flag is read once, so one
// pass works with one value.
void EnergyClip::rewriteHurtTypes() {
    const bool pinned = stoned.value();
    for (const auto& [id, otherwise] : rewritten()) fighter.setHurtType(id, pinned ? 2 : otherwise);
}

// Reads stoned when frame 110 plays, three frames before k1's box opens on 113, so the blow
// strikes with the type that fits the opponent at that moment.
kit::Step EnergyClip::rewriteK1() const {
    return [this] { fighter.setHurtType("k1", stoned.value() ? 2 : 0); };
}

// Right is asked before left and neither test ends the step, so if both keys report true the
// fighter ends up facing -1. Without a sprite of its own the step does nothing.
kit::Step EnergyClip::setMove() const {
    return [this] {
        auto own = kit::sprites::own(*this);
        if (!own) return;
        if (keys.key("right", 0)) kit::sprites::turnTo(own, 1);
        if (keys.key("left", 0)) kit::sprites::turnTo(own, -1);
    };
}

// Takes the hit id, which is the box name without its ending: the box "zh2atm" is asked for as
// "zh2". The two clips are passed as factories, not as finished objects.
kit::Step EnergyClip::hitTheWall(const char* hit) const {
    return wallCrash.hitTheWall({.crash = kit::make<WallStrikeClip>, .hit = hit, .time = 20, .spark = kit::make<kit::SparkClip>});
}

// Sets an absolute angle and adds nothing up: a call with 1 after one with 90 leaves the target at
// 1 degree, not 91. That is how later frames undo a tilt. A target that does not resolve is
// skipped.
kit::Step EnergyClip::targetTurned(double degrees) const {
    return [this, degrees] {
        if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.target.resolve())) shown->rotation = degrees;
    };
}

// Works relative to the present place, so repeated calls add up: two calls with 200 move the
// sprite down by 400. Since y grows downward, the ultimate's -120 lifts it.
kit::Step EnergyClip::targetSunk(double dy) const {
    return [this, dy] {
        if (auto sprite = std::dynamic_pointer_cast<qarn::IGameSprite>(fighter.targetSprite.resolve())) sprite->y(sprite->y() + dy);
    };
}

// A target can be a sprite that is no fighter, so the steps that drive the opponent's action
// machine ask this first. It is worked out anew at each call, because the target can change long
// after the table was built.
kit::Test EnergyClip::targetIsFighter() const {
    return [this] { return kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite)) != nullptr; };
}

// The label is played by the opponent's machine, not by this clip, so it has to be one that other
// fighters have too, such as 被打 or 击飞_倒.
kit::Step EnergyClip::targetPlays(const std::string& label) const {
    return when(targetIsFighter(), rival.machine.gotoAndPlay(label));
}

kit::Step EnergyClip::targetGravity(bool on) const { return when(targetIsFighter(), rival.machine.isApplyG(on)); }

// Names a follow point by its child name, which has to match one laid out in the constructor for
// the frames in question. "xF", for instance, stands on 172 to 248 only.
kit::Step EnergyClip::hold(const char* point) const { return machine.moveTarget({.followmc = point}); }

// Like hold, but with a speed; several moves pull first and hold on a later frame, once the
// opponent has been drawn near.
kit::Step EnergyClip::pull(const char* point, double speed) const { return machine.moveTarget({.followmc = point, .speed = speed}); }

// A missing sprite counts as not facing right, so holdFacing then falls to "xF2".
kit::Test EnergyClip::facingRight() const {
    return [this] {
        auto own = kit::sprites::own(*this);
        return own && own->direct() == 1;
    };
}

kit::Step EnergyClip::holdFacing() const { return either(facingRight(), hold("xF"), hold("xF2")); }

// Index 0 puts the fighter behind all other children of its layer. Other changes of order can undo
// that, so moves that need it for longer repeat the step over a range of frames or through
// xianshi.
kit::Step EnergyClip::toBackOfLayer() const {
    return [this] {
        auto self = std::dynamic_pointer_cast<rt::DisplayObject>(home.resolve());
        if (!self) return;
        if (auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(self->parent())) layer->setChildIndex(self, 0);
    };
}

// The clip has 2740 frames and the last move, 聚岩天核, fills 2540 to 2739, so a move added behind it
// needs a larger count here and a longer reach for "xfatm". The bars and repeated steps are bound
// to this object in the initialiser list. In xianshi the second pair of brackets runs the step
// that toBackOfLayer has just built.
EnergyClip::EnergyClip()
    : CharacterClip(2740, L::figure()),
      bar30(*this, [] { return rt::make<EnergyBarClip>(false); }, {.kept = "$Fighter_Ui", .copies = barFields}),
      bar60(*this, [] { return rt::make<EnergyBarClip>(true); }, {.kept = "$Fighter_Ui2", .copies = barFields}),
      zhuaqu(*this, [this] { rewriteHurtTypes(); }),
      hurt1(*this, kit::fight::resume()),
      xianshi(*this, [this] { toBackOfLayer()(); }) {
    // Every box is x, y, width, height with y equal to minus the height, so it reaches from the
    // origin line upward: "kj2mian" covers x 0 to 300 and y -200 to 0. Keep the two numbers paired
    // when changing a height.
    rangeBoxes({
        {"tkanmian", {0, -150, 130, 150}}, {"tzmian", {0, -150, 120, 150}},  {"kanmian", {0, -140, 120, 140}},
        {"kj1mian", {0, -140, 150, 140}},  {"kj2mian", {0, -200, 300, 200}}, {"zh1mian", {0, -140, 400, 140}},
        {"zh2mian", {0, -140, 160, 140}},  {"zh3mian", {0, -140, 140, 140}}, {"bsmian", {0, -150, 200, 150}},
        {"kbsmian", {0, -160, 300, 160}},  {"sbsmian", {0, -160, 200, 160}}, {"cbsmian", {0, -300, 300, 300}}});
    // The follow points the carries hold the opponent at.
    const auto point = [this](const char* child, int from, int to, double px, double py) {
        // A point is an empty sprite: it shows nothing and only lends its place to the carry.
        place(from, to, child, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    point("xfatm", 1, 2740, 90, -20);
    point("xF", 172, 248, 80, 10);
    point("xF2", 172, 248, 80, 10);
    // Stands for the whole of 开场2, which starts at 2303 and lasts 209 frames, so 2303 + 209 - 1 =
    // 2511.
    point("wx111atm", 2303, 2511, 130, -10);
    // The holds' boxes strike once (the engine's hit gap would let a box standing on hit the
    // held opponent again every 4 ticks); the carry goes on at the box's place, a point
    // that carries no hit.
    point("kj21atm", 519, 530, 0, 0);
    // Box frames count from zero at the move's start. 砍技22 starts at 584, so its kj21atm box on 11
    // to 14 stands on 595 to 598; the point of the same name follows on 599 and lasts to the
    // move's final frame, 610. Changing the box's length means moving this start as well.
    point("kj21atm", 599, 610, 0, 0);
    point("kj21atm", 1011, 1028, 0, 0);
    // Together with the next line this leaves 1485 to 1488 free, exactly where the ultimate's own
    // "cbsatm" box stands (1455 + 30 to 1455 + 33). The name can thus be followed without a break
    // from 1476 to 1540.
    point("cbsatm", 1476, 1484, 0, 0);
    point("cbsatm", 1489, 1540, 0, 0);
    const kit::Step white = effect.shine(16777215);
    const kit::Step red = effect.shine(16711680);
    const kit::Step black = effect.shine(0);
    const kit::Step purple = effect.shine(L::purple);
    // The fighter's own gravity changes whatever the target is, the opponent's only if it is a
    // fighter. An off is undone by the partner step below, as on 656 and 674 or on 1524 and 1537.
    const kit::Step gravityOff = seq(machine.isApplyG(false), targetGravity(false));
    const kit::Step gravityOn = seq(machine.isApplyG(true), targetGravity(true));
    // The opponent hittable again at once after the fighter's hit `id`.
    const auto reopenOn = [this](const char* id) { return when(fighter.justHit(id), fighter.targetHittable()); };
    // Only builds the test; the HP is looked at when frame 1455 plays, so the choice follows the
    // state at the start of the ultimate.
    const kit::Test halfHp = fighter.ownHpAtMost(0.5);
    // Which bar was added depended on the stage rate at frame 1561, so both are removed without
    // asking again. The step stands on both ways out: 1591 when the ultimate ends plainly and 1612
    // when the extension runs.
    const kit::Step removeBars = seq(bar30.remove(), bar60.remove());
    jumpsTo("开场2");

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, kit::hitFreezes({{3, 400}, {6, 400}, {7, 400}, {5, 400}, {11, 400}}), targetTurned(1),
            when(fighter.justHit("k4", true), targetPlays("击飞_倒")), hurt1.stop(), effect.endBisha(), zhuaqu.start());
    // Runs until 34 and then starts again from its label. The step effects lie eight frames apart,
    // on 14, 22 and 30.
    move("走", 14, M::walk())
        .at({14, 22, 30}, effect.walk())
        .at(34, machine.loop("走"));
    // Spans the same frames as 瞬步, 36 to 47, so the two have to be retimed together.
    place(36, 47, "speedLines", [] { return rt::make<SpeedLineClip>(); });
    // The three special slots open on the first frame, so a dash can be broken off into a special
    // at once. The push ends on 42, five frames before idle.
    move("瞬步", 36, M::dash())
        .at(36, machine.dash(3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(0, 0, 0), effect.dash())
        .at(42, machine.dashStop(), effect.endShadow())
        .at(47, machine.idle());
    move("起跳", 48, M::land());
    move("跳", 51, M::jump());
    move("跳中", 54, M::jump());
    move("落", 57, M::jump());
    // 起身 is a second way into the same stretch: playing from it skips the first eight frames and
    // meets the same idle on 74.
    move("落地", 60, M::land()).enters("起身", 68)
        .at(74, machine.idle());
    // The box stands on 82 to 84 (75 + 7 to 75 + 9), and the push ends with it on 84. The freeze
    // value for 6 is lowered to 200 as the box opens and returned to 400 on 86. Frame 1 of 站立 sets
    // the same 400, so a move broken off in between does not leave its lower value behind once 站立
    // plays.
    move("跳砍", 75, M::airBlow(16, {M::box.foot("tkatm", 7, 9)}, L::kick()))
        .at(75, machine.setAirMove(true))
        .at(78, effect.shadow(0, 0, 0), machine.move(30, -0.4), machine.damping(1, 0))
        .at(82, kit::hitFreezes({{6, 200}}))
        .at(84, machine.stopMove(), effect.endShadow())
        .at(85, machine.opens(Slot::skillAIR, "跳招"))
        .at(86, kit::hitFreezes({{6, 400}}))
        .at(90, machine.idle());
    // Gravity goes off on the first frame, which keeps the fighter aloft through the blow. The
    // wall is asked about on 98, while the box of 95 to 99 is still up.
    move("跳招", 91, M::airBlow(19, {M::box.palms("tzatm", 4, 8)}, L::slam()))
        .at(91, machine.isApplyG(false))
        .at(95, effect.shake(5, 5), white)
        .at({96, 97}, kit::hitFreezes({{5, 200}}))
        .at(98, hitTheWall("tz"))
        .at(100, kit::hitFreezes({{5, 400}}))
        .at(109, machine.idle());
    // The pattern of the chain: turn by the keys at the start, push as the box opens (110 + 3 =
    // 113), open the follow-ups after it has closed (it ends on 116, they open on 120) and go idle
    // if none is taken (125). Opening the slots earlier would let the next blow cut this one's
    // strike short.
    move("砍1", 110, M::blow(19, {M::box.fist("k1atm", 3, 6)}, L::jab()))
        .at(110, rewriteK1())
        .at(112, setMove())
        .at(113, machine.movePercent(0.9, 0), machine.dampingPercent(0.08, 0))
        .at(120, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill2, "砍6"), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(125, machine.idle());
    // Here the chain forks: attack goes on to 砍3, skill1 to 砍11 and its own row of blows. zhao1
    // opens two frames after the other slots, on 144.
    move("砍2", 129, M::blow(21, {M::box.fist("k2atm", 5, 8)}, L::hook()))
        .at(129, setMove())
        .at(130, machine.movePercent(1.6, 0), machine.dampingPercent(0.08, 0))
        .at(138, machine.stopMove())
        .at(142, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1, "砍11"), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao3), machine.opens(Slot::skill2), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER))
        .at(144, machine.opens(Slot::zhao1))
        .at(147, machine.idle());
    // The freeze value for 6 is 300 while the box stands, 153 to 156, and goes back to 400 on 157,
    // the first frame after it.
    move("砍3", 150, M::blow(22, {M::box.foot("k3atm", 3, 6)}, L::kick()))
        .at(150, setMove())
        .at(151, machine.movePercent(1.7, 0), machine.dampingPercent(0.08, 0))
        .at(153, kit::hitFreezes({{6, 300}}))
        .at(156, machine.stopMove())
        .at(157, kit::hitFreezes({{6, 400}}))
        .at(159, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3),
            machine.opens(Slot::skill2), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(163, machine.endAct())
        .at(168, machine.idle());
    // Effect clips that hand themselves to the fight on the frame they stand on.
    const auto effectOn = [this](int frame, const char* child, std::function<rt::DisplayObjectPtr()> make, double px, double py) {
        // Both ends of the range are the same frame, since the clip needs to stand only where it
        // joins the fight.
        place(frame, frame, child, std::move(make)).at(px, py);
    };
    // These frames are absolute and belong to certain moves: 181 is the impact of 砍4, 537 the
    // first pull of 砍技21, 752 the rod of 招1 and 1546 the landing of 超必杀. Retiming such a move
    // means changing its number here too.
    effectOn(181, "earth", [] { return rt::make<EarthClip>(); }, 60, 0);
    effectOn(209, "sand5", [] { return rt::make<SandClip>(70); }, 20, 0);
    effectOn(537, "fastThrust", [] { return rt::make<ThrustClip>(30); }, 40, -60);
    effectOn(752, "rodThrust", [] { return rt::make<ThrustClip>(15); }, 40, -60);
    effectOn(1546, "disan", [] { return rt::make<SandClip>(120); }, 30, 0);
    effectOn(1880, "sand4", [] { return rt::make<SandClip>(150); }, 0, 0);
    effectOn(1983, "sand", [] { return rt::make<SandClip>(110); }, 30, 0);  // sand5's script, unlinked
    // Stands on the frame where 上必杀 calls endBisha, 1269, so the two belong together.
    place(1269, 1269, "dimEnd", [] { return rt::make<DimEndClip>(); });
    // The hold on 180 comes as the box opens (172 + 8) and is skipped for a target in state 23.
    // The fall set on 180 is zeroed on 181. After a hit, 182 and 183 each sink the target by 200
    // and turn it to 90, then -90. The slots on 188 and 189 depend on the hit, so a miss opens
    // none of them. If no follow-up takes over, 205 turns the target back to 1 degree and plays
    // 击飞_倒 on it, one frame before idle.
    move("砍4", 172, M::blow(35, {M::box.palms("bsk4atm", 8, 10)}, L::slam()))
        .at(172, setMove())
        .at(173, machine.movePercent(1.7, 0), machine.dampingPercent(0.08, 0), effect.shadow(0, 0, 0), machine.move(20, -10))
        .at(177, effect.slowDown(0.1))
        .at(179, machine.stopMove())
        .at(180, when(fighter.targetInRange({{-90, 110}}, {{-150, 150}}), unless(fighter.targetStateBetween(23, 23), hold("xfatm"))),
            machine.move(0, 180))
        .at(181, machine.move(0, 0), effect.shake(3, 3), black, kit::hitFreezes({{3, 300}}))
        .at(182, when(fighter.justHit("bsk4", true), targetSunk(200), targetTurned(90), holdFacing()))
        .at(183, when(fighter.justHit("bsk4", true), targetSunk(200), targetTurned(-90), holdFacing()))
        .at(185, kit::hitFreezes({{3, 400}}))
        .at(188, when(fighter.justHit("bsk4"), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::zhao1, "抓地星坠")))
        .at(189, when(fighter.justHit("bsk4"), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::skill2),
                      machine.opens(Slot::zhao2, "抓地星坠"), machine.opens(Slot::zhao3), machine.opens(Slot::bisha, "必杀1"),
                      machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER)))
        .at(194, machine.endAct())
        .at(205, when(fighter.justHit("bsk4", true), targetTurned(1), targetPlays("击飞_倒")))
        .at(206, machine.idle());
    // Takes the opponent over from 砍4 at "xF" or "xF2", which is why those points reach on to 248.
    // The box stands on 222 to 224; 223 moves the hold to "xfatm" and turns the target back from
    // the angle 砍4 gave it. From 245 touching the floor leads to 砍5后摇, otherwise idle comes on
    // 247.
    move("砍5", 207, M::blow(41, {M::box.palms("bsk51atm", 15, 17)}, L::pull()))
        .at(207, holdFacing(), setMove())
        .at(208, effect.startShake(2, 2), holdFacing())
        .at(217, effect.shadow(89, 0, 0))
        .at(221, effect.endShake())
        .at(223, effect.shake(4, 4), red, reopenOn("bsk51"), hold("xfatm"), targetTurned(1))
        .at(224, reopenOn("bsk51"))
        .at({234, 235}, effect.endShadow())
        .at(245, machine.setTouchFloor("砍5后摇", true))
        .at(247, machine.idle());
    // A shared landing: 砍5, 必杀1 and 超星坠天震 all name it for touching the floor, so a change here
    // shows in all three.
    move("砍5后摇", 248, M::land())
        .at(249, machine.idle());
    // Two blows with a push each: k6 on 254 to 255, its push zeroed on 258, and k7 on 264 to 265,
    // zeroed on 269. The shakes come on the second frame of each box and only if that blow hit.
    move("砍6", 250, M::blow(28, {M::box.fist("k6atm", 4, 5), M::box.foot("k7atm", 14, 15)}, L::hook()))
        .at(253, machine.movePercent(1.2, 0), machine.dampingPercent(0.07, 0))
        .at(254, effect.slowDown(0.1))
        .at(255, when(fighter.justHit("k6"), effect.shake(2, 2)))
        .at(258, machine.movePercent(0, 0))
        .at(263, effect.slowDown(0.1))
        .at(264, machine.movePercent(1.4, 0), machine.dampingPercent(0.07, 0))
        .at(265, when(fighter.justHit("k7"), effect.shake(2, 2)))
        .at(269, machine.movePercent(0, 0))
        .at(271, machine.opens(Slot::attack, "砍8"))
        .at(273, machine.idle());
    // The box stands on 281 to 289. The tests on 282, 285 and 289 lie inside it, so those shakes
    // follow contact, while the one on 281 comes in any case.
    move("砍8", 278, M::blow(20, {M::box.fist("k8atm", 3, 11)}, L::jab()))
        .at(278, setMove(), machine.movePercent(1.7, 0), machine.dampingPercent(0.08, 0))
        .at(281, effect.shake(2, 2), black)
        .at(282, when(fighter.justHit("k8"), effect.shake(2, 2), black))
        .at({285, 289}, when(fighter.justHit("k8"), effect.shake(2, 2)))
        .at(290, machine.movePercent(0, 0))
        .at(293, machine.opens(Slot::attack, "砍9"))
        .at(295, machine.idle());
    // The k9 box stays up from 300 to 317, and the four tests within it (301, 306, 312, 317) shake
    // the view only for a hit. The closing k91, on 327 to 329, has type 1 in rewritten() where k9
    // has 0; with stoned set both become 2.
    move("砍9", 298, M::blow(42, {M::box.fist("k9atm", 2, 19), M::box.palms("k91atm", 29, 31)}, L::thrust()))
        .at(298, machine.movePercent(1.2, 0))
        .at(299, setMove())
        .at({301, 312, 317}, when(fighter.justHit("k9"), effect.shake(2, 2), black))
        .at(306, when(fighter.justHit("k9"), effect.shake(2, 1)))
        .at(316, machine.movePercent(1.1, 0), machine.dampingPercent(0.04, 0))
        .at(322, machine.movePercent(0, 0))
        .at(326, effect.slowDown(0.1))
        .at(327, machine.movePercent(1.2, 0), machine.dampingPercent(0.1, 0), effect.shake(5, 5), red)
        .at(332, machine.movePercent(0, 0))
        .at(338, machine.idle());
    // Two calls name frame 349: the shake depends on a hit, while the push comes even on a miss.
    move("砍11", 340, M::blow(25, {M::box.fist("k11atm", 8, 10)}, L::jab()))
        .at({349, 350}, when(fighter.justHit("k11"), effect.shake(2, 2), black, effect.slowDown(0.1)))
        .at(349, machine.movePercent(1.2, 0), machine.dampingPercent(0.08, 0))
        .at(354, machine.opens(Slot::attack, "砍12"))
        .at(361, machine.idle());
    // The push on 370 starts one frame before the box opens on 371, so the fighter is already
    // moving in when the blow can land.
    move("砍12", 365, M::blow(24, {M::box.fist("k12atm", 6, 8)}, L::hook()))
        .at(365, setMove())
        .at(370, machine.movePercent(1.4, 0), machine.dampingPercent(0.08, 0))
        .at(372, when(fighter.justHit("k12"), effect.shake(2, 2)))
        .at(380, machine.opens(Slot::attack, "砍13"))
        .at(385, machine.idle());
    // The push grows from 1.3 on 390 to 1.9 on 392, the frame the box opens. The freeze value
    // returns to 400 on 396, after the box's last frame, 394.
    move("砍13", 389, M::blow(33, {M::box.palms("k13atm", 3, 5)}, L::thrust()))
        .at(389, setMove())
        .at(390, machine.movePercent(1.3, 0), machine.dampingPercent(0.08, 0))
        .at(392, machine.movePercent(1.9, 0), machine.dampingPercent(0.06, 0), effect.shake(3, 3))
        .at(393, kit::hitFreezes({{3, 200}}))
        .at(396, kit::hitFreezes({{3, 400}}))
        .at(407, machine.opens(Slot::attack, "砍14"))
        .at(414, machine.idle());
    // Without input "砍14" plays on into "砍15", which is an entry of the same stretch.
    move("砍14", 422, M::blow(50, {M::box.fist("k14atm", 6, 8), M::box.foot("k15atm", 34, 36)}, L::kick())).enters("砍15", 445)
        .at(422, setMove())
        .at(425, machine.movePercent(1.2, 0), machine.dampingPercent(0.04, 0))
        .at(440, machine.opens(Slot::attack, "砍15"))
        .at(451, setMove())
        .at(453, machine.movePercent(1.7, 0), machine.dampingPercent(0.08, 0), effect.shake(3, 4))
        .at(471, machine.idle());
    // A single frame that only redirects, so this label and the skill1 fork of 砍2 share the frames
    // of 砍11.
    move("砍技1", 472, M::stand())
        .at(472, machine.gotoAndPlay("砍11"));
    // The boxes stand on 483 to 485 and 489 to 491. The second opens six frames after the first,
    // beyond the engine's hit gap, so the opponent needs no re-opening between them.
    move("招3", 473, M::blow(30, {M::box.palms("zh22atm", 10, 12), M::box.palms("zh23atm", 16, 18)}, L::reach()))
        .at(473, machine.addQi(10))
        .at(499, machine.endAct())
        .at(502, machine.idle());
    // With wj at 1 the first frame leads to 砍技21; otherwise 504 sets it to 1 and adds wj1cd. While
    // the kj2 box stands, 505 to 514, three pulls draw the opponent in. The second box, kj21,
    // opens on 515, inside the hit gap, so 514 and 515 make the opponent hittable again after a
    // kj2 hit. The point carries it from 519, with its gravity off until 524. 一技能长按 opens on 525
    // only after a kj21 hit.
    move("砍技2", 503, M::grab(28, {M::box.palms("kj2atm", 2, 11), M::box.palms("kj21atm", 12, 15, 90, 110)}, 12))
        .at(503, when(wj.is(1), machine.gotoAndPlay("砍技21")))
        .at(504, targetTurned(1), wj.set(1), machine.addAttacker(wj1cd, {.gravity = false}))
        .at(505, effect.startShake(2, 2), when(fighter.targetInRange({{-50, 350}}, {{-250, 200}}), pull("xfatm", 15)))
        .at({507, 509}, when(fighter.targetInRange({{-50, 320}}, {{-250, 200}}), pull("xfatm", 15)))
        .at(512, effect.endShake())
        .at(514, effect.shake(5, 5), reopenOn("kj2"))
        .at(515, reopenOn("kj2"), when(fighter.targetInRange({{-70, 360}}, {{-250, 200}}), hold("kj21atm")), effect.slowDown(0.15),
            kit::hitFreezes({{11, 0}}))
        .at(518, kit::hitFreezes({{11, 400}}))
        .at(519, targetGravity(false))
        .at(524, machine.opens(Slot::attack, "砍1"), when(wj.is(2), machine.gotoAndPlay("砍技23")), targetGravity(true))
        .at(525, machine.opens(Slot::skill2), when(fighter.justHit("kj21"), machine.opens(Slot::bisha, "一技能长按")))
        .at(530, machine.idle());
    // The second stage ends wj1cd, adds wj2cd and sets wj to 2. The pull on 537 is fast but near
    // (speed 30, x -170 to 200), the one on 543 slower and wider (15, -370 to 360), so an opponent
    // out of reach of the first can still be drawn in. The hold on 571 falls on the frame the kj22
    // box opens (531 + 40). The lift on 577 needs both the hit and a fighter as target, because
    // hurtFly goes to the opponent's machine; 砍技22 on 579 needs the hit.
    move("砍技21", 531, M::sequence({{0, L::stance()}, {5, L::dash()}, {39, L::reach()}, {44, L::raiseRod()}, {51, L::stance()}},
                                   {M::box.palms("kj22atm", 40, 45)}))
        .at(531, machine.addAttacker(wj2cd, {.gravity = false}), machine.sendAttacker("wj1cd", "end"))
        .at(532, wj.set(2), machine.sendAttacker("wj1cd", "hq"))
        .at(537, when(fighter.targetInRange({{-170, 200}}, {{-150, 150}}), pull("xfatm", 30)), effect.startShake(2, 2),
            effect.slowDown(0.2), white)
        .at(543, when(fighter.targetInRange({{-370, 360}}, {{-350, 350}}), pull("xfatm", 15)))
        .at(545, machine.opens(Slot::bisha, "无限恐怖"))
        .at(566, effect.endShake())
        .at(567, effect.slowDown(0.15))
        .at(571, when(fighter.targetInRange({{-170, 200}}, {{-150, 150}}), hold("xfatm")), effect.shake(5, 5), black)
        .at(572, effect.slowDown(0.15))
        .at(577, when(fighter.justHit("kj22"), when(targetIsFighter(), rival.machine.hurtFly(0, -10))))
        .at(579, when(fighter.justHit("kj22"), machine.opens(Slot::skill2, "砍技22")))
        .at(582, machine.idle());
    // Frame 584's script ends on a question the opponent's action machine cannot answer,
    // before its last step: `wj` stays as it stands.
    move("砍技22", 584, M::grab(27, {M::box.palms("kj2atm", 9, 10), M::box.palms("kj21atm", 11, 14, 90, 110)}, 11))
        .at(584, targetTurned(1), targetPlays("站立"))
        .at(585, effect.startShake(2, 3), when(fighter.targetInRange({{-50, 350}}, {{-250, 200}}), pull("xfatm", 15)))
        .at({587, 589}, when(fighter.targetInRange({{-50, 320}}, {{-250, 200}}), pull("xfatm", 15)))
        .at(592, effect.endShake())
        .at(594, effect.shake(5, 5), reopenOn("kj2"), targetPlays("被打"))
        .at(595, when(fighter.targetInRange({{-70, 360}}, {{-250, 200}}), hold("kj21atm")), effect.slowDown(0.15),
            kit::hitFreezes({{11, 0}}))
        .at({597, 599, 601, 603, 605}, targetPlays("被打"))
        .at(598, kit::hitFreezes({{11, 400}}))
        .at(606, targetGravity(false))
        .at(607, machine.justHitToPlay("kj21", "砍技23"), targetPlays("被打"))
        .at({608, 609}, machine.justHitToPlay("kj21", "砍技23"))
        .at(610, machine.idle());
    // The last stage sets wj back to 0, ends the two earlier cool-downs and starts wj3cd. From 612
    // to 638 the opponent is sent to 被打 on every second frame, and once more on 639, so its
    // stagger keeps starting afresh until the second box opens on 640. The push on 620 has two
    // forms: percentages at a stage rate of 60 or more, fixed values (39, damping 0.72) below it;
    // 631 zeroes the movement. On 625 to 636 the fighter is kept behind the other children of its
    // layer.
    move("砍技23", 611, M::blow(42, {M::box.fist("bsk51atm", 11, 12), M::box.palms("bsk53atm", 29, 30)}, L::thrust()))
        .at(611, wj.set(0), machine.addAttacker(wj3cd, {.gravity = false}), machine.sendAttacker("wj1cd", "end"),
            machine.sendAttacker("wj2cd", "end"))
        .at({612, 614, 616, 618, 624, 628, 630, 632, 634, 636}, targetPlays("被打"))
        .at(613, gravityOff)
        .at(620, when(fighter.targetInRange({{-50, 150}}, {{-150, 100}}), pull("xfatm", 15)),
            either(kit::stageRateAtLeast(60), seq(machine.movePercent(4.2, 0), machine.dampingPercent(0.06, 0)),
                   seq(machine.move(39, 0), machine.damping(0.72, 0))),
            targetPlays("被打"))
        .at(622, reopenOn("bsk51"), effect.slowDown(0.15), targetPlays("被打"))
        .at(623, reopenOn("bsk51"), effect.shake(5, 5), red, kit::hitFreezes({{6, 300}}))
        .at(626, targetGravity(false), targetPlays("被打"))
        .at(627, kit::hitFreezes({{6, 400}}))
        .at(631, machine.movePercent(0, 0))
        .during(625, 636, toBackOfLayer())
        .at(638, targetPlays("被打"), effect.slowDown(0.15))
        .at(639, effect.shake(6, 6), red, when(fighter.targetInRange({{-50, 150}}, {{-150, 100}}), hold("xfatm")), targetPlays("被打"))
        .at(640, reopenOn("bsk51"), kit::hitFreezes({{6, 300}}))
        .at(641, reopenOn("bsk51"))
        .at(644, kit::hitFreezes({{6, 400}}))
        .at(652, machine.idle());
    // Gravity goes off on 656 and returns on 674, so removing one of the two steps would leave the
    // other unpaired. The boxes stand on 673 to 674 and 712 to 713, and a hit by either makes the
    // opponent hittable again. wj1cd is ended only on 720, after both blows.
    move("一技能长按", 653, M::blow(88, {M::box.palms("bsk52atm", 20, 21), M::box.fist("bsk51atm", 59, 60)}, L::thrust()))
        .at(653, wj.set(0))
        .at(656, gravityOff)
        .at(673, machine.movePercent(2.4, 0), machine.dampingPercent(0.1, 0), fighter.setCross(true))
        .at(674, reopenOn("bsk52"), effect.shake(5, 5), red, gravityOn)
        .at(675, reopenOn("bsk52"), kit::hitFreezes({{6, 300}}))
        .at(678, kit::hitFreezes({{6, 400}}))
        .at(681, machine.movePercent(0, 0))
        .at(712, reopenOn("bsk51"))
        .at(713, reopenOn("bsk51"), effect.shake(5, 5), black, kit::hitFreezes({{6, 300}}))
        .at(716, kit::hitFreezes({{6, 400}}))
        .at(720, machine.sendAttacker("wj1cd", "end"))
        .at(740, machine.idle());
    // The move has no box of its own: the rod joins the fight on 752 as a separate attacker, 60
    // along and 70 up. The fighter moves forward on the same frame, stops on 757 and steps back on
    // 758.
    move("招1", 741, M::sequence({{0, L::stance()}, {9, L::raiseRod()}, {11, L::thrust()}, {17, L::thrust()}, {25, L::stance()}}))
        .at(742, machine.addQi(5))
        .at(750, setMove())
        .at(752, machine.movePercent(1.5, 0), machine.dampingPercent(0.15, 0), machine.addAttacker(rod.at(60, -70), {.gravity = false}))
        .at(757, machine.movePercent(0, 0))
        .at(758, machine.movePercent(-1, 0), machine.dampingPercent(0.15, 0), machine.endAct())
        .at(766, machine.idle());
    // The first-stage 招2 cool-down stands after the one frame that opens "招21", which its
    // closing would wipe at once.
    place(771, 771, "zh2cd", coolDown({Slot::zhao2}, 144));
    // The wall is asked about on 777, the first frame after the box of 773 to 776, and the freeze
    // value for 5 goes back to 400 there too.
    move("招2", 767, M::blow(21, {M::box.palms("zh2atm", 6, 9)}, L::reach()))
        .at(769, machine.addQi(10))
        .at(770, machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::bisha, "招22"))
        .at(771, machine.endAct())
        .at(773, effect.shake(5, 5), white, kit::hitFreezes({{5, 300}}))
        .at(774, kit::hitFreezes({{5, 300}}))
        .at(777, hitTheWall("zh2"), kit::hitFreezes({{5, 400}}))
        .at({780, 782}, machine.endAct())
        .at(787, machine.idle());
    // Can stand on the move's first frame, unlike zh2cd: it closes zhao2, while the slot that 招22
    // opens on 790 is bisha.
    place(788, 788, "zh22cd", coolDown({Slot::zhao2}, 239));
    // The lift comes a hurt gap before the blow that frame 828 re-opens the opponent after.
    move("招22", 788, M::blow(54, {M::box.palms("zh201atm", 34, 35), M::box.palms("zh202atm", 38, 39), M::box.palms("zh203atm", 41, 42)},
                              L::reach()))
        .at(790, machine.opens(Slot::bisha, "招220"))
        .at(791, machine.endAct())
        .at(794, hurt1.start())
        .at(796, effect.startShake(2, 2))
        .at(827, effect.endShake())
        .at(828, effect.shake(3, 3), white, reopenOn("zh202"))
        .at(830, hitTheWall("zh203"))
        .at(835, hurt1.stop())
        .at(841, machine.idle());
    // Climbs from 844 with its own gravity off until stopMove on 926, then bursts on 939. Each
    // side has its own hit id, so 941 asks about the wall once for each.
    move("招220", 842, M::charge(130))
        .at(844, machine.isApplyG(false), machine.movePercent(0, -0.7), machine.dampingPercent(0, 0.02))
        .at(850, effect.startShake(3, 2), white)
        .at(926, machine.stopMove())
        .at(934, effect.endShake())
        .at(939, effect.shake(7, 9), white)
        .at(941, hitTheWall("zh24"), hitTheWall("zh25"))
        .at(971, machine.idle());
    // The blast bursts on both sides of the risen fighter down to the floor: "zh24" throws
    // an opponent behind it further back, "zh25" one in front further on.
    hitBox("zh24atm", 939, 941, {-240, -200, 240, 300});
    // Meets the other box at x 0: that one covers -240 to 0, this one 0 to 240, both from y -200
    // to 100. Moving one edge alone would open a gap or make them overlap.
    hitBox("zh25atm", 939, 941, {0, -200, 240, 300});
    // Opened by 砍4 on frame 189 after a hit. The two bursts join on 977 as attackers of their own,
    // and the freeze value for 5 is 300 from 978 until 981 returns it to 400.
    move("必杀1", 972, M::charge(25))
        .at(972, machine.movePercent(0, 0.01))
        .at(973, machine.movePercent(0, 0))
        .at(977, targetTurned(1), effect.shake(5, 5), white, machine.addAttacker(burst1, {.gravity = false}),
            machine.addAttacker(burst2, {.gravity = false}))
        .at(978, kit::hitFreezes({{5, 300}}))
        .at(981, kit::hitFreezes({{5, 400}}))
        .at(995, machine.setTouchFloor("砍5后摇", true))
        .at(996, machine.idle());
    // Its stage-3 cool-down starts after the frame that opens "砍技21" with special 2, the
    // slot its closing would wipe at once.
    move("抓地星坠", 997, M::grab(32, {M::box.palms("kj2atm", 5, 9), M::box.palms("kj21atm", 10, 13, 90, 110)}, 10))
        .at(997, machine.sendAttacker("wj1cd", "end"), machine.sendAttacker("wj2cd", "end"))
        .at(999, targetTurned(1))
        .at(1000, targetTurned(1), effect.startShake(3, 3))
        .at({1002, 1004}, when(fighter.targetInRange({{-100, 250}}, {{-200, 170}}), pull("xfatm", 15)))
        .at(1006, reopenOn("kj2"), kit::hitFreezes({{11, 0}}))
        .at(1007, when(fighter.justHit("kj2"), fighter.targetHittable(), effect.shake(5, 5)),
            when(fighter.targetInRange({{-170, 220}}, {{-200, 180}}), hold("kj21atm")), effect.slowDown(0.15))
        .at(1008, effect.endShake())
        .at(1009, kit::hitFreezes({{11, 400}}))
        .at(1014, machine.justHitToPlay("kj21", "定身"))
        .at(1018, machine.opens(Slot::attack, "砍1"))
        .at(1021, when(fighter.justHit("kj21"), machine.opens(Slot::skill2, "砍技21")))
        .at(1022, machine.addAttacker(wj3cd, {.gravity = false}))
        .at(1028, machine.idle());
    // Reached from 抓地星坠 when its kj21 hits. After 1034 sets stoned, the next run of
    // rewriteHurtTypes gives 2 to every id in the table, and rewriteK1 does so for k1 when 砍1
    // starts. Ids outside both, such as the k12 of 招21, are not touched by the flag.
    move("定身", 1029, M::charge(19))
        .at(1031, effect.slowDown(0.15))
        .at(1034, stoned.set(true), machine.addAttacker(hb2, {.gravity = false}),
            machine.addAttacker(hb, {.gravity = false}))
        .at(1040, kit::hitFreezes({{6, 200}}))
        .at(1044, kit::hitFreezes({{6, 400}}))
        .at(1045, machine.opens(Slot::zhao1, "招21"))
        .at(1047, machine.idle());
    // Uses the hit id k12 again and opens 砍13 on 1075, so it joins the row of blows at the place
    // where 砍12 would leave off. The push on 1065 falls on the frame the box opens.
    move("招21", 1048, M::blow(31, {M::box.fist("k12atm", 17, 19)}, L::hook()))
        .at(1049, machine.addQi(10))
        .at(1065, machine.movePercent(1.4, 0), machine.dampingPercent(0.08, 0))
        .at(1066, kit::hitFreezes({{3, 200}}))
        .at(1067, when(fighter.justHit("k12"), effect.shake(2, 2)))
        .at(1070, kit::hitFreezes({{3, 400}}))
        .at(1075, machine.opens(Slot::attack, "砍13"))
        .at(1078, machine.idle());
    // Its box stands on 1085 to 1087; the jump on 1094 then plays 招2 from its start, including
    // that move's own charge and cool-down.
    move("lhy2", 1079, M::blow(18, {M::box.palms("zh26atm", 6, 8)}, L::reach()))
        .at(1082, machine.addQi(20))
        .at(1094, machine.gotoAndPlay("招2"))
        .at(1096, machine.idle());
    // Opened by 砍技21 on 545. The opponent is hidden on 1102 and shown again on 1196, so the two
    // steps have to stay paired. lhy2 opens only for a target in state 21, and that is asked on
    // the single frame 1103, where the box also opens.
    move("无限恐怖", 1097, M::charge(110, {M::box.palms("sh22atm", 6, 8)}))
        .at(1097, view.focusSelf(1.4, 60), machine.addQi(30))
        .at(1102, view.targetHidden())
        .at(1103, when(fighter.targetStateBetween(21, 21), machine.opens(Slot::zhao3, "lhy2")),
            when(fighter.targetInRange({{-150, 250}}, {{-250, 200}}), hold("xfatm")))
        .at(1105, machine.endAct())
        .at(1109, effect.startShake(3, 3))
        .at({1116, 1124, 1132, 1141, 1151, 1156, 1163, 1170, 1177, 1190}, purple, purple)
        .at(1188, effect.endShake())
        .at(1196, view.targetShown(), effect.endBisha())
        .at(1199, machine.sendAttacker("wj1cd", "end"), machine.sendAttacker("wj2cd", "end"))
        .at(1206, machine.idle());
    // Its blows come four frames apart, no closer than a hurt opponent can be hit again.
    move("上必杀", 1207, M::blow(136, {M::box.palms("bs0atm", 71, 72, 160, 120), M::box.palms("bs01atm", 75, 76, 160, 120),
                                     M::box.palms("bs02atm", 79, 80, 160, 120), M::box.palms("bs03atm", 83, 84, 160, 120),
                                     M::box.fist("bsatm", 87, 89, 150, 120), M::box.fist("bs1atm", 91, 93, 150, 120), M::box.fist("bs2atm", 95, 97, 150, 120),
                                     M::box.palms("bs3atm", 101, 103, 140, 150)},
                              L::raiseRod()))
        .at(1210, effect.bisha(true))
        .at({1214, 1247}, effect.shake(7, 7))
        .at({1232, 1282}, effect.shake(5, 5))
        .at(1269, effect.endBisha())
        .at(1274, targetTurned(1))
        .at(1278, effect.shake(3, 3), kit::hitFreezes({{3, 200}}))
        .at(1280, kit::hitFreezes({{3, 100}}))
        .at(1281, kit::hitFreezes({{3, 400}}))
        .at(1291, when(fighter.targetInRange({{-300, 300}}, {{-120, 120}}), targetGravity(false)))
        .at(1298, effect.startShake(2, 3))
        .at(1308, effect.endShake(), effect.shake(5, 5))
        .at(1321, kit::hitFreezes({{5, 300}}))
        .at(1326, kit::hitFreezes({{5, 400}}))
        .at(1338, machine.endAct())
        .at(1342, machine.idle());
    // "bsface1" has to be among the faces the movie registers. The pull, the stone wave and the
    // box all start on 1376 (1343 + 33), and the hold follows on 1381 for an opponent still within
    // the same range.
    move("必杀", 1343, M::blow(58, {M::box.palms("sbs1atm", 33, 35, 130, 130)}, L::slam()))
        .at(1344, effect.bisha(false, "bsface1"), view.stageShown())
        .at(1376, effect.endBisha(), when(fighter.targetInRange({{-50, 150}}, {{-50, 50}}), pull("xfatm", 10)), targetTurned(1),
            machine.addAttacker(stone.at(60, 0), {.gravity = false}))
        .at(1381, when(fighter.targetInRange({{-50, 150}}, {{-50, 50}}), hold("xfatm")))
        .at(1382, kit::hitFreezes({{5, 200}}))
        .at(1386, kit::hitFreezes({{5, 400}}))
        .at(1400, machine.idle());
    // Frame and zoom pairs, kept apart from the move so that they can be added in one loop. The
    // values do not climb steadily: they reach 3.4 on 1486, fall to 3 on 1488 and go on up to 4.2
    // on 1498.
    const auto zoomSteps = std::vector<std::pair<int, double>>{{1477, 2},    {1478, 2.2}, {1479, 2.4}, {1480, 2.6}, {1481, 2.8},
                                                               {1482, 3},    {1484, 3.2}, {1486, 3.4}, {1488, 3},   {1490, 3.4},
                                                               {1492, 3.6},  {1494, 3.8}, {1496, 4},   {1498, 4.2}};
    // Bound by reference so that the loop below adds its zooms to the stored move, not to a copy.
    // At half HP or less the first frame leaves for 聚岩天核 before bisha starts on 1457. A cbs1 hit
    // lifts and hides the opponent; on 1524 the fighter goes to 50 on one side of it by facing, or
    // after a miss to (0, -150). Gravity is off until 1537, and the dive ends on 1546, where the
    // cbs2 box opens. Holding right on 1561 sets cxztz and shows a bar; 1587 then leaves for the
    // extension, otherwise 1591 cleans up.
    auto& ultimate =
        move("超必杀", 1455, M::sequence({{0, L::stance()}, {2, L::gather()}, {21, L::pull()}, {47, L::raiseRod()}, {49, L::slam()},
                                         {86, L::slam()}, {91, L::crouch()}, {100, L::gather()}, {150, L::stance()}},
                                        {M::box.palms("cbsatm", 30, 33, 90, 110), M::box.palms("cbs2atm", 91, 93, 150, 120)},
                                        {{.kind = Mark::Kind::Orb, .from = 21, .to = 46, .x = 0, .y = -160, .size = 60,
                                          .color = L::violet},
                                         {.kind = Mark::Kind::Blast, .from = 49, .to = 56, .x = 60, .y = -60, .size = 130,
                                          .color = L::violet}}))
            .at(1455, when(halfHp, machine.gotoAndPlay("聚岩天核")))
            .at(1457, effect.bisha(true))
            .at(1473, effect.endBisha())
            .at(1475, view.stageHidden(), toBackOfLayer())
            .at(1476, when(fighter.targetInRange({{-300, 300}}, {{-300, 300}}), view.focusSelf(1.8, 30), pull("cbsatm", 20)),
                toBackOfLayer())
            .during(1477, 1503, toBackOfLayer())
            .at(1501, effect.slowDown(0.2))
            .at(1503, view.zoom(2.3), effect.slowDown(0.4))
            .at(1504, effect.shake(8, 8), white, xianshi.start(), kit::hitFreezes({{5, 300}}))
            .at(1506, when(fighter.justHit("cbs1"), targetSunk(-120), targetTurned(90)))
            .at(1509, when(fighter.justHit("cbs1"), view.targetHidden()))
            .at(1522, view.zoom(2.7))
            .at(1524, gravityOff,
                either(fighter.justHit("cbs1"), either(facingRight(), fighter.moveToTarget(50, 0, true), fighter.moveToTarget(-50, 0, true)),
                       fighter.moveOnce(0, -150)),
                view.targetShown())
            .at(1537, gravityOn)
            .at(1541, machine.movePercent(0, 4), when(fighter.justHit("cbs1"), pull("xfatm", 40)))
            .at(1545, when(fighter.justHit("cbs1"), hold("xfatm")), xianshi.stop())
            .at(1546, machine.movePercent(0, 0), effect.shake(5, 5), view.zoom(2), kit::hitFreezes({{3, 300}}))
            .at(1550, kit::hitFreezes({{3, 400}}))
            .at(1561, when(keys.held("right"), cxztz.set(true), either(kit::stageRateAtLeast(60), bar60.add(), bar30.add())))
            .at(1587, when(cxztz.on(), machine.gotoAndPlay("超星坠天震")))
            .at(1591, machine.addQi(150), effect.endBisha(), view.stageShown(), removeBars)
            .at(1604, targetTurned(1))
            .at(1605, machine.gotoAndPlay("超必杀结束"));
    // Adds to a move that already has steps on some of these frames: 1477, for one, also keeps the
    // fighter at the back of its layer.
    for (const auto& [f, z] : zoomSteps) ultimate.at(f, view.zoom(z));
    // The slam strikes where frame 1476 has pulled the opponent: onto the hold point at the
    // fighter's own body.
    hitBox("cbs1atm", 1502, 1504, {-40, -170, 200, 170});
    // The ultimate cool-down stands on the extension's first frame.
    place(1606, 1606, "cbscd", coolDown({Slot::zhao3, Slot::zhao2, Slot::skill2}, 300));
    // Frame 1609 clears cxztz, or the next ultimate would go on into the extension without right
    // being held. The rock mark and the pull both begin on 1705 (1606 + 99). With its own gravity
    // off since 1615, the fighter comes down only by the move of 12 on 1880, the frame the blast
    // mark starts; the cbs4 box follows on 1881. The floor is asked for on 1981, right before
    // idle.
    auto& extension =
        move("超星坠天震", 1606,
             M::sequence({{0, L::stance()}, {9, L::crouch()}, {12, L::raiseRod()}, {90, L::gather()}, {270, L::gather()},
                          {274, L::slam()}, {370, L::slam()}, {376, L::stance()}},
                         {M::box.palms("cbs3atm", 110, 112, 160, 200), M::box.palms("cbs30atm", 150, 152, 160, 200),
                          M::box.palms("cbs4atm", 275, 277, 200, 160)},
                         {{.kind = Mark::Kind::Aura, .from = 12, .to = 270, .x = 0, .y = -70, .size = 110, .color = L::violet},
                          {.kind = Mark::Kind::Rock, .from = 99, .to = 270, .x = 0, .y = -200, .size = 120, .color = L::stone},
                          {.kind = Mark::Kind::Blast, .from = 274, .to = 290, .x = 40, .y = -20, .size = 200,
                           .color = L::violet}}))
            .enters("超必杀2", 1700)
            .at(1609, cxztz.set(false))
            .at(1612, removeBars)
            .at(1615, machine.move(0, -25), machine.isApplyG(false))
            .at(1628, machine.move(0, 0), machine.isApplyG(false))
            .at(1639, view.focusSelf(4, 30))
            .at(1688, view.focusSelf(1.2, 4))
            .at(1694, view.focusSelf(1.4, 10))
            .at(1695, effect.startShake(2, 2))
            .at(1705, when(fighter.targetInRange({{-600, 600}}, {{-600, 600}}), pull("xfatm", 15)))
            .at(1814, effect.endShake())
            .at(1815, effect.startShake(3, 3))
            .at(1878, effect.endShake())
            .at(1880, machine.isApplyG(false), machine.move(0, 12))
            .at(1881, targetTurned(1))
            .at(1893, effect.endBisha(), view.stageShown())
            .at(1981, machine.setTouchFloor("砍5后摇", true))
            .at(1982, machine.idle());
    int zoomFrame = 1667;
    // The counter steps on after each value, so the nine zooms fall on 1667 to 1675: 3.5 on the
    // first, 1.8 on the last. They ease the view out between the close focus on 1639 and the next
    // on 1688, and a longer list must still end before that.
    for (double zoom : {3.5, 3.3, 3.1, 2.9, 2.7, 2.5, 2.3, 2.0, 1.8}) extension.at(zoomFrame++, view.zoom(zoom));
    // The plain end of the ultimate, entered by the jump on 1605 when the extension was not
    // chosen.
    move("超必杀结束", 1983, M::sequence({{0, L::slam()}, {30, L::crouch()}, {70, L::stance()}}))
        .at(2059, machine.idle());
    move("击飞_起", 2060, M::rise())
        .at(2071, machine.idle());
    // Ends in a jump, not in idle, so it always runs into 开场3 and the draw made there.
    move("开场", 2072, M::intro(12))
        .at(2083, machine.gotoAndPlay("开场3"));
    move("开场3", 2084, M::intro(161))
        .at(2084, [this] {
            // A draw between two intros: a random value of 0.3 rounds to 0 and gives 1, so 开场2
            // plays; 0.5 or 0.8 rounds to 1 and gives 2, so this one goes on. gotoAndPlay only
            // returns a step, and the last pair of brackets runs it.
            if (std::round(rt::random()) + 1 == 1) machine.gotoAndPlay("开场2")();
        })
        .at(2086, black)
        .at(2091, white)
        .at(2114, view.focusSelf(1.8, 60), effect.shake(2, 2))
        .at(2202, machine.addAttacker(walkBurst.at(-40, 0), {.gravity = false}),
            machine.addAttacker(walkBurst.at(-40, 0), {.gravity = false}))
        .at(2230, effect.endBisha())
        .at(2244, machine.idle());
    // Stops on its last frame where other moves go idle, so the closing pose stays; 失败 does the
    // same.
    move("胜利", 2245, M::win())
        .at(2281, machine.stop());
    move("失败", 2282, M::lose())
        .at(2302, machine.stop());
    // The pull on 2348 uses "wx111atm", the point laid out for this stretch alone. The bisha begun
    // on 2304 ends on 2340, before it.
    move("开场2", 2303, M::intro(209))
        .at(2304, effect.bisha(true))
        .at(2340, effect.endBisha())
        .at(2348, pull("wx111atm", 30), machine.addQi(10))
        .at(2511, machine.idle());
    // As long as the engine holds them: the stagger 7 frames, the fall's landing 3.
    move("被打", 2512, M::hurt());
    // This stretch and those below carry no steps and no idle of their own, so nothing in this
    // table leads out of them.
    move("击飞", 2520, M::hurt());
    move("击飞_落", 2523, M::hurt());
    move("击飞_弹", 2526, M::lying());
    move("击飞_倒", 2529, M::lying());
    move("防御", 2532, M::guard());
    move("防御恢复", 2536, M::guard());
    // The gravity core: the pull clip hands itself to the fight on the first frame.
    place<GravityPullClip>(2540, 2540, "gravityPull").at(40, -20);
    // Entered from the first frame of 超必杀 at half HP or less. The pull clip above stands on its
    // first frame, so both numbers have to move together.
    move("聚岩天核", 2540, M::charge(200))
        .at(2739, machine.idle());
}

}  // namespace energyBarFighter
