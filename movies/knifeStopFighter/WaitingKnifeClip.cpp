/*
 * Holds a knife in place until its owner's flag is lowered, then fires it. The watch starts on
 * frame 2, frame 7 sends the playhead back to "loop", and the watch breaks that loop by jumping to
 * "B".
 */
#include "WaitingKnifeClip.h"

#include "KnifeLook.h"
#include "ThrownKnife.h"
#include "rt/Unanswered.h"

namespace knifeStopFighter {

using kit::Mark;

// Outside a fight the watch ends itself; on release it is switched off before the jump, so "B" is
// entered once.
WaitingKnifeClip::WaitingKnifeClip(const char* knife, const kit::Shot& shot)
    : AttackClip(14), fdfx_(*this, [this] {
          if (!inFight()()) return fdfx_.on(false);
          if (!released()) return;
          fdfx_.on(false);
          attacker.gotoAndPlay("B")();
      }) {
    label(3, "loop");
    label(8, "B");
    at(2, fdfx_.start());
    at(7, attacker.gotoAndPlay("loop"));
    at(8, attacker.fire(ThrownKnife::child(knife), shot));
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = 7, .x = 0, .y = 0, .size = 46, .angle = 0, .color = 0xE4E8EC});
    art.mark({.kind = Mark::Kind::Ring, .from = 3, .to = 7, .x = 0, .y = 0, .size = 30, .color = KnifeLook::iceColor});
}

// No owner, or a flag that is unset or not a bool, counts as not released.
bool WaitingKnifeClip::released() const {
    auto root = attacker.ownerFighter.self.resolve();
    if (!root) return false;
    const rt::Value fd = rt::getIfSet(*root, "fd");
    return fd.isBool() && !fd.toBool();
}

WaitingKnife::WaitingKnife() : WaitingKnifeClip("zh1atm", ThrownKnife::first) {}

SecondWaitingKnife::SecondWaitingKnife() : WaitingKnifeClip("zh12atm", ThrownKnife::second) {}

}  // namespace knifeStopFighter
