/*
 * Runs a stand, an attack clip that works beside its owner and shares state through fields on the
 * owner's root, such as `SP`, `SPstate`, `SPX` and `SPY`. Frame 1 raises the flags and starts
 * three watches: one carries a struck opponent, one reports position and obeys removal requests,
 * one compares clash boxes with the opposing stand. They run until `endNow` stops them or
 * `inFight` finds the clip detached. The owner's moves are reached through wrappers on its root,
 * as timeline steps or as script methods running the same steps.
 */
#include "StandClip.h"

#include <algorithm>
#include <limits>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/Unanswered.h"

namespace kit {

namespace {

constexpr const char* kStand = "SP";
constexpr const char* kClashBox = "forHit";
constexpr const char* kCarryPoint = "move_mc";
constexpr const char* kBodyBox = "bdmn";
constexpr const char* kEnd = "end";

// Slot n is entry n - 1, and cascades follow this order. The counts passed to `ownerSlots` must
// match the lengths of these arrays.
constexpr const char* kZhao[] = {"Zhao1", "Zhao2", "Zhao3"};
constexpr const char* kSkill[] = {"Skill1", "Skill2"};
constexpr const char* kBisha[] = {"Bisha", "BishaUP", "BishaSUPER"};

// A missing label becomes a script null, so the owner's wrapper still receives one argument.
rt::Value labelValue(const std::optional<std::string>& label) { return label ? rt::Value(*label) : rt::Value(nullptr); }

bool meet(const rt::DisplayObjectPtr& a, const rt::DisplayObjectPtr& b) { return a && b && a->hitTestObject(*b); }

rt::DisplayObjectPtr childOf(const rt::DisplayObjectPtr& holder, const char* name) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder);
    return box ? rt::DisplayObjectPtr(box->getChildByName(name)) : nullptr;
}

}  // namespace

StandClip::StandClip(int totalFrames, Stand options)
    : AttackClip(totalFrames),
      options_(std::move(options)),
      carryWatch_(*this, [this] { carry(); }),
      reportWatch_(*this, [this] { report(); }),
      clashWatch_(*this, [this] { clash(); }) {
    at(1, state(0), flag(kStand, true), carryWatch_.start(), reportWatch_.start(), clashWatch_.start());
    method("END", [this] { endNow(); });
    method("OwnerAttack", [this](rt::Value label) { ownerAttack(label.isNone() ? std::nullopt : std::optional(label.toString()))(); });
    // Registers a script method that builds the matching step and runs it at once, so script calls
    // and timeline steps behave alike.
    const auto numbered = [this](const char* member, Step (StandClip::*op)(int, std::optional<std::string>) const) {
        method(member, [this, op](int n, rt::Value label) {
            (this->*op)(n, label.isNone() ? std::nullopt : std::optional(label.toString()))();
        });
    };
    numbered("OwnerZhao", &StandClip::ownerZhao);
    numbered("OwnerSkill", &StandClip::ownerSkill);
    numbered("OwnerBisha", &StandClip::ownerBisha);
    method("OwnerMove", [this] { ownerMove()(); });
    method("kj1Null", [this] { kj1Null()(); });
    method("sounding", [this](std::string channel) { return sounding(channel); });
}

Step StandClip::state(int phase) const {
    return [this, phase] {
        // With no controller behind `attacker` there is no owner to write to, so the step does
        // nothing.
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put("SPstate", phase);
    };
}

Step StandClip::flag(std::string field, bool on) const {
    return [this, field = std::move(field), on] {
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put(field, on);
    };
}

Step StandClip::end() {
    return Step([this] { endNow(); }, {}, true);
}

// The order matters. Watches stop first so that `report` cannot write the position again, the
// owner's fields are reset while the attacker still resolves, and removal comes last. NaN marks
// the position as absent, since 0 is a valid coordinate, and -1 sets an ended stand apart from the
// starting phase 0. If the attacker is already gone, the watches stop and the fields keep their
// values.
void StandClip::endNow() {
    stopHandlers();
    if (!attacker.ref().resolve()) return;
    const auto& root = attacker.ownerFighter.self;
    const double none = std::numeric_limits<double>::quiet_NaN();
    root.put("SPX", none);
    root.put("SPY", none);
    for (const char* f : {kStand, "removeSP", "walk"}) root.put(f, false);
    root.put("SPstate", -1);
    attacker.removeSelf()();
}

// Reads the facing from the opponent's current target. If a link in that chain is missing,
// `facing_` keeps its earlier value; while it has none, `carry` moves nobody.
Step StandClip::recordFacing() {
    return [this] {
        auto fighter = attacker.ownerFighter.ref().resolve();
        if (!fighter) return;
        auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
        auto own = opponent ? std::dynamic_pointer_cast<qarn::BaseGameSprite>(opponent->getCurrentTarget()) : nullptr;
        if (own) facing_ = own->direct();
    };
}

void StandClip::owner(const char* wrapper, std::optional<std::string> label) const {
    if (!attacker.ref().resolve()) return;
    attacker.ownerFighter.self.call(wrapper, {labelValue(label)});
}

// Calls one owner wrapper, or with `cascades` that one and those after it. For three slots and n =
// 2, cascading calls the second and third, otherwise just the second; n = 0 or 4 throws.
void StandClip::ownerSlots(const char* const* names, int count, int n, std::optional<std::string> label) const {
    if (n < 1 || n > count) throw rt::ScriptError(className() + ": no owner slot " + std::to_string(n));
    const int last = options_.cascades ? count : n;
    for (int i = n; i <= last; ++i) owner(names[i - 1], label);
}

Step StandClip::ownerAttack(std::optional<std::string> label) const {
    return [this, label] {
        // The hook runs even when the attacker no longer resolves, whereas `owner` then does
        // nothing.
        if (options_.beforeOwnerAttack) options_.beforeOwnerAttack(label);
        owner("Attack", label);
    };
}

Step StandClip::ownerZhao(int n, std::optional<std::string> label) const {
    return [this, n, label] { ownerSlots(kZhao, 3, n, label); };
}

Step StandClip::ownerSkill(int n, std::optional<std::string> label) const {
    return [this, n, label] { ownerSlots(kSkill, 2, n, label); };
}

Step StandClip::ownerBisha(int n, std::optional<std::string> label) const {
    return [this, n, label] { ownerSlots(kBisha, 3, n, label); };
}

Step StandClip::ownerMove() const {
    return [this] {
        if (attacker.ref().resolve()) attacker.ownerFighter.self.call("Move");
    };
}

Step StandClip::kj1Null() const {
    return [this] {
        for (Slot s : options_.rushCloses) attacker.ownerMachine.closes(s)();
    };
}

// Replaces the speed only if it equals `from` exactly, so a value set elsewhere survives: with
// from 6 and to 9, a speed of 6 becomes 9 and 7 stays 7.
Step StandClip::ownerSpeed(double from, double to) const {
    return [this, from, to] {
        if (!attacker.ref().resolve()) return;
        const auto& fighter = attacker.ownerFighter.ref();
        if (fighter.read("speed").toNumber() == from) fighter.put("speed", to);
    };
}

Step StandClip::ownerClip(std::string op, rt::Args args) const {
    return [this, op = std::move(op), args = std::move(args)] {
        if (!attacker.ref().resolve()) return;
        // The owner's `mc` is looked up when the step runs, not when the timeline is built.
        EngineRef clip(attacker.ownerFighter.self, "mc");
        clip.call(op, args);
    };
}

Step StandClip::targetHittable() const {
    return [this] {
        if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve()))
            sprite->isAllowBeHit = true;
    };
}

Step StandClip::play(std::string channel, std::string sound) {
    return [this, channel = std::move(channel), sound = std::move(sound)] {
        auto owner = movie();
        // Sounds come from the class space of this clip's own movie. No movie, no space and no
        // such definition all lead to the same error below.
        auto cls = owner && owner->space() && owner->space()->hasDefinition(sound) ? owner->space()->getDefinition(sound) : nullptr;
        auto made = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
        if (!made) throw rt::ScriptError(className() + ": the movie has no sound " + sound);
        // A channel holds one sound, so the previous one is stopped before its entry is replaced.
        if (auto& last = channels_[channel]) last->stop();
        channels_[channel] = made->play();
    };
}

Step StandClip::stopSound(std::string channel) {
    return [this, channel = std::move(channel)] {
        if (auto found = channels_.find(channel); found != channels_.end() && found->second) found->second->stop();
    };
}

bool StandClip::sounding(const std::string& channel) const {
    auto found = channels_.find(channel);
    return found != channels_.end() && found->second && found->second->playing();
}

// Looks first for an attacker registered as `SP` under the opponent's team, then for a child of
// that name in the opponent's clip, which covers a stand not registered with the fight. Null means
// neither was found.
rt::DisplayObjectPtr StandClip::opposingStand() const {
    auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
    if (!sprite) return nullptr;
    if (auto team = sprite->team(); team && qarn::GameCtrl::I())
        if (auto out = qarn::GameCtrl::I()->getAttacker(kStand, team->id)) return out->getDisplay();
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(attacker.ownerFighter.targetClip.resolve());
    return clip ? rt::DisplayObjectPtr(clip->getChildByName(kStand)) : nullptr;
}

Step StandClip::sendOpposingStand(std::string label) const {
    return [this, label = std::move(label)] {
        if (auto other = std::dynamic_pointer_cast<rt::MovieClip>(opposingStand())) other->gotoAndPlay(rt::Value(label));
    };
}

Test StandClip::clashing() const {
    return [this] { return meet(getChildByName(kClashBox), childOf(opposingStand(), kClashBox)); };
}

Test StandClip::touches(std::string checker) {
    // Must come before the lambda, which moves the string away.
    names(checker);
    return [this, checker = std::move(checker)] {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.targetClip.resolve());
        return meet(getChildByName(checker), childOf(clip, kBodyBox));
    };
}

Test StandClip::targetMarked(std::string marker) const {
    return [this, marker = std::move(marker)] {
        auto clip = attacker.ownerFighter.targetClip.resolve();
        // An opponent without the marker is the usual case, not a missing member.
        return clip && rt::getIfSet(*clip, marker).toBool();
    };
}

// Adds the stand's own needs to the inherited checks. A box counts as placed if it stands on at
// least one frame, and the carry point is demanded just when `carries` has entries.
std::vector<std::string> StandClip::timelineProblems() const {
    std::vector<std::string> out = AttackClip::timelineProblems();
    const auto placed = [this](const char* child) {
        for (int f = 1; f <= totalFrames(); ++f)
            if (stands(child, f)) return true;
        return false;
    };
    if (!placed(kClashBox)) out.push_back("the stand has no clash box forHit");
    if (!options_.carries.empty() && !placed(kCarryPoint)) out.push_back("the stand carries with no carry point move_mc");
    return out;
}

// More than a query: a negative answer also switches the three watches off, so handlers call it
// before touching the owner.
bool StandClip::inFight() {
    if (parent() && attacker.ref().resolve()) return true;
    stopHandlers();
    return false;
}

void StandClip::stopHandlers() {
    carryWatch_.on(false);
    reportWatch_.on(false);
    clashWatch_.on(false);
}

// Pins the opponent to the carry point while one of the listed hits has just landed. The point is
// mirrored by the recorded facing: with the stand at x = 300 and the point at 40, facing 1 gives
// 340 and the other way gives 260.
void StandClip::carry() {
    if (!inFight() || !facing_) return;
    bool held = false;
    for (const auto& [id, guarded] : options_.carries) held = held || attacker.ownerFighter.justHit(id, guarded)();
    if (!held) return;
    auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
    auto point = getChildByName(kCarryPoint);
    if (!sprite || !point) return;
    sprite->x(*facing_ == 1 ? x + point->x : x - point->x);
    sprite->y(y + point->y);
}

void StandClip::report() {
    if (!inFight()) return;
    const auto& root = attacker.ownerFighter.self;
    root.put("SPX", x);
    root.put("SPY", y);
    // Copied before the possible jump below, so the channel check still judges the label that was
    // showing when this call began.
    const std::string shown = currentLabel();
    // The label test keeps a standing removal request from restarting the end section over and
    // over.
    if (root.read("removeSP").toBool() && shown != kEnd) attacker.gotoAndPlay(kEnd)();
    // A listed channel may sound only under its own labels; channels without an entry play on
    // across label changes.
    for (const auto& [channel, labels] : options_.channelLabels) {
        auto playing = channels_.find(channel);
        if (playing != channels_.end() && playing->second && std::ranges::find(labels, shown) == labels.end())
            playing->second->stop();
    }
}

// Publishes in the owner's `forHit` whether the two clash boxes overlap. Damping and the optional
// shake are applied again on each run that finds them touching.
void StandClip::clash() {
    if (!inFight()) return;
    const auto& root = attacker.ownerFighter.self;
    auto other = childOf(opposingStand(), kClashBox);
    if (!other) {
        // Without this option the last result stays in the owner's field once the opposing clash
        // box is gone.
        if (options_.clashClearsWithoutStand) root.put(kClashBox, false);
        return;
    }
    const bool met = meet(getChildByName(kClashBox), other);
    if (met) {
        attacker.damping(options_.clashDamping, 0)();
        if (options_.clashShake) attacker.effect.startShake((*options_.clashShake)[0], (*options_.clashShake)[1])();
    }
    root.put(kClashBox, met);
}

}  // namespace kit
