#include "HurtVoice.h"

namespace dodgeFighter {

HurtVoice::HurtVoice() : EffectSound("snd_hit_heavy") {}

}  // namespace dodgeFighter
