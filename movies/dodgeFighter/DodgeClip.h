#pragma once
// The dodge fighter's character clip (`mc` of its root): 1188 frames that the engine
// steps and jumps between labels. Every hurt is replaced by the dodge "闪避", paid with a
// bone of the root's stock and armed again after each engine action start; the clip
// stands, hovers, walks, flies and dashes, plays thirteen attacks through attack clips
// (bones, bursts and the fling's sigil), and its frames after the attacks hold the guard,
// jump, hurt, intro, win and lose pictures. Its one operation of its own, `hitsUp`,
// starts the hurt watch: on every stage frame, an opponent showing "被打" is made
// hittable again.
#include <string>

#include "DrawnClip.h"
#include "rt/Listener.h"

namespace qarn {
class FighterCtrler;
class FighterMcCtrler;
class FighterEffectCtrl;
}  // namespace qarn

namespace dodgeFighter {

struct DodgeRoot;

class DodgeClip : public kit::DrawnClip {
public:
    RT_CLASS("dodgeFighter::DodgeClip")
    DodgeClip();

    static constexpr const char* DODGE = "闪避";
    static constexpr const char* GIVE_UP = "结束";

    void hitsUp(bool on);

protected:
    void paintFrame(int frameNumber) override;

private:
    void movement();
    void attacks();
    void reactions();
    void children();
    void drawing();
    void watchHurt();

    // The root and the controllers it keeps; a ScriptError while one is missing.
    DodgeRoot& root() const;
    qarn::FighterCtrler& fighter() const;
    qarn::FighterMcCtrler& machine() const;
    qarn::FighterEffectCtrl& effects() const;

    // Steps of the frame table.
    kit::Step arm() const;
    kit::Step idle() const;
    kit::Step play(const std::string& labelName);
    kit::Step speed(double v) const;
    kit::Step hover(bool on) const;
    kit::Step refill() const;
    kit::Step qi(double v) const;
    kit::Step gravity(bool on) const;
    kit::Step shadow() const;
    kit::Step add(const std::string& child, std::function<rt::Value()> options);
    // The step runs only when the stock covers n bones, which it then takes.
    kit::Step spend(int n, kit::Step then) const;
    // Below n bones the move refunds `refund` super gauge and leaves through "结束".
    kit::Step giveUpBelow(int n, double refund = 0);
    // Hurls the opponent with the sigil on it, taking hp (and energy: 50, or all of it).
    kit::Step fling(double vx, double vy, double hpLoss = 10, bool drainEnergy = false);
    // Four frames after a fling: the opponent stops and the screen shakes.
    kit::Step landFling() const;

    rt::Listener watch_;
};

}  // namespace dodgeFighter
