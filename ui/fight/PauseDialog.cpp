/*
 * Builds the pause menu and acts on the label of the chosen row. Leaving for the title goes
 * through a confirm box, the move list is laid over the menu, and continuing is handed to the game
 * controller. Whichever of the box and the list is open, the menu's own keys are off, and the way
 * back turns them on again.
 */
#include "ui/fight/PauseDialog.h"

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/ClassSpace.h"
#include "ui/GameUI.h"
#include "ui/movies/UIArt.h"

namespace qarn {

RT_REGISTER_CLASS(PauseDialog);

PauseDialog::PauseDialog() = default;

void PauseDialog::init() {
    // The dimming box goes in first, then the panel, then the buttons, since later children are
    // drawn over earlier ones.
    addChild(uimovies::UIArt::box(0, 0, GameConfig::GAME_SIZE.x, GameConfig::GAME_SIZE.y, 0x000000, 0.5, 0));

    btns_ = rt::make<SetBtnGroup>();
    btns_->setBtnData({{.label = "GAME TITLE", .cn = "返回标题"},
                       {.label = "MOVE LIST", .cn = "出招表"},
                       {.label = "CONTINUE", .cn = "继续游戏"}},
                      CONTINUE_INDEX);
    onSelect_ = [this](rt::Event& e) { onSelect(static_cast<SetBtnEvent&>(e).selectedLabel); };
    btns_->addEventListener(SetBtnEvent::SELECT, onSelect_);
    // Well below the HP strip, in the middle of the game.
    panel_ = btns_->centreOnPanel();
    addChild(panel_);
    addChild(btns_);
}

void PauseDialog::show() {
    visible = true;
    // If the dialog was hidden while the title question was open, the menu is still invisible from
    // that time.
    showMenu(true);
    btns_->keyEnable = true;
    btns_->setArrowIndex(CONTINUE_INDEX);
}

void PauseDialog::hide() {
    visible = false;
    btns_->keyEnable = false;
    GameUI::closeConfrim();
    // The list is made on first use, so there may be none to hide.
    if (moveList_) moveList_->hide();
}

void PauseDialog::destory() {
    btns_->removeEventListener(SetBtnEvent::SELECT, onSelect_);
    btns_->destory();
    if (moveList_) moveList_->destory();
}

void PauseDialog::onSelect(const std::string& label) {
    // A choice made while a dialog is up must not act on the menu beneath it.
    if (GameUI::showingDialog()) return;
    if (label == "GAME TITLE") {
        btns_->keyEnable = false;
        // The question's box lets what lies beneath show through it: the menu steps back.
        showMenu(false);
        // The confirm box may outlive this dialog, so its cancel callback checks that the dialog
        // is still there.
        std::weak_ptr<PauseDialog> weak = self<PauseDialog>();
        GameUI::confrim(
            "BACK TITLE?", "返回到主菜单？",
            [] {
                // Sent before goMenu, which takes this dialog down.
                GameUI::sendNotice({"back_title"});
                // Ends the fight screen and with it the HUD and this dialog.
                MainGame::I()->goMenu();
            },
            [weak] {
                if (auto me = weak.lock()) {
                    me->showMenu(true);
                    me->btns_->keyEnable = true;
                }
                GameUI::sendNotice({"back_title_cancel"});
            });
    } else if (label == "MOVE LIST") {
        showMoveList();
    } else if (label == "CONTINUE") {
        // Nothing is hidden here: closing the menu is left to the HUD.
        GameCtrl::I()->resume(true);
    }
}

void PauseDialog::showMenu(bool on) {
    // Changes only what is seen; callers switch the keys themselves.
    btns_->visible = on;
    if (panel_) panel_->visible = on;
}

void PauseDialog::showMoveList() {
    // Made once and kept, so later choices show the same list again.
    if (!moveList_) {
        moveList_ = rt::make<MoveListSp>();
        // This dialog owns the list and the list owns the callback: a strong pointer here would
        // close a cycle and neither would be freed.
        std::weak_ptr<PauseDialog> weak = self<PauseDialog>();
        moveList_->onBackSelect = [weak] {
            if (auto me = weak.lock()) me->backFromMoveList();
        };
        addChild(moveList_);
    }
    btns_->keyEnable = false;
    moveList_->show();
    GameUI::sendNotice({"move_list"});
}

void PauseDialog::backFromMoveList() {
    // moveList_ is set by now, as this runs from the list's own callback.
    moveList_->hide();
    btns_->keyEnable = true;
    GameUI::sendNotice({"move_list_cancel"});
}

}  // namespace qarn
