#pragma once
// The message box: a message in English and Chinese over one OK button. GameUI::alert
// opens it; `closeBack` runs when OK is chosen.
//
//   auto box = rt::make<AlertUI>();
//   box->setMsg("CONNECT FAILED", "连接失败");
//   box->closeBack = [] { backToTitle(); };
#include <functional>

#include "ui/dialog/DialogUI.h"

namespace qarn {

class AlertUI : public DialogUI {
public:
    RT_CLASS("net.korrin.game.qarn.ui.dialog::AlertUI")
    AlertUI();

    std::function<void()> closeBack;

protected:
    void onButton(const std::string& label) override;
};

}  // namespace qarn
