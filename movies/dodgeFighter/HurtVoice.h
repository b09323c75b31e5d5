#pragma once
// The fighter's one voice (`snd_hurt1`) for being hurt, knocked flying and dying: the dull
// crack of the effect library's bone-break sound.
#include "EffectSound.h"

namespace dodgeFighter {

struct HurtVoice : fx::EffectSound {
    RT_CLASS("dodgeFighter::HurtVoice")
    HurtVoice();
};

}  // namespace dodgeFighter
