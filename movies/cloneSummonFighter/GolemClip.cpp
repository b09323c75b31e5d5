/*
 * Lays the golem's whole script on one 316-frame timeline: each move names its first frame and
 * takes its art from GolemMoves, whose frame numbers count from 0 at that first frame. Two
 * listeners started on frame 1 run beside the timeline, one renewing the armour and one draining
 * energy. When the energy runs low the drain jumps to "end", which stops both before the root
 * changes form. Moving a step here means moving the matching pose or hit box in GolemMoves too.
 */
#include "GolemClip.h"

#include <vector>

#include "BulletClip.h"
#include "GameSprites.h"
#include "GolemMoves.h"
#include "HitFreezes.h"
#include "LinkedMovie.h"
#include "SummonLook.h"
#include "rt/ScriptError.h"

namespace cloneSummonFighter {

using kit::Mark;
using kit::Slot;
using M = GolemMoves;

namespace {

// The armoured-hit records the form quiets for good.
const std::vector<std::string> steelHits{"steel_hit_kan", "steel_hit_qdj", "steel_hit_mfdj"};

// The box runs from -20 to 20 both ways, centred on the child's origin like the rock of size 40,
// so the offset given with at() places the stone's middle.
kit::Child stone(const char* name) {
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<Mark>{{.kind = Mark::Kind::Rock, .from = 1, .to = 4, .x = 0, .y = 0, .size = 40, .color = SummonLook::stoneColor}},
        rt::Rectangle{-20, -20, 40, 40},
        Mark{.kind = Mark::Kind::Blast, .x = 0, .y = 0, .size = 50, .color = SummonLook::emberColor});
}

// The three stone shots: 16 px forward and 1 down per 30 Hz frame, up to 20 and 5.
const kit::Shot stoneShot{.x = kit::Speed{.start = 16, .add = 1, .max = 20, .hit = 0},
                          .y = kit::Speed{.start = 1, .add = 0.5, .max = 5, .hit = 0},
                          .hold = 1,
                          .hits = 1,
                          .hp = 300};

}  // namespace

GolemClip::GolemClip() : CharacterClip(FRAMES, SummonLook::golem()) {
    // Each box starts at the fighter's own x and spans the 200 px above the ground; only the reach
    // differs, from 170 to 500.
    rangeBoxes({{"kanmian", {0, -200, 170, 200}}, {"zh1mian", {0, -200, 500, 200}}, {"kjmian", {0, -200, 400, 200}},
                {"zh2mian", {0, -200, 260, 200}}});
    // Launches a linked clip by instance name, without gravity unless the caller passes its own
    // launch settings.
    const auto own = [this](const std::string& instance, kit::Launch how = {.gravity = false}) {
        return machine.addAttacker(kit::linkedChild(*this, instance), how);
    };
    // One volley shot: a short damped push backwards as recoil, a shake and flash, then the stone
    // leaves 90 px ahead and 110 px up.
    const auto shot = [this](const char* source) {
        return seq(machine.movePercent(-1, 0), machine.dampingPercent(0.1, 0), effect.shake(3, 3), effect.shine(),
                   machine.fire(stone(source).at(90, -110), stoneShot));
    };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, steel.start(), kit::steelHitsQuieted(steelHits), timeWatch.start());
    move("走", 2, M::walk())
        .at(13, own("keng"))
        .at(14, own("hc"))
        .at(26, own("keng2"))
        .at(27, own("hc2"))
        .at(41, machine.loop("走"));
    move("开场", 42, M::intro())
        .at(60, machine.idle());
    move("砍1", 61, M::punch1())
        .at(66, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0))
        .at(67, effect.shake(3, 3))
        .at(70, machine.stopMove())
        .at(71, machine.opens(Slot::attack, "砍2"))
        .at(75, machine.idle());
    move("砍2", 76, M::punch2())
        .at(80, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(81, effect.shake(3, 3))
        .at(85, machine.stopMove())
        .at(87, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1))
        .at(91, machine.endAct())
        .at(95, machine.idle());
    // The art's stomp sits at offset 16, and 96 + 16 = 112, the frame that flashes, shakes and
    // launches "gold".
    move("砍3", 96, M::dragon())
        .at(100, effect.startShake(2, 2))
        .at(112, effect.shine(), effect.shake(3, 3), own("gold"))
        .at(117, machine.opens(Slot::zhao1))
        .at(122, machine.idle());
    move("招1", 123, M::volley())
        .at({129, 136}, shot("zh1atm"))
        .at(143, shot("zh12atm"))
        .at(160, machine.idle());
    // The push starts on 172 and stops on 178, the same frames on which the "k3atm" box opens and
    // closes (161 + 11 and 161 + 17).
    move("招2", 161, M::charge())
        .at(162, effect.startShake(2, 2))
        .at(172, effect.shine(), effect.shake(5, 5), machine.movePercent(1.8, 0), machine.dampingPercent(0.09, 0))
        .at(178, machine.stopMove())
        .at(186, machine.idle());
    move("砍技1", 187, M::grasp())
        .at(190, own("shou", {.x = kit::atTarget(0), .y = kit::Axis{.offset = 0}, .gravity = false}))
        .at(192, machine.opens(Slot::skill2))
        .at(198, machine.idle());
    move("被打", 199, M::hurt());
    move("击飞", 210, M::hurt());
    move("击飞_落", 222, M::fall());
    move("击飞_弹", 234, M::lie());
    move("击飞_倒", 246, M::lie());
    // The second label enters the same frames further on, so both entries share the idle step on
    // 271.
    move("击飞_起", 258, M::getUp()).enters("砍技2", 262)
        .at(271, machine.idle());
    move("防御", 272, M::guard());
    move("防御恢复", 280, M::guard())
        .at(287, machine.idle());
    move("起跳", 288, M::crouch());
    move("跳", 290, M::jump());
    move("跳中", 292, M::jump());
    move("落", 294, M::jump())
        .at(295, machine.idle());
    move("落地", 296, M::crouch()).enters("起身", 300)
        .at(305, machine.idle());
    move("胜利", 306, M::win()).enters("失败", 310)
        .at(313, machine.idle());
    // The listeners must stop first: with the energy still at or below END_AT, another run of
    // time() would send the clip back to 314. The form change comes last, after the cost is paid
    // and "back" is launched.
    move("end", 314, M::end())
        .at(314, timeWatch.stop(), steel.stop())
        .at(315, machine.addQi(-300), own("back"))
        .at(316, toForm(FIRST_FORM));
}

// Runs on each tick of `steel`. The glow is ended after the armour is set, so that setting it
// again leaves no glow behind.
void GolemClip::steelOn() {
    if (leftItsRoot()) return;
    machine.setSteelBody(true, true)();
    effect.endGlow()();
}

bool GolemClip::leftItsRoot() {
    // A form change that did not come through the golem's own end (the root moved to
    // another form frame) leaves this clip behind: its listeners stop with it.
    if (parent()) return false;
    // Whichever listener runs first turns both off, and the true result makes the caller return
    // before it touches the fighter.
    steel.on(false);
    timeWatch.on(false);
    return true;
}

// Drains first and tests what is left, so a tick that starts at 5.1 leaves 4.98 and ends the form
// at once. A fighter that cannot be found raises a script error instead of letting the form run on
// without cost.
void GolemClip::time() {
    if (leftItsRoot()) return;
    auto self = kit::sprites::asFighter(kit::sprites::own(*this));
    if (!self) throw rt::ScriptError("golem: the fighter is not in the fight");
    self->call("useEnergy", {DRAIN});
    if (self->get("energy").toNumber() <= END_AT) machine.gotoAndPlay("end")();
}

}  // namespace cloneSummonFighter
