#pragma once
// The fight pad: player 1's direction pad, seven action buttons and the pause button,
// drawn straight on the display root over the fight. Touch events only store the touch
// points; once a frame `render` turns them into held keys of the pad's devices ("P1"),
// and mirrors attack or jump to "select" and the pause button to "back" of the menu
// device. Three buttons (super skill, special, transformation) can hide while their move
// cannot be used.
//
// The layout is one of two presets ("TYPE 1", "TYPE 2" by the touch-pad settings'
// joyMode) or the player's own (joySet: key name → {x, y, scale}). A layout that does
// not fit this screen, or is not a layout at all, is ignored with a trace and the preset
// stands.
//
// The layout editor's own pad runs in edit mode instead: every button shows, any finger
// drags the button it began on, and the pad sends ScreenPadEvent CUSTOM_MOVING while a
// button is dragged and CUSTOM_SELECT when the touch ends; it never samples keys.
//
//   auto pad = rt::make<ScreenPadGame>(stage, devices, menuDevice);
//   pad->show();
//   stage->addEventListener(rt::TouchEvent::TOUCH_BEGIN, [&](rt::Event& e) { pad->touchHandler(e); });
//   pad->render();                              // every frame while it shows
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mob/input/ScreenPadInput.h"
#include "mob/screenpad/ScreenPadArrow.h"
#include "mob/screenpad/ScreenPadBtnBase.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Stage.h"

namespace qarn {

class ScreenPadGame : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadGame")

    // Builds the buttons from the touch-pad settings; nothing is shown.
    ScreenPadGame(const rt::StagePtr& stage, std::vector<std::shared_ptr<ScreenPadInput>> inputers,
                  std::shared_ptr<ScreenPadInput> menuInputer);
    ~ScreenPadGame() override;

    // Takes the current pictures off the stage and builds anew from the settings; the
    // new buttons show at the next show().
    void reBuild();
    void show();
    // Takes every picture off and releases every key of the device list (not the menu
    // device's).
    void hide();
    bool isShowing() const { return isShowing_; }

    // The per-frame update: auto-hide, then the touch points sampled into keys.
    void render();
    // Touch begin and move store the point under its id; touch end forgets it, but a touch
    // that began and ended between two updates is held for the one update that sees it,
    // so that a quick tap still presses its button.
    void touchHandler(rt::Event& event);
    // Forgets every stored touch point.
    void onPause();
    void onResume() {}

    // The direction pad first, the pause button last.
    const std::vector<ScreenPadBtnBasePtr>& getBtns() const { return btns_; }
    // Each button's key name → its {x, y, scale}.
    rt::ObjectPtr getBtnPosData() const;

    // Edit mode: every picture on the stage at full opacity without highlights, the
    // stage's touches dragging the buttons, a frame around the selected one.
    void showEditMode();
    // Ends edit mode and releases every button's picture; the pad has no buttons after.
    void destory();
    const ScreenPadBtnBasePtr& selectedBtn() const { return selected_; }

private:
    void build();
    void addBtn(const ScreenPadBtnBasePtr& btn);
    void applyLayout();
    void removePictures();
    void autoHide();
    void sample();
    void setKey(const std::string& key, bool down);
    ScreenPadBtnBasePtr find(const std::string& key) const;
    void editHandler(rt::Event& event);
    void drawFrame();

    std::weak_ptr<rt::Stage> stage_;
    std::vector<std::shared_ptr<ScreenPadInput>> inputers_;
    std::shared_ptr<ScreenPadInput> menuInputer_;
    bool isShowing_ = false;
    ScreenPadArrowPtr arrow_;
    std::vector<ScreenPadBtnBasePtr> btns_;
    bool wankaiAutoHide_ = true;
    bool specialAutoHide_ = true;
    bool superSkillAutoHide_ = true;
    struct Touch {
        rt::Point at;
        bool sampled = false;  // an update has seen it
        bool ended = false;    // its end came before any update saw it
    };
    std::map<int, Touch> touches_;

    // Edit mode: the selected button, its picture's place and the touch's place when the
    // drag began, and the selection frame.
    bool editing_ = false;
    ScreenPadBtnBasePtr selected_;
    std::optional<rt::Point> dragPicture_;
    std::optional<rt::Point> dragTouch_;
    std::shared_ptr<rt::Shape> frame_;
    rt::Listener onEdit_;
};

using ScreenPadGamePtr = std::shared_ptr<ScreenPadGame>;

}  // namespace qarn
