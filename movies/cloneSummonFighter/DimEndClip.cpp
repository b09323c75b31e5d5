/*
 * Polls for an attacker controller through a watch that switches itself off only after `ban` has
 * ended the screen.
 */
#include "DimEndClip.h"

#include "EffectCalls.h"

namespace cloneSummonFighter {

DimEndClip::DimEndClip() : KitClip(1) { at(1, banWatch.start()); }

void DimEndClip::ban() {
    if (get("$attacker_ctrler").isNone()) return;
    kit::EngineRef ctrl(*this, "$attacker_ctrler");
    kit::EffectCalls(kit::EngineRef(ctrl, "effect")).endBisha()();
    banWatch.on(false);
}

}  // namespace cloneSummonFighter
