#pragma once
// An effect symbol of the library: a timeline clip under its own class name, drawn by its
// placeholder art.
#include <string>
#include <string_view>

#include "EffectClip.h"
#include "SymbolName.h"

namespace fx {

template <SymbolName Name>
class EffectSymbol : public EffectClip {
public:
    static constexpr std::string_view QualifiedName = Name.view();
    std::string className() const override { return std::string(QualifiedName); }

    EffectSymbol() : EffectClip(EffectArt::of(QualifiedName)) {}
};

}  // namespace fx
