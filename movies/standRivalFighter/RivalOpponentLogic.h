#pragma once
// The rival's own opponent logic, apart from the engine's computer opponent. Frame 1 of the
// character clip writes its parameters (move lists, switches, follow-up chances, ranges) as
// clip variables and, only while the root's switch `CWAI` is on, starts two per-frame
// handlers: `total` picks walks, jumps, drops, dashes, throws, attacks and counters from the
// two fighters' places, states and labels; `link` takes a follow-up of a running attack from
// the open slots. A move starts as `doAction(state, label)`: the label goes into the
// hurt-action slot and the fighter is hit by its own "k1", so the engine plays the label
// instead of a hurt. The clip's `doAction` and `doRun` are callable by name (the stand's
// `OwnerAttack`, the root's `Move`). The root sets `CWAI` false on its first frame, so in a
// fight only the parameters are written.
#include <memory>
#include <optional>
#include <string>

#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "Watch.h"
#include "rt/MovieClip.h"

namespace qarn {
class FighterMain;
class FighterCtrler;
}  // namespace qarn

namespace standRivalFighter {

class RivalOpponentLogic {
public:
    RivalOpponentLogic(rt::MovieClip& clip, const kit::EngineRef& home, const kit::MachineCalls& machine,
                       const kit::FighterCalls& fighter, const kit::EffectCalls& effect);
    RivalOpponentLogic(const RivalOpponentLogic&) = delete;
    RivalOpponentLogic& operator=(const RivalOpponentLogic&) = delete;

    // Frame 1: the parameters, and the two handlers while `CWAI` is on.
    kit::Step start();
    bool on() const;
    void doAction(int state, std::string label);
    void doRun(bool follow);

private:
    struct Pair;
    std::optional<Pair> pair() const;
    void writeParameters();
    void total();
    void link();
    void rules(const Pair& p);
    void groundRules(const Pair& p);
    void followWalk();
    void jump(const Pair& p);
    void drop(const Pair& p);
    void dash(const Pair& p);
    void ghostStep(const Pair& p);
    void face() const;
    void throwOpponent();
    bool in(const Pair& p, double x0, double x1, double y0, double y1) const;
    bool jumpCondition(const Pair& p) const;
    bool normal() const;
    bool dimmed() const;
    bool opponentHurtLabel() const;
    std::string label() const;
    double number(const char* name) const;
    bool flag(const char* name) const;

    rt::MovieClip& clip_;
    const kit::EngineRef& home_;
    const kit::MachineCalls& machine_;
    const kit::FighterCalls& fighter_;
    const kit::EffectCalls& effect_;
    kit::Watch total_;
    kit::Watch link_;
    kit::Watch walk_;
};

}  // namespace standRivalFighter
