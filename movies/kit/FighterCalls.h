#pragma once
// The fighter controller's operations (a fighter root's `$fighter_ctrler`, an attack or
// assist controller's `owner_fighter_ctrler`) as steps, its questions as tests, and the
// objects it leads to as handles. Statistics are written by name into the fighter's
// record (`speed`, `jumpPower`, `heavy`, `defenseType`, `hp`, `energy`).
//
//   at(125, fighter.speed(15), machine.movePercent(1, 0));
//   at(527, fighter.moveToTarget(-150, 0, false));
//   at(124, unless(fighter.justHit("tk1"), machine.gotoAndPlay("跳砍2MISS")));
//   fighter.targetClip.resolve();            // the opponent's character clip, or none
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Calls.h"
#include "rt/DisplayObject.h"

namespace kit {

class FighterCalls : public Calls {
public:
    explicit FighterCalls(EngineRef ref, bool quiet = false);

    // Statistics, into the fighter's record. hp sets HP, maximum HP and the fight's
    // custom maximum; energy sets energy and its maximum.
    Step speed(double v) const;
    Step jumpPower(double v) const;
    Step heavy(double v) const;
    Step defenseType(int v) const;
    Step hp(double v) const;
    Step energy(double v) const;

    // The opponent's velocity (screen axes, damping cleared) and damping.
    Step setTargetVelocity(double x, double y) const;
    Step setTargetDamping(double x, double y) const;
    // At the opponent: x along the own facing, y below it (a none axis left alone), then
    // facing it when `face`.
    Step moveToTarget(std::optional<double> x, std::optional<double> y, bool face = true) const;
    Step moveOnce(double x, double y) const;
    Step setDirectToTarget() const;
    Step setCross(bool on) const;
    Step addHp(double v) const;
    Step addHpPercent(double v) const;
    Step loseHp(double v) const;
    Step loseHpPercent(double v) const;
    // While the opponent's character clip shows "被打", the opponent is hittable again at
    // once (no gap after a hit), so rush hits follow each other; a step for a watch. Nothing
    // without a fighter controller or an opponent.
    Step hitsUpHandler() const;
    // The opponent hittable again at once (no gap after a hit). Nothing without an opponent.
    Step targetHittable() const;
    // The opponent hit at once with the fighter's own attack `id` (its sprite's `beHit`,
    // with no hit rectangle, so no spark; `atBody`: the opponent's body area as the hit
    // rectangle, its spark there); the engine's rules decide what the hit does. Nothing
    // without an opponent, without that attack, or on a quiet vocabulary whose controller
    // is missing.
    Step strikeTarget(const std::string& id, bool atBody = false) const;
    // The hurt type (`hurtType`) of the fighter's own attack `id` in its hit model, which
    // every later hit of that attack carries (0 stagger, 1 knock-down, 2 held in place);
    // nothing without a hit model or for an id it lacks. `setHurtType` is the same, now.
    Step hurtType(std::string id, int type) const;
    void setHurtType(const std::string& id, int type) const;
    // The transformation: the root to its next frame (0) or to `frame`. The form's clip
    // leaves the display, so the step ends the clip's run.
    Step doWanKai(int frame = 0) const;

    // The opponent's current hurt comes from `hitId` (a guarded hit only with
    // includeDefense and no hurt).
    Test justHit(const std::string& hitId, bool includeDefense = false) const;
    // The opponent lies within [rx] ahead and [ry] below; a none range passes.
    using Range = std::optional<std::array<double, 2>>;
    Test targetInRange(Range rx, Range ry = std::nullopt) const;
    // The opponent's action state lies in [low, high].
    Test targetStateBetween(int low, int high) const;
    // The fighter's own character clip (its root's "mc"), or the opponent's, shows one of
    // the labels (the label of its frame or the nearest before it); false without one.
    Test selfShows(std::vector<std::string> labels) const;
    Test targetShows(std::vector<std::string> labels) const;
    // The opponent's action label, the one its action machine last sent its clip to (the
    // whole guard is "防御", also while a guarded hit pushes it back; a hurt or a broken
    // guard "被打"), where `targetShows` reads the span its clip's playhead stands in.
    Test targetActionShows(std::vector<std::string> labels) const;

    // The power of the fighter's own attack `id` set to what `power` answers as the step
    // runs: the hit model keeps one record an id, so every later hit of it strikes with that
    // power. rt::ScriptError without a fighter controller or with no attack of that id.
    Step setHitPower(const std::string& id, std::function<double()> power) const;
    // The record of the fighter's own attack `id` in its hit model, to read and rewrite by
    // name (`power`, `hurtType` ...): the hit model keeps one record an id, so every later
    // hit of it carries what is written. rt::ScriptError without a hit model or with no
    // attack of that id.
    rt::ObjectPtr attackRecord(const std::string& id) const;
    // The fighter's voice bank `bank` (`getVoiceCtrl().setVoice`) filled with the sound
    // symbols `sounds` of `clip`'s movie, one drawn at random when the bank plays; and the
    // bank played (`playVoice`, at the chance `rate`). rt::ScriptError without a voice
    // controller or the movie.
    Step voiceBank(const rt::DisplayObject& clip, int bank, std::vector<std::string> sounds) const;
    Step playVoice(int bank, double rate = 1) const;

    // The own root, the opponent's root, sprite and character clip, the hit model.
    const EngineRef self;
    const EngineRef target;
    const EngineRef targetSprite;
    const EngineRef targetClip;
    const EngineRef hitModel;

    // The jump count (jumps between two landings, the ground jump included) of the
    // fighter's own sprite; the machine copies it into the jump budget at the next landing
    // or return to standing. Fails the script without its fighter.
    Step ownJumpTimes(int times) const;
    // A buff of the fighter's own sprite through its buff controller's operation of that
    // name ("speedUp", "attackUp", "defenseUp"): `value` for `seconds` of running fight.
    // Fails the script without a fighter controller or its fighter.
    Step ownBuff(std::string buff, double value, double seconds) const;
    // The fighter's own sprite spends `v` of its energy (`useEnergy`: its refill pauses, and
    // below 0 it is overloaded), or `v` of its qi when it holds that much (`useQi`). Fail the
    // script without its fighter.
    Step ownUseEnergy(double v) const;
    Step ownUseQi(double v) const;
    // The fighter's own HP lies below `share` of its maximum HP; false without a fighter.
    Test ownHpBelow(double share) const;
    // The fighter's own HP is at most `share` of its maximum HP; false without a fighter.
    Test ownHpAtMost(double share) const;

private:
    const EngineRef selfClip_;
};

}  // namespace kit
