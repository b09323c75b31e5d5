#pragma once
// The dodge fighter's character clip (`mc` of its root): 1188 frames that the engine
// steps and jumps between labels. Every hurt is replaced by the dodge "闪避", paid with a
// bone of the root's stock and armed again after each engine action start; the clip
// stands, hovers, walks, flies and dashes, plays thirteen attacks through attack clips
// (bones, bursts and the fling's sigil), and its frames after the attacks hold the guard,
// jump, hurt, intro, win and lose pictures. Its one operation of its own, `hitsUp`,
// starts the hurt watch: on every stage frame, an opponent showing "被打" is made
// hittable again. The opening attack that an intro, a hurt or a round's end readies waits
// for the round's "FIGHT!": fired during an intro it would strike, fling and fill gauges
// before the round began, so a fighter standing while it is due starts it once fighters
// may act.
#include <string>

#include "CharacterClip.h"
#include "Child.h"
#include "NumberField.h"
#include "Watch.h"

namespace dodgeFighter {

class DodgeClip : public kit::CharacterClip {
public:
    RT_CLASS("dodgeFighter::DodgeClip")
    DodgeClip();

    static constexpr const char* DODGE = "闪避";
    static constexpr const char* GIVE_UP = "结束";

    void hitsUp(bool on) { hurtWatch_.on(on); }

private:
    // Steps of the frame table.
    kit::Step arm() const;
    kit::Step refill() const;
    kit::Step hover(bool on) const;
    // Launched where it sits in the clip, or at the opponent (offsets along the facing
    // and down).
    kit::Step here(const kit::Child& child) const;
    kit::Step atOpponent(const kit::Child& child, double dx, double dy) const;
    // The step runs only when the stock covers n bones, which it then takes.
    kit::Step spend(int n, kit::Step then) const;
    // Below n bones the move refunds `refund` super gauge and leaves through "结束".
    kit::Step giveUpBelow(int n, double refund = 0) const;
    // Hurls the opponent with the sigil on it, taking hp (and energy: 50, or all of it).
    kit::Step fling(double vx, double vy, double hpLoss = 10, bool drainEnergy = false) const;
    // Four frames after a fling: the opponent stops and the screen shakes.
    kit::Step landFling() const;
    // The opening attack, when it is due and the round has begun.
    kit::Step opening() const;
    void openingWhenStanding();

    // The root's state (DodgeRoot).
    kit::NumberField bones_{home, "gutou"};
    kit::NumberField hovering_{home, "feixing"};
    kit::NumberField opening_{home, "yidongzhong"};
    kit::Watch hurtWatch_{*this, fighter.hitsUpHandler()};
    kit::Watch openingWatch_{*this, [this] { openingWhenStanding(); }};
};

}  // namespace dodgeFighter
