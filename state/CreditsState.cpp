/*
 * Shows the credits over the cover picture, with one button that returns to the menu. build()
 * takes the credits view from the installed GameInterface if that supplies one and otherwise
 * builds a text view itself. It registers the listener made in init(), so init() has to run first.
 */
#include "state/CreditsState.h"

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "interfaces/GameInterface.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/Bitmap.h"
#include "rt/ClassSpace.h"
#include "rt/TextField.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(CreditsState);

// The line breaks are br tags, so the built-in view sets this as HTML text; a plain text setter
// would show the tags.
const std::string CreditsState::CREDITS =
    "设计、美术、研发、特效、人物制作：Qarn 制作组<br/>"
    "人物制作：Qarn 人物组<br/>"
    "辅助人物制作：Qarn 人物组<br/>"
    "图片资源整理：Qarn 美术组<br/>"
    "测试及策划：Qarn 测试组<br/>"
    "特殊贡献：每一位玩家<br/>";

void CreditsState::init() {
    selectListener_ = [](rt::Event&) { MainGame::I()->goMenu(); };
}

void CreditsState::build() {
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("back")));
    display_->addChild(rt::make<rt::Bitmap>(ResUtils::I()->createBitmapData(ResUtils::common_ui, "cover_bgimg", 800, 600)));

    view_ = GameInterface::instance ? GameInterface::instance->getCreadits(CREDITS) : nullptr;
    // Covers both no installed interface and one that returns no view.
    if (!view_) {
        auto holder = std::make_shared<rt::Sprite>();
        auto text = std::make_shared<rt::TextField>();
        UIUtils::formatText(*text, rt::TextFormat{.font = "微软雅黑", .size = 20, .color = 0xFFFF00, .leading = 15});
        text->setMultiline(true);
        text->setAutoSize(rt::TextField::AutoSize::Left);
        text->selectable = false;
        text->setHtmlText(CREDITS);
        holder->addChild(text);
        holder->x = 50;
        holder->y = 30;
        view_ = holder;
    }
    display_->addChild(view_);

    list_ = rt::make<SetBtnGroup>();
    list_->y = 600 - 150;
    list_->setBtnData({{.label = "BACK", .cn = "返回"}});
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    display_->addChild(list_);
}

void CreditsState::destory(std::function<void()> back) {
    // The list exists only after build(), so leaving earlier just runs the callback.
    if (list_) {
        list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
        list_->destory();
    }
    if (back) back();
}

}  // namespace qarn
