/*
 * Lays out the time stop as one step per frame and keeps the opponent held in between. The rows
 * switch a per-frame handler on and off; the handler and the closing steps each look the opponent
 * up afresh, so that one who is missing or knocked out is passed over. The label the opponent's
 * clip shows decides whether it is stopped, played on or sent to neutral.
 */
#include "FreezeHold.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"

namespace kit {

namespace {

// Labels are compared whole, so a label missing here is frozen even if it begins like one of
// these.
constexpr std::array<std::string_view, 7> HURT{"被打", "击飞", "击飞_倒", "击飞_落", "击飞_弹", "击飞_起", "起身"};
// At the release the get-up labels count as played on, not as hurt.
constexpr std::array<std::string_view, 5> RELEASE_HURT{"被打", "击飞", "击飞_倒", "击飞_落", "击飞_弹"};

template <size_t N>
bool among(const std::array<std::string_view, N>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

struct Held {
    std::shared_ptr<qarn::FighterMcCtrler> machine;
    std::shared_ptr<qarn::FighterEffectCtrl> effect;
    rt::MovieClipPtr clip;
};

// The opponent's controllers and character clip `mc`, or none: no opponent to reach (none,
// or a root without `mc`), or one knocked out, whose fall and lying the engine plays.
std::optional<Held> holdable(const AttackerCalls& attacker) {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(attacker.ownerFighter.targetSprite.resolve());
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.targetClip.resolve());
    auto ctrl = opponent ? opponent->getCtrler() : nullptr;
    if (!ctrl || !clip || !opponent->isAlive) return std::nullopt;
    return Held{ctrl->getMcCtrl(), ctrl->getEffectCtrl(), clip};
}

}  // namespace

// The handler holds `this`; `hold_` is declared last, so what the handler reads is built before it
// and destroyed after it. `attacker` is kept by reference and must outlive the run.
FreezeHoldRun::FreezeHoldRun(rt::MovieClip& clip, const AttackerCalls& attacker, Test inFight, FreezeHold options)
    : attacker_(attacker), inFight_(std::move(inFight)), o_(std::move(options)), hold_(clip, [this] { freeze(); }) {}

void FreezeHoldRun::flags(bool on) const {
    for (const auto& f : o_.flags) attacker_.ownerFighter.self.put(f, on);
}

void FreezeHoldRun::freeze() {
    // Once the clip has left the fight its controller reaches nobody.
    if (!inFight_()) return hold_.on(false);
    auto held = holdable(attacker_);
    // The handler stays on, so an opponent who can be reached again is held from the next frame.
    if (!held) return;
    if (among(HURT, held->clip->currentLabel())) {
        held->machine->gotoAndPlay(rt::Value(held->clip->currentFrame()));
        return;
    }
    held->machine->stop();
    if (held->effect) held->effect->endBisha();
    held->machine->endAct();
    held->machine->stopMove();
    held->machine->dashStop();
    auto& action = *held->machine->getAction();
    action.isDefensing = false;
    action.isDashing = false;
    action.isDefenseHiting = false;
    action.airMove = false;
    action.hurtAction = o_.hurtAction;
}

void FreezeHoldRun::release() {
    // Switched off before the lookup, so the hold ends even with no opponent to release.
    hold_.on(false);
    auto held = holdable(attacker_);
    if (!held) return;
    const std::string label = held->clip->currentLabel();
    if (label == "站立" || label == "走" || label == "落地" || label.starts_with("防御"))
        held->machine->idle();
    else if (!among(RELEASE_HURT, label))
        held->machine->gotoAndPlay(rt::Value(held->clip->currentFrame()));
}

std::vector<std::pair<int, Step>> FreezeHoldRun::rows() {
    std::vector<std::pair<int, Step>> r;
    // With the defaults there are 296 rows: frame 278 still writes the flags true, frame 279
    // writes them false, and frame 296 releases the opponent before the clip removes itself.
    for (int f = 1; f <= o_.release; ++f) {
        const bool on = f < o_.flagsOff;
        std::vector<Step> steps{[this, on] { flags(on); }};
        if (f == o_.freeze) steps.push_back([this] { hold_.on(true); });
        if (f == o_.reset) steps.push_back([this] {
            if (auto held = holdable(attacker_)) held->machine->idle();
        });
        if (f == o_.release) {
            steps.push_back([this] { release(); });
            steps.push_back(attacker_.removeSelf());
        }
        r.emplace_back(f, seq(std::move(steps)));
    }
    return r;
}

}  // namespace kit
