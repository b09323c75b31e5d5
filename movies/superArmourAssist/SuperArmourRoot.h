#pragma once
// A bronze colossus who clamps the caller in unbreakable armour for 1.8 seconds of real
// time (a timer of fifteen 120 ms beats) and shoulder-charges anyone near.
#include <memory>

#include "AssistRoot.h"
#include "Watch.h"
#include "rt/Timer.h"

namespace superArmour {

struct SuperArmourRoot : kit::AssistRoot {
    RT_CLASS("superArmourAssist::SuperArmourRoot")
    SuperArmourRoot();

private:
    void startTimer();

    kit::Watch armour;
    // The latest call's timer: an earlier one that ends resets it.
    std::shared_ptr<rt::Timer> timer;
};

}  // namespace superArmour
