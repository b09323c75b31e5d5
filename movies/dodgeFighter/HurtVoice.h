#pragma once
// The fighter's one voice (`snd_hurt1`) for being hurt, knocked flying and dying: a short
// hollow gasp of its own, synthesised by the build into the voice sounds.
#include "FileSound.h"

namespace dodgeFighter {

struct HurtVoice : fx::FileSound {
    RT_CLASS("dodgeFighter::HurtVoice")
    static constexpr const char* kPath = "assets/sounds/voice/dodgeFighter/snd_hurt1.wav";
    HurtVoice();
};

}  // namespace dodgeFighter
