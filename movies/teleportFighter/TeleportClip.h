#pragma once
// The teleport fighter's character clip (`mc` of its root, `人物_1`): every pose and move on
// one timeline of 1701 frames. Frames 1 to 312 (stand, walk, dash, the engine's jump, guard
// and hurt frames, the air attack, the attack chain) are written in TeleportBasicMoves.cpp,
// the air skills in TeleportAirMoves.cpp, the attack skills in TeleportAttackSkills.cpp,
// the kunai skills in TeleportKunaiSkills.cpp, the counter stance and throws in
// TeleportCounterMoves.cpp, the super in TeleportSuperMoves.cpp, the air and rising supers
// in TeleportAirSupers.cpp, the ultimate in TeleportUltimate.cpp, and the death seal and the
// closing sequences of frames 1312 to 1701 in TeleportClosingMoves.cpp.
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
//   `set_Bullet_owner`, `addshine1` and `addshine2` are also called by name;
// - the counter stance's capture (`linshifunc` of the per-tick registry): on every logic
//   tick, each of the opponent's bullets that touches the zone `掣星印传送` is taken over,
//   `sumc` plays "触发", the clip plays "招2_loop" and the fight slows (5 for 100 ms);
//   without the zone the callback leaves the registry;
// - the super's kunai and teleport (`imarkwarp`, `start`, `markwarp_start`, `markwarp`):
//   while "必杀" runs, the skill key (read held by `$key`) throws "ikunaimc"; four animation
//   ticks later the next reading while it flies arms the teleport, four ticks after that
//   the fighter goes onto the ready mark's opponent (30 px above it) or onto the kunai and
//   plays "掣星印二段". The watches leave the stage frame when the label is not "必杀".
#include <map>
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "Child.h"
#include "FightScreenCalls.h"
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

    // The counter stance's capture, one logic tick's pass.
    void capture();
    // The super's kunai chain.
    void start();
    void markwarp();

    // The super's run factor; the own and the opponent's HP the ultimate's seal test took.
    double runSpeed = 0;
    double selfhp = 0;
    double targethp = 0;

protected:
    // How a teleport onto a kunai places the fighter.
    enum class Onto {
        Kunai,       // onto it; the kunai plays "end"
        Below30,     // 30 px below it; the kunai plays "end"
        AcrossOnly,  // its x only; the kunai plays on
        Above25,     // 25 px above it; the kunai plays on
    };
    // The teleport onto the own team's kunai `kunaiName`, when it is still in the fight.
    kit::Step teleport(const std::string& kunaiName, Onto onto = Onto::Kunai) const;
    // Facing from the held keys: right faces 1, then left faces -1; turned back: right faces
    // -1, then left faces 1.
    kit::Step keysTurn();
    kit::Step keysTurnedBack();
    // The fighter has `v` energy; the own sprite spends `v`.
    kit::Test hasEnergy(double v) const;
    kit::Step useEnergy(double v) const;
    // The mark "warpmarkmc" is on the opponent and shows its ready loop "循环"; the mark sent
    // to `label`.
    kit::Test markReady() const;
    kit::Step sendMark(const std::string& label) const;
    // The seal holds: the opponent's hurt comes from one of `hits` and it wears no super armour.
    kit::Test sealHolds(std::vector<std::string> hits) const;
    // A computer-controlled fighter (the root's `AI`).
    kit::Test computer() const;
    // Fills voice bank `bank` with the sounds, then plays a random one with the chance
    // `rate` (0: only fills it).
    kit::Step voice(int bank, const std::vector<std::string>& sounds, double rate) const;
    // The flashes as launched children: the throw flash, the departure and arrival flashes.
    static kit::Child throwFlash();
    static kit::Child departure();
    static kit::Child arrival();
    // The strike effect of the supers' last blows.
    static kit::Child blowFlash();
    // The trail `gjmc` made for each frame that adds it, led to that frame's kunai.
    static kit::Child trailTo(std::map<int, std::string> kunaiByFrame);
    // The ultimate's test of the death seal: the own and the opponent's HP taken; at most
    // 400 against at least twice as much, once a set-up, plays "魂锁归寂".
    kit::Step sealTest();
    static const kit::Launch still;
    // Starts the capture callback on the per-tick registry (a new one at each call).
    kit::Step registersCapture();
    // Starts the super's watch of the skill key.
    kit::Step registersThrow();
    // The run's velocity at `runSpeed` times the speed, along the facing.
    kit::Step run();

    kit::NumberField qh{home, "qh"};
    kit::FlagField sealReady{home, "sealReady"};
    kit::FightScreenCalls view{*this, fighter};

private:
    void basicMoves();
    void airMoves();
    void attackSkills();
    void kunaiSkills();
    void counterMoves();
    void superMoves();
    void airSupers();
    void ultimateMoves();
    void closingMoves();

    kit::Step setUp();
    void coolDownWatch();
    void addShine(const std::string& instance, bool departing);
    void imarkwarp();
    void markwarp_start();
    // Asks the own sprite to call `f` after `ticks` animation ticks.
    void afterAnimate(std::function<void()> f, int ticks);

    kit::Watch markwarpcd{*this, [this] { coolDownWatch(); }};
    kit::Watch throwWatch_{*this, [this] { imarkwarp(); }};
    kit::Watch warpWatch_{*this, [this] { markwarp_start(); }};
    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace teleportFighter
