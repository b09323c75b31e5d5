/*
 * Lets a cool-down clip strike too, by laying an effect on it.
 */
#include "FormCoolDown.h"

namespace threeFormFighter {

FormCoolDown::FormCoolDown(kit::CoolDown closing, const kit::Effect& strike) : CoolDownClip(std::move(closing)) { lay(strike); }

}  // namespace threeFormFighter
