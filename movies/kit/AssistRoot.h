#pragma once
// The root of an assist movie. It takes the engine's hook `setAssistCtrler`, keeps the
// controller in `$assisterCtrler` and registers the movie's attack table through
// `defineActions`; frame 1 is the rest frame, which stops the root (only the engine
// advances it). A movie derives from it and writes its timeline as the frame table of
// its family, through the controller's vocabulary (`ctrl`, `ctrl.effect`), with its
// drawing in `art` and its hit boxes placed from the poses (DrawnClip). The assist's
// children are matched to its attacks by their exact names:
//
//   struct PincerSlam : kit::AssistRoot {
//       PincerSlam() : AssistRoot(48, {
//               {"atm1", 5, 2, 3, 0, 500, 0, true},
//               {"atm2", 5, 2, -3, 0, 500, 0, true}}) {
//           at(3, ctrl.effect.bisha(false));
//           at(20, ctrl.effect.endBisha());
//           at(44, ctrl.effect.shine(0x906038));
//           strike("atm1", 22, 26, 40, 40);
//       }
//   };
#include <string>
#include <vector>

#include "AssistCalls.h"
#include "Attack.h"
#include "DrawnClip.h"

namespace kit {

class AssistRoot : public DrawnClip {
public:
    AssistRoot(int totalFrames, std::vector<Attack> attacks);

    const std::vector<Attack>& attacks() const { return attacks_; }

    // Adds: every hit box (a child whose name holds "atm", not a checker or a launch
    // source) is named exactly by an attack of the table.
    std::vector<std::string> timelineProblems() const override;

protected:
    // The hook also keeps the controller's `defineAction` in the root's field of that
    // name, and the table is registered through the kept operation.
    void keepDefineAction() { keepDefine_ = true; }

    const AssistCalls ctrl{*this, "$assisterCtrler"};

private:
    std::vector<Attack> attacks_;
    bool keepDefine_ = false;
};

}  // namespace kit
