#pragma once
// The credits screen, from the title menu: the credits over the cover picture (a view of
// the platform layer's, or the engine's yellow text) and a BACK button to the title.
//
//   MainGame::I()->goCredits();
#include <functional>
#include <memory>
#include <string>

#include "lumo/stage/Istage.h"
#include "rt/Listener.h"
#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class CreditsState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::CreditsState")
    // Six lines of "role：names<br/>".
    static const std::string CREDITS;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    // The credits view shown (the platform layer's or the default one).
    const rt::DisplayObjectPtr& view() const { return view_; }
    const SetBtnGroupPtr& list() const { return list_; }

private:
    std::shared_ptr<rt::Sprite> display_ = std::make_shared<rt::Sprite>();
    rt::DisplayObjectPtr view_;
    SetBtnGroupPtr list_;
    rt::Listener selectListener_;
};

}  // namespace qarn
