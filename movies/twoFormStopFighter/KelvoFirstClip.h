#pragma once
// Kelvo's first-form character clip (`mc` of root frame 2): standing, the walk, the dash,
// the jump attack, the rising cut ("砍技2", up and attack) and its empowered "KJ", the dive
// (the air skill "跳招"), the blade chain, the two grab rushes (each tested on every frame
// for the zero-damage "range" hit) and their held follow-ups, the throw, the feint, the
// dashing cut ("砍技1") and the rising blow ("上必杀"), the time stop ("招2", launched as
// "UW" on frame 574), the power-up ("必杀") that sets `korvan` and, used again while
// empowered, the counter stance "ding", the bound clock ("万解W", frames 925 to 1017, the
// movie's `NANIIII_65` as "yuh"), the direct switch behind the super-move screen with
// "morvak" ("万解S", frames 695 to 767, to root frame 3 in neutral), the ultimate (1231 to
// 1770: the opponent held at "A" for four strikes), the air super, the intro, the win and
// the lose (each clearing `korvan`), the transformation with "岚生3" (2263 to 2400, which
// asks the engine for the next form and so enters the second form through its intro), then
// the engine's labels. Every move is reached from a key: the form's own moves outnumber the
// attack keys, so the two form moves and the bound clock take the transformation keys. The
// clip clears the root's empowered mode `korvan` where its moves do; the indicator `aa` (on
// the stance) shows while `korvan` is 1.
#include "KelvoClip.h"
#include "NumberField.h"
#include "Watch.h"

namespace twoFormStopFighter {

class KelvoFirstClip : public KelvoClip {
public:
    RT_CLASS("twoFormStopFighter::KelvoFirstClip")
    KelvoFirstClip();

    static constexpr int lastMoveFrame = 2400;

private:
    // The root's `korvan` is 1 (unset until a move first writes it: not empowered).
    kit::Test empowered() const;
    // `aa` shown while the root's `korvan` is 1, on a frame that holds it.
    void indicate();

    kit::NumberField korvan{home, "korvan"};
    kit::Watch tishi{*this, [this] { indicate(); }};
};

}  // namespace twoFormStopFighter
