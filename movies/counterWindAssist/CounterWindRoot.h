#pragma once
// A wind fox whose gust refills the caller's assist gauge from its first call on (faster
// while the caller is hurt) and who springs back by itself, to "s", when the caller is
// hurt with a full gauge; the next call then ends early and spends the spring.
#include <optional>

#include "AssistRoot.h"
#include "GaugeRefill.h"
#include "Watch.h"

namespace counterWind {

struct CounterWindRoot : kit::AssistRoot {
    RT_CLASS("counterWindAssist::CounterWindRoot")
    CounterWindRoot();

private:
    void watchOwner();

    // The owner as its opponent's current target, which is whose state this movie reads.
    const kit::EngineRef owner{ctrl.ownerFighter.targetSprite, "getCurrentTarget"};
    // The trigger: none before the first call, 1 armed, 2 sprung, 0 spent.
    std::optional<int> marker;
    kit::GaugeRefill refill;
    kit::Watch watch;
};

}  // namespace counterWind
