#pragma once
// The beam fighter's character clip (`人物全动作_1`, the root's `mc`): one timeline of 1647
// frames holding every move. Beyond the usual moves it keeps two flags on the root: `zx`,
// which a redirect check on every stage frame turns into a jump to "su3" (2) or "su3zx"
// (3), and `j`, which a walk input in the one frame after two of its moves (or the redirect)
// leaves at 3, so that the next first chain blow becomes "砍2zx" and the rush at frame 419
// opens "su3zx". Seven frames catch the opponent at the follow point `move_mc` when it
// stands in their box; three supers show the face "赫诺1" and end in runs of flashes; and
// the clip sends out its clone of light, its laser, its great beam and its light orb. The
// moves are written in three files: the basic moves and the chain, the specials and the
// rushes, the supers and the engine's closing labels.
#include <array>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "MoveSketch.h"
#include "NumberField.h"
#include "StrikeSet.h"
#include "Watch.h"

namespace beamFighter {

class BeamClip : public kit::CharacterClip {
public:
    RT_CLASS("beamFighter::人物全动作_1")
    BeamClip();

    static constexpr int totalFrames = 1647;

    // The redirect check (also the clip's by-name operation `zx`): with `zx` at 2 the attack
    // slot is closed and the clip plays "su3", at 3 "su3zx"; any other value, or a clip off
    // its root, does nothing. It never changes `zx`.
    void redirect();

private:
    void basicMoves();
    void chain();
    void specials();
    void rushes();
    void supers();
    void closing();

    // The catch check of a frame: an opponent within dx and dy of the fighter loses its
    // armour and is held at the follow point `move_mc`.
    kit::Step catchIn(std::array<double, 2> dx, std::array<double, 2> dy) const;
    // The flashes of every move, in pale cyan, `count` of them in one frame.
    kit::Step shine(int count = 1) const;
    // The landing's dust put on the fighter's root, 30 ahead of its feet, where its shake
    // reaches the fighter's effect controller.
    kit::Step stomp() const;
    // A child sent into the fight where it stands, without gravity.
    kit::Step launch(const kit::Child& child) const;

    kit::NumberField zx{home, "zx"};
    kit::NumberField j{home, "j"};
    kit::Watch redirectWatch{*this, [this] { redirect(); }};
    // The opponent's action machine, as its root keeps it.
    const kit::MachineCalls opponent;
    const kit::FightScreenCalls view;

    // The follow point of the catches, held ahead of the chest; also a hit box of its own.
    static const rt::Rectangle followPoint;
    static const kit::StrikeSet box;
    static const kit::MoveSketch M;
};

}  // namespace beamFighter
