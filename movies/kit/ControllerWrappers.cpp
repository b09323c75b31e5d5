/*
 * Installs named methods on a clip so that its scripts can drive the fighter without touching the
 * controllers. Typically a call builds a Step from the machine, fighter or effect vocabulary and
 * runs it at once through the trailing `()`; a few go straight to the engine object or the action
 * record. The constructor does all the registering, and the lambdas keep referring to this object,
 * the clip and the vocabularies, so these must stay alive as long as the methods can be called.
 * Two queries, also callable from C++, read the fight's state instead of changing it.
 */
#include "ControllerWrappers.h"

#include <algorithm>
#include <utility>

#include "fighter/FighterMain.h"
#include "rt/ScriptError.h"
#include "views/effects/BlackBackView.h"

namespace kit {

namespace {

// A label argument: left out gives the default, null none, anything else its text.
std::optional<std::string> labelOf(const std::optional<rt::Value>& given, const char* fallback) {
    // An argument left out and an explicit null must stay apart: merging them would make a call
    // meant to close a slot write the default label instead.
    if (!given) return std::string(fallback);
    if (given->isNone()) return std::nullopt;
    return given->toString();
}

// Gives an empty string, not an error, when there is no root or its `mc` is not a movie clip.
std::string labelShown(const rt::ObjectPtr& root) {
    auto clip = root ? root->get("mc").as<rt::MovieClip>() : nullptr;
    return clip ? clip->currentLabel() : std::string();
}

}  // namespace

// Keeps references to the three vocabularies but owns its options. The options are consulted when
// a wrapper is called, not when it is registered.
ControllerWrappers::ControllerWrappers(rt::MovieClip& holder, const MachineCalls& machine, const FighterCalls& fighter,
                                       const EffectCalls& effect, Wrapping options)
    : holder_(holder), machine_(machine), fighter_(fighter), effect_(effect), options_(std::move(options)) {
    slotWriters();
    machineOps();
    fighterOps();
    effectOps();
    holder_.method("getAttribute", [this](bool own, std::string key) { return attribute(own, key); });
    holder_.method("BlackCurtain", [this] { return blackCurtain(); });
}

void ControllerWrappers::slotWriters() {
    struct Writer {
        const char* name;
        Slot slot;
        const char* fallback;
    };
    const Writer writers[] = {
        {"Attack", Slot::attack, "砍1"},         {"Skill1", Slot::skill1, "砍技1"},
        {"Skill2", Slot::skill2, "砍技2"},       {"Zhao1", Slot::zhao1, "招1"},
        {"Zhao2", Slot::zhao2, "招2"},           {"Zhao3", Slot::zhao3, "招3"},
        {"Bisha", Slot::bisha, "必杀"},          {"BishaUP", Slot::bishaUP, "上必杀"},
        {"BishaSUPER", Slot::bishaSUPER, "超必杀"}, {"SkillAIR", Slot::skillAIR, "跳招"},
        {"BishaAIR", Slot::bishaAIR, "空中必杀"},
    };
    // The table is local, but the lambda copies the slot and the fallback pointer, and that
    // pointer leads to a string literal, so nothing dangles once this method returns.
    for (const auto& [name, slot, fallback] : writers)
        holder_.method(name, [this, slot, fallback](std::optional<rt::Value> label) {
            machine_.writes(slot, labelOf(label, fallback))();
        });
    // Unlike the writers above, this one has no default: the label must be passed. It goes into
    // the action record under the key `hurtAction`, as a null or as text.
    holder_.method("HurtAction", [this](rt::Value label) {
        machine_.action.put("hurtAction", label.isNone() ? rt::Value(nullptr) : rt::Value(label.toString()));
    });
}

void ControllerWrappers::machineOps() {
    auto& h = holder_;
    // Capturing these local references by reference binds the lambdas to the objects behind them,
    // not to the locals, so they remain valid after this method returns.
    const MachineCalls& m = machine_;
    h.method("AttackAIR", [&m](std::optional<std::string> label) { m.opens(Slot::attackAIR, label.value_or("跳砍2"))(); });
    h.method("Dash", [this] {
        if (options_.dashWrites) return machine_.writes(Slot::dash, "瞬步")();
        machine_.reopens(Slot::dash)();
    });
    h.method("Jump", [&m] { m.reopens(Slot::jump)(); });
    h.method("AirMove", [&m](std::optional<bool> on) { m.setAirMove(on.value_or(true))(); });
    // The option step runs first, so whatever it changes is already in place when the engine's
    // setter is called.
    h.method("Move", [this] {
        options_.beforeMove();
        machine_.ref().call("setMove");
    });
    h.method("Defense", [&m] { m.ref().call("setDefense"); });
    h.method("Catch1", [&m](std::optional<std::string> label) { m.opens(Slot::catch1, label.value_or("摔1"))(); });
    h.method("Catch2", [&m](std::optional<std::string> label) { m.opens(Slot::catch2, label.value_or("摔2"))(); });
    h.method("TouchFloor", [&m](std::string label, std::optional<bool> breakAct) {
        m.setTouchFloor(label, breakAct.value_or(true))();
    });
    h.method("HitTarget", [&m](std::string checker, std::string label) { m.setHitTarget(checker, label)(); });
    h.method("SteelBody", [&m](std::optional<bool> on, std::optional<bool> isSuper) {
        m.setSteelBody(on.value_or(true), isSuper.value_or(false))();
    });
    h.method("EndAct", [&m] { m.endAct()(); });
    // Axes default separately: `MovePercent(0.5)` runs with (0.5, 0), and `DampingPercent(0.2)`
    // below runs with (0.2, 0.05).
    h.method("MovePercent", [&m](std::optional<double> x, std::optional<double> y) {
        m.movePercent(x.value_or(1), y.value_or(0))();
    });
    h.method("DampingPercent", [&m](std::optional<double> x, std::optional<double> y) {
        m.dampingPercent(x.value_or(0.05), y.value_or(0.05))();
    });
    h.method("StopMove", [&m] { m.stopMove()(); });
    // A bare call passes false, the opposite of `AirMove` and `SteelBody`, whose first argument
    // defaults to true.
    h.method("IsApplyG", [&m](std::optional<bool> on) { m.isApplyG(on.value_or(false))(); });
    h.method("Idle", [this] {
        options_.beforeIdle();
        machine_.idle()();
    });
    // The value is passed on unconverted, so a number reaches the engine as a number and not as
    // text.
    h.method("Goto", [&m](rt::Value label) { m.ref().call("gotoAndPlay", {label}); });
    // The attacker is added before the flash. With `launchShine` set and `unshined` holding only
    // "a", adding "a" gives no flash and adding "b" does; with `launchShine` unset there is no
    // flash for either. Names must match exactly.
    h.method("AddAttacker", [this](std::string name, std::optional<bool> applyG) {
        machine_.addAttacker(name, {.gravity = applyG.value_or(false)})();
        if (options_.launchShine && std::ranges::find(options_.unshined, name) == options_.unshined.end())
            effect_.shine(*options_.launchShine)();
    });
    // Calls go through the clip by name rather than to `machine_`, so each wrapper applies its own
    // default and options: `Dash` here still obeys `dashWrites`.
    h.method("AllAct", [&h] {
        for (const char* each : {"Dash", "Attack", "Skill1", "Skill2", "Zhao1", "Zhao2", "Zhao3", "Bisha", "BishaUP",
                                 "BishaSUPER", "Jump"})
            h.call(each);
    });
    // `AttackAIR` goes through `opens`, while the other two write their slots directly, so the
    // three do not act on the record in the same way.
    h.method("AirAllAct", [&h] {
        for (const char* each : {"AttackAIR", "SkillAIR", "BishaAIR"}) h.call(each);
    });
    // The transformation opener takes no label: it opens the clip's own transformation
    // labels, whatever the caller names.
    h.method("WanKai", [&m](std::optional<rt::Value>) { m.ref().call("setWankai"); });
}

void ControllerWrappers::fighterOps() {
    auto& h = holder_;
    const FighterCalls& f = fighter_;
    h.method("JustHit", [&f](std::string id, bool includeDefense) { return f.justHit(id, includeDefense)(); });
    h.method("MoveToTarget", [&f](std::optional<double> x, std::optional<double> y, std::optional<bool> face) {
        f.moveToTarget(x.value_or(0), y.value_or(0), face.value_or(false))();
    });
    h.method("MoveOnce", [&f](std::optional<double> x, std::optional<double> y) { f.moveOnce(x.value_or(0), y.value_or(0))(); });
    h.method("DirectToTarget", [&f] { f.setDirectToTarget()(); });
}

void ControllerWrappers::effectOps() {
    auto& h = holder_;
    const EffectCalls& e = effect_;
    h.method("Shake", [&e](double x, double y) { e.shake(x, y)(); });
    h.method("StartShake", [&e](double x, double y) { e.startShake(x, y)(); });
    h.method("EndShake", [&e] { e.endShake()(); });
    h.method("StartBisha", [&e](std::optional<bool> isSuper) { e.bisha(isSuper.value_or(false))(); });
    h.method("EndBisha", [&e] { e.endBisha()(); });
    // Channels left out count as 0: `Shadow(255)` runs with (255, 0, 0).
    h.method("Shadow", [&e](std::optional<int> r, std::optional<int> g, std::optional<int> b) {
        e.shadow(r.value_or(0), g.value_or(0), b.value_or(0))();
    });
    h.method("EndShadow", [&e] { e.endShadow()(); });
    // Colours arrive as doubles and are cut to an unsigned integer. The caller must keep them
    // within 0 to 0xFFFFFFFF, since C++ leaves the conversion undefined outside that range.
    h.method("StartGlow", [&e](std::optional<double> color) {
        e.startGlow(static_cast<uint32_t>(color.value_or(0xFF00CC)))();
    });
    h.method("EndGlow", [&e] { e.endGlow()(); });
    // The effect controller picks a flash's strength by its colour; the amount asked is
    // not the caller's to set.
    h.method("Shine", [&e](std::optional<double> color, std::optional<double>) {
        // A missing colour travels on as "no value", not as 0, which would be a request for black.
        e.shine(color ? std::optional<uint32_t>(static_cast<uint32_t>(*color)) : std::nullopt)();
    });
}

// The lookup starts from the opponent even for the own fighter, which is why both cases fail
// without one. The fighter object supplies the numbers and flags; the matching root clip is needed
// only for "label".
rt::Value ControllerWrappers::attribute(bool own, const std::string& key) const {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(fighter_.targetSprite.resolve());
    if (!opponent) throw rt::ScriptError("getAttribute: the fighter has no opponent");
    std::shared_ptr<qarn::FighterMain> who = opponent;
    rt::ObjectPtr root = fighter_.target.resolve();
    if (own) {
        // `self` leads to the root clip, not to the fighter object, so the fighter is found as the
        // opponent's current target.
        who = std::dynamic_pointer_cast<qarn::FighterMain>(opponent->getCurrentTarget());
        if (!who) throw rt::ScriptError("getAttribute: the opponent has no target");
        root = fighter_.self.resolve();
    }
    // The test avoids a division by zero and reports 0 for a fighter without a maximum. With 250
    // of 1000 left the result is 0.25; the other keys return their values unscaled.
    if (key == "hp") return who->hpMax != 0 ? who->hp / who->hpMax : 0.0;
    if (key == "energy") return who->energy;
    if (key == "qi") return who->qi;
    if (key == "fzqi") return who->fzqi;
    if (key == "state") return who->actionState;
    if (key == "air") return who->isInAir;
    if (key == "steel") return who->isSteelBody;
    if (key == "x") return who->x();
    if (key == "y") return who->y();
    if (key == "direct") return who->direct();
    if (key == "label") return labelShown(root);
    return {};
}

bool ControllerWrappers::blackCurtain() const {
    auto root = std::dynamic_pointer_cast<rt::DisplayObject>(fighter_.self.resolve());
    const rt::DisplayObject* up = root.get();
    // Stops early when the root is not nested three deep, for instance while it is off the stage.
    // The cast below then yields null and the answer is false.
    for (int i = 0; i < 3 && up; ++i) up = up->parent().get();
    auto* screen = dynamic_cast<const rt::DisplayObjectContainer*>(up);
    // The child count is checked first because an empty screen has no child 0 to ask for.
    if (!screen || screen->numChildren() == 0) return false;
    return dynamic_cast<const qarn::BlackBackView*>(screen->getChildAt(0).get()) != nullptr;
}

}  // namespace kit
