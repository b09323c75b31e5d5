/*
 * Constructs and copies the settings event. newEvent, which clone also uses, copies field by
 * field, so a field added to the class must be added there too.
 */
#include "interfaces/SetBtnEvent.h"

#include <utility>

namespace qarn {

SetBtnEvent::SetBtnEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

std::shared_ptr<SetBtnEvent> SetBtnEvent::newEvent() const {
    auto copy = std::make_shared<SetBtnEvent>(type(), bubbles(), cancelable());
    copy->selectedLabel = selectedLabel;
    copy->optionKey = optionKey;
    copy->optionValue = optionValue;
    return copy;
}

}  // namespace qarn
