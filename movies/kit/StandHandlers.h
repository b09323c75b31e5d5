#pragma once
// The character clip's handlers that keep a stand fighter's art in step with its stand
// (StandClip), run on every stage frame once `start()` has run (the clip's neutral frame
// starts them; starting them again changes nothing), also while the fight logic is paused:
//
//   kit::StandHandlers handlers{*this, home};
//   move("站立", 1, look.stand()).at(1, handlers.start());
//
// - the leash: the root's `removeSP` is true while a stand is out (`SP`) and the fighter
//   stands farther than half the width of the clip's ring `vary` from the stand's last
//   reported place (`SPX`, `SPY`) along x or along y, or while the clip shows "被打" or
//   "击飞"; false otherwise. The fighter's place and label are the root's
//   `getAttribute(true, ...)` (ControllerWrappers), so it needs an opponent: on a frame
//   with none (a round's end against a fighter that leaves, a change of team member) it
//   does nothing and fails nothing; without the ring on the current frame `removeSP` is
//   left as it is;
// - the ring `vary` shows exactly while a stand is out;
// - `idle2` (the stance with the stand) shows and `idle1` hides while a stand is out, the
//   reverse otherwise;
// - `walk` shows and `run` hides while the root's `walk` stands, the reverse otherwise.
// A child missing from the current frame is left alone. The handlers stop once the clip
// is off its root.
#include "EngineRef.h"
#include "Step.h"
#include "Watch.h"
#include "rt/MovieClip.h"

namespace kit {

class StandHandlers {
public:
    StandHandlers(rt::MovieClip& clip, const EngineRef& root);

    Step start();

private:
    // The clip is still on its root; the handlers stop when it is not.
    bool onRoot();
    void leash();
    // An opponent fighter whose own target is a fighter: what `getAttribute` reads.
    bool hasOpponent() const;
    // `shown` visible exactly when `on`, `hidden` the reverse.
    void show(const char* shown, const char* hidden, bool on) const;

    rt::MovieClip& clip_;
    const EngineRef& root_;
    // The fighter's opponent, through its root's fighter controller.
    const EngineRef fighterCtrler_;
    const EngineRef opponent_;
    Watch leash_;
    Watch ring_;
    Watch idle_;
    Watch walk_;
};

}  // namespace kit
