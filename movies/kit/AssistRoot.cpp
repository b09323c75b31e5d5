#include "AssistRoot.h"

namespace kit {

AssistRoot::AssistRoot(int totalFrames, std::vector<Attack> attacks)
    : DrawnClip(totalFrames), attacks_(std::move(attacks)) {
    at(1, [this] { MovieClip::stop(); });
    method("setAssistCtrler", [this](rt::Value c) {
        set("$assisterCtrler", std::move(c));
        call("defineActions");
    });
    method("defineActions", [this] {
        for (const auto& a : attacks_) ctrl.defineAction(a);
    });
}

}  // namespace kit
