/*
 * Wraps one movie clip as a key prompt: the constructor fills the fixed parts once, show writes
 * the changing action name and request, and hide only clears the clip's visibility and the isShow
 * flag.
 */
#include "ui/SetBtnDialog.h"

#include "ctrl/AssetManager.h"
#include "rt/ScriptError.h"
#include "rt/TextField.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

constexpr const char* SYMBOL = "key_set_dialog_mc";

// Throws as soon as a named part is not found, so a movie lacking one fails while the dialog is
// built and not later in show.
template <class T>
std::shared_ptr<T> part(const rt::MovieClip& ui, const char* name) {
    auto found = ui.child<T>(name);
    if (!found) throw rt::ScriptError(std::string("SetBtnDialog: ") + SYMBOL + " has no " + name);
    return found;
}

}  // namespace

SetBtnDialog::SetBtnDialog() : ui(ResUtils::I()->createMovieClip(ResUtils::setting, SYMBOL, "SetBtnDialog")) {
    ui->visible = false;
    auto font = AssetManager::I()->getFont("font1");
    auto msg = rt::make<lumo::BitmapFontText>(font);
    msg->setText("PUSH A KEY FOR");
    msg->x = -msg->width() / 2;
    msg->y = -30;
    part<rt::DisplayObjectContainer>(*ui, "ct_msg")->addChild(msg);
    keyName_ = rt::make<lumo::BitmapFontText>(font);
    keyName_->y = -30;
    part<rt::DisplayObjectContainer>(*ui, "ct_keyname")->addChild(keyName_);
    UIUtils::formatText(*part<rt::TextField>(*ui, "txt"), rt::TextFormat{.font = "楷体", .size = 20});
}

void SetBtnDialog::show(const std::string& name, const std::string& cn) {
    ui->visible = true;
    keyName_->setText(name);
    // Centred again on each call because the width follows the text just set: a name 120 wide
    // starts at -60.
    keyName_->x = -keyName_->width() / 2;
    if (auto txt = ui->child<rt::TextField>("txt")) txt->setText("请按下一个键设置【" + cn + "】");
    isShow = true;
}

void SetBtnDialog::hide() {
    ui->visible = false;
    isShow = false;
}

}  // namespace qarn
