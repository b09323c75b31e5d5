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

CheckedClip::CheckedClip() : LabelledClip(750) {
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
}

}  // namespace checkedFighter
