#pragma once
// A fighter's character clip carrying the intangibility (kit::Veil) in one of its forms:
// the engine's labels, the skill move "招1" that allows it, a move "砍" whose active part
// does not, and an attack "打" for the opponent's side of the tests.
#include "EngineLabels.h"
#include "Veil.h"

namespace testveil {

class VeilClip : public fixtures::EngineLabels<kit::CharacterClip> {
public:
    RT_CLASS("test.veil::VeilClip")
    VeilClip() : VeilClip(kit::VeilOptions{}) {}
    explicit VeilClip(kit::VeilOptions options);

    // The phasing form's options.
    static kit::VeilOptions phasing();

    kit::Veil veil;
};

}  // namespace testveil
