#include "TrioClip.h"

#include "rt/SoundMixer.h"

namespace trioFighter {

TrioClip::TrioClip(int totalFrames, kit::Figure figure) : TemplateClip(totalFrames, std::move(figure)) {}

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
