#pragma once
// The blood-drain fighter's character clip (`fighter_1`, the root's `mc`): one timeline of
// 5046 frames holding every move. Its frame scripts call the controllers through the
// wrapper functions it carries by name (`AddAttacker` with its light-cyan flash but for
// "shine", `Goto`, `Idle`, `EndAct`, `JustHit`, `Skill1`, `Skill2`, `Zhao3` and `Dash`
// writing their slots straight, ...), launch the stand strikes, the time stop and its
// countdown, and read and write the root's flags. Three handlers run on every stage frame
// while registered: `LD` keeps the opponent hittable through the rush moves, `GetBlood`
// waits for the fighter to walk into the drain victim (crawling, its attacks closed) and
// drains it, and the end of a voice line of "云阙" returns the fighter to neutral with a
// full assist gauge. Its marker `RIVAL_MARK` (true) is read by other fighters; it reads
// the markers `VQ` and `TWL` on the opponent's clip, which no fighter carries. The moves
// are written in two files: the neutral, dash, air, chain, skill and stand moves; the
// supers, voice lines and the drain.
#include <array>
#include <memory>

#include "CharacterClip.h"
#include "ControllerWrappers.h"
#include "FighterHandles.h"
#include "FlagField.h"
#include "MoveSketch.h"
#include "NumberField.h"
#include "Watch.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace bloodDrainFighter {

class BloodDrainClip : public kit::CharacterClip {
public:
    RT_CLASS("bloodDrainFighter::BloodDrainClip")
    BloodDrainClip();

    static constexpr int totalFrames = 5046;
    static constexpr bool RIVAL_MARK = true;

    // The drain's wait ended by its victim (no drain): the walk back at speed 13 and
    // `GetBlood` off. `xixue` stays as it is.
    void endDrainWait();
    // The overlay `child` ("Walk", "walk", "idlea") shown on `label`.
    kit::Step overlay(const char* child, const char* label) const;

private:
    void engineMoves();
    void groundMoves();
    void standMoves();
    void supers();
    void finisher();

    // `AddAttacker`: a clip launched without gravity, with the stand's flash.
    kit::Step call(const kit::Child& child) const;
    // The time stop and its countdown, each called with the flash.
    kit::Step timeStopCall() const;
    kit::Step countdownCall() const;
    // The burst "shine" launched without the flash.
    kit::Step shineClip() const;
    // The strike clip `name`, if it is out, pushed on and re-armed.
    kit::Step push(const char* strike) const;
    // Pushes `X` and, if it is out, puts the stand combo's counter back.
    kit::Step pushX() const;
    // The opponent turns to face this fighter; it is thrown 800 back.
    kit::Step opponentTurns() const;
    kit::Step thrownBack() const;
    // The own sprite's hittable flag.
    kit::Step ownHittable(bool on) const;
    // The opponent's character clip carries the marker (true).
    kit::Test opponentMarked(const char* marker) const;

    void ldEach() const;
    void getBloodEach();
    void newSounds();
    void voiceLine();
    void soundCompleteHandler();

    kit::ControllerWrappers wrappers{*this, machine, fighter, effect,
                                     {.dashWrites = true, .launchShine = 0x93F6F6, .unshined = {"shine"}}};
    const kit::FighterHandles opposing{fighter.targetSprite};
    kit::FlagField timeHalted{home, "timeHalted"};
    kit::FlagField xidaole{home, "xidaole"};
    kit::FlagField xixue{home, "xixue"};
    kit::NumberField zh2{home, "zh2"};
    kit::FlagField bs{home, "bs"};
    kit::FlagField st{home, "ST"};
    kit::NumberField ohCount{*this, "ohCount"};
    kit::Watch ld;
    kit::Watch getBlood;
    // The drain's super screen, ended once the clip leaves "吸血" before its end.
    kit::Watch drainScreen;
    std::array<std::shared_ptr<rt::Sound>, 8> sounds_{};
    std::shared_ptr<rt::SoundChannel> s1_;
    rt::Listener soundComplete_;

    static const kit::MoveSketch M;
};

}  // namespace bloodDrainFighter
