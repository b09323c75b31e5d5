#pragma once
// The touch-button settings page, laid over the settings screen in the game's 800 × 600
// view: preset, opacity and the three auto-hide switches of the touch-pad settings, each
// change written into the settings at once, "CUSTOM" for the layout editor and "APPLY" (or
// back, Escape) to close the page. Changing the preset while a custom layout is set asks first, since the
// layout goes with it. Nothing here writes the settings file: the settings screen's
// "APPLY" does.
//
// While the page shows, the settings list beneath it is switched off and hidden (one
// list, one cursor: a game controller moves only this page's list), and this page's list
// is off while the layout editor or the question is open.
//
//   auto page = rt::make<SetScreenBtnView>();
//   page->cover(settingsList);
//   launch::I()->addChildToGameSprite(page);
#include <memory>

#include "mob/views/CustomScreenBtnView.h"
#include "rt/Listener.h"
#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class SetScreenBtnView : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::SetScreenBtnView")
    static constexpr const char* CUSTOM_SET_EN = "Custom already set, are you sure ?";
    static constexpr const char* CUSTOM_SET_CN = "自定义按钮已设定，改变此项将丢失自定义按钮设定，确定要改变？";

    void init();
    ~SetScreenBtnView() override;

    // Switches the list beneath off and hides it until the page closes.
    void cover(const SetBtnGroupPtr& beneath);
    // Opens the layout editor on the entry object, above the game view.
    void openEditor();
    // Destroys the list and leaves the parent; the list beneath is back.
    void close();

    const SetBtnGroupPtr& list() const { return list_; }
    const CustomScreenBtnViewPtr& editor() const { return editor_; }

private:
    void onSelect(rt::Event& e);
    void onOptionChange(rt::Event& e);
    void askPreset(int joyMode);
    void uncover();

    SetBtnGroupPtr list_;
    std::weak_ptr<SetBtnGroup> beneath_;
    CustomScreenBtnViewPtr editor_;
    rt::Listener selectListener_;
    rt::Listener optionListener_;
};

using SetScreenBtnViewPtr = std::shared_ptr<SetScreenBtnView>;

}  // namespace qarn
