#pragma once
// A lightning duelist who dashes in for two cuts; when the second cut hurts, it follows up
// with a dive from above, else it slips through and leaves.
#include "AssistRoot.h"

namespace dashFollowUp {

struct DashFollowUpRoot : kit::AssistRoot {
    RT_CLASS("dashFollowUpAssist::DashFollowUpRoot")
    DashFollowUpRoot();
};

}  // namespace dashFollowUp
