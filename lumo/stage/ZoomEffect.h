#pragma once
// The layer effect of pop-up dialogs: entering, the layer grows from half its size about
// the centre of its box (overshooting a little when `back`); leaving, it shrinks to a
// tenth of its size towards its centre.
//
//   ctrl->addLayer(dialog, 30, 100, false, std::make_shared<lumo::ZoomEffect>());
//   ctrl->removeLayer(dialog, std::make_shared<lumo::ZoomEffect>(0.2));
#include "lumo/stage/IStageFadEffect.h"

namespace lumo {

class ZoomEffect : public IStageFadEffect {
public:
    explicit ZoomEffect(double durationIn = 0.3, bool backIn = true) : duration(durationIn), back(backIn) {}

    void fadIn(const IstagePtr& stage, std::function<void()> complete = nullptr) override;
    void fadOut(const IstagePtr& stage, std::function<void()> complete = nullptr) override;

    // Seconds.
    double duration;
    // Overshooting ease on entry; otherwise the tween's default ease.
    bool back;
};

}  // namespace lumo
