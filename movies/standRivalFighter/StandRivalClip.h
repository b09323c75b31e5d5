#pragma once
// The rival stand fighter's character clip (`mainHero_1`, the root's `mc`): one timeline
// of 1798 frames holding every move. It summons its stand (child "SP", RivalStand) and
// sends it to a move by the stand's phase, throws its six knives ("I" to "VI",
// RivalKnife), launches its time clip ("TIMEHALTED"), keeps its stances, walks and stand
// ring in step with the stand and recalls a stand that strays (StandHandlers), makes the
// hit sparks, push-backs and wall touches of the landed blows and measures the stage once,
// a marker pair on every frame until a side is known (StandStrikes). Its marker
// `RIVAL_MARK` (true) is read by other fighters; it reads `RIVAL_MARK` and `HERO_MARK` on
// the opponent's clip for its intro and win, and the opponent root's `timeHalted` for its
// dash. The moves are written in two files: the engine's labels, intro, win and ultimate;
// the action scripts.
#include "CharacterClip.h"
#include "MoveSketch.h"
#include "RivalOpponentLogic.h"
#include "StandHandlers.h"
#include "StandLink.h"
#include "StandStrikes.h"

namespace standRivalFighter {

class StandRivalClip : public kit::CharacterClip {
public:
    RT_CLASS("standRivalFighter::StandRivalClip")
    StandRivalClip();

    static constexpr int totalFrames = 1798;
    static constexpr bool RIVAL_MARK = true;

private:
    void engineMoves();
    void actions();
    void ultimate();

    // The stand placed on the frame and summoned (a new one each time it is needed).
    kit::Step summon(int frameNumber);
    // The opponent's character clip carries the marker.
    kit::Test opponentMarked(const char* marker) const;
    // The own root's time-stop flag; the opponent root's (unset counts as false).
    kit::Test ownTimeHalted() const;
    kit::Test opponentTimeHalted() const;

    kit::StandLink stand{home, machine};
    kit::StandHandlers handlers{*this, home};
    kit::StandStrikes strikes;
    RivalOpponentLogic logic{*this, home, machine, fighter, effect};

    static const kit::MoveSketch M;
};

}  // namespace standRivalFighter
