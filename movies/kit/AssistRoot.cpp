/*
 * Receives the assist's controller from the engine, stores it and registers the attack table with
 * it, either directly or through an operation kept on the root. It also offers the first actor as
 * the portrait and reports hit boxes that match no attack id.
 */
#include "AssistRoot.h"

#include <algorithm>

#include "FacePicture.h"

namespace kit {

AssistRoot::AssistRoot(int totalFrames, std::vector<Attack> attacks)
    : DrawnClip(totalFrames), attacks_(std::move(attacks)) {
    at(1, [this] { MovieClip::stop(); });
    method("setAssistCtrler", [this](rt::Value c) {
        // Both fields must be filled before defineActions is called: the direct way reads the
        // controller from its field, the kept way reads defineAction. Keeping the operation also
        // comes before the move, which gives the controller value away.
        if (auto ctrler = c.toObject(); keepDefine_ && ctrler) set("defineAction", ctrler->get("defineAction"));
        set("$assisterCtrler", std::move(c));
        call("defineActions");
    });
    method("defineActions", [this] {
        if (!keepDefine_) {
            for (const auto& a : attacks_) ctrl.defineAction(a);
            return;
        }
        defineThroughKept(*this, attacks_);
    });
    // The assist's portrait is its first actor, the character itself.
    FacePicture::offer(*this, [this] { return art.figure(0); });
}

std::vector<std::string> AssistRoot::timelineProblems() const {
    std::vector<std::string> out = DrawnClip::timelineProblems();
    for (const auto& box : hitBoxNames())
        if (std::none_of(attacks_.begin(), attacks_.end(), [&](const Attack& a) { return a.id == box; }))
            out.push_back("hit box " + box + " names no attack");
    return out;
}

}  // namespace kit
