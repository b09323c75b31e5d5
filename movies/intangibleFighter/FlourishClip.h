#pragma once
// The drawn-only flourishes of the moves, one family: the landing dust of "砍4" ("hen"), the
// wood vines of the wood skill ("zh2tengshu", "zh2tengshu1") and the leaf gust of the wood
// follow-up ("bflw"). Each plays its marks once and the engine ends it.
#include "AttackClip.h"

namespace intangibleFighter {

enum class Flourish { Dust, Vines, HighVines, LeafGust };

struct FlourishClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::FlourishClip")
    FlourishClip() : FlourishClip(Flourish::Dust) {}
    explicit FlourishClip(Flourish kind);
};

// One flourish as a symbol class of its own.
template <Flourish F>
struct FlourishClipOf : FlourishClip {
    FlourishClipOf() : FlourishClip(F) {}
};

}  // namespace intangibleFighter
