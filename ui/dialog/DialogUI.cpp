/*
 * Builds a modal box from the Layout its subclass passes in, and routes button choices to that
 * subclass. The constructor only stores the layout; init creates the parts, so it must run before
 * setMsg or destory, which use them unchecked.
 */
#include "ui/dialog/DialogUI.h"

#include "core/GameConfig.h"
#include "ctrl/AssetManager.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"

namespace qarn {

namespace {

constexpr double EN_Y = 18;
// The Chinese line stands this far below the English line's bottom.
constexpr double CN_GAP = 80;
constexpr double SLIDE_SECONDS = 0.2;

}  // namespace

DialogUI::DialogUI(Layout layout) : layout_(std::move(layout)) {}

void DialogUI::init() {
    const double W = GameConfig::GAME_SIZE.x;
    const double H = GameConfig::GAME_SIZE.y;
    dim_ = rt::make<lumo::Box>(W, H, 0x000000, 0.3);
    addChild(dim_);

    box_ = rt::make<lumo::Box>(W, layout_.boxHeight, 0x000000, 0.8);
    box_->y = H;
    addChild(box_);

    enText_ = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    enText_->y = EN_Y;
    box_->addChild(enText_);

    if (GameUI::SHOW_CN_TEXT) {
        cnText_ = rt::make<rt::TextField>();
        cnText_->x = 0;
        // Placed once, before a message is set; setMsg does not move it when the English text
        // changes height.
        cnText_->y = enText_->y + enText_->height() + CN_GAP;
        cnText_->setWidth(W);
        cnText_->setHeight(layout_.cnHeight);
        cnText_->mouseEnabled = false;
        UIUtils::formatText(*cnText_, layout_.cnFormat);
        box_->addChild(cnText_);
    }

    btns_ = rt::make<SetBtnGroup>();
    btns_->direct = 0;
    btns_->startX = 0;
    btns_->startY = 0;
    btns_->gap = 200;
    // Weak, since the dialog owns the list that holds both callbacks.
    std::weak_ptr<DialogUI> weak = self<DialogUI>();
    btns_->addEventListener(SetBtnEvent::SELECT, [weak](rt::Event& e) {
        if (auto d = weak.lock()) d->onButton(static_cast<SetBtnEvent&>(e).selectedLabel);
    });
    btns_->setBtnData(layout_.buttons, layout_.defaultSelect);
    // Backing out selects the matching row, so it takes the same path to onButton as a normal
    // choice.
    btns_->onBack = [weak] {
        auto d = weak.lock();
        if (!d) return;
        for (const auto& row : d->btns_->rows())
            if (row->label() == d->layout_.backLabel) return row->select();
    };
    btns_->x = (W - btns_->width()) / 2 + 30;
    btns_->y = layout_.boxHeight - 80;
    box_->addChild(btns_);

    // Centres the box vertically: in a 600 high area a 400 high box stops at y = 100, a 300 high
    // one at 150.
    rt::Tween::to(box_, SLIDE_SECONDS, {.y = (H - layout_.boxHeight) / 2});
}

void DialogUI::setMsg(const std::string& en, const std::string& cn) {
    enText_->setText(en);
    // Recomputed for each message because the width follows the text.
    enText_->x = (GameConfig::GAME_SIZE.x - enText_->width()) / 2;
    if (cnText_) cnText_->setText(cn);
}

void DialogUI::destory() {
    enText_->dispose();
    btns_->destory();
}

}  // namespace qarn
