#pragma once
// A winged courier who lends the caller nearly a third more speed for two seconds and a
// white after-image while it lasts.
#include "AssistRoot.h"
#include "NumberField.h"
#include "Watch.h"

namespace haste {

struct HasteRoot : kit::AssistRoot {
    RT_CLASS("hasteAssist::HasteRoot")
    HasteRoot();

private:
    kit::NumberField gain{*this, "gain", 0};
    kit::Watch trail;
};

}  // namespace haste
