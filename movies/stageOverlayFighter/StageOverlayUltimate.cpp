// The stage-overlay fighter's ultimate (frames 4464 to 5008): the stage, the HUD and at
// times the opponent hidden, the backdrop behind the fighters and the speed lines, speed
// backgrounds and planets on top (each on the side the fighter stands on as it is made),
// the time stop, the hold and the finishing hit retried until it lands, and everything put
// back on frame 5001 (and again by the reset of frame 1 when the move is cut short).
#include "GameSprites.h"
#include "StageOverlayChildren.h"
#include "StageOverlayClip.h"
#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::either;
using kit::when;
using C = StageOverlayChildren;
using L = StageOverlayLook;
using S = kit::MoveSketch;


namespace {

const kit::MoveSketch M{L::look(), L::goldColor};

}  // namespace

void StageOverlayClip::ultimateMoves() {
    const auto opponentClipTurned = [this](double degrees) -> kit::Step {
        return [this, degrees] {
            if (auto clip = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.targetClip.resolve())) clip->rotation = degrees;
        };
    };
    const kit::Test opponentAtSide = [this] {
        auto opponent = kit::sprites::of(fighter.targetSprite);
        return opponent && opponent->getIsTouchSide();
    };
    const kit::Step onStage = kit::seq(view.stageHidden(), view.focusSelf(4));
    hitBox("TARGETDatm", 4646, 4673, {-40, -160, 200, 170});
    hitBox("t1atm", 4674, 4676, {-40, -160, 200, 170});
    hitBox("t2atm", 4691, 4693, {-40, -160, 200, 170});
    hitBox("t3atm", 4705, 4707, {-40, -160, 200, 170});
    hitBox("VEKO", 4717, 4737, {-40, -160, 200, 170});
    hitBox("t4atm", 4743, 4746, {-40, -160, 200, 170});
    // The ultimate's damage: its finishing hit and the hold's blows take nothing (power 0);
    // the finish's blow "Super" strikes the opponent on the last frame of the carry to its
    // top point, which sends it out of view (knocked down after the carry: a carry of a
    // flying opponent takes its damping, and its bounce would never come down).
    hitBox("Superatm", 4897, 4897, {0, -360, 220, 360});

    // Frames | Script (one line a row of the table)
    move("超必杀", 4464, M.gather(545))
        .enters("going up", 4674)
        .enters("timerforhit", 4714)
        .enters("Finisher", 4738)
        .enters("cor", 4748)
        .enters("retry", 5005)
        .at(4468, view.hudLayerHidden(), screen.show("startblow", symbolMaker("startblow")), screen.show("bgspeed", symbolMaker("bgspeed")),
            overlay("GG", "GG", "GG2", Where::backdrop), view.targetHidden(), effect.bisha(true), view.stageHidden(), view.focusSelf(3.5))
        .at(4497, screen.removeIfShown("bgspeed"), view.targetHidden(), effect.shine(0xFFFF00), effect.startShake(3, 3), view.stageHidden(),
            view.focusSelf(2.5, 8))
        .at(4617, effect.endShake())
        .at(4618, effect.shake(5, 5), overlay("spdline", "spdline", "spdline2"))
        .at(4627, carry("PELDA"), effect.endShake())
        .at(4645, effect.endBisha(), launch(C::STOPDA), carry("ZONO"), view.hudHidden(), ownAt(0.5))
        .at(4646, teleport(-100, 0, false), machine.setHitTarget("TARGETDatm", "going up"), machine.isApplyG(false), opponentGravity(false),
            machine.movePercent(2.2, 0), opposing.machine.idle(), opposing.machine.gotoAndStop("被打"), opposing.machine.dashStop(),
            opposing.machine.stopMove(), opposing.machine.setSteelBody(false), opposing.machine.endAct(), view.targetShown(),
            view.stageHidden(), view.focusTarget(4), launch(C::targetCameo))
        .at(4674, gravityOffBoth(), machine.stopMove())
        .at({4677, 4678, 4679, 4691, 4692, 4693, 4705, 4706, 4707}, gravityOffBoth())
        .at(4714, fer2())
        .at(4715, either(opponentAtSide, teleport(0, 0, true), teleport(100, 0, false)))
        .at(4716, fer2())
        .at(4717, machine.setHitTarget("VEKO", "Finisher"), gravityOffBoth(), onStage)
        .during(4738, 4741, gravityOffBoth())
        .at(4747, either(fighter.justHit("t4"), machine.gotoAndPlay("cor"), machine.gotoAndPlay("retry")))
        .at(4748, fer2())
        .at(4749, teleport(-150, 50, false))
        .at(4750, fer2())
        .at(4751, effect.startShake(2, 2), screen.removeIfShown("spdline"), view.stageHidden(), view.focusSelf(10))
        .at(4752, gravityOffBoth())
        .at(4759, launch(C::ENDOFTL))
        .at(4761, effect.shine(), effect.shine(), effect.shake(2, 2))
        .at(4774, effect.startShake(3, 3))
        .at(4827, overlay("spdup", "spdup", "spdup2"), effect.startShake(4, 4), onStage)
        .at(4884, view.targetShown(), carry("TOPO"))
        .at({4894, 4896}, carry("MOVAE"))
        .at(4898, view.targetHidden())
        .at(4945, screen.removeIfShown("spdup"), overlay("BPLANET", "BPLANET", "BPLANET2"))
        .at(4961, endUltimate.start())
        .at(4964, endUltimate.stop())
        .at(5001, ownAt(0.3), opponentClipTurned(0), view.stageShown(), view.targetShown(), effect.endShake(), effect.endBisha(),
            view.cameraOffset(0, std::nullopt), view.hudLayerShown(), view.hudShown(), removeOverlays())
        .at(5004, machine.idle())
        .at(5005, gravityOffBoth(), fer2())
        .at(5006, teleport(-20, 0, false))
        .at(5007, fer2())
        .at(5008, machine.gotoAndPlay("timerforhit"));
}

}  // namespace stageOverlayFighter
