#pragma once
// The quick wipe: two black boxes of 800 × 300 that slide over the upper and lower half
// of the screen in 0.1 s and back out in 0.1 s.
//
//   auto wipe = rt::make<QuickTransUI>();
//   root->addChild(wipe);
//   wipe->fadInAndOut([] { skipIntro(); });     // 0.2 s later, the screen open again
#include <functional>

#include "lumo/display/Box.h"
#include "rt/Sprite.h"

namespace qarn {

class QuickTransUI : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::QuickTransUI")
    static constexpr double DURATION = 0.1;

    QuickTransUI();
    void init();

    void fadIn(std::function<void()> back = nullptr);
    void fadOut(std::function<void()> back = nullptr);
    void fadInAndOut(std::function<void()> back = nullptr);

    const std::shared_ptr<lumo::Box>& upper() const { return upper_; }
    const std::shared_ptr<lumo::Box>& lower() const { return lower_; }

private:
    std::shared_ptr<lumo::Box> upper_;
    std::shared_ptr<lumo::Box> lower_;
};

}  // namespace qarn
