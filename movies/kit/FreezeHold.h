#pragma once
// The freeze-hold time stop, a variant of the time-stop clip (`TimeStop::freezeHold`): the
// opponent is frozen through its own controllers while the owner root's own flags stand.
//
// - frames 1 to `flagsOff` − 1 write the owner root's `flags` true, frames `flagsOff` to
//   `release` write them false, on every frame (so of two stops running at once the later
//   one's value stands);
// - from `freeze` a handler runs on every stage frame (also while the fight logic is
//   paused): an opponent in none of the hurt labels has its clip stopped where it stands,
//   its own super-move screen ended (which, with none showing, lifts any pause of the game
//   logic short of the pause menu), its slots closed, its motion and dash stopped, its
//   guard, dash and air-steering flags cleared and its hurt action set to `hurtAction`, so
//   that the first hit plays that label in place of a hurt; an opponent in a hurt label plays
//   on from the frame it shows. Its gravity, HP, gauges, sprites and the owner stay as they
//   are;
// - at `reset` the opponent returns to neutral; at `release` the handler ends, an opponent
//   standing, walking, landing or guarding returns to neutral, one outside the release's
//   hurt labels plays on from its frame, and the clip leaves the fight;
// - an opponent knocked out is left to the engine's fall and lying (neither frozen, put back
//   to neutral nor released: it stays down and the round ends), and a frame on which the
//   opponent cannot be reached (none, or a root without `mc`) holds nothing and fails
//   nothing.
//
//   TimeStopClip({.freezeHold = kit::FreezeHold{}})
#include <string>
#include <utility>
#include <vector>

#include "AttackerCalls.h"
#include "Step.h"
#include "Watch.h"
#include "rt/MovieClip.h"

namespace kit {

struct FreezeHold {
    int freeze = 4;
    int flagsOff = 279;
    int reset = 295;
    int release = 296;
    std::vector<std::string> flags{"timehalted", "fd"};
    std::string hurtAction = "被打";
};

class FreezeHoldRun {
public:
    // `inFight`: the clip still stands in the fight; the handler does nothing once it does not.
    FreezeHoldRun(rt::MovieClip& clip, const AttackerCalls& attacker, Test inFight, FreezeHold options);
    FreezeHoldRun(const FreezeHoldRun&) = delete;
    FreezeHoldRun& operator=(const FreezeHoldRun&) = delete;

    // The frame rows the clip lays out.
    std::vector<std::pair<int, Step>> rows();

private:
    void flags(bool on) const;
    void freeze();
    void release();

    const AttackerCalls& attacker_;
    const Test inFight_;
    const FreezeHold o_;
    Watch hold_;
};

}  // namespace kit
