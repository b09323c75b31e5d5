#pragma once
// An attack or effect clip laid out by its options (Effect): the clip a character clip adds
// by instance name for a strike, a wave, a spell or a mark of the stage.
//
//   kit::child<kit::EffectClip>("bang", kit::Effect{.frames = 30, .boxes = {...}, .shakes = {{2, 5, 5}}, .marks = {...}})
//   kit::child<kit::EffectClip>("TT", kit::Effect::marked({.endActOn = 8, .mark = Mark::Kind::Wind}, stormColor))
#include "AttackClip.h"
#include "Effect.h"

namespace kit {

class EffectClip : public AttackClip {
public:
    RT_CLASS("kit::EffectClip")
    EffectClip() : EffectClip(Effect{}) {}
    explicit EffectClip(const Effect& options);
};

}  // namespace kit
