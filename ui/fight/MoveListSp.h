#pragma once
// The move list shown from the pause menu: one full-screen picture, the same for every
// fighter (with a keyboard its chips show player 1's keys), with a "BACK" row. Its row's keys come on 100 ms after it shows, so that the
// press that opened it does not close it at once.
//
//   auto list = rt::make<MoveListSp>();
//   list->onBackSelect = [] { backToMenu(); };
//   list->show();
#include <functional>

#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class MoveListSp : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::MoveListSp")

    MoveListSp();
    void init();
    ~MoveListSp() override;

    // Called on any choice of the list.
    std::function<void()> onBackSelect;

    void show();
    void hide();
    void destory();

    const SetBtnGroupPtr& btns() const { return btns_; }

private:
    void cancelKeyTimer();
    void showKeys(const rt::DisplayObjectPtr& picture);

    SetBtnGroupPtr btns_;
    rt::Listener onSelect_;
    unsigned keyTimer_ = 0;
};

using MoveListSpPtr = std::shared_ptr<MoveListSp>;

}  // namespace qarn
