#include "AssistRoot.h"

#include "FacePicture.h"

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
    // The assist's portrait is its first actor, the character itself.
    FacePicture::offer(*this, [this] { return art.figure(0); });
}

}  // namespace kit
