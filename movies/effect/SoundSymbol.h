#pragma once
// A sound class of the effect library under its exact name: SoundSymbol<"snd_hit2">.
#include <string>
#include <string_view>

#include "EffectSound.h"
#include "SymbolName.h"

namespace fx {

template <SymbolName Name>
class SoundSymbol : public EffectSound {
public:
    static constexpr std::string_view QualifiedName = Name.view();
    std::string className() const override { return std::string(QualifiedName); }

    SoundSymbol() : EffectSound(QualifiedName) {}
};

}  // namespace fx
