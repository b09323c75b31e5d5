#pragma once
// The time stop (`TIMEHALTED_18`, the character clip's child "TIMEHALTED"): the kit's
// time stop with its damage deferred. Frame 1 raises the root's `timeHalted`; frame 2
// notes where things stood (the own HP, the opponent's frame and hurt action) and goes
// behind both fighters; against an opponent that can act in stopped time (`HERO_MARK`,
// `RIVAL_MARK`) a counted run-up waits first (the longer, the later the countdown is
// entered), else the freeze starts on frame 9: the opponent held where it stands, its
// damage summed and kept off its HP, its attack sprites halted, the own HP shown full and
// the owner's up-super, ultimate and third special closed (in the round's last second
// both HP stand as they truly are, so that a time-up judges them). The release (154, or 159 from
// "end") takes the summed damage off at once, with the knock-down "cbs5" if that empties
// the HP, and gives the own HP back as it was.
#include <memory>
#include <optional>
#include <string>

#include "FighterHandles.h"
#include "TimeStopClip.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"
#include "rt/Value.h"

namespace standHeroFighter {

class HeroTimeStop : public kit::TimeStopClip {
public:
    RT_CLASS("standHeroFighter::HeroTimeStop")
    HeroTimeStop();

private:
    void snapshot();
    // The frame-5 and frame-8 checks of the run-up.
    void firstLoop();
    void secondLoop();
    void countdownEntry();
    // Stops (false) or plays on (true) the opponent's attack sprites standing in the player layer.
    void opponentSprites(bool run);
    void holdOwn();
    void releaseOwn();
    // The opponent's character clip carries the marker.
    bool targetMarked(const char* marker) const;
    void ownLosesHp(bool on) const;
    // The opponent (a fighter), or none; its action record.
    qarn::GameSpritePtr opponent() const;
    rt::ObjectPtr opponentAction() const;

    kit::Watch ownHold_;
    int count_ = 0;
    int count2_ = 0;
    double shp_ = 0;
    const kit::FighterHandles opposing{attacker.ownerFighter.targetSprite};
    std::weak_ptr<qarn::IGameSprite> ownSprite_;
    // The opponent's hurt action as its record gives it (a label, or null for none).
    rt::Value targetHurtAction_;
    int tFrame_ = 0;
};

}  // namespace standHeroFighter
