#pragma once
// The yes/no question: a message in English and Chinese over YES and NO, the cursor on
// NO. GameUI::confrim opens it; `yesBack` or `noBack` runs when YES or NO is chosen.
//
//   auto ask = rt::make<ConfrimUI>();
//   ask->setMsg("BACK TITLE?", "返回标题？");
//   ask->yesBack = [] { MainGame::I()->goMenu(); };
#include <functional>

#include "ui/dialog/DialogUI.h"

namespace qarn {

class ConfrimUI : public DialogUI {
public:
    RT_CLASS("net.korrin.game.qarn.ui.dialog::ConfrimUI")
    ConfrimUI();

    std::function<void()> yesBack;
    std::function<void()> noBack;

protected:
    void onButton(const std::string& label) override;
};

}  // namespace qarn
