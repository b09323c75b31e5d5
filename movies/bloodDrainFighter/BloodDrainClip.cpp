#include "BloodDrainClip.h"

#include "BloodBurst.h"
#include "BloodDrainLook.h"
#include "DrainVictim.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "OverlayFigure.h"
#include "rt/ClassSpace.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Event.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/Unanswered.h"

namespace bloodDrainFighter {

using kit::Slot;
using L = BloodDrainLook;

const kit::MoveSketch BloodDrainClip::M{L::look(), L::crimsonColor};

BloodDrainClip::BloodDrainClip()
    : CharacterClip(totalFrames, L::figure()),
      ld(*this, [this] { ldEach(); }),
      getBlood(*this, [this] { getBloodEach(); }),
      drainScreen(*this, [this] {
          if (currentLabel() == "吸血") return;
          drainScreen.on(false);
          effect.endBisha()();
      }) {
    set("RIVAL_MARK", RIVAL_MARK);
    soundComplete_ = [this] { soundCompleteHandler(); };
    for (const char* figure : {"Walk", "walk", "idlea"}) place<OverlayFigure>(1, totalFrames, figure);
    engineMoves();
    groundMoves();
    standMoves();
    supers();
    finisher();
}

void BloodDrainClip::endDrainWait() {
    fighter.speed(13)();
    getBlood.on(false);
}

kit::Step BloodDrainClip::call(const kit::Child& child) const {
    return kit::seq(machine.addAttacker(child, {.gravity = false}), effect.shine(L::callShine));
}

kit::Step BloodDrainClip::shineClip() const {
    return machine.addAttacker(kit::child<BloodBurst>("shine"), {.gravity = false});
}

kit::Step BloodDrainClip::push(const char* strike) const {
    return kit::when(machine.hasAttacker(strike), [this, strike] {
        auto clip = machine.ref().call("getAttacker", {strike}).toObject();
        if (!clip) return;
        clip->call("move", {35});
        clip->call("setHitTarget", {"pz", "hit"});
    });
}

kit::Step BloodDrainClip::pushX() const { return kit::seq(push("X"), kit::when(machine.hasAttacker("X"), zh2.set(0))); }

kit::Step BloodDrainClip::opponentTurns() const { return opposing.fighter.setDirectToTarget(); }

kit::Step BloodDrainClip::thrownBack() const { return opposing.fighter.moveOnce(-800, 0); }

kit::Step BloodDrainClip::ownHittable(bool on) const {
    return [this, on] {
        auto own = kit::sprites::own(*this);
        if (!own) throw rt::ScriptError("bloodDrainFighter: the clip has no sprite");
        kit::sprites::setHittable(own, on);
    };
}

kit::Test BloodDrainClip::opponentMarked(const char* marker) const {
    return [this, marker] {
        auto clip = fighter.targetClip.resolve();
        return clip && rt::getIfSet(*clip, marker).toBool();
    };
}

kit::Step BloodDrainClip::overlay(const char* child, const char* label) const {
    return [this, child, label] {
        auto shown = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(child));
        if (!shown) throw rt::ScriptError(std::string("bloodDrainFighter: no overlay ") + child);
        shown->gotoAndStop(label);
    };
}

void BloodDrainClip::ldEach() const {
    const std::string shown = currentLabel();
    const bool rush = shown == "zh2_timeHalted" || shown == "bs2" || shown == "cbs2" || shown == "超必杀";
    if (rush || fighter.targetStateBetween(21, 21)()) fighter.targetHittable()();
}

void BloodDrainClip::getBloodEach() {
    if (!xixue.value()) return;
    auto own = kit::sprites::own(*this);
    auto victim = own ? kit::sprites::attackerNamed(own, "drainee") : nullptr;
    // The round over, or the victim gone without its ending: the wait ends as the victim's
    // ending ends it, so that a fighter no victim waits for is not held in its crawl.
    if (!victim || !kit::fight::actionEnabled()()) {
        if (victim) machine.sendAttacker("drainee", "B")();
        return endDrainWait();
    }
    auto victimClip = victim ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(std::shared_ptr<rt::DisplayObject>(victim->getDisplay())) : nullptr;
    auto victimBody = victimClip ? victimClip->getChildByName("bdmn") : nullptr;
    auto body = getChildByName("bdmn");
    if (body && victimBody && body->hitTestObject(*victimBody)) {
        machine.gotoAndPlay("吸血")();
        getBlood.on(false);
        xidaole = true;
        xixue = false;
        fighter.speed(13)();
        return;
    }
    if (own) own->set("actionState", 13);
    for (Slot s : {Slot::bishaSUPER, Slot::bisha, Slot::bishaUP, Slot::attack, Slot::dash, Slot::jump, Slot::skill1, Slot::skill2,
                   Slot::zhao1, Slot::zhao2, Slot::zhao3})
        machine.writes(s, std::nullopt)();
    fighter.speed(1)();
}

void BloodDrainClip::newSounds() {
    auto owner = movie();
    for (int i = 0; i < 8; ++i) {
        const std::string symbol = "summit" + std::to_string(i + 1);
        auto cls = owner && owner->space() && owner->space()->hasDefinition(symbol) ? owner->space()->getDefinition(symbol) : nullptr;
        auto made = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
        if (!made) throw rt::ScriptError("bloodDrainFighter: the movie has no sound " + symbol);
        sounds_[i] = made;
    }
}

void BloodDrainClip::voiceLine() {
    ++ohCount;
    const int count = static_cast<int>(ohCount.value());
    if (count >= 1 && count <= 8) {
        auto sound = sounds_[count - 1];
        if (!sound) throw rt::ScriptError("bloodDrainFighter: the voice lines were never made");
        // No channel free: the fighter goes back to neutral at once rather than waiting in
        // "loop" for an end that never comes.
        auto channel = sound->play();
        if (!channel) return machine.idle()();
        s1_ = channel;
    } else {
        ohCount = 0;
        machine.gotoAndPlay("summit")();
    }
    if (s1_) s1_->addEventListener(rt::Event::SOUND_COMPLETE, soundComplete_);
}

void BloodDrainClip::soundCompleteHandler() {
    if (s1_) s1_->removeEventListener(rt::Event::SOUND_COMPLETE, soundComplete_);
    effect.endGhostStep()();
    auto own = kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget"));
    if (!own) throw rt::ScriptError("bloodDrainFighter: the fighter has no sprite");
    own->set("fzqi", 50);
    machine.idle()();
}

void BloodDrainClip::engineMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, [this] { newSounds(); }, kit::unless(xixue.on(), fighter.speed(13)))
        .held();
    move("跳", 2, M.air()).held();
    move("走", 10, M.walk())
        .at(10, kit::either(xixue.on(), overlay("Walk", "D"), overlay("Walk", "A")))
        .at({12, 20}, effect.walk())
        .at(22, machine.loop("走"));
    // Stretches with no script but their last frame.
    move("开场", 3037, M.intro())
        .at(3111, machine.idle());
    // The quick rise plays on into the get-up's last frames and to neutral.
    move("起身", 3112, M.getUp())
        .enters("击飞_起", 3118)
        .at(3123, machine.idle());
    // Each label as long as the engine shows it: the guard plays 3 frames on from its first,
    // the stagger 7 and the knock-down's fall 2; the held labels take the spare frames. The
    // jump's start, held by the engine, plays to the stretch's neutral when a script goes to
    // it (the ultimate "cbs" ends so).
    move("跳中", 3124, M.air()).held();
    move("落", 3125, M.air()).held();
    move("防御", 3126, M.guard()).held();
    move("防御恢复", 3130, M.guard()).held();
    move("被打", 3131, M.hurt()).held();
    move("击飞", 3139, M.air()).held();
    move("击飞_落", 3140, M.air()).held();
    move("击飞_弹", 3143, M.lying()).held();
    move("击飞_倒", 3144, M.lying()).held();
    move("起跳", 3645, M.crouch())
        .at(3656, machine.idle());
    move("胜利", 3657, M.win())
        .at(3769, machine.stop());
    move("失败", 3770, M.lose())
        .at(3896, machine.stop());
}

}  // namespace bloodDrainFighter
