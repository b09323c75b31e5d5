/*
 * Schedules a time stop on the clip's frames and, between start and release, pins the opponent in
 * place through a watch that calls `hold`. The start step notes the clock, the opponent's HP and,
 * when asked, weak references to both sides; `hold` then writes these values back or gathers the
 * damage. `releaseHold` undoes the freeze, deals what was gathered and lets the opponent go on
 * according to the label it shows. `settle` and `knockOut` are shared by the release and by the
 * round's last second. With a clock hold or a freeze hold set, the constructor takes that
 * timeline's rows instead and the hold is not scheduled.
 */
#include "TimeStopClip.h"

#include <algorithm>

#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameRunDataVO.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

namespace kit {

// The clip must outlast its latest step, so its length is the largest frame plus 2: with the
// defaults, max(2, 211, 225) + 2 = 227. The base is built before `options_`, so `o` is still whole
// when it is read here.
TimeStopClip::TimeStopClip(TimeStop o)
    : AttackClip(std::max({o.start, o.release, o.end, o.clockHold ? o.clockHold->removeOn : 0,
                           o.freezeHold ? o.freezeHold->release : 0}) + 2),
      options_(std::move(o)),
      ban_(*this, [this] {
          // `closes` returns a step, and the second pair of brackets runs it at once. The slot is
          // closed again on each call of the watch, so a slot the engine reopens meanwhile does
          // not stay open.
          if (options_.banned) attacker.ownerMachine.closes(*options_.banned)();
      }),
      holdWatch_(*this, [this] { hold(); }) {
    // The early return keeps the ordinary start, release and end steps off the timeline. If both
    // special timelines are set, this one wins.
    if (options_.clockHold) {
        clockHold_ = std::make_unique<ClockHoldRun>(*this, attacker, inFight(), *options_.clockHold);
        for (auto& [frameNumber, step] : clockHold_->rows()) at(frameNumber, std::move(step));
        return;
    }
    if (options_.freezeHold) {
        freezeHold_ = std::make_unique<FreezeHoldRun>(*this, attacker, inFight(), *options_.freezeHold);
        for (auto& [frameNumber, step] : freezeHold_->rows()) at(frameNumber, std::move(step));
        return;
    }
    const auto& t = options_;
    const Test launched = [this] { return attacker.ref().resolve() != nullptr; };
    // `unbs_` is raised anew at the start: it is the permission to end one super-move screen
    // during this stop.
    at(t.start, when(launched, ban_.start(), timeHalted(true), [this] {
                    unbs_ = true;
                    for (const auto& f : options_.heldFlags) flag(f, true);
                    for (const auto& f : options_.endFlags) flag(f, true);
                }, t.crossesMap ? attacker.setCrossMap(true) : Step{}));
    at(t.release, when(launched, timeHalted(false), [this] {
                      for (const auto& f : options_.heldFlags) flag(f, false);
                  }));
    // The steps run in this order, so the ban is lifted before a slot is opened; a ban still
    // running could close that slot again.
    std::vector<Step> ending{[this] {
                                 for (const auto& f : options_.endFlags) flag(f, false);
                             },
                             ban_.stop()};
    if (t.opensAtEnd) ending.push_back(when(attacker.ownerFighter.selfShows({"站立"}), attacker.ownerMachine.reopens(*t.opensAtEnd)));
    at(t.end, when(launched, seq(std::move(ending))));
}

Step TimeStopClip::timeHalted(bool on) {
    // The knock-out test comes second because it reads the HP that `releaseHold` has just reduced.
    if (!on) return [this] {
        releaseHold();
        if (options_.knockDown) knockOut();
    };
    return [this] {
        flag(options_.flag, true);
        auto* ctrl = qarn::GameCtrl::I();
        if (options_.holdClock && ctrl) clock_ = ctrl->gameRunData->gameTime;
        if (auto opponent = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve()))
            heldHp_ = opponent->hp;
        // The references are taken now because the controller can no longer find either side once
        // the clip has left the fight. Being weak, they keep neither alive.
        if (options_.settlesOnLeave) {
            heldOpponent_ = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
            ownerRoot_ = attacker.ownerFighter.self.resolve();
        }
        // Damage left over from an earlier stop must be gone before the watch begins to add to it.
        damage_ = 0;
        holdWatch_.on(true);
    };
}

void TimeStopClip::flag(const std::string& field, bool on) const { attacker.ownerFighter.self.put(field, on); }

void TimeStopClip::hold() {
    // The hold ends with the clip: a stop taken out of the fight before its release runs no
    // release step.
    if (!inFight()()) {
        // Both watches stop here because the release and end steps that would stop them do not
        // run; otherwise the owner's slot would go on being closed.
        holdWatch_.on(false);
        ban_.on(false);
        // The controller is gone with the clip: what it held was noted as the hold began.
        if (options_.settlesOnLeave) {
            if (auto opponent = heldOpponent_.lock()) settle(*opponent);
            if (auto root = ownerRoot_.lock()) root->set(options_.flag, false);
        }
        return;
    }
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    if (!opponent) throw rt::ScriptError("time stop: no opponent");
    if (auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(opponent->getCurrentTarget()); own && options_.ownerUnhittable)
        own->isAllowBeHit = false;
    // An opponent whose own super-move screen is open (and not to be ended here) plays it on:
    // the screen pauses this clip too, so a held owner could never end it.
    const auto& screens = qarn::EffectCtrl::I()->animateList();
    // This return skips the freeze, the clock and the damage count for this tick, but comes after
    // the owner was made unhittable. Once `unbs_` is spent, a further screen is left to play even
    // with `endsOpponentSuper`.
    if (std::ranges::find(screens, opponent) != screens.end() && !(options_.endsOpponentSuper && unbs_)) return;
    auto& machine = *opponent->getCtrler()->getMcCtrl();
    if (options_.gravityOffInHurt) machine.isApplyG(false);
    // Done before the clip is read below, so that the label is looked up after the guard was let
    // go.
    if (options_.guardToNeutral && opponent->actionState == 20) machine.idle();
    const auto shown = shownBy(*opponent);
    if (shown && !hurt(shown->label)) {
        // Stopped where it stands: a frame number would rename the engine's label.
        if (shown->byEngine)
            machine.stop();
        else
            machine.gotoAndStop(rt::Value(shown->frame));
        machine.isApplyG(false);
        machine.stopMove();
        machine.dashStop();
        if (options_.clearsAirSteer) {
            machine.getAction()->isDashing = false;
            machine.getAction()->airMove = false;
        }
        if (options_.clearsDash) machine.getAction()->isDashing = false;
        // With the default `heldState` the hold itself writes 13 further down, so the state test
        // alone would pass again on later ticks; clearing `unbs_` limits `endBisha` to one call
        // per stop.
        if (options_.endsOpponentSuper && (opponent->actionState == 12 || opponent->actionState == 13) && unbs_) {
            unbs_ = false;
            opponent->getCtrler()->getEffectCtrl()->endBisha();
        }
    }
    // From here on the steps apply in every label, hurt ones included.
    machine.endAct();
    if (options_.heldState) opponent->actionState = *options_.heldState;
    if (options_.holdClock) qarn::GameCtrl::I()->gameRunData->gameTime = clock_;
    // Example: held at 1000, the opponent drops to 940, so 60 is noted and the HP goes back to
    // 1000; a later hit of 30 makes it 90. HP above the held value is left alone.
    if (options_.deferDamage && opponent->hp < heldHp_) {
        damage_ += heldHp_ - opponent->hp;
        opponent->hp = heldHp_;
    }
    // A time-up judges the HP as it stands: in the round's last second the held damage is
    // dealt as it comes, so that the judgement sees it.
    if (options_.deferDamage && damage_ > 0 && lastSecond()) {
        settle(*opponent);
        // The held value must follow the settled HP. With 90 settled from 1000 the HP is 910; were
        // 1000 still held, the next tick would count the same 90 again.
        heldHp_ = opponent->hp;
        if (options_.knockDown) knockOut();
    }
}

// With `holdClock` the hold has already written the noted time back, so this judges the held
// clock. A `gameTimeMax` of -1 means no limit and gives false.
bool TimeStopClip::lastSecond() {
    auto* ctrl = qarn::GameCtrl::I();
    if (!ctrl || !ctrl->gameRunData) return false;
    const auto& run = *ctrl->gameRunData;
    return run.gameTimeMax != -1 && run.gameTime <= 1;
}

void TimeStopClip::releaseHold() {
    flag(options_.flag, false);
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    // Read once, before the machine is touched, so the choices below rest on the frame and label
    // the opponent was held in.
    const auto shown = opponent ? shownBy(*opponent) : std::nullopt;
    if (options_.opensAtRelease && shown && (shown->label == "站立" || shown->label == "防御"))
        attacker.ownerMachine.reopens(*options_.opensAtRelease)();
    if (opponent) {
        if (auto own = std::dynamic_pointer_cast<qarn::FighterMain>(opponent->getCurrentTarget())) {
            const int state = own->actionState;
            // In other states, such as 15 or 17, the owner's hittable flag is left as it is.
            if (state < 15 || state == 16 || state == 20) own->isAllowBeHit = true;
        }
    }
    // Stopped before the throw below, so that a missing opponent cannot leave the hold running.
    holdWatch_.on(false);
    if (!opponent) throw rt::ScriptError("time stop: no opponent");
    // Clamped at zero: 50 HP with 60 held gives 0, which is what `knockOut` looks for.
    if (options_.deferDamage) opponent->hp = std::max(0.0, opponent->hp - damage_);
    auto& machine = *opponent->getCtrler()->getMcCtrl();
    machine.isApplyG(true);
    machine.setTouchFloor("落地", true);
    if (!shown) return;
    const std::string& label = shown->label;
    // The guard is matched as a part of the label, so its variants count too. An opponent in a
    // hurt label gets neither call, since the hold did not stop its clip.
    if (label == "站立" || label == "走" || label == "落地" || label.find("防御") != std::string::npos)
        machine.idle();
    else if (!hurt(label))
        machine.gotoAndPlay(rt::Value(shown->frame));
}

// The movie's own clip comes first and the engine's clip is the fallback; with neither the result
// is empty, and callers then skip what depends on a frame or label.
std::optional<TimeStopClip::Shown> TimeStopClip::shownBy(const qarn::FighterMain& opponent) const {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.targetClip.resolve()))
        return Shown{clip->currentFrame(), clip->currentLabel(), false};
    auto engineClip = opponent.getMC();
    if (!engineClip) return std::nullopt;
    return Shown{engineClip->getCurrentFrame(), engineClip->currentFrameName(), true};
}

bool TimeStopClip::hurt(const std::string& label) {
    static const std::vector<std::string> hurtLabels{"被打", "击飞", "击飞_倒", "击飞_落", "击飞_弹", "击飞_起", "起身"};
    return std::ranges::find(hurtLabels, label) != hurtLabels.end();
}

// Zeroing the sum lets this run repeatedly, and the release then takes off just what came after
// the last settling.
void TimeStopClip::settle(qarn::FighterMain& opponent) {
    if (!options_.deferDamage) return;
    opponent.hp = std::max(0.0, opponent.hp - damage_);
    damage_ = 0;
}

// Callers check `knockDown` first, as it is dereferenced here without a test. An opponent with HP
// left gets no hit.
void TimeStopClip::knockOut() const {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    if (!opponent || opponent->hp > 0) return;
    auto own = std::dynamic_pointer_cast<qarn::FighterCtrler>(attacker.ownerFighter.ref().resolve());
    auto hit = own && own->hitModel ? own->hitModel->getHitVO(*options_.knockDown) : nullptr;
    if (!hit) throw rt::ScriptError("time stop: the owner has no attack " + *options_.knockDown);
    // Far off the stage, so that no spark of it is seen.
    opponent->beHit(hit, rt::Rectangle{0, 0, 100000, -100000});
}

}  // namespace kit
