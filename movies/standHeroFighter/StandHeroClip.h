#pragma once
// The stand fighter's character clip (`mainHero_1`, the root's `mc`): one timeline of
// 1902 frames holding every move. It summons its stand (child "SP", HeroStand) and sends
// it to a move by the stand's phase, starts the time stop (child "TIMEHALTED",
// HeroTimeStop), keeps its stances, walks and stand ring in step with the stand and
// recalls a stand that strays (StandHandlers), makes the hit sparks, push-backs and wall
// touches of the landed blows and measures the stage once (StandStrikes), and runs the
// counter ultimate, whose rush holds the opponent on one frame with its HP loss set
// aside (`tFrame`, `thp`, `fthp`). Its marker `HERO_MARK` (true) is read by other
// fighters; it reads `RIVAL_MARK` on the opponent's clip for its intro, win and holds.
// The moves are written in three files: the engine's labels and the closing spans, the
// action scripts, the counter ultimate.
#include "CharacterClip.h"
#include "MoveSketch.h"
#include "FighterHandles.h"
#include "NumberField.h"
#include "StandHandlers.h"
#include "StandLink.h"
#include "StandStrikes.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace standHeroFighter {

class StandHeroClip : public kit::CharacterClip {
public:
    RT_CLASS("standHeroFighter::StandHeroClip")
    StandHeroClip();

    static constexpr int totalFrames = 1902;
    static constexpr bool HERO_MARK = true;

private:
    void engineMoves();
    void actions();
    void ultimate();

    // The stand placed on the frame and summoned (a new one each time it is needed).
    kit::Step summon(int frameNumber);
    // The opponent's character clip carries `RIVAL_MARK`; and it shows its ultimate.
    kit::Test rival() const;
    bool rivalInUltimate() const;
    qarn::GameSpritePtr opponent() const;
    qarn::GameSpritePtr own() const;
    // The ultimate's holds of the opponent, on every stage frame while registered.
    void cbsEndAct();
    void targetEndAct();
    // The opponent's movement, dash, air steering and hurt action cleared, its action ended.
    void stillOpponent() const;
    // The opponent's controllers.
    const kit::FighterHandles opposing{fighter.targetSprite};

    kit::StandLink stand{home, machine};
    kit::StandHandlers handlers{*this, home};
    kit::StandStrikes strikes;
    kit::Watch cbsEnd_;
    kit::Watch targetEnd_;
    kit::NumberField tFrame{*this, "tFrame", 0};
    kit::NumberField thp{*this, "thp", 0};
    kit::NumberField fthp{*this, "fthp", 0};

    static const kit::MoveSketch M;
};

}  // namespace standHeroFighter
