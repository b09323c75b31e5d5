/*
 * Turns operations of the action machine into steps that run later. Most go by name through call,
 * together with the labels, children and slots they rely on, and the jumps also pass a closing
 * true. Closing, writing or pricing a slot bypasses the setters and puts a value straight into the
 * action record. The attacker steps look their sprite up when they run, not when they are made.
 */
#include "MachineCalls.h"

#include "rt/Object.h"

namespace kit {

namespace {

using Input = qarn::FighterAction::Input;

// The engine's setter of a slot: setAttack, setBishaAIR; the three transformation slots
// open together.
std::string setterOf(Slot slot) {
    // Each of the three slots yields the same setter name, which opens compares against.
    if (slot == Input::waiKai || slot == Input::waiKaiW || slot == Input::waiKaiS) return "setWankai";
    std::string name(qarn::FighterAction::inputSlot(slot).name);
    // Raises the first letter by ASCII arithmetic, so "attack" gives "setAttack"; the slot name
    // must be non-empty and begin with a lowercase letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "set" + name;
}

}  // namespace

// The parameter has been moved into the base by the time action is built, so action must read
// this->ref() and not ref.
MachineCalls::MachineCalls(EngineRef ref, bool quiet) : Calls(std::move(ref), quiet), action(this->ref(), "getAction") {}

Step MachineCalls::idle(std::optional<std::string> label) const {
    // Without a label there is nothing of the clip to rely on, so no use is recorded.
    if (!label) return call("idle", {}, {}, true);
    return call("idle", {*label}, {{Use::Kind::Label, *label}}, true);
}

Step MachineCalls::endAct() const { return call("endAct"); }

Step MachineCalls::loop(const std::string& label) const { return call("loop", {label}, {{Use::Kind::Label, label}}, true); }

Step MachineCalls::gotoAndPlay(const std::string& label) const {
    return call("gotoAndPlay", {label}, {{Use::Kind::Label, label}}, true);
}

Step MachineCalls::gotoAndStop(const std::string& label) const {
    return call("gotoAndStop", {label}, {{Use::Kind::Label, label}}, true);
}

Step MachineCalls::stop() const { return call("stop", {}, {}, true); }

Step MachineCalls::move(double x, double y) const { return call("move", {x, y}); }

Step MachineCalls::movePercent(double x, double y) const { return call("movePercent", {x, y}); }

Step MachineCalls::stopMove() const { return call("stopMove"); }

Step MachineCalls::damping(double x, double y) const { return call("damping", {x, y}); }

Step MachineCalls::dampingPercent(double x, double y) const { return call("dampingPercent", {x, y}); }

Step MachineCalls::isApplyG(bool on) const { return call("isApplyG", {on}); }

Step MachineCalls::dash(double speedPlus) const { return call("dash", {speedPlus}); }

Step MachineCalls::dashStop(double loseSpdPercent) const { return call("dashStop", {loseSpdPercent}); }

Step MachineCalls::hurtFly(double x, double y) const { return call("hurtFly", {x, y}); }

Step MachineCalls::addQi(double qi) const { return call("addQi", {qi}); }

Step MachineCalls::setSteelBody(bool on, bool isSuper) const { return call("setSteelBody", {on, isSuper}); }

Step MachineCalls::setAirMove(bool on) const { return call("setAirMove", {on}); }

Step MachineCalls::opens(Slot slot, std::optional<std::string> label, std::optional<int> qi) const {
    const auto& s = qarn::FighterAction::inputSlot(slot);
    // For a slot that checks no label, a label or price given by the caller is dropped.
    if (!s.checksLabel) return call(setterOf(slot));
    // The check gets the label that will really play, the slot's default included, while the
    // arguments below carry only what the caller gave.
    const std::string opened = label ? *label : std::string(s.defaultLabel);
    // The transformation slots open together, each on its own label: setWankai takes none.
    if (setterOf(slot) == "setWankai") return call("setWankai", {}, {{Use::Kind::Slot, opened, std::string(s.name)}});
    rt::Args args{labelOrNone(label)};
    // The price goes last and only for a slot that has a cost; for others qi is ignored.
    if (s.cost && qi) args.emplace_back(*qi);
    return call(setterOf(slot), std::move(args), {{Use::Kind::Slot, opened, std::string(s.name)}});
}

Step MachineCalls::reopens(Slot slot) const { return call(setterOf(slot)); }

Step MachineCalls::closes(Slot slot) const {
    const std::string name(qarn::FighterAction::inputSlot(slot).name);
    // The step captures this, so the MachineCalls object must outlive the frame table that holds
    // it; the name is copied.
    return Step([this, name] { action.put(name, nullptr); }, {{Use::Kind::Close, name}});
}

Step MachineCalls::writes(Slot slot, std::optional<std::string> label) const {
    // No label means a close, recorded for the check as Close and not as Slot.
    if (!label) return closes(slot);
    const std::string name(qarn::FighterAction::inputSlot(slot).name);
    return Step([this, name, opened = *label] { action.put(name, opened); }, {{Use::Kind::Slot, *label, name}});
}

Step MachineCalls::cost(Slot slot, int qi) const {
    // The price lies in the record beside its slot, under the slot's name with "Qi" added: "bisha"
    // gives "bishaQi".
    const std::string name = std::string(qarn::FighterAction::inputSlot(slot).name) + "Qi";
    return [this, name, qi] { action.put(name, qi); };
}

Step MachineCalls::setMove() const { return call("setMove"); }

Step MachineCalls::setAllAct() const { return call("setAllAct"); }

Step MachineCalls::setAirAllAct() const { return call("setAirAllAct"); }

Step MachineCalls::setHurtAction(const std::string& label) const {
    return call("setHurtAction", {label}, {{Use::Kind::Label, label}});
}

Step MachineCalls::setHitTarget(const std::string& checker, const std::string& label) const {
    // Both names are recorded: the checker as a child of the clip, the label as one of its labels.
    return call("setHitTarget", {checker, label}, {{Use::Kind::Child, checker}, {Use::Kind::Label, label}});
}

Step MachineCalls::setTouchFloor(const std::string& label, bool breakAct) const {
    return call("setTouchFloor", {label, breakAct}, {{Use::Kind::Label, label}});
}

Step MachineCalls::justHitToPlay(const std::string& hitId, const std::string& label, bool noIdle,
                                 bool includeDefense) const {
    // Only the label is recorded for the check; hitId travels as a plain argument.
    return call("justHitToPlay", {hitId, label, noIdle, includeDefense}, {{Use::Kind::Label, label}});
}

Step MachineCalls::addAttacker(const Child& child, const Launch& launch) const {
    // The child goes along with the launch so that it can be placed on this frame; the overload by
    // name passes an empty list instead.
    return this->launch("addAttacker", child.name, launch.options(), {child});
}

Step MachineCalls::addAttacker(const std::string& child, const Launch& launch) const {
    return this->launch("addAttacker", child, launch.options(), {});
}

Step MachineCalls::fire(const Child& child, const Shot& shot) const {
    return launch("fire", child.name, shot.options(), {child});
}

Step MachineCalls::fire(const std::string& child, const Shot& shot) const { return launch("fire", child, shot.options(), {}); }

// A field left unset leaves its key out of the object altogether, so x = 0 and no x are different
// carries.
rt::ObjectPtr carryOptions(const Carry& carry) {
    auto o = rt::make<rt::Object>();
    if (!carry.followmc.empty()) o->set("followmc", carry.followmc);
    if (carry.x) o->set("x", *carry.x);
    if (carry.y) o->set("y", *carry.y);
    // A given speedY wins even when speed is 0, and makes "speed" an object: speed 5 with speedY 0
    // gives {x: 5, y: 0}. Speed 5 alone gives the number 5, and speed 0 alone gives no key.
    if (carry.speedY) {
        auto speed = rt::make<rt::Object>();
        speed->set("x", carry.speed);
        speed->set("y", *carry.speedY);
        o->set("speed", rt::Value(rt::ObjectPtr(speed)));
    } else if (carry.speed > 0) {
        o->set("speed", carry.speed);
    }
    return o;
}

Step MachineCalls::moveTarget(const Carry& carry) const {
    // Built once, when the step is made, so changing the Carry afterwards does not alter the step.
    auto o = carryOptions(carry);
    std::vector<Use> uses;
    if (!carry.followmc.empty()) uses.push_back({Use::Kind::Child, carry.followmc});
    return call("moveTarget", {o}, std::move(uses));
}

// A null in place of the options object is what ends the carry.
Step MachineCalls::release() const { return call("moveTarget", {nullptr}); }

Step MachineCalls::sendAttacker(const std::string& name, const std::string& label) const {
    return [this, name, label] {
        // The sprite is looked up on each run, since it may have come or gone since the last one;
        // a missing sprite skips the call.
        if (auto sprite = ref().call("getAttacker", {name}).toObject()) sprite->call("gotoAndPlay", {label});
    };
}

Step MachineCalls::removeAttacker(const std::string& name) const {
    return [this, name] {
        if (auto sprite = ref().call("getAttacker", {name}).toObject()) sprite->call("removeSelf");
    };
}

Test MachineCalls::hasAttacker(const std::string& name) const {
    return [this, name] {
        // Resolving the machine first lets a missing one answer false without a call on null.
        auto machine = ref().resolve();
        return machine && machine->call("getAttacker", {name}).toObject() != nullptr;
    };
}

}  // namespace kit
