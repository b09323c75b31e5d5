/*
 * Builds the score's digit row from the txtmc_score symbol and adds it to the given container.
 */
#include "ui/fight/FightScoreUI.h"

#include "utils/ResUtils.h"

namespace qarn {

FightScoreUI::FightScoreUI(const rt::ContainerPtr& ct)
    : number_(rt::make<lumo::MCNumber>(ResUtils::I()->getItemClass(ResUtils::fight, "txtmc_score"), 0, 1, 10, 10)) {
    ct->addChild(number_);
}

}  // namespace qarn
