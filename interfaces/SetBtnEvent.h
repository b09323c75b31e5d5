#pragma once
// The event of option lists and settings sub-pages. A row sends "SELECT" when it is
// chosen (with its label) and "OPTION_CHANGE" when its option changes (with the setting's
// key and the new value); its row group re-sends a copy made by newEvent to the group's
// own listeners. Sub-pages send "APPLY_SET" and "CANCEL_SET".
//
//   auto e = std::make_shared<SetBtnEvent>(SetBtnEvent::OPTION_CHANGE);
//   e->optionKey = "AI_level";
//   e->optionValue = 3;
//   group->dispatchEvent(e->newEvent());
#include <memory>
#include <string>

#include "rt/Event.h"
#include "rt/Value.h"

namespace qarn {

class SetBtnEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::SetBtnEvent")

    static constexpr const char* SELECT = "SELECT";
    static constexpr const char* OPTION_CHANGE = "OPTION_CHANGE";
    static constexpr const char* APPLY_SET = "APPLY_SET";
    static constexpr const char* CANCEL_SET = "CANCEL_SET";

    explicit SetBtnEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // The chosen row's label ("SELECT").
    std::string selectedLabel;
    // The row's settings key and the chosen option's value ("OPTION_CHANGE").
    std::string optionKey;
    rt::Value optionValue;

    // A copy, not yet sent, with the same type, flags and fields.
    std::shared_ptr<SetBtnEvent> newEvent() const;
    std::shared_ptr<rt::Event> clone() const override { return newEvent(); }
};

using SetBtnEventPtr = std::shared_ptr<SetBtnEvent>;

}  // namespace qarn
