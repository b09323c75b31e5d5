#include "CheckedClip.h"

#include "GameSprites.h"
#include "Step.h"

namespace checkedFighter {

namespace {

struct CrashClip : kit::KitClip {
    CrashClip() : KitClip(2) { hitBox("crashatm", 1, 2, {-40, -150, 80, 150}); }
};

}  // namespace

using kit::Slot;

CheckedClip::CheckedClip() : LabelledClip(900) {
    move("砍1", 25).at(34, machine.idle());
    hitBox("nearatm", 27, 29, {0, -90, 70, 80});
    move("砍技1", 35).at(44, machine.idle());
    hitBox("faratm", 37, 39, {160, -90, 40, 80});
    move("跳砍", 45).at(47, machine.opens(Slot::attackAIR, "跳砍2")).at(54, machine.idle());
    move("跳砍2", 55).at(60, machine.idle());
    move("招1", 61).at(61, effect.bisha(false)).at(66, machine.stop());
    move("招2", 67).at(76, machine.idle());
    hitBox("lateatm", 69, 71, {0, -90, 70, 80});
    move("必杀", 77).at(700, machine.idle());
    hitBox("lastatm", 690, 692, {0, -90, 70, 80});
    // A hit that hurts with no stagger.
    move("砍2", 701).at(710, machine.idle());
    hitBox("grazeatm", 703, 705, {0, -90, 70, 80});
    // A super that turns into its stronger version on a gauge of a bar or more.
    const kit::Test oneBar = [this] {
        auto self = kit::sprites::own(*this);
        return self && self->get("qi").toNumber() >= 100;
    };
    move("上必杀", 711).at(712, kit::when(oneBar, machine.gotoAndPlay("上必杀2"))).at(720, machine.idle());
    hitBox("weakatm", 714, 716, {0, -90, 70, 80});
    move("上必杀2", 721).at(730, machine.idle());
    hitBox("strongatm", 723, 725, {0, -90, 70, 80});
    move("砍3", 731)
        .at(733, fighter.strikeTarget("direct"),
            wallCrash.hitTheWall({.crash = [] { return rt::make<CrashClip>(); }, .hit = "direct"}))
        .at(740, machine.idle());
    // Rushes through the opponent and strikes (`rush`) only at the end of its run, 300 px on.
    move("砍4", 741).at(742, fighter.setCross(true), fighter.moveOnce(300, 0)).at(748, fighter.setCross(false), machine.idle());
    hitBox("rushatm", 743, 745, {20, -90, 40, 80});
    // An air move whose follow-up opens only low in the jump's fall.
    move("跳招", 751).at(753, kit::when(fighter.targetInRange(std::nullopt, {{0, 90}}), machine.opens(Slot::attackAIR, "跳招2")))
        .at(760, machine.idle());
    move("跳招2", 761).at(766, machine.idle());
    // Spends, for the movie's life, what a later move's follow-up needs.
    move("招3", 767).at(768, [this] { spent = true; }, machine.opens(Slot::zhao1, "招2")).at(772, machine.idle());
    move("招4", 773).at(774, kit::unless([this] { return spent; }, machine.opens(Slot::attack, "砍1"))).at(780, machine.idle());
    // A light hit opens a follow-up on the frame a heavy hit (a long hit-stop) lands.
    move("砍5", 781)
        .at(783, kit::when(fighter.justHit("near"), machine.opens(Slot::attack, "砍1")), fighter.targetHittable())
        .at(795, machine.idle());
    hitBox("nearatm", 781, 782, {0, -90, 70, 80});
    hitBox("heavyatm", 783, 785, {0, -90, 70, 80});
    // A follow-up whose first frame opens one more on the same input.
    move("砍7", 843).at(844, machine.opens(Slot::skill2, "砍技4")).at(850, machine.idle());
    move("砍技4", 851).at(851, machine.opens(Slot::skill2, "砍技5")).at(858, machine.idle());
    move("砍技5", 859).at(864, machine.idle());
    // Follow-ups that open only on a miss, on a staggered opponent, on one in the air.
    move("招5", 817).at(821, kit::unless(fighter.justHit("near"), machine.opens(Slot::attack, "砍1"))).at(826, machine.idle());
    hitBox("nearatm", 818, 820, {0, -90, 70, 80});
    move("招6", 827).at(828, kit::when(fighter.targetStateBetween(21, 21), machine.opens(Slot::attack, "砍1")))
        .at(834, machine.idle());
    move("招7", 835).at(836, kit::when(fighter.targetStateBetween(22, 22), machine.opens(Slot::attack, "砍1")))
        .at(842, machine.idle());
}

}  // namespace checkedFighter
