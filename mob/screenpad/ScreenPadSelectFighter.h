#pragma once
// The select screen's touch pad: one back button in the top-left corner that holds "back"
// of its devices from the touch that began on it until that touch ends. The fighters
// themselves are picked by tapping the screen's own items.
//
//   auto pad = rt::make<ScreenPadSelectFighter>(stage, devices);
//   pad->show();
//   pad->touchHandler(touchEvent);         // acts at once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mob/input/ScreenPadInput.h"
#include "mob/screenpad/ScreenPadBtnBase.h"
#include "rt/Event.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class ScreenPadSelectFighter : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadSelectFighter")

    // Builds the button; nothing is shown.
    ScreenPadSelectFighter(const rt::StagePtr& stage, std::vector<std::shared_ptr<ScreenPadInput>> inputers);
    ~ScreenPadSelectFighter() override;

    // Takes the picture off the stage and builds the button anew.
    void reBuild();
    void show();
    // Takes the picture off and releases every key of every device.
    void hide();
    // Touch begin presses the buttons under it; its touch end releases them.
    void touchHandler(rt::Event& event);

    const std::vector<ScreenPadBtnBasePtr>& getBtns() const { return btns_; }

private:
    struct Press {
        ScreenPadBtnBasePtr btn;
        std::string key;
    };

    void build();
    void removePictures();
    void setKey(const std::string& key, bool down);

    std::weak_ptr<rt::Stage> stage_;
    std::vector<std::shared_ptr<ScreenPadInput>> inputers_;
    std::vector<ScreenPadBtnBasePtr> btns_;
    // Touch point id → what its touch pressed when it began.
    std::multimap<int, Press> presses_;
};

using ScreenPadSelectFighterPtr = std::shared_ptr<ScreenPadSelectFighter>;

}  // namespace qarn
