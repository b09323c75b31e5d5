#pragma once
// How a layer of the screen controller enters and leaves: each call animates the layer's
// display and calls `back` when the animation is done.
#include <functional>
#include <memory>

#include "lumo/stage/Istage.h"

namespace lumo {

class IStageFadEffect {
public:
    virtual ~IStageFadEffect() = default;
    virtual void fadIn(const IstagePtr& stage, std::function<void()> back = nullptr) = 0;
    virtual void fadOut(const IstagePtr& stage, std::function<void()> back = nullptr) = 0;
};

using IStageFadEffectPtr = std::shared_ptr<IStageFadEffect>;

}  // namespace lumo
