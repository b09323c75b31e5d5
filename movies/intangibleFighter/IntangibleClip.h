#pragma once
// The intangible fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 1960 frames, which the engine's action machine jumps between labels and
// steps one frame per animation tick. Frames 1 to 601 (the set-up, movement, the attack
// chain, the wood skill and the warp slam) are written in IntangibleFirstMoves.cpp; frames
// 602 on (rush and seize, the pocket-space follow-ups, skills, supers, the ultimate, the
// summon and the round frames) by `laterMoves`, in IntangibleLaterMoves.cpp.
//
// What the frames share lives here. Frame 1 builds the grey colour matrix `colorMat`, sets
// `AllowBeVeil` 1, fills voice bank 12 (`xuhua1` to `xuhua5`), sets `hurtglow` 0 and turns on
// the handlers that run on every stage frame, also while the fight logic is paused:
// - `tishi`/`toshi`: while the root's `swx` is 1 the opponent is held at "move_mc" (speed 0,
//   crossing on); one stage frame after `swx` is back to 0 the hold ends;
// - `FlameE`: while the root's `flameHit` stands the opponent loses 0.75 HP a stage frame;
// - the intangibility of kit::Veil (start test, look, eyes, knock-out clean-up);
// - `zoombug`: a seize camera (`zooom` 1) cut short by neutral or a hurt is given back;
// - `hitthewall`: "k11" (`hwall` 1) or "k10" (2) arms a wall crash, made as `wall1` or
//   `wall2` when the still-hurt opponent touches a side of the stage;
// - `hurtglow`: while the root's `hurtglow` is 1 and the opponent has a hurt hit, a pause
//   of the fight logic (hit-stop, a super screen; never the pause menu) is lifted.
// The moves turn on `Bugreduce`/`Bugreduce1` (the opponent's tilt put back once the clip
// leaves "招32"/"招22"), `blackbug` (the stage's greying cleared once it leaves "招21") and
// `WoodWJhit` (the wood hold the wood clip asks for, made at the opponent).
//
// `addAttacker(symbol, rotation)` (also by name) makes an attack clip of a linked symbol,
// named "mc", at the clip's origin, turned by `rotation` degrees, and hands it to the
// fight; nothing while both fighters have no HP. The steps below are the idioms of the
// move frames, for both files of moves.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "FlagField.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "Veil.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"
#include "rt/ColorMatrixFilter.h"

namespace intangibleFighter {

class IntangibleClip : public kit::CharacterClip {
public:
    RT_CLASS("intangibleFighter::IntangibleClip")
    IntangibleClip();

    static constexpr int TOTAL_FRAMES = 1984;
    // The voice symbols of the hurts, flights and knock-outs, which the engine plays.
    static constexpr std::array HURT_VOICES{"hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "die", "die1"};
    // The voice banks the frames fill and play from, by number, with their sounds (each a
    // voice symbol of the movie): the intangibility's bank 12 and those of the moves.
    static const std::map<int, std::vector<std::string>>& voiceBanks();

    // `$self_main` and `main`: the fighter's own game sprite, or none outside the fight.
    qarn::GameSpritePtr selfMain() const;
    // The helper: an attack clip of the symbol `symbol`, named "mc", handed to the fight.
    void addAttacker(const std::string& symbol, double rotation = 0);

    kit::Veil veil{*this};

protected:
    // The moves of frames 602 to 1960 (IntangibleLaterMoves.cpp).
    void laterMoves();

    // Steps of the frame tables.
    // The intangibility window open (`AllowBeVeil` 1) or closed (0).
    kit::Step window(bool open) const;
    // The held direction turns the fighter: right faces right, then left faces left.
    kit::Step heldTurn() const;
    // The opponent out of the pocket space: with `swx` 1, the attack clip "pp" to "end".
    kit::Step releasePocket() const;
    // While the opponent's hurt comes from `hitId`, it is held at `point` (speed 0).
    kit::Step confirmHold(const std::string& hitId, const std::string& point = "move_mc", bool includeDefense = false) const;
    // The stage grey (the game layer's children 0 and 2), or back in colour.
    kit::Step greying(bool on) const;
    // The camera on the opponent alone at `zoom`, `zooom` 1; and back to the fight, `zooom` 0.
    kit::Step seizeCamera(double zoom) const;
    kit::Step seizeCameraOff() const;
    // The opponent's character clip turned by `degrees` (none for a root without "mc").
    kit::Step tilt(double degrees) const;
    // A child made from the movie's symbol `symbol` on each frame it stands on (the attack
    // and effect clips launched by name); a missing symbol fails that frame.
    kit::Child symbolChild(const std::string& symbol) const;
    // The helper as a step.
    kit::Step make(const std::string& symbol, double rotation = 0);
    // Plays a random sound of voice bank `bank` after filling it with the bank's sounds.
    kit::Step voices(int bank, bool play = true) const;
    // The attack sub-sprite `name` to `label`, when it is there.
    kit::Step sendAttacker(const std::string& name, const std::string& label) const;
    // The wood hold's state: standing and held (`isOnWood` 1), standing and burning (2).
    kit::Test woodHeld() const;
    kit::Test woodBurning() const;
    // The wood hold let go: from its hold ("end1") or its burn ("hotend1").
    kit::Step woodEnd() const;
    // The wood catches fire once a play (`isHotHit`), on the first time `landed` holds: a
    // held wood goes "hot" and the screen shakes.
    kit::Step ignite(kit::Test landed) const;
    // The fighter's registered attack `id` (its record, written by name: `power`,
    // `hurtType`), rewritten while the fight runs; fails without it.
    rt::Object& attack(const std::string& id) const;
    // The opponent turned to face its own target.
    kit::Step opponentFaces() const;
    // Fire hits show the burning effect, or none (the shared hit-effect record of type 7).
    static kit::Step fireBurns(bool shown);
    // A run cut short before its own restoring frames gives back what it took: arms a watch
    // that runs `restore` once the clip shows none of the run's labels.
    kit::Step restoreOnLeaving(std::vector<std::string> run, kit::Step restore);
    kit::Test attackerAlive(const std::string& name) const;
    // The fighter itself is in the air.
    kit::Test inAir() const;
    // The root's key reader.
    kit::Test checkKey(std::string name, bool combo, int mode = 0) const;

    // The root's shared fields, seen from the clip.
    kit::NumberField swx{home, "swx"};
    kit::NumberField zooom{home, "zooom"};
    kit::NumberField hurtglowOn{home, "hurtglow"};
    kit::NumberField hwall{home, "hwall"};
    kit::NumberField isOnWood{home, "isOnWood"};
    kit::NumberField zhao2times{home, "zhao2times"};
    kit::NumberField WoodHuo{home, "WoodHuo"};
    kit::NumberField VeilBS_Choose{home, "VeilBS_Choose"};
    kit::FlagField isHotHit{home, "isHotHit"};
    kit::FlagField woodhit{home, "woodhit"};
    kit::FlagField flameHit{home, "flameHit"};
    kit::FlagField isDie{home, "isDie"};
    // The slam's choice: 1 the quick slam, 0 the seizing slam.
    kit::NumberField xuorshi{*this, "xuorshi", 0};
    // A whole "砍技1" has run: the next one turns into "砍技11" at once.
    kit::FlagField kj1{*this, "kj1", false};

    kit::Watch tishi{*this, [this] { pocketWatch(); }};
    kit::Watch toshi{*this, [this] { pocketHold(); }};
    kit::Watch FlameE{*this, [this] { burn(); }};
    kit::Watch zoombug{*this, [this] { cameraBack(); }};
    kit::Watch hitthewall{*this, [this] { wallCrash(); }};
    kit::Watch hurtglow{*this, [this] { hurtFreezeCancel(); }};
    kit::Watch Bugreduce{*this, [this] { untilLeft("招32", Bugreduce); }};
    kit::Watch Bugreduce1{*this, [this] { untilLeft("招22", Bugreduce1); }};
    kit::Watch blackbug{*this, [this] { greyUntilLeft(); }};
    kit::Watch WoodWJhit{*this, [this] { woodRequest(); }};

    const kit::FightScreenCalls view{*this, fighter};
    std::shared_ptr<rt::ColorMatrixFilter> colorMat;

private:
    // Frames 1 to 601 (IntangibleFirstMoves.cpp): movement, the chain, the wood skill and
    // the warp slam.
    void firstMoves();
    void chainMoves();
    void woodMoves();
    void slamMoves();
    // A new wood hold "WoodHit" on the opponent, `dy` px below its feet (negative: above),
    // kept in `woodHit`.
    void makeWoodHold(double dy);
    // Frame 1's set-up.
    kit::Step setUp();

    void pocketWatch();
    void pocketHold();
    void burn();
    void cameraBack();
    void wallCrash();
    void hurtFreezeCancel();
    void untilLeft(const char* label, kit::Watch& self);
    void greyUntilLeft();
    void woodRequest();
    void tiltTarget(double degrees) const;
    void grey(bool on) const;
    // An instance of the movie's symbol `symbol`; fails without the symbol or for one that
    // is no display object.
    rt::DisplayObjectPtr instanceOf(const std::string& symbol) const;
    qarn::GameSpritePtr opponent() const;
    // The fighter's own sprite, read as the opponent's current target.
    qarn::GameSpritePtr ownAsTarget() const;

    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace intangibleFighter
