#pragma once
// The fighter's side of its stand (StandClip): the character clip summons the stand from
// its child "SP" while none is out, sends it to a move by its phase, steers it, and the
// root's form set-up puts the stand's fields back.
//
//   kit::StandLink stand{home, machine};                 // on the character clip
//   move("招1", 300).at(301, stand.summon())
//                   .at(303, stand.send("zh1", {0}));
//   at(420, when(stand.inPhase({12}), stand.send("heavy"), stand.move(15, 0), stand.damping(4, 0)));
//
//   kit::StandLink stand{self, machine};                 // on the root (self: the root)
//   form<HeroClip>(2, {.attacks = table, .then = stand.reset({})});
//
// `reset` sets `SP`, `removeSP`, `walk`, `timeHalted`, `rightLine`, `forHit` (and
// `leftLine` unless told not to) false, `shakeX` and `shakeY` 3, `SPstate` -1, hides the
// character clip's `idle2` and its stand ring `vary` (or shows the ring as `SP` stood
// before the reset, with `varyShowsStand`); a child missing from the clip is left alone.
#include <string>
#include <vector>

#include "EngineRef.h"
#include "Launch.h"
#include "MachineCalls.h"
#include "Step.h"

namespace kit {

struct StandReset {
    bool varyShowsStand = false;
    bool leftLine = true;
};

class StandLink {
public:
    StandLink(const EngineRef& root, const MachineCalls& machine, std::string name = "SP");

    // Launches the stand child as an attack clip (gravity off) unless a stand is out.
    Step summon(Launch launch = {.gravity = false}) const;
    // The stand out jumps to `label` (with phases given: only while its phase is one of them).
    Step send(std::string label, std::vector<int> phases = {}) const;
    Step move(double x, double y) const;
    Step damping(double x, double y) const;
    // The root's `SP` stands; the root's `SPstate` is one of `phases`.
    Test out() const;
    Test inPhase(std::vector<int> phases) const;

    Step reset(StandReset how) const;

private:
    // The stand's attack controller while one of that name is out, or none.
    rt::ObjectPtr controller() const;
    void onStand(const std::string& op, const rt::Args& args) const;

    const EngineRef& root_;
    const MachineCalls& machine_;
    std::string name_;
};

}  // namespace kit
