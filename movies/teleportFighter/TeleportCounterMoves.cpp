// The teleport fighter's counter stance, clone grab and throws (frames 483 to 584 and 644 to
// 690): "招2" holds a stance in which the opponent's bullets that reach its zone change sides
// and a hit starts "招2防反触发" (a kunai thrown back, a teleport across to it), whose
// follow-up is the counter strike "招2防反反击"; with the mark ready the stance turns into
// the clone grab "分身抓取". The second throw "摔2" plants the mark.
#include "CloneGrabClip.h"
#include "CounterStanceClip.h"
#include "HitBox.h"
#include "StraightKunaiClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"
#include "WarpMarkClip.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

void TeleportClip::counterMoves() {
    const kit::Child stance = kit::child<CounterStanceClip>("sumc");
    const kit::Child backKunai = kit::child<StraightKunaiClip>("sukunaimc", Straight{.hitId = "su", .direction = -1}).at(-30, -60);
    const kit::Child clone = kit::child<CloneGrabClip>("fenshinmc").at(30, 0);
    const kit::Child mark = kit::child<WarpMarkClip>("warpmarkmc");
    const kit::Child away = departure(), here = arrival();

    // Frames | Script (one line a row of the table)
    move("招2", 483, A::counterStance()).enters("招2纽带", 490).enters("招2_loop", 495)
        .at(487, when(markReady(), machine.gotoAndPlay("分身抓取")))
        .at(488, machine.addQi(5))
        .at(491, machine.addAttacker(stance, still))
        .at(492, registersCapture(), machine.setHurtAction("招2防反触发"), effect.shake(1, 1))
        .at(494, when(hasEnergy(20), machine.opens(Slot::zhao1, "招2防反触发"), machine.opens(Slot::attack, "招2防反触发")))
        .at(516, machine.endAct())
        .at(518, machine.endAct())
        .at(521, machine.idle());
    move("招2防反触发", 522, A::counterTrigger())
        .at(523, effect.slowDown(0.2))
        .at(524, machine.addAttacker(backKunai, still))
        .at(526, useEnergy(20), machine.addAttacker(away, still))
        .at(529, teleport("sukunaimc", Onto::AcrossOnly))
        .at(530, machine.addAttacker(here, still))
        .at(532, machine.opens(Slot::zhao1, "招2防反反击"), machine.opens(Slot::attack, "招2防反反击"), machine.opens(Slot::skill1),
            machine.opens(Slot::skill2))
        .at(537, machine.idle());
    move("招2防反反击", 538, A::counterStrike())
        .at(540, machine.move(30, 0), machine.damping(1, 0), effect.dash(), effect.shadow(255, 150, 0))
        .at(543, machine.move(10, 0), machine.damping(0.5, 0))
        .at(549, effect.endShadow())
        .at(552, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(557, machine.idle());
    move("分身抓取", 558, A::cloneGrab())
        .at(561, machine.addQi(10))
        .at(565, machine.addAttacker(clone, still))
        .at(579, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER, "超必杀纽带"))
        .at(584, machine.idle());
    move("摔1", 644, A::throw1())
        .at(650, machine.addQi(10))
        .at(654, machine.move(8, 0), machine.damping(0.5, 0))
        .at(666, machine.idle());
    move("摔2", 667, A::throw2())
        .at(672, machine.addQi(20))
        .at(674, machine.removeAttacker("warpmarkmc"), machine.addAttacker(mark, still))
        .at(690, machine.idle());
    place(490, 516, "掣星印传送", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{-60, -150, 150, 150}); });
}

}  // namespace teleportFighter
