// The guard-crush fighter's skills (369 to 544): the first skill's near dash with its
// strike, rising hit and carried flurry into the air chain, or its far cut; the counter
// stance and its counter. Its specials (545 to 715): the contact dash into a three-part
// string, the cutting dash, and the rising hit into the carried flurry and the wall carry.
#include "GameSprites.h"
#include "GuardCrushClip.h"
#include "GuardCrushClips.h"
#include "Launch.h"
#include "rt/Sprite.h"

namespace guardCrushFighter {

using C = GuardCrushClips;
using kit::Slot;
using kit::when;

namespace {

const rt::Rectangle ahead{10, -140, 150, 140};
const rt::Rectangle above{0, -200, 170, 220};
const rt::Rectangle around{-90, -150, 180, 160};
// The contact and hold box "sj_1" in front of the dash.
const rt::Rectangle contact{0, -130, 110, 130};

}  // namespace

void GuardCrushClip::dashStrikes() {
    const kit::Step check = machine.setHitTarget("sj_1", "sj_hit");
    const kit::Step flurryHold = pinned("sj_tk2", "move");

    // Frames | Script (one line a row of the table)
    move("砍技1", 369, M.gather(36))
        .at(370, when(fighter.targetInRange(std::array<double, 2>{-350, 350}, std::array<double, 2>{-100, 100}), machine.gotoAndPlay("sj")))
        .at(371, machine.addQi(10))
        .at(395, machine.endAct())
        .at(404, machine.idle());
    place(378, 378, C::cut.name, [c = C::cut] { return c.build(378); }).at(C::cut.x, C::cut.y);
    move("sj", 405, M.dash())
        .at({407, 408}, check)
        .at(409, machine.dash(3.5), shadow(), check)
        .during(410, 413, check)
        .at(414, machine.dashStop(), check)
        .at(415, machine.endAct())
        .at(427, machine.idle());
    move("sj_hit", 428, M.blow(17))
        .at(429, machine.dashStop())
        .at(431, machine.movePercent(2, 0))
        .at(432, machine.stopMove(), hizjj("sj_1", 3, 3), hizjj("sj_2", 3, 3))
        .at(433, machine.writes(Slot::attack, "sj_tk"))
        .at(440, machine.endAct())
        .at(444, machine.idle());
    move("sj_tk", 445, M.leap(14))
        .at(447, machine.isApplyG(false))
        .at(449, machine.movePercent(0, -2.5))
        .at(451, machine.stopMove())
        .at(453, machine.movePercent(1, 0))
        .at(454, hitq("tk2", 1))
        .at(455, machine.stopMove(), machine.writes(Slot::attack, "sj_tk2"))
        .at(457, machine.endAct())
        .at(458, machine.idle());
    move("sj_tk2", 459, M.leap(29))
        .at(461, machine.isApplyG(false))
        .during(463, 484, flurryHold)
        .at(463, machine.movePercent(1.25, 0))
        .every(464, 484, 2, hijj("sj_tk2", 1, 1))
        .at(485, machine.stopMove(), machine.writes(Slot::attack, "tk3"))
        .at(487, machine.idle());

    place(463, 484, "move", [] { return rt::make<rt::Sprite>(); }).at(80, -20);
    hitBox("sj_1", 407, 414, contact);
    // The contact box "sj_1" hits as it starts "sj_hit": the strike comes once its hit gap
    // of four ticks is over.
    hitBox("sj_2", 432, 432, ahead);
    hitBox("tk2", 453, 453, above);
    // The flurry's cuts of every second frame land each time the hit gap runs out.
    for (int f = 463; f <= 483; f += 2) hitBox("sj_tk2", f, f, ahead);
    repeats("sj_tk2", 6);
}

void GuardCrushClip::counterStance() {
    // Frames | Script (one line a row of the table)
    move("砍技2", 488, M.guard())
        .at(489, machine.addQi(5))
        .at(493, jc.start())
        .at(515, jc.stop())
        .at(520, machine.idle());
    // Entered by the watch the moment the opponent acts: the jump comes at once, before the
    // opponent's blow can strike.
    move("wj_hit", 527, M.blow(17))
        .at(527, fighter.moveToTarget(0, 0, true), machine.isApplyG(false), foe.machine.gotoAndStop("被打"))
        .at(530, redFlashes(32))
        .at(531, hizjj("wj", 3, 3))
        .at(532, machine.movePercent(-2, -0.5))
        .at(534, shadow())
        .at(538, machine.dampingPercent(0.05, 0.3))
        .at(544, machine.idle());

    hitBox("wj", 530, 530, around);
}

void GuardCrushClip::specials() {
    const kit::Step contactCheck = machine.setHitTarget("sj_1", "u_hit");
    const kit::Step hold = pinned("wu2", "wu_move");
    const kit::Step closeUp = view.focusSelf(4);
    const kit::Test atSide = [this] { return kit::sprites::touchesSide(kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget"))); };

    // Frames | Script (one line a row of the table)
    move("招1", 545, M.dash())
        .at(546, machine.addQi(5), contactCheck)
        .at(548, machine.dash(5.5), shadow(), contactCheck)
        .during(549, 551, contactCheck)
        .enters("u_hit", 552)
        .at(552, machine.movePercent(2, 0))
        .at(554, machine.stopMove())
        .at(555, hitq("sj_1", 1), hitq("u1", 1))
        .at(556, machine.opens(Slot::zhao1, "u_2"))
        .at(559, machine.endAct())
        .at(568, machine.idle());
    move("u_2", 569, M.blow(22))
        .at(572, shadow())
        .at(575, machine.movePercent(2, 0))
        .at(576, machine.stopMove(), hizjj("u2", 2, 2))
        .at(578, machine.opens(Slot::zhao1, "u_3"))
        .at(583, machine.endAct())
        .at(590, machine.idle());
    move("u_3", 591, M.thrust(27))
        .at(592, machine.addQi(10))
        .at(596, machine.addAttacker(C::tailStrike, {.x = kit::atTarget(0), .y = kit::atTarget(-50), .gravity = false}),
            effect.shine(0xFF0000))
        .at(614, machine.idle());
    move("招2", 618, M.dash())
        .at(624, machine.addQi(10))
        .at(629, machine.dash(5.1), hizjj("su1", 2, 2))
        .at(631, hizjj("su1", 2, 2))
        .at(633, machine.dashStop(), hizjj("su1", 2, 2))
        .at(634, machine.endAct())
        .at(642, machine.idle());
    move("招3", 650, M.leap(19))
        .at(657, machine.addQi(5))
        .at(658, machine.isApplyG(false))
        .at(660, machine.movePercent(2, -2))
        .at(661, hitq("wu1", 1))
        .at(662, when(fighter.justHit("wu1", false), machine.writes(Slot::zhao3, "wu_2")))
        .at(663, machine.stopMove())
        .at(665, machine.endAct())
        .at(668, machine.idle());
    move("wu_2", 669, M.leap(34))
        .at(670, machine.isApplyG(false))
        .at(671, machine.addQi(5))
        .at(672, machine.movePercent(2, -1), hold, view.focusSelf(2))
        .at(677, machine.movePercent(0, -1))
        .during(673, 698, hold)
        .every(673, 697, 2, hijj("wu2", 1, 1))
        .at(678, closeUp)
        .at(699, machine.stopMove(), machine.writes(Slot::zhao3, "wu_3"), hold, hijj("wu2", 1, 1))
        .at(700, effect.endBisha())
        .at(702, machine.idle());
    move("wu_3", 703, M.dash())
        .at(704, machine.isApplyG(false), machine.movePercent(1, 0), hold, view.focusSelf(6))
        .enters("wu_cf", 705)
        .every(705, 713, 2, hijj("wu2", 1, 1))
        .during(705, 713, hold, when(atSide, machine.gotoAndPlay("wu_4")))
        .at(714, machine.loop("wu_cf"))
        .at(715, machine.idle());

    // The opponent is carried overhead on the blade, clear of the fighter's body, so that the
    // run takes the fighter itself to the side.
    place(672, 715, "wu_move", [] { return rt::make<rt::Sprite>(); }).at(50, -140);
    hitBox("sj_1", 546, 551, contact);
    // The contact box "sj_1" hits as the contact starts "u_hit", three or four ticks before
    // 555: the strike also stands the tick after, so that it lands once that hit's gap of
    // four ticks is over (its spark shows only when it lands on 555).
    hitBox("u1", 555, 556, ahead);
    hitBox("u2", 575, 575, ahead);
    hitBox("su1", 628, 628, ahead);
    hitBox("su1", 631, 631, ahead);
    hitBox("wu1", 660, 660, above);
    // The carried opponent is cut each time the hit gap runs out, and the wall carry loops
    // until it meets the stage's side: about 27 cuts from mid-stage.
    for (int f = 672; f <= 712; f += 2) hitBox("wu2", f, f, {-20, -290, 170, 300});
    repeats("wu2", 40);
}

}  // namespace guardCrushFighter
