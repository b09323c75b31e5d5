// The cinematic fighter's second finisher "超必杀2", frames 3007 to 3602, reached from
// the ultimate's first frame at a taunt count of 3: a grab under a time stop which, once
// it has connected (guarded or not), hides the stage and the HUD, carries the opponent
// through a long run of shakes, turns and full-screen scenes with a two-part quote, and
// puts the stage, the HUD, the opponent and the camera back at its end.

#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicLook.h"
#include "DragonFinish.h"
#include "FallScene.h"
#include "FinisherScreen.h"
#include "HiddenBackground.h"
#include "HitBox.h"
#include "MegaScene.h"
#include "rt/Sprite.h"

namespace cinematicFighter {

using kit::either;
using kit::Mark;
using kit::seq;
using kit::Strike;

namespace {

// The grab's lunge, then the fighter held high over the carried opponent, and the last blow.
kit::MoveArt secondArt(const kit::SketchLook& look) {
    kit::MoveArt art;
    art.poses = {{0, look.stance}, {6, look.windup}, {12, look.thrust}, {20, look.strike}, {36, look.raise},
                 {280, look.raise}, {290, look.windup}, {300, look.strike}, {410, look.strike}, {575, look.thrust}, {595, look.stance}};
    art.strikes = {Strike{"cbs3atm", 12, 19, 120, 120, kit::Figure::Joint::HandFront, 30, 0}};
    art.marks = {Mark{.kind = Mark::Kind::Aura, .from = 36, .to = 280, .x = 0, .y = -90, .size = 220, .color = CinematicLook::violet},
                 Mark{.kind = Mark::Kind::Bolt, .from = 150, .to = 275, .x = 0, .y = -160, .size = 20, .color = CinematicLook::cyan,
                      .toX = 60, .toY = -20},
                 Mark{.kind = Mark::Kind::Blast, .from = 390, .to = 412, .x = 60, .y = -60, .size = 240, .color = CinematicLook::cyan}};
    return art;
}

}  // namespace

void CinematicClip::secondFinisherMoves() {
    const auto E = [](const char* effectName) -> const kit::Child& { return CinematicEffects::clip(effectName); };
    const kit::SketchLook look = CinematicLook::look();
    const kit::Launch still{.gravity = false};
    const FinisherScreen screenOf{*this};

    move("超必杀2", 3007, secondArt(look))
        .at(3007, machine.isApplyG(false), screenOf.targetGravity(false), machine.addAttacker(stopEnemy(), still),
            machine.addAttacker(E("tp"), still), screenOf.countDisplayRemoved())
        .at(3011, fighter.moveToTarget(-50, 0, true))
        .at(3014, machine.movePercent(0.5, 0))
        .at(3015, view.focusSelf(3), screenOf.sideNoted())
        .at(3017, blurOff())
        .at(3019, machine.movePercent(0.25, 0), machine.dampingPercent(1, 0), effect.shake(5, 0),
            machine.addAttacker(E("hitEfx"), still), machine.addAttacker(E("wave"), still))
        .at(3022, machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(3026, shines(2))
        .at(3027, either(fighter.justHit("cbs3", true), seq(EnableAction(false), screenOf.holding(true)), machine.idle()), shines(4))
        .at(3028, view.stageHidden(), view.hudHidden(), screenOf.ownAt(0.5))
        .at(3029, removeAllEnemyAttacker.start(), machine.addAttacker(kit::child<HiddenBackground>("bg"), still))
        .at(3043, machine.moveTarget({.followmc = "setPoint"}), effect.shake(0, 3))
        .at({3050, 3060, 3070}, effect.shake(0, 2))
        .at(3080, effect.shake(0, 3))
        .at(3087, screenOf.targetTilt(-50))
        .at(3105, effect.shake(5, 0))
        .at(3111, effect.shake(0, 2))
        .at(3126, screenOf.targetTilt(50), effect.shake(0, 5))
        .at(3157, effect.startShake(0, 1))
        .at(3173, effect.shake(0, 6), effect.startShake(0, 3))
        .at(3195, effect.shake(0, 6), effect.startShake(0, 1))
        .at(3225, effect.shake(0, 8))
        .at(3235, effect.shake(0, 2))
        .at(3247, screenOf.targetTilt(-65), effect.shake(0, 8))
        .at(3255, screenOf.targetTilt(-85))
        .at(3282, screenOf.targetTilt(-30),
            either(screenOf.leftNoted(), screen.show("fallScene", kit::make<FallSceneOf<SceneSide::Left>>),
                   screen.show("fallScene", kit::make<FallSceneOf<SceneSide::Right>>)),
            effect.shake(0, 10))
        .at(3284, effect.shake(0, 8))
        .at(3286, effect.shake(0, 6))
        .at(3288, effect.shake(0, 4))
        .at(3290, effect.shake(0, 2))
        .at(3318, screen.removeIfShown("fallScene"))
        .at(3319, playVoice("megaQuote1", 1, 2), effect.startShake(0, 3))
        .at(3343, either(screenOf.ownLeftOfTarget(), screen.show("megaScene", kit::make<MegaSceneOf<SceneSide::Left>>),
                         screen.show("megaScene", kit::make<MegaSceneOf<SceneSide::Right>>)))
        .at(3372, screen.removeIfShown("megaScene"), playVoiceAgain("megaQuote2"), effect.shake(0, 8))
        .at(3391, view.zoom(1.5), view.targetHidden())
        .at(3397, effect.shake(0, 8), shines(3))
        .at(3399, view.focusSelf(1))
        .at(3400, effect.shake(10, 0), shines(3))
        .at(3416, effect.shake(0, 10), shines(4))
        .at(3418, screen.show("draFin", kit::make<DragonFinish>))
        .at(3579, shines(1))
        .at(3580, shines(2))
        .at(3581, screen.removeIfShown("draFin"), shines(4))
        .at(3582, screenOf.holding(false), removeAllEnemyAttacker.stop(), screenOf.ownAt(0.3), screenOf.targetTilt(0), view.stageShown(),
            view.targetShown(), effect.endShake(), effect.endBisha(), view.cameraOffset(0, std::nullopt), view.hudShown())
        .at(3602, EnableAction(true), machine.idle());
    // The holds of the carry, no damage and about ten seconds each, over the raised hand: as
    // the carry starts, and again, silently (no spark, no hit-stop), as the fall scene opens.
    place(3044, 3047, "cbs4atm", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{-80, -300, 240, 300}); });
    place(3282, 3285, "cbs5atm", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{-80, -300, 240, 300}); });
    // The closing thrust once the stage is back: the blow no HP outlasts, over the raised hand
    // where the opponent is carried.
    place(3582, 3588, "cbs6atm", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{-80, -300, 240, 300}); });
    // The point the opponent is carried at, over the fighter's raised hand.
    place(3043, 3602, "setPoint", [] { return rt::make<rt::Sprite>(); }).at(40, -150);
}

}  // namespace cinematicFighter
