/*
 * Times the end of the opponent's stay in the pocket space along two separate paths. Left alone,
 * the clip releases at 61 and removes itself at 72, so it doesn't reach "end"; a jump to "end" at
 * 73 goes on to "lop" and releases at 75 instead.
 */
#include "PocketReleaseClip.h"

#include "IntangibleLook.h"
#include "rt/DisplayObject.h"

namespace intangibleFighter {

using kit::Mark;

PocketReleaseClip::PocketReleaseClip() : OwnedClip(80) {
    labels({{73, "end"}, {75, "lop"}});
    at(61, letOut());
    at(72, attacker.removeSelf());
    at(74, attacker.gotoAndPlay("lop"));
    at(75, letOut());

    // The timed release throws the opponent up ("tk1") and slams it down ("sw").
    hitBox("tk1atm", 61, 63, {-60, -140, 120, 140});
    hitBox("swatm", 64, 66, {-60, -140, 120, 140});
    hitBox("sw1atm", 75, 77, {-60, -140, 120, 140});
    art.mark({.kind = Mark::Kind::Shadow, .from = 2, .to = 60, .x = 0, .y = 0, .size = 90, .color = IntangibleLook::veilColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 61, .to = 70, .x = 0, .y = -60, .size = 110, .color = IntangibleLook::veilColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 75, .to = 79, .x = 0, .y = -60, .size = 110, .color = IntangibleLook::veilColor});
}

// Without a target that can be shown, only the showing is skipped; `swx` and the crossing are
// still put back. `setCross` returns a step, and the trailing call runs it at once.
kit::Step PocketReleaseClip::letOut() const {
    return [this] {
        if (!launched()) return;
        if (auto target = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.target.resolve()))
            target->visible = true;
        attacker.ownerFighter.self.put("swx", 0);
        attacker.ownerFighter.setCross(false)();
    };
}

}  // namespace intangibleFighter
