/*
 * Times the cool-down by looping frames 2 to 29 and counting the loops, holding two flags on the
 * root from frame 1 until frame 30.
 */
#include "VeilCoolDownClip.h"

namespace kit {

VeilCoolDownClip::VeilCoolDownClip(const VeilOptions& o)
    : AttackClip(33), root_(attacker.ownerFighter.self), passes_(o.passes), proPasses_(o.proPasses),
      passField_(o.passField) {
    labels({{2, "loop"}, {30, "end"}});
    at(1, [this] {
        if (!launched()) return;
        Veil::flag(root_, "clearVeil", true);
        Veil::flag(root_, "VeilCD", true);
        count(0);
    });
    // The limit is chosen anew on each pass, so a change of `VeilPro` midway takes effect. With a
    // limit of 3 the test fails at 0, 1 and 2 and jumps at 3.
    at(2, when([this] { return launched() && count_ >= (Veil::flag(root_, "VeilPro") ? proPasses_ : passes_); },
               attacker.gotoAndPlay("end")));
    at(29, attacker.gotoAndPlay("loop"), [this] {
        if (launched()) count(count_ + 1);
    });
    at(30, [this] {
        if (!launched()) return;
        Veil::flag(root_, "clearVeil", false);
        Veil::flag(root_, "VeilCD", false);
    });
    at(31, attacker.removeSelf());
}

void VeilCoolDownClip::count(int passes) {
    count_ = passes;
    if (!passField_.empty()) root_.put(passField_, passes);
}

}  // namespace kit
