/*
 * Runs a fighter's intangibility from per-frame watches that share their state through fields on
 * the movie root. `tryStart` checks the key, the state and the energy, raises `Veil`, and launches
 * the hold and the dodge window. From then on `drainTick` spends energy until it falls below the
 * threshold and hands over to the cool-down clip, while `rewardTick` waits for `VeilPro` to launch
 * the reward. `look` and `eyes` turn the same fields into colours, armour and visibility, and
 * `deathTick` cleans up after a knock-out.
 */
#include "Veil.h"

#include <algorithm>
#include <cmath>

#include "GameSprites.h"
#include "KitClip.h"
#include "Launch.h"
#include "VeilCheckClip.h"
#include "VeilCoolDownClip.h"
#include "VeilHoldClip.h"
#include "VeilRewardClip.h"
#include "fighter/MovieContract.h"

namespace kit {

namespace {

using qarn::MovieContract;

constexpr int kNeutral = 0;
constexpr int kDead = 30;

rt::ObjectPtr rootOf(rt::MovieClip& clip) { return rt::ObjectPtr(clip.parent()); }

}  // namespace

// Members are built in the order of their declaration, and `home_` must stay ahead of the sprite,
// machine, fighter and effect members, which are built on it.
Veil::Veil(rt::MovieClip& characterClip, VeilOptions options)
    : clip_(characterClip),
      options_(std::move(options)),
      home_([this] { return rootOf(clip_); }, "the root"),
      sprite_([this] { return spriteOf(home_.resolve()); }, "the fighter"),
      machine_(EngineRef(home_, MovieContract::MC_CTRLER_FIELD)),
      fighter_(EngineRef(home_, MovieContract::FIGHTER_CTRLER_FIELD)),
      effect_(EngineRef(home_, MovieContract::EFFECT_CTRLER_FIELD)),
      keys_([this] { return sprites::own(clip_); }),
      starter_(clip_, [this] { tryStart(); }),
      looks_(clip_, [this] { look(); }),
      eyes_(clip_, [this] { eyes(); }),
      death_(clip_, [this] { deathTick(); }),
      drain_(clip_, [this] { drainTick(); }),
      reward_(clip_, [this] { rewardTick(); }) {
    // The window is made by code on each start: the checks walk it as a child of the clip.
    if (auto* kitClip = dynamic_cast<KitClip*>(&clip_))
        kitClip->creates(WINDOW, [window = options_.window] { return std::make_shared<VeilCheckClip>(window); });
}

// A null root, or one that is no display object, fails the cast and gives null.
rt::ObjectPtr Veil::spriteOf(const rt::ObjectPtr& root) {
    auto display = std::dynamic_pointer_cast<rt::DisplayObject>(root);
    return display ? std::dynamic_pointer_cast<rt::Object>(sprites::of(*display)) : nullptr;
}

// The drain and the reward watch are left out here; `tryStart` turns them on for each
// intangibility.
Step Veil::start() {
    return [this] {
        starter_.on(true);
        looks_.on(true);
        eyes_.on(true);
        death_.on(true);
    };
}

Step Veil::allow(bool on) const {
    return [this, on] { home_.put("AllowBeVeil", on ? 1 : 0); };
}

// The cool-down is moved to its "end" label instead of being removed, so its own closing frames
// still run; the other two clips are simply taken out.
Step Veil::cleanup() const {
    return [this] {
        if (auto cool = attackerNamed(COOL_DOWN); !cool.isNone()) cool.call("gotoAndPlay", {"end"});
        for (const char* name : {HOLD, WINDOW})
            if (auto clip = attackerNamed(name); !clip.isNone()) clip.call("removeSelf");
        flag(home_, "VeilCD", false);
        flag(home_, "clearVeil", false);
    };
}

// The flag is read when the test runs, not when it is built, so a test made at construction sees
// the current state.
Test Veil::on() const {
    return [this] { return flag(home_, "Veil"); };
}
Test Veil::perfect() const {
    return [this] { return flag(home_, "VeilPro"); };
}
Test Veil::cooling() const {
    return [this] { return flag(home_, "VeilCD"); };
}

bool Veil::flag(const EngineRef& root, const char* name) { return root.read(name).toBool(); }

void Veil::flag(const EngineRef& root, const char* name, bool on) { root.put(name, on); }

// Wider than the condition for the tint in `look`: a fighter that shows a walking or standing
// label passes here even when its action state is not neutral.
bool Veil::applies(const EngineRef& root, const EngineRef& sprite, const FighterCalls& fighter) {
    if (!flag(root, "Veil")) return false;
    return root.read("AllowBeVeil").toNumber() == 1 || sprite.read("actionState").toInt() == kNeutral ||
           fighter.selfShows({"走", "站立"})();
}

int Veil::state() const { return sprite_.read("actionState").toInt(); }
double Veil::energy() const { return sprite_.read("energy").toNumber(); }
bool Veil::allowed() const { return home_.read("AllowBeVeil").toNumber() == 1; }
bool Veil::shows(const std::vector<std::string>& labels) const { return fighter_.selfShows(labels)(); }

rt::Value Veil::attackerNamed(const std::string& name) const { return machine_.ref().call("getAttacker", {name}); }

void Veil::launch(rt::DisplayObjectPtr clip, const std::string& name) const {
    // The clip's frame 1 runs once it is in the fight with its controller.
    rt::MovieClip::DeferFirstFrames handOver;
    // The name is the link between the two calls below: `addAttacker` gets the name and not the
    // clip, so the clip must be named and on the character clip first.
    clip->name = name;
    clip_.addChild(clip);
    machine_.ref().call("addAttacker", {name, Launch{.gravity = false}.options()});
}

void Veil::tryStart() {
    if (!keys_.checkKey("zhao1", "self", true, 0)) return;
    const int s = state();
    // Outside the neutral state a frame must have given permission through `allow(true)`.
    if (s != kNeutral && !allowed()) return;
    const auto& blocked = options_.blockedStates;
    // Permission does not help here: state 40 with `AllowBeVeil` 1 gets past the test above and is
    // turned away by the default list.
    if (std::find(blocked.begin(), blocked.end(), s) != blocked.end()) return;
    // The threshold itself is enough: with the default 20, an energy of 20 starts and 19.9 does
    // not.
    if (flag(home_, "Veil") || flag(home_, "VeilCD") || energy() < options_.threshold) return;
    if (options_.groundOnly && sprite_.read("isInAir").toBool()) return;

    sprite_.put("isAllowBeHit", false);
    // A perfect dodge of the previous start may still be flagged. It is cleared before `reward_`
    // goes on, or the reward would be launched at once.
    flag(home_, "VeilPro", false);
    flag(home_, "Veil", true);
    fighter_.setCross(true)();
    if (options_.armourAtStart) {
        machine_.setSteelBody(true, true)();
        effect_.startGlow(options_.glow)();
    }
    drain_.on(true);
    reward_.on(true);
    if (options_.voiceBank) fighter_.ref().call("getVoiceCtrl").call("playVoice", {*options_.voiceBank, 1});
    launch(rt::make<VeilHoldClip>(options_), HOLD);
    launch(rt::make<VeilCheckClip>(options_.window), WINDOW);
}

void Veil::drainTick() {
    if (!flag(home_, "Veil")) return;
    const double left = energy();
    if (left >= options_.threshold) {
        // No energy is spent while the dodge window is in the fight. After that the rate depends
        // on `VeilPro`: from 21 with a drain of 1.25, one tick leaves 19.75, and the next finds it
        // below 20 and ends the intangibility.
        if (attackerNamed(WINDOW).isNone())
            sprite_.call("useEnergy", {flag(home_, "VeilPro") ? options_.proDrain : options_.drain});
        return;
    }
    // Turning the watch off with the flag makes the cool-down start once per intangibility.
    flag(home_, "Veil", false);
    drain_.on(false);
    launch(rt::make<VeilCoolDownClip>(options_), COOL_DOWN);
}

// The watch turns itself off before launching, so a start earns at most one reward although
// `VeilPro` stays up.
void Veil::rewardTick() {
    if (!flag(home_, "Veil") || !flag(home_, "VeilPro")) return;
    reward_.on(false);
    launch(rt::make<VeilRewardClip>(options_.reward), REWARD);
}

void Veil::look() {
    const int s = state();
    const bool veil = flag(home_, "Veil");
    // Two cases give the normal look back: a `clearVeil` request once `Veil` is down, or a state
    // that is neither neutral nor permitted. The second also uses up a pending request. While
    // `Veil` is up in a permitted state, the request waits.
    const auto restore = [&] {
        if (!((!veil && flag(home_, "clearVeil")) || (s != kNeutral && !allowed()))) return;
        sprite_.call("resumeColor");
        machine_.setSteelBody(false)();
        flag(home_, "clearVeil", false);
    };
    // Restoring and tinting exclude each other within a tick, as the tint needs both `Veil` and
    // permission. The order therefore matters for the cool-down branch, which can run in the same
    // tick as a restore.
    if (options_.restoreFirst) restore();
    if (veil && (s == kNeutral || allowed())) {
        const auto& t = options_.translucent;
        sprite_.call("changeColor", {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier,
                                     t.redOffset, t.greenOffset, t.blueOffset, t.alphaOffset});
        if (shows({"走", "站立"})) {
            const bool pro = flag(home_, "VeilPro");
            const auto& c = pro ? options_.proShadow : options_.veilShadow;
            effect_.shadow(c[0], c[1], c[2])();
            // Armour follows the perfect dodge: without `VeilPro` this call takes it off again,
            // also the armour put on by `armourAtStart`.
            machine_.setSteelBody(pro, pro)();
            if (pro) effect_.startGlow(options_.glow)();
        }
    } else if (flag(home_, "VeilCD") && shows(options_.coolLabels)) {
        machine_.setSteelBody(false)();
        if (options_.coolShadow) {
            const auto& c = *options_.coolShadow;
            effect_.shadow(c[0], c[1], c[2])();
        } else {
            // The red weakens as the count grows: 0 passes give 200, 3 give 200 / 2.5 = 80, and 5
            // give 200 / 3.5, rounded down to 57. Without a `passField` the count stays 0 and the
            // red stays 200.
            const double pass = options_.passField.empty() ? 0 : home_.read(options_.passField).toNumber();
            effect_.shadow(static_cast<int>(std::floor(200 / ((pass + 2) / 2))), 0, 0)();
        }
    }
    if (!options_.restoreFirst) restore();
}

// Either child may be missing and is then skipped.
void Veil::eyes() {
    const bool veil = flag(home_, "Veil");
    if (auto yes = clip_.getChildByName("xuhua_yes")) yes->alpha = veil ? 1 : 0;
    if (auto no = clip_.getChildByName("xuhua_no")) no->alpha = veil ? 0 : 1;
}

void Veil::deathTick() {
    if (state() != kDead) return;
    cleanup()();
    // Once off, this watch comes back when the `start` step runs again. Without `cleanupOnce` the
    // clean-up repeats on each tick spent in state 30, which is harmless for clips already gone
    // because they are skipped.
    if (options_.cleanupOnce) death_.on(false);
}

}  // namespace kit
