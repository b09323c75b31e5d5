#pragma once
// The phasing fighter's character clip (`mc` of its root): every pose and move on one
// timeline, which the engine's action machine jumps between labels and steps one frame per
// animation tick. Frame 1 ("站立") sets the clip up on every return to neutral: the
// phasing permission `AllowBeVeil` 1, the debug keys on the stage, voice bank 12 (the
// phasing's sounds), and the handlers that run on every stage frame, also while the fight
// logic is paused, in this order: the phasing of kit::Veil (start test, look, eyes,
// knock-out clean-up), the wall crash `hitthewall` and the hit-stop cancel `hurtglow`.
// The moves are written in three files: movement, the chain and the closing frames
// (PhasingMoves.cpp), the wood and shuriken specials with the wood-prison spawner
// `WoodWJhit` (PhasingSpecials.cpp), the supers and cinematic sequences (PhasingSupers.cpp).
//
// - `hitthewall`: an opponent at a side of the stage meets the wall armed in the root's
//   `hwall` (1 `wall1`, 2 `wall2`, 3 `wall3`, turned by the facing); an opponent out of
//   its hurt (21) disarms it; an unarmed `hwall` is armed by a hit of "k11" (1), "k10" (2),
//   "k1P" or "kkk" (3). A wall clip holds `hwall` at 999 while it runs.
// - `hurtglow`: while the root's `hurtglow` is 1 and the opponent has a hurt hit, the pause
//   in force (its hit-stop) ends at once, and `hurtglow` goes back to 0.
// - The debug keys, on every key-down of the stage while the clip is in a fight that is not
//   between two players (versus or LAN): X (88) adds 100 super gauge, R (82) leaves the
//   fight for the fight loading screen, which loads the current picks again.
//
// `addAttacker(symbol, rotation)` (also by name) makes an attack clip of a symbol of the
// movie, named "mc", turned by `rotation` degrees, and hands it to the fight; nothing while
// both the opponent and this fighter have no HP left.
#include <map>
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "FlagField.h"
#include "MoveSketch.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "StrikeSet.h"
#include "Veil.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"
#include "rt/Listener.h"
#include "rt/Stage.h"

namespace phasingFighter {

class PhasingClip : public kit::CharacterClip {
public:
    RT_CLASS("phasingFighter::PhasingClip")
    PhasingClip();
    ~PhasingClip() override;

    static constexpr int TOTAL_FRAMES = 4045;
    // The voice symbols of the hurts, flights and knock-outs, which the engine plays.
    static const std::vector<std::string>& hurtVoices();
    // The voice banks the frames fill and play from, by number, with their sounds.
    static const std::map<int, std::vector<std::string>>& voiceBanks();

    // `$self_main`: the fighter's own game sprite, or none outside the fight.
    qarn::GameSpritePtr selfMain() const;
    void addAttacker(const std::string& symbol, double rotation = 0);
    // The debug keys' answer to one key code.
    void debugKey(unsigned keyCode);

    kit::Veil veil{*this, {.blockedStates = {40, 21}, .groundOnly = true, .armourAtStart = true, .drain = 1.5, .proPasses = 7,
                           .passField = "",
                           .window = {.shines = true, .followsSprite = true, .eachStageFrame = true, .asksLaunchChild = false},
                           .holdRetargets = true, .holdLeavesOnWin = false, .reward = {.slowRate = 1.5, .slowMs = 400},
                           .translucent = {1, 1, 1, 1, 0, 0, 0, -100}, .restoreFirst = true, .coolLabels = {"走"},
                           .coolShadow = {{150, -50, -50}}, .cleanupOnce = false}};

private:
    void basicMoves();
    void chainMoves();
    void specials();
    void supers();
    void closingMoves();

    kit::Step setUp();
    // The phasing permission of the frame: 1 open, 0 closed.
    kit::Step window(bool open) const;
    // The after-image by the phasing's state: dark while phasing, violet after a perfect
    // dodge, red while cooling down, none otherwise.
    kit::Step shadowByState() const;
    // The fighter faces the side its own player holds: right, then left.
    kit::Step turn() const;
    // An attack clip of the character clip handed to the fight without gravity.
    kit::Step launch(const kit::Child& child) const;
    // Fills voice bank `bank` with its sounds, and plays it.
    kit::Step voices(int bank, bool play = true) const;
    // The wood prison stands ("WoodHit" in the fight) at `stage` of `isOnWood`.
    kit::Test prisonAt(int stage) const;
    // A holding prison (stage 1) catches fire: to its "hot".
    kit::Step ignite() const;
    // The hurt type of the fire hit `id`: stagger while the prison burns in its second
    // stage, knock-down otherwise; the burning overlay of fire hits cleared for good.
    kit::Step hurtTypeByPrison(const std::string& id) const;
    // The opponent's character clip turned to `degrees`.
    kit::Step tilt(double degrees) const;
    // The round clock noted, and seven seconds taken off the note (1 when fewer remain).
    kit::Step noteClock();
    kit::Step stealClock();
    // The phasing clip `name` taken out of the fight, when it is there.
    kit::Step removeVeilClip(std::string name) const;

    // The debug keys off the stage they were put on.
    void stopKeys();
    void wallCrash();
    // The wood-prison spawner: a prison on the opponent when the wood dragon asks for one;
    // it stops once the clip leaves "砍技2".
    void woodRequest();
    void hurtFreezeCancel();
    qarn::GameSpritePtr opponent() const;

    kit::NumberField hwall{home, "hwall"};
    kit::NumberField hurtglowOn{home, "hurtglow"};
    kit::FlagField isDie{home, "isDie"};
    kit::FlagField woodhit{home, "woodhit"};
    kit::NumberField WoodHuo{home, "WoodHuo"};
    kit::NumberField isOnWood{home, "isOnWood"};
    kit::FlagField isHotHit{home, "isHotHit"};
    kit::NumberField VeilBS_Choose{home, "VeilBS_Choose"};
    // The clinch caught the opponent; the round clock as the finisher found it.
    kit::FlagField cbshit{*this, "cbshit", false};
    kit::NumberField clockNote{*this, "clockNote", 0};

    kit::Watch hitthewall{*this, [this] { wallCrash(); }};
    kit::Watch hurtglow{*this, [this] { hurtFreezeCancel(); }};
    kit::Watch WoodWJhit{*this, [this] { woodRequest(); }};
    rt::Listener ac_;
    rt::Listener leaves_;
    std::weak_ptr<rt::Stage> keyStage_;

    const kit::FightScreenCalls view{*this, fighter};
    kit::OwnKeys keys_{[this] { return selfMain(); }};

    static const kit::StrikeSet box;
    static const kit::MoveSketch M;
};

}  // namespace phasingFighter
