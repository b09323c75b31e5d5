#pragma once
// The shield-puppet fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 1771 frames, which the engine's action machine jumps between labels and steps
// one frame per animation tick. Its frame scripts steer each move through the root's
// controllers and the clip's own routines:
//
// - frame 1 (the stand frame "站立"): the hit freezes of hit types 3, 6, 7, 5 and 11 back
//   to 400 ms in the shared effect table, the listeners `shihua`, `sj` and `stbreak` on,
//   a super darkening of this fighter ended;
// - `shihua` (petrify, on every stage frame while on): while the root's `stoned` stands
//   the opponent's clip is drawn at 60 % brightness, 23 attacks deal damage without a hurt
//   reaction and every attack deals 1.2 times its power within 150 px and 70 px of the
//   opponent (else 1); once `stoned` is down it puts the colour, the hurt types (the reset
//   column: "zh12" a knock-down, "k42" a stagger) and the rate 1 back and turns itself off;
// - `sj` (energy gate, never off): with 50 energy or less the `zhao3` slot is closed;
// - `stbreak` (shield time-out): on the root's `dunbreak` it breaks the shield standing
//   and sends the shield timer "盾持续" on to "变化";
// - `hurt1` (shield stance, on from the charge stance while the clip shows "招22" or
//   "盾"): armour without its glow, the fight logic resumed while the opponent supers or
//   the fighter is struck, hit checks on, the colour back;
// - `checkKey` (also by name) reads the own side's keys; `chargeSkill`/`chargeChecker`
//   hold the charge stance while down + skill stays pressed;
// - the energy bar of the petrify super over the own HP bar (`Running_Energy_UI` at 60
//   frames per second and more, `Running_Energy_UI2` at other rates; the root's `Ui`,
//   `$Fighter_Ui`, `$Fighter_Ui2`);
// - the shield: the summon of the puppet (a second fighter of the own side under computer
//   control, kit::summonFighter), its guard `EfAttacker`, its picture `ShieldMc` and its
//   timer, kept in the clip's fields `sk` (the puppet's root while it stands, else null),
//   `fighterSk` (the last puppet), `efAttacker` and `shieldMc`.
#include <string>
#include <string_view>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "FlagField.h"
#include "GameSprites.h"
#include "HudBar.h"
#include "OwnKeys.h"
#include "Watch.h"

namespace shieldPuppetFighter {

class PuppetClip : public kit::CharacterClip {
public:
    RT_CLASS("shieldPuppetFighter::PuppetClip")
    PuppetClip();

    // The 23 attacks `shihua` rewrites, with the hurt type each gets outside the petrify.
    static const std::vector<std::pair<std::string, int>>& petrified();

    bool checkKey(std::string_view command = "anyKey", std::string_view side = "self", bool combo = false, int mode = 0) const;
    void chargeSkill(const std::string& command, const std::string& chargeLabel, const std::string& releaseLabel);

private:
    void movement();
    void attackChain();
    void skills();
    void shieldMoves();
    void supers();
    void endPoses();

    void chargeChecker();
    void shihua();
    void energyGate();
    void shieldTimeout();
    void shieldStance();
    // The puppet fighter's clip (`mc` of the last puppet's display), or none.
    rt::ObjectPtr puppetClip() const;
    void breakPuppet() const;
    // The summon of frame 701, after its shake and flash.
    void summonShield();
    // The cinematic super's step away from a stage edge.
    void awayFromEdge() const;
    kit::Step afterImage() const;

    const kit::FightScreenCalls view{*this, fighter};
    const kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
    kit::HudBar bar60;
    kit::HudBar bar30;
    kit::FlagField stoned{home, "stoned"};
    kit::FlagField dunbreak{home, "dunbreak"};
    kit::FlagField yuzhang{home, "yuzhang"};
    kit::Watch shihua_;
    kit::Watch sj_;
    kit::Watch stbreak_;
    kit::Watch hurt1_;
};

}  // namespace shieldPuppetFighter
