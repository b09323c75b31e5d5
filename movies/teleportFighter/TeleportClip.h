#pragma once
// The teleport fighter's character clip (`mc` of its root, `人物_1`): every pose and move on
// one timeline of 1701 frames. Frames 1 to 312 (stand, walk, dash, the engine's jump, guard
// and hurt frames, the air attack, the attack chain) are written in TeleportBasicMoves.cpp,
// the closing sequences of frames 1517 to 1701 in TeleportClosingMoves.cpp.
//
// What the frames share lives here:
// - frame 1's set-up (voice bank 20, the cool-down watcher registered once, the per-tick
//   registry started, the root's `qh` cleared, a shake or super screen of this fighter
//   ended), run on every return to idle;
// - `markwarpcd`: on every stage frame, while the teleport cool-down "markwarpCD" is in the
//   fight the 招1 slot is closed, else opened with "招1" in the standing or walking label;
// - the teleport onto a thrown kunai (`teleport`), the flashes `addshine1`/`addshine2`, the
//   projectile take-over `set_Bullet_owner`, facing from held keys (`keysTurn`) and the
//   follow-ups a computer-controlled fighter (root flag `AI`) takes by itself;
// - `getAttacker(name)` (also by name): the own team's attack sprite of that name, or none;
//   `$key`: the private key reader (held keys, also while the fight takes no actions);
//   `set_Bullet_owner`, `addshine1` and `addshine2` are also called by name.
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "Child.h"
#include "FlagField.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "TickRegistry.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace teleportFighter {

class TeleportClip : public kit::CharacterClip {
public:
    RT_CLASS("teleportFighter::TeleportClip")
    TeleportClip();

    static constexpr int TOTAL_FRAMES = 1701;
    // Voice bank 20 of the moves and 61 of the win pose, with their sound symbols.
    static const std::vector<std::string>& moveVoices();
    static const std::vector<std::string>& winVoices();

    // `$self_main`: the own sprite; `target`: the opponent's sprite (by the fighter
    // controller's target display); each none when not found.
    qarn::GameSpritePtr selfMain() const;
    qarn::GameSpritePtr target() const;
    // The own team's attack sprite named `instance`, or none.
    qarn::GameSpritePtr getAttacker(const std::string& instance) const;
    // The bullet taken over by `owner`, put 50 px behind its old owner at its own height.
    void set_Bullet_owner(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner) const;
    void addshine1();
    void addshine2();
    qarn::FighterKeyCtrl& key();

    // The registry of per-tick callbacks (its lists live as long as the clip).
    kit::TickRegistry ticks{*this};

protected:
    // How a teleport onto a kunai places the fighter.
    enum class Onto {
        Kunai,       // onto it; the kunai plays "end"
        Below30,     // 30 px below it; the kunai plays "end"
        AcrossOnly,  // its x only; the kunai plays on
    };
    // The teleport onto the own team's kunai `kunaiName`, when it is still in the fight.
    kit::Step teleport(const std::string& kunaiName, Onto onto = Onto::Kunai) const;
    // Facing from the held keys: right faces 1, then left faces -1.
    kit::Step keysTurn();
    // The fighter has `v` energy; the own sprite spends `v`.
    kit::Test hasEnergy(double v) const;
    kit::Step useEnergy(double v) const;
    // The mark "warpmarkmc" is on the opponent and shows its ready loop "循环"; the mark sent
    // to `label`.
    kit::Test markReady() const;
    kit::Step sendMark(const std::string& label) const;
    // A computer-controlled fighter (the root's `AI`).
    kit::Test computer() const;
    // Fills voice bank `bank` with the sounds, then plays a random one with the chance
    // `rate` (0: only fills it).
    kit::Step voice(int bank, const std::vector<std::string>& sounds, double rate) const;
    // The flashes as launched children: the throw flash, the departure and arrival flashes.
    static kit::Child throwFlash();
    static kit::Child departure();
    static kit::Child arrival();
    static const kit::Launch still;

    kit::NumberField qh{home, "qh"};

private:
    void basicMoves();
    void airMoves();
    void attackSkills();
    void kunaiSkills();
    void closingMoves();

    kit::Step setUp();
    void coolDownWatch();
    void addShine(const std::string& instance, bool departing);

    kit::Watch markwarpcd{*this, [this] { coolDownWatch(); }};
    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace teleportFighter
