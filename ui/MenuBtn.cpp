/*
 * Builds one menu entry's clip in init and then switches it between plain, highlighted, open and
 * sub-menu looks. The highlight clip's visibility doubles as the hover state, while `open_`
 * overrides it: hover and normal return early on an open entry. Events on the clip pass through
 * stored forwarders to the listener. init has to come before the other methods, since they use the
 * clips it makes, and dispose ends the button's use.
 */
#include "ui/MenuBtn.h"

#include <utility>

#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "rt/ClassSpace.h"
#include "rt/ColorTransform.h"
#include "rt/Event.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MenuBtn);

namespace {

constexpr rt::ColorTransform OPEN_TINT{.redOffset = 50, .greenOffset = -30, .blueOffset = -30};
constexpr double CHILD_LABEL_SCALE = 0.75;

}  // namespace

MenuBtn::MenuBtn(std::string labelIn, std::string cnIn, std::function<void()> funcIn)
    : label(std::move(labelIn)), cn(std::move(cnIn)), func(std::move(funcIn)) {}

void MenuBtn::init() {
    ui = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        ResUtils::I()->createDisplayObject(ResUtils::common_ui, "mc_wzbtn"));
    if (!ui) ui = std::make_shared<rt::MovieClip>();
    ui->buttonMode = true;
    ui->mouseChildren = false;
    bg_ = ui->child<rt::MovieClip>("bg");
    if (!bg_) {
        bg_ = std::make_shared<rt::MovieClip>(2);
        bg_->name = "bg";
        ui->addChildAt(bg_, 0);
    }
    bg_->visible = false;
    bg_->mouseEnabled = false;
    bgScaleX_ = bg_->scaleX;

    labelText_ = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    labelText_->setText(label);
    ui->addChild(labelText_);
    centreLabel();

    if (GameUI::SHOW_CN_TEXT) {
        cnText_ = rt::make<lumo::BitmapText>(true, 0x000000);
        cnText_->textfield()->setAutoSize(rt::TextField::AutoSize::Left);
        UIUtils::formatText(*cnText_->textfield(), rt::TextFormat{.font = "黑体", .size = 18, .color = 0x000000});
        cnText_->setText(cn);
        cnText_->x = 10;
        cnText_->y = 45;
        bg_->addChild(cnText_);
    }
}

void MenuBtn::centreLabel() { labelText_->x = -labelText_->width() / 2; }

void MenuBtn::addEventListener(const std::string& type, Handler listener) {
    if (forwards_.count(type)) return;
    std::weak_ptr<MenuBtn> weak = self<MenuBtn>();
    // Holds the button weakly: the button owns `ui`, which holds this forwarder, so a strong
    // pointer would close an ownership cycle.
    rt::Listener forward = [weak, listener = std::move(listener)](rt::Event& e) {
        if (auto btn = weak.lock()) listener(std::string(e.type()), *btn);
    };
    forwards_.emplace(type, forward);
    ui->addEventListener(type, forward);
}

void MenuBtn::removeAllEventListener() {
    for (const auto& [type, forward] : forwards_) ui->removeEventListener(type, forward);
    forwards_.clear();
}

bool MenuBtn::isHover() const { return bg_->visible; }

void MenuBtn::hover() {
    if (open_ || isHover()) return;
    bg_->visible = true;
    bg_->scaleX = 0.01;
    rt::Tween::to(bg_, 0.2, {.scaleX = bgScaleX_});
    SoundCtrl::I()->sndSelect();
}

void MenuBtn::normal() {
    if (open_) return;
    // Stops a running growth first, which would otherwise go on writing scaleX after the reset.
    rt::Tween::killTweensOf(bg_.get());
    bg_->scaleX = bgScaleX_;
    bg_->visible = false;
}

void MenuBtn::select(std::function<void()> back) {
    ui->alpha = -1;
    rt::Tween::to(ui, 1, {.alpha = 1, .ease = rt::Ease::elasticOut, .onComplete = std::move(back)});
    SoundCtrl::I()->sndConfrim();
}

void MenuBtn::tintLabel(bool on) { labelText_->colorTransform(on ? std::optional(OPEN_TINT) : std::nullopt); }

void MenuBtn::openChild() {
    if (open_) return;
    open_ = true;
    bg_->visible = true;
    bg_->gotoAndStop(2);
    tintLabel(true);
}

// Leaves `bg_` visible, so the entry stays highlighted after its sub-menu goes, until normal()
// hides it.
void MenuBtn::closeChild() {
    if (!open_) return;
    open_ = false;
    bg_->gotoAndStop(1);
    tintLabel(false);
}

// The label is scaled before centring because its offset comes from its width. `bgScaleX_` changes
// as well, since hover grows to it and normal restores it; `height` feeds the group's row spacing.
void MenuBtn::childMode() {
    tintLabel(true);
    labelText_->scaleX = labelText_->scaleY = CHILD_LABEL_SCALE;
    centreLabel();
    bg_->scaleX = bgScaleX_ = 0.9;
    bg_->scaleY = 0.75;
    bg_->gotoAndStop(2);
    height = CHILD_HEIGHT;
}

// Disposes the sub-menu buttons too, but leaves `ui` on its parent; the group detaches it.
void MenuBtn::dispose() {
    removeAllEventListener();
    rt::Tween::killTweensOf(ui.get());
    rt::Tween::killTweensOf(bg_.get());
    labelText_->dispose();
    if (children) {
        for (const auto& child : *children) child->dispose();
        children->clear();
    }
    if (cnText_) {
        if (auto p = cnText_->parent()) p->removeChild(cnText_);
        cnText_->destory();
        cnText_.reset();
    }
}

}  // namespace qarn
