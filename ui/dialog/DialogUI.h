#pragma once
// What the modal dialogs share: a dim layer over the whole 800 × 600 game area (it takes
// every tap and click aimed below it) and a dark box sliding up from the bottom into the
// middle in 0.2 s, holding an English line in the bitmap font, a Chinese line (only while
// GameUI::SHOW_CN_TEXT is set at construction) and a horizontal option list of buttons,
// live from the moment it is built. A chosen button reaches `onButton` by its label; the
// back key (Escape, Backspace) chooses the dialog's way out, OK or NO.
#include <memory>
#include <string>
#include <vector>

#include "lumo/display/BitmapFontText.h"
#include "lumo/display/Box.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class DialogUI : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui.dialog::DialogUI")

    // Builds the dialog and starts the box's slide.
    void init();

    // The English line shows `en` centred again; the Chinese line, where there is one,
    // shows `cn`.
    void setMsg(const std::string& en = "", const std::string& cn = "");
    // Lets go of the English line's picture and destroys the button list; taking the
    // dialog off the screen is the caller's step.
    void destory();

    const std::shared_ptr<lumo::Box>& dim() const { return dim_; }
    const std::shared_ptr<lumo::Box>& box() const { return box_; }
    const lumo::BitmapFontTextPtr& enText() const { return enText_; }
    // None without Chinese captions.
    const rt::TextFieldPtr& cnText() const { return cnText_; }
    const SetBtnGroupPtr& btnGroup() const { return btns_; }

protected:
    struct Layout {
        double boxHeight;
        double cnHeight;
        rt::TextFormat cnFormat;
        std::vector<SetBtnGroup::BtnData> buttons;
        int defaultSelect;
        // The button the back key chooses.
        std::string backLabel;
    };
    explicit DialogUI(Layout layout);
    virtual void onButton(const std::string& label) = 0;

private:
    Layout layout_;
    std::shared_ptr<lumo::Box> dim_;
    std::shared_ptr<lumo::Box> box_;
    lumo::BitmapFontTextPtr enText_;
    rt::TextFieldPtr cnText_;
    SetBtnGroupPtr btns_;
};

}  // namespace qarn
