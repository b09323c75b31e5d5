/*
 * Hands the fixed sound path to FileSound and adds nothing else.
 */
#include "HurtVoice.h"

namespace dodgeFighter {

HurtVoice::HurtVoice() : FileSound(kPath) {}

}  // namespace dodgeFighter
