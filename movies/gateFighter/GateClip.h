#pragma once
// The gate fighter's character clip (`mc` of its root, class `终脉骁全动作_1`): one
// timeline of 2026 frames, which the engine's action machine jumps between labels and
// steps one frame per animation tick.
//
// Three stage-frame listeners run beside the move frames, also while the fight logic is
// paused: `hplose` (the HP drain: 0.15 HP a stage frame through the engine's `loseHp`
// while the HP is above half of the maximum; at or below half it takes nothing and turns
// itself off; standing and walking turn it on again), `xtzh` (the cool-down look: `zhan1`
// shown while the root's `wu` is 1, else `zhan2`) and `hitok` (the opponent hittable again
// at once, on during the air barrage).
//
// Its state lives in the root's flags (`takong` air steps since standing, `wu` the
// power-up's cool-down, `wj_sj` the air dash strike's count, `shoutCount` the next shout,
// `yujin` the ember state, `pairA` and `pairB` the partner-choice assist's marks) and in
// the sound objects it makes (the shouts, the final move's team voices and closing lines).
#include <map>
#include <memory>
#include <string>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "Watch.h"

namespace rt {
class Sound;
}

namespace gateFighter {

class GateClip : public kit::CharacterClip {
public:
    RT_CLASS("gateFighter::终脉骁全动作_1")
    GateClip();

    // The power the final move gives "cbs2": the opponent's maximum HP times the share of
    // the maximum HP the fighter has lost (zero or less HP counts as 1).
    static double finalPower(double hp, double ownMax, double opponentMax);

private:
    void walkAndAir();
    void attackChain();
    void airSteps();
    void chargeAndDashStrikes();
    void powerUpAndChase();
    void superRush();
    void airSupers();
    void ultimate();
    void finalMove();

    // The root's key reader: one key of the own side, held.
    kit::Test held(const char* key) const;
    // Turned to the held side (right, then left), the keys read raw.
    kit::Step turn() const;
    // The air-step choice: up (45 with a side, else 90), then down when `down`, then a side
    // when `side`.
    kit::Step airChoice(bool down, bool side) const;
    // The choice with all three branches while fewer than four air steps were taken.
    kit::Step chainedChoice() const;
    // The shout picked by `shoutCount` (none outside 1-5), and the count raised.
    kit::Step shout() const;
    kit::Step nextShout() const;
    // A new instance of the movie's sound `symbol` kept in `field`; the kept one played.
    kit::Step newSound(std::string field, std::string symbol);
    kit::Step play(std::string field);
    // A child figure shown or hidden.
    kit::Step shown(std::string child, bool on) const;
    kit::Step showWhen(std::string child, kit::Test test) const;
    // The ember look of the hurt frames.
    kit::Step emberLook() const;
    kit::Step setFinalPower() const;
    kit::Step closingVoice();
    kit::Test opponentMarked(const char* marker) const;

    void drain();
    void coolDownLook();

    const kit::FightScreenCalls view{*this, fighter};
    const kit::ScreenCalls screen{*this, machine};
    kit::NumberField takong{home, "takong"};
    kit::NumberField wu{home, "wu"};
    kit::NumberField wjSj{home, "wj_sj"};
    kit::NumberField shoutCount{home, "shoutCount"};
    kit::NumberField yujin{home, "yujin"};
    kit::NumberField pairA{home, "pairA"};
    kit::NumberField pairB{home, "pairB"};
    // The opponent's fighter controller and, through it, its current target's sprite.
    const kit::EngineRef targetCtrl_{fighter.target, "$fighter_ctrler"};
    kit::Watch xtzh;
    kit::Watch hplose;
    kit::Watch hitok;
    std::map<std::string, std::shared_ptr<rt::Sound>> sounds_;
};

}  // namespace gateFighter
