#pragma once
#include "EngineLabels.h"
#include "FightScreenCalls.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"

namespace kitpieces {

// The engine's labels on frames 1 to 24 and one move a piece from frame 25 on.
struct KitPiecesClip : fixtures::EngineLabels<kit::TemplateClip> {
    RT_CLASS("test.kitpieces::KitPiecesClip")
    KitPiecesClip();

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
};

}  // namespace kitpieces
