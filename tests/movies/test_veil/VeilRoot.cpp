#include "VeilRoot.h"

#include "VeilClip.h"

namespace testveil {

namespace {

kit::Form table() {
    return {.attacks = {
                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                {"da", 30, 1, 3, 0, 300, 0, false},
                kit::Veil::touch,
            }};
}

}  // namespace

VeilRoot::VeilRoot() : FighterRoot(3) {
    form(2, table(), [] { return rt::make<VeilClip>(); });
    form(3, table(), [] { return rt::make<VeilClip>(VeilClip::phasing()); });
}

}  // namespace testveil
