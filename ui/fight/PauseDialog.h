#pragma once
// The in-fight pause menu: "GAME TITLE" (asks, then leaves for the title), "MOVE LIST"
// (the move-list picture) and "CONTINUE" (back to the fight), on a panel in the middle of
// the dimmed game, clear of the HP strip; while "BACK TITLE?" asks, the menu steps back
// behind the question (hidden), so that only the question's text shows. It
// tells the platform layer of its steps by "kr_message" notices: ["back_title"],
// ["back_title_cancel"], ["move_list"], ["move_list_cancel"]. The fight HUD makes it on
// the first pause and shows and hides it with the pause menu.
#include <memory>

#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"
#include "ui/fight/MoveListSp.h"

namespace qarn {

class PauseDialog : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::PauseDialog")

    static constexpr int CONTINUE_INDEX = 2;

    PauseDialog();
    void init();

    // Visible, keys on, the cursor on "CONTINUE".
    void show();
    // Hidden, keys off; an open confirm box and an open move list close without a word.
    void hide();
    void destory();

    const SetBtnGroupPtr& btns() const { return btns_; }
    // None until "MOVE LIST" was first chosen.
    const MoveListSpPtr& moveList() const { return moveList_; }

private:
    void onSelect(const std::string& label);
    void showMoveList();
    void backFromMoveList();
    // The list and its panel shown or hidden.
    void showMenu(bool on);

    SetBtnGroupPtr btns_;
    std::shared_ptr<rt::Shape> panel_;
    MoveListSpPtr moveList_;
    rt::Listener onSelect_;
};

using PauseDialogPtr = std::shared_ptr<PauseDialog>;

}  // namespace qarn
