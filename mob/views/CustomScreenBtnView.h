#pragma once
// The touch-layout editor: a toolbar along the top of the device screen over a dark
// backdrop, and the fight pad in edit mode on the display root above it. The player drags
// single buttons, moves all of them with the arrow buttons, pulls them towards the middle
// ("center") or the sides ("side"), zooms all ("zoomin", "zoomout", marked ALL) or one (the
// zoom tool beside the button last touched). Zooming all zooms the layout as a whole from
// the screen's edge each button keeps to, so that buttons apart stay apart. Every button
// is kept wholly on the screen. "ok" keeps the layout as the touch-pad settings'
// joySet and rebuilds the pads; "close" drops the changes. Neither writes the settings
// file: the settings screen's "APPLY" does. A click presses a toolbar button where nobody
// touches the screen; the menu's select key, Return and Space press "ok", its back key
// (Escape) "close".
//
//   auto editor = rt::make<CustomScreenBtnView>();
//   launch::I()->addChild(editor->getDisplay());
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "mob/screenpad/ScreenPadGame.h"
#include "mob/views/CustomSetBtnItemUI.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Stage.h"

namespace qarn {

class CustomScreenBtnView : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::CustomScreenBtnView")
    // The toolbar's height on the device, in centimetres, and the height it is drawn for.
    static constexpr double BAR_CM = 0.8;
    static constexpr double DESIGN_BAR_HEIGHT = 55;
    // The toolbar buttons, in their order along the bar.
    static constexpr const char* BUTTONS[] = {"close", "up",   "down",   "left",    "right",
                                              "center", "side", "zoomin", "zoomout", "ok"};
    static constexpr double ZOOM_STEP = 0.1;

    // Builds the toolbar and shows the edit pad. Raises ScriptError when the mobile UI
    // movie lacks "screen_pad_set_ui_mc" or "item_set_btns_mc", or before it is loaded.
    CustomScreenBtnView();
    // Starts listening to the keys (rt::make calls it).
    void init();
    ~CustomScreenBtnView() override;

    const rt::MovieClipPtr& getDisplay() const { return clip_; }
    // Run once when the editor has closed ("close" or "ok").
    std::function<void()> onClose;

    // A toolbar button's action, as a tap on it runs it after the press look.
    void action(const std::string& name);
    // Ends the edit pad, stops listening and takes the clip off its parent.
    void close();
    bool closed() const { return closed_; }

    double barHeight() const { return barHeight_; }
    double scale() const { return scale_; }
    const ScreenPadGamePtr& pad() const { return pad_; }
    const CustomSetBtnItemUIPtr& zoomTool() const { return zoomTool_; }
    double stepX() const { return stepX_; }
    double stepY() const { return stepY_; }

private:
    void layoutBar(double screenWidth);
    void onTap(std::string name);
    void keepOnScreen(ScreenPadBtnBase& btn) const;
    void moveAll(double dx, double dy);
    // Every button towards the middle (sign 1) or away from it (-1).
    void gather(int sign);
    // Every button's scale by `delta`, its place scaled alike from its anchor: the screen's
    // left, right, top or bottom edge where the button lies in that third of the screen,
    // else its own middle. A run of zooms is reckoned from the layout it started on (its
    // places, scales and anchors), so that zooming back gives that layout again; any other
    // change to the layout starts a new run.
    void zoomAll(double delta);

    rt::MovieClipPtr clip_;
    double barHeight_ = 0;
    double scale_ = 1;
    CustomSetBtnItemUIPtr zoomTool_;
    ScreenPadGamePtr pad_;
    std::vector<ScreenPadBtnBasePtr> btns_;
    std::vector<std::string> present_;
    std::map<std::string, rt::Point> design_;
    std::map<std::string, rt::Listener> taps_;
    rt::Listener onPadEvent_;
    GameRender::Func keys_;
    rt::Listener onKey_;
    std::weak_ptr<rt::Stage> keyStage_;
    rt::Point screen_;
    double stepX_ = 0;
    double stepY_ = 0;
    bool closed_ = false;
    // A button's place and scale, as a run of zooms found it or left it.
    struct Placed {
        double x, y, scale;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> zoomFrom_, zoomLeft_;
    int zoomSteps_ = 0;
};

using CustomScreenBtnViewPtr = std::shared_ptr<CustomScreenBtnView>;

}  // namespace qarn
