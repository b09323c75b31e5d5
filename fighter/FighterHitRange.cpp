/*
 * Copies the names into fresh strings; FighterMC looks up each one inside "AImain", so a name not
 * listed here is never measured.
 */
#include "fighter/FighterHitRange.h"

namespace qarn {

std::vector<std::string> FighterHitRange::getALL() {
    return {std::string(JUMP_ATTACK), std::string(JUMP_SKILL), std::string(ATTACK), std::string(SKILL1),
            std::string(SKILL2),      std::string(ZHAO1),      std::string(ZHAO2),  std::string(ZHAO3),
            std::string(BISHA),       std::string(BISHA_AIR),  std::string(BISHA_UP), std::string(BISHA_SUPER)};
}

}  // namespace qarn
