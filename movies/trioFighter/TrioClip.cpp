#include "TrioClip.h"

#include "rt/ScriptError.h"
#include "rt/SoundMixer.h"

namespace trioFighter {

TrioClip::TrioClip(int totalFrames, kit::Figure figure) : TemplateClip(totalFrames, std::move(figure)) {}

kit::Step TrioClip::switchTo(int frame) const {
    // The move ends here: the clip leaves the root with the jump.
    return kit::Step(
        [this, frame] {
            auto root = std::dynamic_pointer_cast<rt::MovieClip>(parent());
            if (!root) throw rt::ScriptError(className() + ": the character clip is not on its root");
            root->gotoAndStop(frame);
        },
        {}, true);
}

kit::Step TrioClip::stopSounds() {
    return [] { rt::SoundMixer::stopAll(); };
}

kit::Step TrioClip::dims(bool isSuper) const { return kit::seq(effect.bisha(isSuper), view.stageShown()); }

// Before the fighter stands on a fight screen (the engine sets it up in neutral) there is
// no camera to reset.
kit::Step TrioClip::cameraReset() const { return kit::when(view.onScreen(), view.focusSelf(1)); }

kit::Step TrioClip::powerUp(double attack, double defence, double speed, double seconds, double heal) const {
    return kit::seq(ownBuff("attackUp", attack, seconds), ownBuff("defenseUp", defence, seconds), ownBuff("speedUp", speed, seconds),
                    fighter.addHp(heal));
}

}  // namespace trioFighter
