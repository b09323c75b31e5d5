#pragma once
// The cool-down fighter's character clip (`mc` of its root): one timeline of 2031 frames.
// Its scripts add effects to the engine's own actions, open follow-ups, launch the spell
// clips and, after most skills, specials and supers, a cool-down clip that keeps that
// move's slot closed for a time and reopens it only when the clip then shows a neutral
// label ("站立", "防御", "走", "瞬步", "跳", "被打"); the ultimate's keeps its slot closed as
// long as it stays in the fight. The ultimate ends with a direct hit of "cbs11".
#include "CharacterClip.h"
#include "FightScreenCalls.h"

namespace coolDownFighter {

class CoolDownFighterClip : public kit::CharacterClip {
public:
    RT_CLASS("coolDownFighter::CoolDownFighterClip")
    CoolDownFighterClip();

private:
    const kit::FightScreenCalls view;
};

}  // namespace coolDownFighter
