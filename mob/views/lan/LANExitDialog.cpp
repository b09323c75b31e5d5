#include "mob/views/lan/LANExitDialog.h"

#include "core/GameConfig.h"
#include "interfaces/SetBtnEvent.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LanGameMenuCtrl.h"
#include "rt/ClassSpace.h"
#include "ui/GameUI.h"
#include "ui/movies/UIArt.h"

namespace qarn {

RT_REGISTER_CLASS(LANExitDialog);

void LANExitDialog::init() {
    // Making the dialog already builds it; a second call keeps the one cover and list.
    if (btns_) return;
    addChild(uimovies::UIArt::box(0, 0, GameConfig::GAME_SIZE.x, GameConfig::GAME_SIZE.y, 0x000000, 0.5, 0));

    btns_ = rt::make<SetBtnGroup>();
    btns_->gameInputType = LANServerCtrl::I()->active ? "P1" : "P2";
    btns_->setBtnData({{.label = CONTINUE, .cn = "继续游戏"}, {.label = EXIT, .cn = "退出联机"}}, 0);
    onSelect_ = [this](rt::Event& e) { onSelect(static_cast<SetBtnEvent&>(e).selectedLabel); };
    btns_->addEventListener(SetBtnEvent::SELECT, onSelect_);
    // In the middle of the game, clear of the HP bars, framed as the pause menu is.
    addChild(btns_->centreOnPanel());
    addChild(btns_);
    hide();
}

void LANExitDialog::show() {
    visible = true;
    btns_->keyEnable = true;
    btns_->setArrowIndex(0, false);
}

void LANExitDialog::hide() {
    visible = false;
    if (btns_) btns_->keyEnable = false;
}

void LANExitDialog::destory() {
    if (!btns_) return;
    btns_->removeEventListener(SetBtnEvent::SELECT, onSelect_);
    btns_->destory();
    btns_.reset();
}

void LANExitDialog::onSelect(const std::string& label) {
    if (GameUI::showingDialog()) return;
    if (label == EXIT)
        LanGameMenuCtrl::I()->exitMatch();
    else if (label == CONTINUE)
        hide();
}

}  // namespace qarn
