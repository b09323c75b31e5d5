#pragma once
// The layout editor's zoom tool: two buttons that zoom one pad button in or out by a
// tenth of its scale. It shows beside the button being laid out (its right edge on the
// picture's right edge, its top on the picture's top) and stays where it was last shown.
//
//   auto tool = rt::make<CustomSetBtnItemUI>(barScale);
//   toolbar->addChild(tool->getDisplay());
//   tool->show(button);
#include <map>
#include <memory>
#include <string>

#include "mob/screenpad/ScreenPadBtnBase.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class CustomSetBtnItemUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::CustomSetBtnItemUI")
    static constexpr double ZOOM_STEP = 0.1;

    // Creates "item_set_btns_mc" scaled by `scale`, hidden; raises ScriptError when the
    // mobile UI movie lacks it.
    explicit CustomSetBtnItemUI(double scale);
    ~CustomSetBtnItemUI() override;

    // The button becomes the target and the tool shows beside it.
    void show(const ScreenPadBtnBasePtr& button);
    // The tool's buttons stop listening.
    void destory();

    const rt::MovieClipPtr& getDisplay() const { return clip_; }
    const ScreenPadBtnBasePtr& target() const { return target_; }

    // A picture's scale grown by `delta` on both axes, within ScreenPadUtils::boundScale.
    static void zoom(ScreenPadBtnBase& button, double delta);

private:
    void onTap(std::string name);

    rt::MovieClipPtr clip_;
    ScreenPadBtnBasePtr target_;
    std::map<std::string, double> designY_;
    std::map<std::string, rt::Listener> taps_;
};

using CustomSetBtnItemUIPtr = std::shared_ptr<CustomSetBtnItemUI>;

}  // namespace qarn
