#pragma once
// The perfect-dodge window of an intangibility ("CheckVeilMC", kit::Veil): an attack clip
// drawn behind every sprite that follows its fighter 25 px higher. Until it leaves on
// frame 15, an opponent's first attack meeting its box "bdmn", or an opponent's body
// meeting its checker "bdatm" (on every logic tick of the overlap, which also strikes the
// opponent with the attack "bd"), sends it to "完美虚化" (frames 16 to 21): frame 21 raises
// `VeilPro` and the clip leaves. Its frame 1 (and, with the stage-frame test, frame 8)
// lowers `VeilPro`. While it is in the fight the fighter's energy does not drain.
//
// The box is the window's own, mirrored with its facing: where it stands (the fighter's
// place at the start, or with `followsSprite` the fighter's place now).
#include <optional>

#include "AttackClip.h"
#include "EngineRef.h"
#include "Veil.h"
#include "Watch.h"
#include "rt/Rectangle.h"

namespace kit {

class VeilCheckClip : public AttackClip {
public:
    RT_CLASS("kit::VeilCheckClip")
    VeilCheckClip() : VeilCheckClip(VeilWindow{}) {}
    explicit VeilCheckClip(const VeilWindow& window);

    static constexpr const char* DODGE = "完美虚化";

private:
    void follow();
    // The opponent's first attack meets the box: the dodge run (re)starts; with `asksOnMiss`
    // a first attack that misses asks the launch-child test.
    void detect(const std::optional<rt::Rectangle>& area, bool asksOnMiss);
    std::optional<rt::Rectangle> box() const;
    // The test fighter roots cannot answer: ends the calling frame's script.
    void askLaunchChild() const;
    bool launched() const { return attacker.ref().resolve() != nullptr; }
    // The window is still in the fight; once it has left its handlers stop.
    bool inFight();

    VeilWindow window_;
    const EngineRef root_;
    const EngineRef sprite_;
    std::optional<rt::Rectangle> rect_;
    Watch follower_;
    Watch detection_;
};

}  // namespace kit
