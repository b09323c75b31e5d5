#pragma once
// The clock-hold time stop, a variant of the time-stop clip (`TimeStop::clockHold`): the
// clip runs its own timeline of handlers, each started and stopped on a frame and run on
// every stage frame meanwhile (also while the fight logic is paused):
//
// - from frame 1 the owner's `locked` slot (its first skill) is emptied; the clip goes behind
//   every sprite;
// - from `freeze` the opponent is held: its slots cleared, action state 13 (an ultimate),
//   its clip stopped without gravity unless it shows a knock-down label (then it falls and
//   plays on), its facing kept; its attack sprites stand still and stop; the round clock is
//   held; the owner's own sprite can neither be hit nor lose HP; the opponent loses no HP,
//   and the registered power of every hurt it takes is summed instead (a hurt it took before
//   `freeze`, whose HP it has lost already, is not summed again); it cannot be hit at
//   all until `hittable`; plain clips (no class of their own) on the player layer's
//   positions 2 to 18 are pinned to their frame 2; the scenery and the HUD darken from
//   `tint`;
// - from `unpin` those plain clips leave the player layer; from `resume` the opponent's
//   attack sprites play on from the frame they show;
// - at `release` the holds end; the opponent may lose HP again (the frame after), then at
//   `deduct` loses the sum at once (its defence applied once), and its clip plays on from
//   its frame unless it stood or walked; at `rearm` its slots open and the tint ends;
//   at `removeOn` the clip leaves the fight.
//
// The opponent struck with `releaseHit` at `deduct` (when it stood or walked) and at
// `rearm` (when its HP is gone) is the owner's attack of that id, none if the owner has
// none.
//
//   TimeStopClip({.clockHold = kit::ClockHold{}})
//   TimeStopClip({.clockHold = kit::ClockHold{.unpin = 51, ..., .locked = Slot::zhao1, .freezeShake = {}}})
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AttackerCalls.h"
#include "MachineCalls.h"
#include "Step.h"
#include "Watch.h"
#include "rt/ColorTransform.h"
#include "rt/MovieClip.h"

namespace qarn {
class FighterAttackerCtrler;
class FighterMain;
class FighterMcCtrler;
}  // namespace qarn

namespace kit {

struct ClockHold {
    int freeze = 6;
    int tint = 8;
    int hittable = 15;
    int unpin = 99;
    int resume = 102;
    int release = 104;
    int deduct = 106;
    int rearm = 108;
    int removeOn = 110;
    // The scenery's colour multiplier during the hold.
    double shade = 0.4;
    // The owner's slot kept empty while the clip is in the fight.
    Slot locked = Slot::skill1;
    // The shake of the screen as the hold begins (none: no shake).
    std::optional<double> freezeShake = 5;
    std::string releaseHit = "shitingzx";
};

class ClockHoldRun {
public:
    // `inFight`: the clip still stands in the fight; every handler ends once it does not.
    ClockHoldRun(rt::MovieClip& clip, const AttackerCalls& attacker, Test inFight, ClockHold options);
    ClockHoldRun(const ClockHoldRun&) = delete;
    ClockHoldRun& operator=(const ClockHoldRun&) = delete;

    // The frame rows the clip lays out.
    std::vector<std::pair<int, Step>> rows();

private:
    std::shared_ptr<qarn::FighterMain> opponent() const;
    std::shared_ptr<qarn::FighterMcCtrler> opponentMachine() const;
    rt::DisplayObjectContainer* playerLayer() const;
    // Each child of the player layer whose name is one of the opponent's attack sprites.
    void eachOpponentAttacker(const std::function<void(qarn::FighterAttackerCtrler& ctrl, rt::DisplayObject& shown)>& each) const;
    // The tint on positions 0 and 2 of the fight screen and of the game layer, in that
    // order, up to the first position missing.
    void applyTint() const;
    void stopOpponentWalk() const;
    void strikeOpponent() const;

    // The handler `each`, run only while the clip is in the fight; off it, every handler ends.
    std::function<void()> handler(std::function<void()> each);
    void stopAll();
    void holdClip();
    void sumHurt();

    rt::MovieClip& clip_;
    const AttackerCalls& attacker_;
    const Test inFight_;
    const ClockHold o_;
    std::weak_ptr<rt::MovieClip> loc1_;
    double jianxie_ = 0;
    int bol_ = 1;
    int shijian_ = 0;
    rt::ColorTransform b_{};

    Watch lock_;
    Watch stopAllAttacker_;
    Watch stopAllShijian_;
    Watch stopAllRw_;
    Watch xie_;
    Watch shouji_;
    Watch allfei_;
    Watch direct_;
    Watch allfei2_;
    Watch stopAllAttacker2_;
};

}  // namespace kit
