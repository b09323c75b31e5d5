#pragma once
// The "press a key" prompt of the binding pages: the setting movie's "key_set_dialog_mc"
// with the line "PUSH A KEY FOR" and the action's name in the bitmap font, and the Chinese
// request in its text field. Hidden until shown.
//
//   auto prompt = rt::make<SetBtnDialog>();
//   page->addChild(prompt->ui);
//   prompt->show("ATTACK", "攻击");
//   prompt->hide();
#include <memory>
#include <string>

#include "lumo/display/BitmapFontText.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class SetBtnDialog : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::SetBtnDialog")

    // Raises rt::ScriptError when the symbol is missing or lacks one of its parts.
    SetBtnDialog();

    void show(const std::string& name, const std::string& cn);
    void hide();

    const rt::MovieClipPtr ui;
    bool isShow = false;
    const lumo::BitmapFontTextPtr& keyName() const { return keyName_; }

private:
    lumo::BitmapFontTextPtr keyName_;
};

using SetBtnDialogPtr = std::shared_ptr<SetBtnDialog>;

}  // namespace qarn
