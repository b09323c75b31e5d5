#pragma once
// A stand: a second figure that fights beside its fighter. The character clip places it
// as its child "SP" and hands it to the fight without gravity (StandLink::summon); from
// then on it is an attack clip of the fighter (it takes the fighter's facing at the
// summon and strikes with hit boxes named after the fighter's attack ids) that publishes
// its phase and place on the owner's root and runs its moves by its own frame table:
//
//   struct HeroStand : kit::StandClip {
//       HeroStand() : StandClip(482, {}) {
//           labels({{28, "end"}, {97, "kj1"}});
//           at(6, state(10));
//           at(8, attacker.move(10, 0), attacker.damping(1, 0));
//           at(16, state(11), ownerAttack("砍4"), ownerBisha(1, "必杀"));
//           at(32, end());
//           at(106, ownerMove(), flag("walk", true), recordFacing(), ownerSpeed(10, 5));
//           every(107, 159, 4, ownerClip("hitE", {"kj1"}));
//           during(107, 161, kj1Null());
//       }
//   };
//
// Root fields (the owner's root, `owner_fighter_ctrler.self`): `SP` (a stand is out),
// `SPstate` (its phase: 0 on its first frame, then what its table sets, -1 once gone),
// `SPX`, `SPY` (its place; not a number while none is out), `walk`, `forHit` (its clash
// box meets the opposing stand's), `removeSP` (the character clip's request to withdraw).
//
// Frame 1 sets `SPstate` 0 and `SP`, and starts three handlers that run on every stage
// frame, also while the fight logic is paused, in this order:
// - the carry: while the opponent's hurt comes from one of `carries`, once a facing has
//   been recorded, the opponent sprite is held at the child `move_mc` (mirrored by the
//   recorded facing);
// - the report: `SPX`/`SPY` follow the stand; `removeSP` sends it to "end" (once: not
//   again from within "end"); a sound channel of `channelLabels` stops while the stand
//   shows none of its labels;
// - the clash: while the child `forHit` meets the `forHit` box of the opposing stand (the
//   opponent's live attack sprite "SP", or the child "SP" of its character clip), the stand
//   stops (`clashDamping`), the owner's screen shakes if asked, and `forHit` is true;
//   false otherwise.
// The stand's checker tests (`touches`) are noted for the check like the steps' children.
// `end()` (also by name, `END`) resets the root's fields, stops the handlers and removes
// the stand; the handlers also stop once the stand has left the fight by other means.
//
// Owner operations (also by name: `OwnerAttack`, `OwnerZhao`, `OwnerSkill`, `OwnerBisha`,
// `OwnerMove`, `kj1Null`) go through the owner root's wrappers (ControllerWrappers): slot
// number n of a kind opens that slot, or with `cascades` that slot and those after it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AttackClip.h"
#include "MachineCalls.h"
#include "Watch.h"

namespace rt {
class SoundChannel;
}

namespace kit {

struct Stand {
    // Hurts of the opponent that hold it at the carry point: the attack id, and whether a
    // guarded hit counts.
    std::vector<std::pair<std::string, bool>> carries{{"zh3", false}, {"kj1", true}, {"bs2", true}, {"tz", true}};
    double clashDamping = 100;
    // A held shake of the owner's screen while the boxes meet (none: no shake).
    std::optional<std::array<double, 2>> clashShake{};
    // Against an opponent with no stand, `forHit` is cleared (else it is left as it is).
    bool clashClearsWithoutStand = true;
    bool cascades = false;
    // Runs before each owner attack opening with its label (a movie's own opponent logic).
    std::function<void(const std::optional<std::string>&)> beforeOwnerAttack{};
    // What kj1Null closes on the owner.
    std::vector<Slot> rushCloses{Slot::attack, Slot::zhao3, Slot::skill2, Slot::bisha, Slot::dash};
    // Sound channels the report stops while the stand shows none of their labels.
    std::map<std::string, std::vector<std::string>> channelLabels{};
};

class StandClip : public AttackClip {
public:
    StandClip(int totalFrames, Stand options);

    // Besides the table's own faults: a stand with no clash box `forHit` on any frame, or
    // with carries and no carry point `move_mc`.
    std::vector<std::string> timelineProblems() const override;

    // The opposing stand's clip, or none.
    rt::DisplayObjectPtr opposingStand() const;
    // A sound plays on the named channel (also by name).
    bool sounding(const std::string& channel) const;

protected:
    Step state(int phase) const;
    // A Boolean field of the owner's root (`walk`, `forHit`).
    Step flag(std::string field, bool on) const;
    Step end();
    // The owner's facing, which the carry mirrors by.
    Step recordFacing();

    Step ownerAttack(std::optional<std::string> label) const;
    Step ownerZhao(int n, std::optional<std::string> label) const;
    Step ownerSkill(int n, std::optional<std::string> label) const;
    Step ownerBisha(int n, std::optional<std::string> label) const;
    Step ownerMove() const;
    Step kj1Null() const;
    // The owner's speed becomes `to` when it is exactly `from`.
    Step ownerSpeed(double from, double to) const;
    // An operation of the owner's character clip (`hitE`, `hitFly`, `TouWall`).
    Step ownerClip(std::string op, rt::Args args) const;
    // The opponent may be hit again at once.
    Step targetHittable() const;
    // A new instance of the movie's sound symbol plays on the named channel; the channel
    // stops (nothing when it never played).
    Step play(std::string channel, std::string sound);
    Step stopSound(std::string channel);
    // The opposing stand jumps to `label` and plays on (nothing without one).
    Step sendOpposingStand(std::string label) const;

    // The clash boxes meet; the child `checker` meets the opponent's body box; the
    // opponent's character clip carries the marker.
    Test clashing() const;
    Test touches(std::string checker);
    Test targetMarked(std::string marker) const;

private:
    // Handed to the fight and still in it; the handlers stop when it is not.
    bool inFight();
    void carry();
    void report();
    void clash();
    void stopHandlers();
    void owner(const char* wrapper, std::optional<std::string> label) const;
    void ownerSlots(const char* const* names, int count, int n, std::optional<std::string> label) const;
    void endNow();

    Stand options_;
    std::optional<int> facing_;
    std::map<std::string, std::shared_ptr<rt::SoundChannel>> channels_;
    Watch carryWatch_;
    Watch reportWatch_;
    Watch clashWatch_;
};

}  // namespace kit
