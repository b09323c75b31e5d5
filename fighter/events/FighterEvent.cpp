/*
 * Clones a fighter event by making one of the same type and assigning it params and fighter.
 */
#include "fighter/events/FighterEvent.h"

#include "interfaces/BaseGameSprite.h"

namespace qarn {

std::shared_ptr<rt::Event> FighterEvent::clone() const {
    auto copy = std::make_shared<FighterEvent>(type());
    copy->params = params;
    copy->fighter = fighter;
    return copy;
}

}  // namespace qarn
