#pragma once
// The root of a fighter movie. It takes the engine's three hooks and keeps the
// controllers in `$fighter_ctrler`, `$effect_ctrler` and `$mc_ctrler`; with the fighter
// controller it keeps that controller's `defineAction` in the root's field of the same
// name, through which set-up frames register the attack table. Frame 1 stops the root;
// the engine moves it to the set-up frame of the fighter's roster entry, which registers
// the attacks and statistics and hands the character clip to `initMc`.
//
//   struct Dodge : kit::FighterRoot {
//       Dodge() : FighterRoot(3) {
//           place<DodgeClip>(2, 3, "mc");
//           at({2, 3}, [this] { defineAttacks(table); fighter.call("initMc", {get("mc")}); });
//       }
//   };
#include <vector>

#include "Attack.h"
#include "EffectCalls.h"
#include "EngineRef.h"
#include "Figure.h"
#include "FigurePicture.h"
#include "KitClip.h"

namespace kit {

class FighterRoot : public KitClip {
public:
    explicit FighterRoot(int totalFrames);

protected:
    // Registers each line through the kept `defineAction`, in order; raises rt::ScriptError
    // before the fighter controller has come.
    void defineAttacks(const std::vector<Attack>& table) const;
    // Offers the fighter's portrait and its figure pictures in its own named poses, drawn
    // from its figure (FacePicture::offer).
    void offerFace(Figure figure, FigurePicture::Poses poses = {});

    EngineRef fighter{*this, "$fighter_ctrler"};
    EngineRef mcCtrler{*this, "$mc_ctrler"};
    EffectCalls effect{EngineRef(*this, "$effect_ctrler")};
};

}  // namespace kit
