#pragma once
// The human form's character clip (`mc` of root frame 2), the form 洛岑 starts in: a
// mountain monk's moves on one timeline. Frames 1 to 589 hold the idle poses, the walk
// and its double-tap run (the root's counter `abc`), the dash, the air moves, the strings
// of punches and kicks, the skills and the steam charge (HumanClip.cpp); frames 590 to 1528
// the large moves (HumanSupers.cpp): the backward leap behind a jade wall, the qi stance,
// the rapid-punch super that shortens the shared hit-stop while it runs and lets the player
// turn between blows, two air supers, the ultimate that arms the counter-transformation
// (the root's `f`, 1 while armed: the next hit taken after an arm check plays "万解2"), the
// transformation into the giant (root frame 3, through `pathSwitch`) and, at 10 % HP or
// less, the primal cinematic with its cut-scene.
#include "GameSprites.h"
#include "FightScreenCalls.h"
#include "GiantFormClip.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "ScreenCalls.h"
#include "WallCrash.h"

namespace giantFormFighter {

class HumanClip : public GiantFormClip {
public:
    RT_CLASS("giantFormFighter::HumanClip")
    HumanClip();

    static constexpr int MOVES = 1528;
    // The share of maximum HP at or under which the transformation turns into the cinematic.
    static constexpr double PRIMAL_AT = 0.1;
    // The title card's place in the HUD's display: on top of it.
    static constexpr int HUD_TOP = 1 << 20;

private:
    // The form's move art, drawn from its look.
    static const kit::MoveSketch& sketch();
    void groundMoves();
    void supers();
    // The arm check: while the root's `f` is 1, the next hit plays "万解2".
    kit::Step armCheck() const;
    // The clip's own playhead to `label` (the action machine keeps stepping it).
    kit::Step ownJump(const std::string& label);
    // The fighter faces right when the own side holds right, then left when it holds left.
    kit::Step turnByKeys();
    // Thrown backwards into the knock-down flight (-8, -4).
    kit::Step thrownBack() const;
    kit::Step wallBounce(const std::string& hit) const;

    kit::NumberField stand{*this, "stand", 0};
    kit::NumberField Loop_num{*this, "Loop_num", 0};
    kit::NumberField abc{home, "abc"};
    kit::NumberField armed{home, "f"};
    kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
    kit::WallCrash wallCrash{*this, fighter, machine};
    const kit::FightScreenCalls view{*this, fighter};
    const kit::ScreenCalls screen{*this, machine};
};

}  // namespace giantFormFighter
