#pragma once
// The settings screen: the settings list over "stg_set_ui". Every option change goes into
// the settings record at once; "APPLY" saves, applies the settings, reconfigures the input
// devices and returns to the title; back (Escape) on the list does the same. The key rows open the key set-up page as an inner
// page, which slides in while the list slides up and away; the platform layer may open a
// page of its own the same way (goInnerSetPage).
//
//   MainGame::I()->goOption();
#include <functional>
#include <memory>

#include "data/KeyConfigVO.h"
#include "interfaces/IInnerSetUI.h"
#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class SettingState : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::SettingState")
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double RETURN_DELAY_SECONDS = 0.1;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    // Raises rt::ScriptError when "stg_set_ui" is missing or no clip.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    // Shows the page over the screen in place of the list; a page held before is destroyed.
    void goInnerSetPage(const std::shared_ptr<IInnerSetUI>& innerUI);

    const SetBtnGroupPtr& list() const { return list_; }
    const std::shared_ptr<IInnerSetUI>& innerPage() const { return inner_; }
    // None when the clip has no `keyFigure`.
    const rt::MovieClipPtr& keyFigure() const { return keyFigure_; }

private:
    void onSelect(rt::Event& e);
    void onOptionChange(rt::Event& e);
    // APPLY, and back on the list: saves, applies and returns to the main menu.
    void apply();
    void openKeySet(const KeyConfigPtr& keys);
    void backToList();
    void dropInnerPage();

    rt::MovieClipPtr display_;
    SetBtnGroupPtr list_;
    rt::MovieClipPtr keyFigure_;
    std::shared_ptr<IInnerSetUI> inner_;
    rt::Listener selectListener_;
    rt::Listener optionListener_;
    rt::Listener backListener_;
};

}  // namespace qarn
