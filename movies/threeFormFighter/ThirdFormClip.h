#pragma once
// The three-form fighter's third-form character clip (`mc` of root frame 4): a fast shade
// that lives on the return timer `bian`. Seven of its moves drop the running timer and
// start a fresh one from the clip's own `bian`; most end by returning to the first form
// themselves. Its grab leads on a catch through "砍2" into the hold "吸入", which hides and
// pins the opponent and opens "暴风", "杀" and "入"; "入" adds the space clip. The
// shuriken `swslj` launches itself from the shots move.
#include "FormClip.h"

namespace threeFormFighter {

class ThirdFormClip : public FormClip {
public:
    RT_CLASS("threeFormFighter::ThirdFormClip")
    ThirdFormClip();
};

}  // namespace threeFormFighter
