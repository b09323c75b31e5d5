#pragma once
// A courier of the signal corps who raises `lsay` on the caller's root and, answered by
// `kqay` within the first second, darts off on her errand ("go"); unanswered she opens
// the super screen and rushes the opponent, striking twice when her rush touches.
#include "AssistRoot.h"
#include "NumberField.h"

namespace signalRush {

struct SignalRushRoot : kit::AssistRoot {
    RT_CLASS("signalRushAssist::SignalRushRoot")
    SignalRushRoot();

private:
    kit::NumberField lsay{ctrl.ownerFighter.self, "lsay"};
    kit::NumberField kqay{ctrl.ownerFighter.self, "kqay"};
};

}  // namespace signalRush
