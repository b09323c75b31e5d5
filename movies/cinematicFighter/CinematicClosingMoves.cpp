// The cinematic fighter's get-up, intro and closing sequences: frames 2060 to 3006 of its clip.
#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicLook.h"
#include "IntroOverlay.h"
#include "SpeedLines.h"
#include "rt/Sound.h"

namespace cinematicFighter {

using kit::Slot;
using kit::when;

namespace {

const kit::MoveSketch M{CinematicLook::look(), CinematicLook::cyan};
const kit::Launch still{.gravity = false};

// Returns a maker rather than an overlay, so each call of it builds a fresh one; `which` is copied
// into it.
kit::Make intro(int which) {
    return [which] { return rt::DisplayObjectPtr(std::make_shared<IntroOverlay>(which)); };
}

}  // namespace

// Looks the marker up by name, so the opponent's class need not be known here. Without an
// opponent's clip, or with a marker that is not a boolean (a number 1, say), the answer is false.
bool CinematicClip::againstWallBouncer() const {
    auto clip = std::dynamic_pointer_cast<rt::Object>(fighter.targetClip.resolve());
    if (!clip) return false;
    const rt::Value marker = clip->get("IS_WALLBOUNCER");
    return marker.isBool() && marker.toBool();
}

// Clears the field and the clip's `introQuote` before making the new sound: `sound` throws when
// the symbol is absent, and an earlier intro's line would otherwise stay behind to be played.
kit::Step CinematicClip::pickIntroQuote() {
    return [this] {
        introQuote_.reset();
        set("introQuote", rt::Value());
        introQuote_ = sound(againstWallBouncer() ? "introQuote2" : "introQuote1");
        set("introQuote", rt::Value(rt::ObjectPtr(introQuote_)));
    };
}

kit::Step CinematicClip::playIntroQuote() const {
    return [this] {
        if (introQuote_) introQuote_->play();
    };
}

// The names must match those `closingMoves` shows in both intro branches; an overlay added there
// needs its name here too, or a skipped intro leaves it on the screen.
kit::Step CinematicClip::introCutShort() {
    std::vector<kit::Step> away;
    for (const char* overlay : {"intro1", "intro2", "intro3", "intro4", "speedline1"}) away.push_back(screen.removeIfShown(overlay));
    return kit::seq(std::move(away));
}

void CinematicClip::closingMoves() {
    const kit::Step fourShines = kit::seq(effect.shine(), effect.shine(), effect.shine(), effect.shine());
    const kit::Test lowHp = fighter.ownHpAtMost(0.3);
    // The step below hides its target inside a lambda, so the label is declared separately here;
    // both strings and the move's name must stay alike.
    jumpsTo("起身2");
    const kit::Step toSecondGetUp = [this] { MovieClip::gotoAndPlay(rt::Value(std::string("起身2"))); };

    move("被打", 2060, M.hurt());
    move("击飞", 2088, M.air())
        .at(2088, playVoice("knock", 1, 5));
    move("击飞_落", 2094, M.air());
    move("击飞_弹", 2098, M.lying());
    move("击飞_倒", 2102, M.lying());
    // The low-HP test on 2126 has to come before the idle step on 2128: when it holds, the
    // playhead goes on to 2130 and the get-up ends on 2148 instead.
    move("起身", 2108, M.getUp())
        .at(2112, removeAllAttacker.start())
        .at(2120, removeAllAttacker.stop())
        .at(2126, when(lowHp, toSecondGetUp))
        .at(2128, machine.idle());
    // The second get-up, at low HP: a violet aura around the fighter.
    move("起身2", 2130, M.gather(18))
        .at(2138, machine.addAttacker(CinematicEffects::clip("circle"), still))
        .at(2148, machine.idle());
    // The rising hop out of a bounce.
    move("击飞_起", 2150, M.leap(16))
        .at(2151, machine.isApplyG(false), machine.movePercent(0, -1), machine.dampingPercent(0, 0.1))
        .at(2163, machine.isApplyG(true))
        .at(2165, machine.idle());

    // The zoom falls by 1 a frame, from 10 on 2294 to 5 on 2299. Frame 2489 takes the speed lines
    // away before it branches, so neither ending has to; a jump there skips `intro3`. The stage
    // hidden on 2189 comes back only near the end of each branch, on 2612 or 2828, so both need
    // that step.
    move("开场", 2189, M.intro())
        .at(2189, pickIntroQuote(), fourShines, view.stageHidden())
        .at(2199, screen.show("intro1", intro(1)))
        .at(2216, screen.remove("intro1"))
        .at(2275, screen.show("intro2", intro(2)), screen.show("speedline1", [] { return rt::DisplayObjectPtr(std::make_shared<SpeedLines>(1)); }),
            effect.shake(0, 5))
        .at(2294, screen.remove("intro2"), view.zoom(10), effect.startShake(0, 3))
        .at(2295, view.zoom(9))
        .at(2296, view.zoom(8))
        .at(2297, view.zoom(7))
        .at(2298, view.zoom(6))
        .at(2299, view.zoom(5))
        .at(2363, effect.startShake(0, 2))
        .at(2416, effect.startShake(0, 1))
        .at(2480, effect.endShake())
        .at(2489, screen.remove("speedline1"), when([this] { return againstWallBouncer(); }, machine.gotoAndPlay("specialIntro")))
        .at(2490, screen.show("intro3", intro(3)))
        .at(2494, playIntroQuote())
        .at({2610, 2611}, fourShines)
        .at(2612, fourShines, view.stageShown())
        .at(2613, screen.remove("intro3"), machine.idle());
    // Against a wall fighter the intro closes in cyan, with the other line.
    move("specialIntro", 2620, M.intro())
        .at(2620, screen.show("intro4", intro(4)))
        .at(2624, playIntroQuote())
        .at({2826, 2827}, fourShines)
        .at(2828, fourShines, view.stageShown())
        .at(2829, screen.remove("intro4"), machine.idle());

    // Stops on 2840, short of the next move's first frame, 2846.
    move("失败", 2832, M.lose())
        .at(2840, machine.stop());
    // The closing pose: the last word, the fight's actions off, held on its last frame.
    move("胜利", 2846, M.win())
        .at(2846, machine.stopMove(), playVoice("endQuote", 1, 2), EnableAction(false))
        .at(3005, machine.stop());
}

}  // namespace cinematicFighter
