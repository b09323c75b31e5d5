// The cinematic fighter's ultimate "超必杀", frames 1821 to 2054: with a taunt count of
// 3 it turns at once into the second finisher (CinematicFinisherSecond.cpp); otherwise a
// cut-in with a two-part voice line while only this fighter moves, then a rush in super
// armour whose last hits can crash the opponent into a wall and, when it has knocked the
// opponent out, the destructive finish.
#include <vector>

#include "BlackLines.h"
#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicLook.h"
#include "DestructiveFinish.h"
#include "FinisherScreen.h"
#include "SpeedLines.h"
#include "StrikeCutIn.h"
#include "rt/Sound.h"

namespace cinematicFighter {

using kit::either;
using kit::Mark;
using kit::seq;
using kit::Step;
using kit::Strike;
using kit::Test;
using kit::when;

namespace {

// The rise and the cut-in's stand, then the rush's slashes thrown ahead.
kit::MoveArt ultimateArt(const kit::SketchLook& look) {
    kit::MoveArt art;
    art.poses = {{0, look.stance}, {2, look.air}, {5, look.raise}, {96, look.raise}, {97, look.windup},
                 {100, look.strike}, {130, look.thrust}, {167, look.strike}, {171, look.thrust}, {186, look.thrust}, {233, look.stance}};
    // The rush (frames 1919 to 1992): the flurry over most of it, "cbs1" with the first slash
    // and "cbs2" with the second, and the launching "cbs" at its end.
    art.strikes = {Strike{"cbs1atm", 101, 130, 420, 140, kit::Figure::Joint::HandFront, 160, 0},
                   Strike{"cbs2atm", 131, 164, 420, 140, kit::Figure::Joint::HandFront, 160, 0},
                   Strike{"cbsatm", 165, 171, 420, 160, kit::Figure::Joint::HandFront, 160, 0}};
    art.marks = {Mark{.kind = Mark::Kind::Aura, .from = 5, .to = 96, .x = 0, .y = -70, .size = 200, .color = CinematicLook::violet},
                 Mark{.kind = Mark::Kind::Slash, .from = 101, .to = 130, .x = 160, .y = -70, .size = 320, .angle = -20, .color = CinematicLook::cyan},
                 Mark{.kind = Mark::Kind::Slash, .from = 131, .to = 164, .x = 180, .y = -60, .size = 340, .angle = 25, .color = CinematicLook::violet},
                 Mark{.kind = Mark::Kind::Blast, .from = 165, .to = 180, .x = 220, .y = -70, .size = 200, .color = CinematicLook::cyan}};
    return art;
}

}  // namespace

void CinematicClip::finisherMoves() {
    const auto E = [](const char* effectName) -> const kit::Child& { return CinematicEffects::clip(effectName); };
    const kit::SketchLook look = CinematicLook::look();
    const kit::Launch still{.gravity = false};
    const FinisherScreen screenOf{*this};
    const Test knockedOut = screenOf.targetKnockedOut();
    const Test alive = [knockedOut] { return !knockedOut(); };
    const Test leftOfTarget = screenOf.ownLeftOfTarget();
    // The destructive finish's sound, kept in `finSnd` while it plays.
    const Step finishSound = [this] {
        auto played = sound("desFinSnd");
        set("finSnd", rt::Value(played));
        played->play();
    };
    const Step finishSoundCleared = [this] { set("finSnd", rt::Value()); };

    move("超必杀", 1821, ultimateArt(look))
        .at(1821, either(countHiddenBisha.is(3), seq(countHiddenBisha.set(0), machine.gotoAndPlay("超必杀2")),
                         seq(EnableAction(false), machine.isApplyG(false), fighter.setDirectToTarget(), view.targetHidden(),
                             machine.removeAttacker("light"), screenOf.holding(true))))
        .at(1823, machine.movePercent(0, -0.5), machine.addAttacker(E("smokeJump"), still))
        .at(1826, machine.stopMove(), effect.bisha(true), view.stageShown(), view.hudHidden())
        .at(1827, view.focusSelf(3))
        .at(1830, screen.show("blackLines", kit::make<BlackLines>))
        .at(1834, playVoice("ustk1", 1, 2))
        .at(1866, view.zoom(5))
        .at(1867, view.zoom(7), screen.removeIfShown("blackLines"))
        .at(1868, either(leftOfTarget, screen.show("ustkScene", kit::make<StrikeCutInOf<SceneSide::Left>>),
                         screen.show("ustkScene", kit::make<StrikeCutInOf<SceneSide::Right>>)))
        .at(1894, playVoiceAgain("ustk2"))
        .at(1917, screen.removeIfShown("ustkScene"))
        .at(1918, screen.show("speedline4", [] { return rt::make<SpeedLines>(4); }), effect.endBisha(), view.hudShown(),
            machine.setSteelBody(true, true), effect.endGlow(), view.targetShown())
        .at(1919, machine.movePercent(-2, 0), machine.dampingPercent(0.1, 0), hitsUp(true), effect.startShake(2, 5),
            machine.addAttacker(E("ground2"), still), machine.addAttacker(E("ground"), still))
        .at(1922, playDestructiveFinish.start())
        .enters("ustkEnd", 1988)
        .at(1988, playDestructiveFinish.stop(), hitsUp(false))
        .at(1989, effect.endShake())
        .at(1990, shines(1))
        .at(1991, shines(2))
        .at(1992, screen.removeIfShown("speedline4"), HitTheWall("cbs"), shines(3))
        .at(1993, finishSoundCleared,
            when(knockedOut, effect.bisha(true),
                 either(leftOfTarget, screen.show("desFin", kit::make<DestructiveFinishOf<SceneSide::Left>>),
                        screen.show("desFin", kit::make<DestructiveFinishOf<SceneSide::Right>>)),
                 finishSound),
            shines(4), when(alive, HitTheWall("cbs1")))
        .at(2007, when(alive, screenOf.holding(false), EnableAction(true), machine.idle()))
        .at(2049, shines(1))
        .at(2050, shines(2))
        .at(2051, effect.endBisha(), screen.removeIfShown("desFin"), shines(3))
        .at(2052, shines(4))
        .at(2054, screenOf.holding(false), EnableAction(true), machine.idle());
}

kit::Step CinematicClip::finisherCutShort() {
    const FinisherScreen screenOf{*this};
    std::vector<Step> giveBack{screenOf.holding(false), view.targetShown(), view.hudShown(), view.stageShown(),
                               screenOf.targetTilt(0), removeAllEnemyAttacker.stop()};
    for (const char* overlay : {"blackLines", "ustkScene", "speedline4", "desFin", "fallScene", "megaScene", "draFin"})
        giveBack.push_back(screen.removeIfShown(overlay));
    return when(screenOf.held(), seq(std::move(giveBack)));
}

}  // namespace cinematicFighter
