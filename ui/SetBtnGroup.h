#pragma once
// The option list: the one widget for choosing among rows, vertical or horizontal, with
// an arrow cursor on the current row. Button rows report their choice as SetBtnEvent
// "SELECT" (selectedLabel); setting rows cycle through options and report every step as
// "OPTION_CHANGE" (optionKey, optionValue). The list is driven by the input facade's new
// presses of `gameInputType` every frame, by taps on touch builds (and clicks there, where
// a mouse alone points) and by hover and clicks otherwise; `keyEnable` false silences all of them, and an open dialog the keys of
// every list but its own (GameUI::takesKeys). A vertical list of 8 rows or more
// with a scroll window scrolls whole rows so that the current row stays in view. A list
// with `onBack` runs it on a new press of the menu's back key: a page's way out.
//
//   auto list = rt::make<SetBtnGroup>();
//   list->direct = 0;
//   list->setBtnData({{.label = "YES", .cn = "是"}, {.label = "NO", .cn = "否"}}, 1);
//   list->addEventListener(SetBtnEvent::SELECT, [](rt::Event& e) {
//       if (static_cast<SetBtnEvent&>(e).selectedLabel == "YES") ...
//   });
//   list->destory();                       // the owner also takes it off the screen
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "rt/Array.h"
#include "rt/Listener.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Value.h"
#include "ui/SetBtn.h"

namespace qarn {

class SetBtnGroup : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::SetBtnGroup")

    // One row for setBtnData: a button, or with options a setting row whose `optoinKey`
    // is reported with each change and whose `optionValue` (when not none) is shown first.
    struct BtnData {
        std::string label;
        std::string cn;
        std::optional<std::vector<SetBtn::Option>> options = {};
        std::string optoinKey = {};
        rt::Value optionValue = {};
    };

    // Scales itself by 1.1 on touch builds.
    // The in-game menus' margin between their panel and its rows and cursor.
    static constexpr double PANEL_PADDING = 30;

    SetBtnGroup();
    void init();

    bool keyEnable = true;
    double startX = 100;
    double startY = 50;
    // Lower end of the visible rows for scrolling; 0 means the window's height.
    double endY = 0;
    double gap = 75;
    // 1 vertical, 0 horizontal.
    int direct = 1;
    std::string gameInputType = "MENU";
    // Run on a new press of back while the list takes keys (Escape on a keyboard).
    std::function<void()> onBack;

    // Clips the list to (0, 0, W, H) of its own space; the window's top is the scroll offset.
    void initScroll(double W, double H);
    // The settings rows of the platform layer's table (the default table when it gives
    // none), each option row showing its setting's current value, then "APPLY".
    void initMainSet();
    // The key set-up page's four buttons.
    void initKeySet();
    // One row per record, then the cursor on `defaultSelect` (wrapped), the per-frame poll
    // (registered once per list), focus on every input device and input switched on.
    void setBtnData(const std::vector<BtnData>& data, int defaultSelect = 0);
    // Switches keys on again once no key of the menu input is held, so that the key which
    // ended what the list waited for (a key capture) is no new press for the list.
    void enableOnRelease();
    // Moves the cursor; the current index does nothing, out-of-range indices wrap.
    void setArrowIndex(int id, bool sound = true);
    // Destroys the rows, drops the list's listeners on them and stops the poll.
    void destory();
    // Moves the filled list as a whole to the middle of the 800 × 600 game and gives the
    // panel framing its rows and cursor with `padding` around, in the list's parent's
    // space, for the owner to put behind the list (the in-game menus). Each row owns one
    // step of the list, its caption included, so the frame ends a step below the last
    // row's top.
    std::shared_ptr<rt::Shape> centreOnPanel(double padding = PANEL_PADDING);

    // The engine's settings table, in the platform layer's row form (a new one per call):
    // { txt, cn, options?: [{ label, cn, value }], optoinKey? }.
    static std::shared_ptr<rt::Array> getDefaultSettingMenu();

    const std::vector<SetBtnPtr>& rows() const { return rows_; }
    // -1 until the list is filled.
    int arrowIndex() const { return arrowIndex_; }
    // The cursor; none until the list is filled.
    const rt::DisplayObjectPtr& arrow() const { return arrow_; }

private:
    SetBtnPtr addBtn(const std::string& label, const std::string& cn,
                     const std::optional<std::vector<SetBtn::Option>>& options);
    void afterFill(int defaultSelect);
    int indexOf(const SetBtn* row) const;
    void render();
    void scroll();
    void applyScroll();
    void onRowSelect(rt::Event& e);
    void onRowOption(rt::Event& e);
    void onRowTap(rt::Event& e);
    void onRowOver(rt::Event& e);
    void onRowClick(rt::Event& e);

    std::vector<SetBtnPtr> rows_;
    rt::DisplayObjectPtr arrow_;
    int arrowIndex_ = -1;
    std::optional<rt::Rectangle> scrollWindow_;
    // Carries the animated window top in its y; the window follows it every frame.
    std::shared_ptr<rt::Shape> scrollProxy_ = std::make_shared<rt::Shape>();
    GameRender::Func renderFunc_;
    bool rendering_ = false;
    bool enableOnRelease_ = false;
    rt::Listener selectListener_;
    rt::Listener optionListener_;
    rt::Listener tapListener_;
    rt::Listener overListener_;
    rt::Listener clickListener_;
};

using SetBtnGroupPtr = std::shared_ptr<SetBtnGroup>;

}  // namespace qarn
