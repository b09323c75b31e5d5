#include "FighterRoot.h"

#include <utility>

#include "FacePicture.h"
#include "rt/Function.h"
#include "rt/ScriptError.h"

namespace kit {

FighterRoot::FighterRoot(int totalFrames) : KitClip(totalFrames) {
    at(1, [this] { MovieClip::stop(); });
    method("setFighterCtrler", [this](rt::Value c) {
        set("$fighter_ctrler", c);
        if (auto ctrler = c.toObject()) set("defineAction", ctrler->get("defineAction"));
    });
    method("setEffectCtrler", [this](rt::Value c) { set("$effect_ctrler", std::move(c)); });
    method("setFighterMcCtrler", [this](rt::Value c) { set("$mc_ctrler", std::move(c)); });
}

void FighterRoot::defineAttacks(const std::vector<Attack>& table) const {
    auto define = get("defineAction").as<rt::Function>();
    if (!define) throw rt::ScriptError("call on none: defineAction is not set");
    for (const auto& a : table) define->invoke({a.id, a.definition()});
}

void FighterRoot::offerFace(Figure figure, FigurePicture::Poses poses) {
    FacePicture::offer(*this, [figure] { return figure; }, std::move(poses));
}

}  // namespace kit
