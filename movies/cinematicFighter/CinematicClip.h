#pragma once
// The cinematic fighter's character clip (`mc` of its root): every move on one timeline
// of 3610 frames, frame 1 the standing frame. Its moves are written in several files, each
// a stretch of the timeline: the basic moves, chains and skills (frames 1 to 653,
// CinematicBasicMoves.cpp), the specials, throws and supers (`specialMoves`,
// `specialSupers`), the beams and ultimates (`beamMoves`, `finisherMoves`,
// `secondFinisherMoves`) and the get-up, intro and closing (frames 2060 to 3005,
// CinematicClosingMoves.cpp).
//
// Each arrival on frame 1 runs the set-up: the listeners `Stepback` (the template's
// `stepback`: the root's `face`) and `changeSpeed` on, the counters `countHidden`,
// `countBeam`, `countWallHitBisha` and `isOnAir` to 0; on the fight screen then the
// own-sprite sweep off, the clean-up `removeEverything` and a new blurred copy of the
// stage's map layer (shown by `blurOn`, taken away by `blurOff`).
//
// Its identity marker `IS_CINEMATIC` (true, also by name) is read by other fighters on
// their opponent's clip.
//
// The shared routines, as steps for the move files:
// - `playVoice(family, first, count)`: a random variant first..first+count-1 of the
//   family's sound, played directly; for "ustk1" and "megaQuote1" its variant is kept in
//   `tempSnd`, which `playVoiceAgain("ustk2")` plays the second line of the pair in.
// - `speedActivate(on)`: the `changeSpeed` listener (speed 5 while the clip shows "走",
//   else 8, outside frames 10 to 112) on or off.
// - `hitsUp(on)`: a hurt opponent hittable again at once while it shows "被打".
// - `HitEffect(hit)`: when the opponent's hurt comes from `hit` (not guarded), a hit spark
//   `HitHard` turned by -69..69 degrees is handed to the fight as "hit".
// - `HitTheWall(hit, sparks, window)`: the wall-crash watch with the crack `wallCrack`
//   (the opponent held on "击飞" meanwhile) and up to six sparks `xiao`.
// - `EnableAction(on)`: the fight's action switch (both players' input and the clock);
//   switching it on does nothing while a round's start or end sequence runs.
// - `getControl(direction, mode)`: the own side's left or right key (mode 1 new, 2
//   buffered, else held); false for any other direction or without an opponent.
// - Watches run on every stage frame: `changeSpeed`, `skillInput` (`selectedDirect`:
//   "left" when left is held, then "right" when right is), `playDestructiveFinish` (to
//   "ustkEnd" once the opponent's HP is 0), `removeAllAttacker` and
//   `removeAllEnemyAttacker` (every attack sprite of the own, or the opponent's, side
//   named like a sprite of the player layer taken out; the latter also ends the
//   opponent's armour) and `wallHitDuringLurk` (armed by `lurkWall(true)`: once per arming
//   a `wallImpact` on the opponent and the opponent pushed off the wall).
// - `blurOn`/`blurOff`, `closeUp` (the camera on the fighter alone at zoom 3), `ownQi(n)`
//   and `ownEnergy(n)` (spent from the own sprite; qi only when n is there), `shines(n)`
//   (n white flashes in one script, as the beams and finishers give them).
#include <functional>
#include <optional>
#include <string>

#include "Child.h"
#include "FightScreenCalls.h"
#include "FighterHandles.h"
#include "FlagField.h"
#include "GameSprites.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"
#include "Watch.h"

namespace rt {
class Sound;
}

namespace cinematicFighter {

class CinematicFighterMovie;

class CinematicClip : public kit::TemplateClip {
public:
    RT_CLASS("cinematicFighter::CinematicClip")
    CinematicClip();

    static constexpr int frameCount = 3610;
    static constexpr bool IS_CINEMATIC = true;

    // Shared routines.
    int voice(const std::string& family, int first, int count);
    kit::Step playVoice(std::string family, int first, int count);
    kit::Step playVoiceAgain(std::string family);
    kit::Step speedActivate(bool on);
    using kit::TemplateClip::hitsUp;
    kit::Step HitEffect(std::string hitId);
    kit::Step HitTheWall(std::string hitId, bool withSparks = true, int window = 10);
    kit::Step removeEverything(bool clean = true);
    static kit::Step EnableAction(bool on);
    bool getControl(const std::string& direction, int mode = 1) const;
    kit::Step blurOn();
    kit::Step blurOff();
    kit::Step closeUp() const;
    kit::Step ownQi(double n) const;
    kit::Step ownEnergy(double n) const;
    kit::Step shines(int n) const;
    kit::Step lurkWall(bool on);
    kit::Step setText(std::string field, std::optional<std::string> value);
    std::string text(const std::string& field) const;

    // The clip's counters (its own dynamic fields) and the root's walk counter.
    kit::NumberField countHidden{*this, "countHidden", 0};
    kit::NumberField countBeam{*this, "countBeam", 0};
    kit::NumberField countWallHitBisha{*this, "countWallHitBisha", 0};
    kit::NumberField countHiddenBisha{*this, "countHiddenBisha", 0};
    kit::NumberField isOnAir{*this, "isOnAir", 0};
    kit::NumberField tempSnd{*this, "tempSnd", 0};
    kit::NumberField run{home, "run"};
    // Latches of a move cut short: a finisher holds what it took from the screen, throw A
    // left the opponent's clip turned.
    kit::FlagField finisherHold{*this, "finisherHold"};
    kit::FlagField throwTurned{*this, "throwTurned"};

    kit::Watch changeSpeed;
    kit::Watch skillInput;
    kit::Watch playDestructiveFinish;
    kit::Watch removeAllAttacker;
    kit::Watch removeAllEnemyAttacker;
    kit::Watch wallHitDuringLurk;

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
    // The opponent's and the own fighter's controllers, found through their sprites: quiet
    // while there is none.
    const kit::FighterHandles opposing{kit::EngineRef([this] { return rt::ObjectPtr(opponent()); }, "the opponent"), true};
    const kit::FighterHandles ownSide{kit::EngineRef([this] { return rt::ObjectPtr(own()); }, "the own fighter"), true};
    const kit::OwnKeys ownKeys{[this] { return own(); }};

    // Children several move files launch: the cool-down clips (Coolskill1, Coolskill2,
    // Coolzhao1, Coolzhao2, Coolzhao3, CooldownBishaUP), the time stop, the ground crack.
    static const kit::Child& coolDown(kit::Slot slot);
    static const kit::Child& stopEnemy();
    static const kit::Child& crack();
    // The counter's number displays by name: "display1" to "display3", "display1b" to
    // "display3b" (mirrored) and "cancel".
    static const kit::Child& numberDisplay(const std::string& name);

    // The opponent's and the own sprite (none without an opponent).
    qarn::GameSpritePtr opponent() const;
    qarn::GameSpritePtr own() const;

private:
    // The move sheets, in the files named above (the specials' in CinematicSpecialMoves.cpp
    // and CinematicSpecialSupers.cpp, the finishers' in CinematicFinisherBeams.cpp,
    // CinematicFinisherMoves.cpp and CinematicFinisherSecond.cpp).
    void basicMoves();
    void specialMoves();
    void beamMoves();
    void specialSupers();
    void finisherMoves();
    void closingMoves();
    void secondFinisherMoves();
    // What a finisher cut short left behind, undone by the standing frame's clean-up.
    kit::Step finisherCutShort();
    // The intro's cut-ins and speed lines an intro cut short (the engine's skip) left on
    // the screen, taken away by the same clean-up.
    kit::Step introCutShort();
    // Throw A's turn of the opponent's clip, put back when the throw was cut short.
    kit::Step throwCutShort();

    // The standing frame's set-up.
    kit::Step standingSetUp();
    // A new instance of the movie's sound `symbolName`; rt::ScriptError when it has none.
    std::shared_ptr<rt::Sound> sound(const std::string& symbolName) const;
    // Every attack sprite of `side`'s team named like a child of the player layer, out.
    void sweepAttackers(const kit::FighterHandles& side) const;
    // The opponent's character clip carries a true `IS_WALLBOUNCER`.
    bool againstWallBouncer() const;
    // The options of one wall watch: the crack made by `crack`, sparks `xiao` when asked.
    static kit::HitTheWall wallWatch(std::function<rt::DisplayObjectPtr()> crack, std::string hitId, bool withSparks, int window);
    // The intro's line: made at its start by the opponent's marker, played later.
    kit::Step pickIntroQuote();
    kit::Step playIntroQuote() const;

    std::shared_ptr<rt::Bitmap> blurred_;
    std::shared_ptr<rt::Sound> introQuote_;
};

}  // namespace cinematicFighter
