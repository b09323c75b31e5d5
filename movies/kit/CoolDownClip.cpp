#include "CoolDownClip.h"

namespace kit {

int CoolDownClip::lengthOf(const CoolDown& o) { return o.frames > 0 ? o.frames : o.until.value_or(o.from) + 2; }

CoolDownClip::CoolDownClip(CoolDown o)
    : AttackClip(lengthOf(o)), closing(*this, [this] {
          // A clip taken out of the fight (its owner gone with the round) closes nothing more.
          if (!inFight()()) return closing.on(false);
          for (Slot s : slots_) attacker.ownerMachine.closes(s)();
      }),
      slots_(o.slots) {
    if (o.registersItself) at(1, registerSelf());
    at(o.from, when([this] { return attacker.ownerMachine.ref().resolve() != nullptr; }, closing.start()));
    if (!o.until) return;
    std::vector<Step> reopen;
    for (Slot s : o.slots) reopen.push_back(attacker.ownerMachine.reopens(s));
    at(*o.until, closing.stop(), when(attacker.ownerFighter.selfShows(o.reopenOn), seq(std::move(reopen))));
}

}  // namespace kit
