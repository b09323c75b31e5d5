/*
 * Steps and tests built here hold no stand of their own: each one looks up the root's fields or
 * the named attack controller when it runs. `summon` is barred by the root's `SP`, while `send`,
 * `move` and `damping` depend on a controller of that name being found.
 */
#include "StandLink.h"

#include <algorithm>

#include "rt/DisplayObjectContainer.h"

namespace kit {

StandLink::StandLink(const EngineRef& root, const MachineCalls& machine, std::string name)
    : root_(root), machine_(machine), name_(std::move(name)) {}

Step StandLink::summon(Launch launch) const {
    return Step(unless(out(), machine_.addAttacker(name_, launch)));
}

rt::ObjectPtr StandLink::controller() const { return machine_.ref().call("getAttacker", {name_}).toObject(); }

// The controller is fetched anew for each operation, so a stand that has left is not kept alive or
// steered; without one the operation is dropped.
void StandLink::onStand(const std::string& op, const rt::Args& args) const {
    if (auto stand = controller()) stand->call(op, args);
}

Step StandLink::send(std::string label, std::vector<int> phases) const {
    Step go([this, label] { onStand("gotoAndPlay", {label}); });
    // With no phases the jump is unconditional; with {0} it happens only while `SPstate` is 0.
    return phases.empty() ? go : when(inPhase(std::move(phases)), go);
}

Step StandLink::move(double x, double y) const {
    return [this, x, y] { onStand("move", {x, y}); };
}

Step StandLink::damping(double x, double y) const {
    return [this, x, y] { onStand("damping", {x, y}); };
}

Test StandLink::out() const {
    return [this] { return root_.read("SP").toBool(); };
}

Test StandLink::inPhase(std::vector<int> phases) const {
    return [this, phases = std::move(phases)] {
        const auto phase = root_.read("SPstate");
        // The number check comes first so that an unset field, which would convert to 0, cannot
        // pass for phase 0.
        return phase.isNumber() && std::ranges::find(phases, phase.toInt()) != phases.end();
    };
}

Step StandLink::reset(StandReset how) const {
    return [this, how] {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root_.read("mc").toObject());
        // Read before the loop below clears `SP`, or the ring could never be shown by
        // `varyShowsStand`.
        const bool wasOut = root_.read("SP").toBool();
        if (auto vary = clip ? clip->getChildByName("vary") : nullptr) vary->visible = how.varyShowsStand && wasOut;
        for (const char* f : {"SP", "removeSP", "walk"}) root_.put(f, false);
        root_.put("shakeX", 3);
        root_.put("shakeY", 3);
        root_.put("SPstate", -1);
        if (auto idle2 = clip ? clip->getChildByName("idle2") : nullptr) idle2->visible = false;
        for (const char* f : {"timeHalted", "rightLine", "forHit"}) root_.put(f, false);
        if (how.leftLine) root_.put("leftLine", false);
    };
}

}  // namespace kit
