#pragma once
// One entry of the main menu: the "mc_wzbtn" clip with the entry's label in the bitmap
// font and its Chinese caption on the highlight `bg`. The button itself is not shown; its
// `ui` is. It forwards pointer and touch events of `ui` to one listener per event type,
// called with the type and the button.
//
//   auto btn = rt::make<MenuBtn>("OPTION", "设置");
//   btn->addEventListener("click", [](const std::string&, MenuBtn& b) { choose(b); });
//   group->addChild(btn->ui);
//   btn->hover();                          // highlight, with the cursor sound
//   btn->select([] { goOption(); });       // the blink, then the action
//   btn->dispose();
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumo/display/BitmapFontText.h"
#include "lumo/display/BitmapText.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class MenuBtn : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::MenuBtn")
    using Handler = std::function<void(const std::string& type, MenuBtn& btn)>;

    static constexpr double HEIGHT = 75;
    static constexpr double CHILD_HEIGHT = 55;

    explicit MenuBtn(std::string label, std::string cn = "", std::function<void()> func = nullptr);
    void init();

    rt::ContainerPtr ui;
    std::string label;
    std::string cn;
    std::function<void()> func;
    double height = HEIGHT;
    int index = 0;
    // The sub-menu's buttons; none for an entry that acts.
    std::optional<std::vector<std::shared_ptr<MenuBtn>>> children;

    // Forwards `type` from `ui`; a second listener for a type already forwarded is ignored.
    void addEventListener(const std::string& type, Handler listener);
    void removeAllEventListener();

    bool isHover() const;
    void hover();
    void normal();
    // The blink: alpha from -1 to 1 in a second, elastic; then `back`.
    void select(std::function<void()> back);
    // Shows the highlight in the sub-menu style and tints the label; it stays while open.
    void openChild();
    void closeChild();
    bool isOpen() const { return open_; }
    // Turns this into a sub-menu button.
    void childMode();
    void dispose();

    const std::shared_ptr<rt::MovieClip>& bg() const { return bg_; }
    const lumo::BitmapFontTextPtr& labelText() const { return labelText_; }
    // None when Chinese captions are off.
    const std::shared_ptr<lumo::BitmapText>& cnText() const { return cnText_; }

private:
    void tintLabel(bool on);
    void centreLabel();

    std::shared_ptr<rt::MovieClip> bg_;
    double bgScaleX_ = 1;
    lumo::BitmapFontTextPtr labelText_;
    std::shared_ptr<lumo::BitmapText> cnText_;
    bool open_ = false;
    std::map<std::string, rt::Listener> forwards_;
};

using MenuBtnPtr = std::shared_ptr<MenuBtn>;

}  // namespace qarn
