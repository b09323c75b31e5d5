#include "AssistRoot.h"

namespace kit {

AssistRoot::AssistRoot(int totalFrames, std::vector<Attack> attacks) : KitClip(totalFrames), attacks_(std::move(attacks)) {
    at(1, [this] { MovieClip::stop(); });
    method("setAssistCtrler", [this](rt::Value c) {
        set("$assisterCtrler", std::move(c));
        call("defineActions");
    });
    method("defineActions", [this] {
        for (const auto& a : attacks_) ctrl.defineAction(a);
    });
}

rt::MovieClip::Placement& AssistRoot::strike(const std::string& id, int from, int to, double w, double h,
                                             Figure::Joint joint, int actor, double dx, double dy) {
    rt::Point c = art.jointAt(actor, (from + to) / 2.0, joint);
    return hitBox(id, from, to, {c.x - w / 2 + dx, c.y - h / 2 + dy, w, h});
}

void AssistRoot::paintFrame(int frameNumber) {
    if (frameNumber == 1)
        graphics.clear();
    else
        art.paint(graphics, frameNumber);
}

}  // namespace kit
