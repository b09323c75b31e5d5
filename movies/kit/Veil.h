#pragma once
// Intangibility and the perfect dodge, for a fighter's character clip. On the skill key
// (zhao1 without up or down) the fighter turns intangible: the opponent's attacks,
// projectiles, throws and body pass through it while it stands, walks or plays a frame
// that allows it, and its energy drains on every stage frame until it is below the
// threshold; a cool-down then bars a new start for a while. An opponent's attack or body
// that meets the fighter in the first frames is a perfect dodge: the drain slows, the
// fight nearly stops for a moment under a red shine, and the flag `VeilPro` stays up
// (until the next start) for the moves that read it.
//
// The state lives in the root's fields, which the moves read and write: `Veil` (on),
// `VeilPro` (perfect dodge), `VeilCD` (cooling down), `clearVeil` (a one-shot request to
// drop the look), `AllowBeVeil` (1 where the current frame allows the intangibility) and,
// with `passField`, the cool-down's pass count. Four attack clips, made by code on the
// character clip and handed to the fight under their names, do the timed parts:
// "VeilBeHit" (VeilHoldClip, the hold), "CheckVeilMC" (VeilCheckClip, the dodge window),
// "VeilCDMC" (VeilCoolDownClip) and "xuxi1" (VeilRewardClip, the near stop).
//
// Handlers on every stage frame (also while the fight logic is paused), in this order:
// the start test, the look, the eyes (the clip's children "xuhua_yes" and "xuhua_no", when
// it has them, opaque or clear by `Veil`), the knock-out clean-up; a start adds the drain
// and the reward watch, which stop themselves. The movie's frame 1 turns them on, its
// frames give the permission, its moves read the flags:
//
//   kit::Veil veil{*this};                                        // the intangible fighter
//   kit::Veil veil{*this, {.blockedStates = {40, 21}, .groundOnly = true, .armourAtStart = true,
//                          .drain = 1.5, .proPasses = 7, .passField = "", .window = {.shines = true,
//                          .followsSprite = true, .eachStageFrame = true, .asksLaunchChild = false},
//                          .holdRetargets = true, .holdLeavesOnWin = false,
//                          .reward = {.slowRate = 1.5, .slowMs = 400}, .translucent = {1, 1, 1, 1, 0, 0, 0, -100},
//                          .restoreFirst = true, .coolLabels = {"走"}, .coolShadow = {{150, -50, -50}},
//                          .cleanupOnce = false}};                // the phasing fighter
//   engineLabels().at(1, veil.start());
//   move("招1", 25).at(25, veil.allow(true)).at(28, veil.allow(false)) ...;
//   at(341, when(veil.on(), machine.gotoAndPlay("招21")));
//
// The window's checker "bdatm" is also a hit box of the attack "bd": the movie's attack
// table carries `Veil::touch` (no damage, no hurt time) so that an opponent standing in
// it loses its action, as a hit of the ordinary rules.
//
// A knock-out (action state 30) runs the clean-up: the cool-down is sent to its end (its
// flags cleared, so that a later round can turn intangible again), the hold and the
// window leave, `VeilCD` and `clearVeil` go down; `Veil` and `VeilPro` stay, and the
// drain then ends an intangibility as usual.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Attack.h"
#include "EffectCalls.h"
#include "EngineRef.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "OwnKeys.h"
#include "Step.h"
#include "Watch.h"
#include "rt/ColorTransform.h"
#include "rt/MovieClip.h"

namespace kit {

struct VeilWindow {
    // A red shine when the window opens.
    bool shines = false;
    // The window is moved with the fighter, checks and all; else only its picture follows
    // and it checks where the fighter stood at the start.
    bool followsSprite = false;
    // The opponent's first attack is tested on every stage frame until frame 8 against the
    // window's box where it stands then; else on its frames 3 to 7 against the box where it
    // stood on frame 2.
    bool eachStageFrame = false;
    // Frame 2, and a frame whose test misses, ask the opponent's root for the operation
    // `getCurrentHitSprite`, which fighter roots do not offer: that frame's script ends
    // there (logged), as the fighter's scripts have it.
    bool asksLaunchChild = true;
};

struct VeilReward {
    // The fight runs `slowRate` times slower for `slowMs` milliseconds.
    double slowRate = 100;
    int slowMs = 200;
    uint32_t shine = 0xFF0000;
};

struct VeilOptions {
    // The start: the action states that bar it (whatever `AllowBeVeil` says), whether it
    // needs the floor, and whether it puts on super armour with the glow at once.
    std::vector<int> blockedStates{40, 21, 22, 23};
    bool groundOnly = false;
    bool armourAtStart = false;
    double threshold = 20;
    // A random sound of this voice bank at the start; none plays nothing.
    std::optional<int> voiceBank = 12;
    // Energy per stage frame, and after a perfect dodge.
    double drain = 1.25;
    double proDrain = 0.5;
    // Passes of the cool-down's loop, and after a perfect dodge; the root field that shows
    // the count (none: the clip keeps it alone).
    int passes = 5;
    int proPasses = 8;
    std::string passField = "loop";
    VeilWindow window{};
    // The hold makes the opponent choose another target whenever it has picked the hold.
    bool holdRetargets = false;
    // The hold leaves when the character clip shows "胜利".
    bool holdLeavesOnWin = true;
    VeilReward reward{};
    // The look: the tint while intangible, the glow after a perfect dodge, the after-images.
    rt::ColorTransform translucent{1, 1, 1, 0.5, 0, 0, 0, 0.5};
    uint32_t glow = 0xFF00FF;
    std::array<int, 3> veilShadow{-200, -200, -200};
    std::array<int, 3> proShadow{150, -50, 150};
    // The look gives the fighter its own colour back before (else after) the tint.
    bool restoreFirst = false;
    // While cooling down on these labels: this after-image, or none for a red that fades
    // with the passes (200 / ((pass + 2) / 2)).
    std::vector<std::string> coolLabels{"走", "站立", "跳", "起跳"};
    std::optional<std::array<int, 3>> coolShadow{};
    // The knock-out clean-up runs once (and its handler stops), else on every frame of it.
    bool cleanupOnce = true;
};

class Veil {
public:
    // The hit the window's checker "bdatm" gives: no damage, no hurt time.
    static inline const Attack touch{"bd", 0, 10, 0, 0, 0, 0, false};

    static constexpr const char* HOLD = "VeilBeHit";
    static constexpr const char* WINDOW = "CheckVeilMC";
    static constexpr const char* COOL_DOWN = "VeilCDMC";
    static constexpr const char* REWARD = "xuxi1";

    explicit Veil(rt::MovieClip& characterClip, VeilOptions options = {});
    Veil(const Veil&) = delete;
    Veil& operator=(const Veil&) = delete;

    // The always-running handlers on (the character clip's frame 1); they last as long as
    // the clip.
    Step start();
    // The current frame allows the intangibility (`AllowBeVeil` 1), or not (0).
    Step allow(bool on) const;
    // The clean-up: the cool-down to its end, the hold and the window out, `VeilCD` and
    // `clearVeil` down; clips that are not there are skipped.
    Step cleanup() const;

    Test on() const;
    Test perfect() const;
    Test cooling() const;

    // The root's field, as the handlers and the clips read and write it.
    static bool flag(const EngineRef& root, const char* name);
    static void flag(const EngineRef& root, const char* name, bool on);
    // The fighter sprite whose display is `root`, or none.
    static rt::ObjectPtr spriteOf(const rt::ObjectPtr& root);
    // The permission holds: `Veil` on, and `AllowBeVeil` 1, the fighter neutral, or its clip
    // showing "走" or "站立".
    static bool applies(const EngineRef& root, const EngineRef& sprite, const FighterCalls& fighter);

private:
    void tryStart();
    void drainTick();
    void rewardTick();
    void look();
    void eyes();
    void deathTick();
    // Makes a clip by code on the character clip and hands it to the fight under `name`.
    void launch(rt::DisplayObjectPtr clip, const std::string& name) const;
    rt::Value attackerNamed(const std::string& name) const;
    int state() const;
    double energy() const;
    bool allowed() const;
    bool shows(const std::vector<std::string>& labels) const;

    rt::MovieClip& clip_;
    VeilOptions options_;
    const EngineRef home_;
    const EngineRef sprite_;
    const MachineCalls machine_;
    const FighterCalls fighter_;
    const EffectCalls effect_;
    OwnKeys keys_;
    Watch starter_;
    Watch looks_;
    Watch eyes_;
    Watch death_;
    Watch drain_;
    Watch reward_;
};

}  // namespace kit
