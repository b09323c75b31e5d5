#pragma once
// The in-match exit dialog: the dimmed game area and, on a panel in its middle, a list of
// "CONTINUE" and "EXIT" read by the local player's input type ("P1" on the host, "P2" on
// the guest). "CONTINUE" hides it; "EXIT" leaves the match through LanGameMenuCtrl. A choice made while an alert
// or confirm box is open is ignored. The fight goes on underneath.
//
//   auto dialog = rt::make<LANExitDialog>();
//   dialog->init();
//   root->addChild(dialog);
//   dialog->show();
#include <memory>
#include <string>

#include "rt/Listener.h"
#include "rt/Sprite.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class LANExitDialog : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views.lan::LANExitDialog")

    static constexpr const char* CONTINUE = "CONTINUE";
    static constexpr const char* EXIT = "EXIT";

    // Builds it hidden, the list's input off; once only.
    void init();
    // Visible, the list on, its cursor on the first row.
    void show();
    void hide();
    bool isShowing() const { return visible; }
    void destory();

    const SetBtnGroupPtr& btns() const { return btns_; }

private:
    void onSelect(const std::string& label);

    SetBtnGroupPtr btns_;
    rt::Listener onSelect_;
};

using LANExitDialogPtr = std::shared_ptr<LANExitDialog>;

}  // namespace qarn
