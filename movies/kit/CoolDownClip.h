#pragma once
// A cool-down clip: an attack clip without a hit box that keeps some of its owner's input
// slots closed for a stretch of its own frames. From frame `from` on, on every stage frame
// (also while the fight logic is paused), it writes none into each slot of the owner's
// action record, which also undoes the engine's reopening of every slot at each return to
// neutral; on frame `until` the closing stops and, when the owner's character clip then
// shows one of the `reopenOn` labels, each slot is opened again under its default label
// (else it stays closed until the owner's next return to neutral). With no `until` the
// slots stay closed as long as the clip is in the fight; the closing ends when the clip
// leaves it. A clip whose art places it on the character clip hands itself to the fight on
// frame 1 (`registersItself`).
//
//   struct Zhao1Ban : kit::CoolDownClip {                  // special 1 closed for 27 frames
//       RT_CLASS("tmpl::cd")
//       Zhao1Ban() : CoolDownClip({.slots = {Slot::zhao1}, .until = 27}) {}
//   };
//   CoolDownClip({.slots = {Slot::skill2, Slot::zhao3}, .from = 104, .until = 161, .reopenOn = {"站立"}})
//   CoolDownClip({.slots = {Slot::bishaSUPER}})           // while it is in the fight
//
// A movie's further steps go in its table as usual (`at(104, wj.set(0))`).
#include <optional>
#include <string>
#include <vector>

#include "AttackClip.h"
#include "MachineCalls.h"
#include "Watch.h"

namespace kit {

struct CoolDown {
    std::vector<Slot> slots{};
    int from = 1;
    std::optional<int> until{};
    std::vector<std::string> reopenOn{};
    bool registersItself = false;
    // Frames of the clip; 0: two past `until` (or `from`), so that the engine, which ends an
    // attack clip on its second-to-last frame, lets it reach `until`.
    int frames = 0;
};

class CoolDownClip : public AttackClip {
public:
    explicit CoolDownClip(CoolDown options);

protected:
    // The closing, on from `from` to `until`.
    Watch closing;

private:
    static int lengthOf(const CoolDown& o);

    std::vector<Slot> slots_;
};

}  // namespace kit
