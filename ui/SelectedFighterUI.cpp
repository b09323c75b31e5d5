/*
 * Shows a fighter's face, name and badge on a clip supplied by the owner, and passes the clip's
 * pointer events on as the card's own. init() prepares the forwarding listener, which
 * mouseEnabled() attaches or detaches. Numbering the card adds its badge and ends its pointer
 * input.
 */
#include "ui/SelectedFighterUI.h"

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/AssetManager.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/TouchEvent.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

SelectedFighterUI::SelectedFighterUI(rt::MovieClipPtr clip, bool p1Side) : ui(std::move(clip)), p1_(p1Side) {}

void SelectedFighterUI::init() {
    ui->mouseChildren = false;
    std::weak_ptr<SelectedFighterUI> weak = self<SelectedFighterUI>();
    forward_ = [weak](rt::Event& e) {
        if (auto card = weak.lock()) card->dispatchEvent(std::string(e.type()));
    };
    if (!GameUI::SHOW_CN_TEXT) return;
    name_ = rt::make<lumo::BitmapText>(
        true, 0xFFFFFF, std::vector<rt::FilterPtr>{std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)});
    // Mirrors the name by side: on a clip 245 wide the field is 235, spanning 0 to 235 and
    // right-aligned for P1, 10 to 245 and left-aligned for P2.
    const double w = ui->width() - 10;
    rt::TextFormat format{.size = NAME_SIZE, .color = 0xFFFFFF};
    format.align = p1_ ? rt::TextFormat::Align::Right : rt::TextFormat::Align::Left;
    UIUtils::formatText(*name_->textfield(), format);
    name_->textfield()->setWidth(w);
    name_->x = p1_ ? 0 : 10;
    name_->y = ui->height() - 25;
    ui->addChild(name_);
}

void SelectedFighterUI::setFighter(const FighterPtr& vo) {
    if (!vo) return;
    // Stored before the clip is searched, so getFighter() answers even if the clip has no ct/ct
    // child to hold the face.
    fighter_ = vo;
    if (name_) name_->setText(vo->name);
    auto outer = ui->child<rt::DisplayObjectContainer>("ct");
    auto holder = outer ? outer->child<rt::DisplayObjectContainer>("ct") : nullptr;
    if (!holder) return;
    holder->removeChildren();
    if (auto face = AssetManager::I()->getFighterFaceBig(*vo)) holder->addChild(face);
}

void SelectedFighterUI::addBadge(int frame, std::optional<double> x) {
    auto badge =
        std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::select, "seltwzmc"));
    if (!badge) return;
    badge->gotoAndStop(frame);
    // Without x the right edge lands on 252: a badge 40 wide goes to 212.
    badge->x = x ? *x : 252 - badge->width();
    badge->y = -5;
    ui->addChild(badge);
}

void SelectedFighterUI::setFighterIndex(int index) {
    index_ = index;
    addBadge(index, p1_ ? std::optional<double>(-8) : std::nullopt);
    mouseEnabled(false);
}

void SelectedFighterUI::setAssister() {
    // Order numbers are used as frames of this same clip, so frame 4 stays free for the assist
    // only while numbers end at 3.
    addBadge(4, p1_ ? -8 : 176);
}

void SelectedFighterUI::mouseEnabled(bool v) {
    // Detaching first keeps repeated calls from adding the listener twice, and covers both input
    // modes whichever was attached.
    ui->removeEventListener(rt::TouchEvent::TOUCH_TAP, forward_);
    ui->removeEventListener(rt::MouseEvent::MOUSE_OVER, forward_);
    ui->removeEventListener(rt::MouseEvent::CLICK, forward_);
    ui->buttonMode = false;
    mouse_ = v;
    if (!v) return;
    if (GameConfig::TOUCH_MODE) {
        ui->addEventListener(rt::TouchEvent::TOUCH_TAP, forward_);
    } else {
        ui->buttonMode = true;
        ui->addEventListener(rt::MouseEvent::MOUSE_OVER, forward_);
        ui->addEventListener(rt::MouseEvent::CLICK, forward_);
    }
}

void SelectedFighterUI::destory() {
    mouseEnabled(false);
    if (name_) {
        if (auto p = name_->parent()) p->removeChild(name_);
        name_->destory();
        name_.reset();
    }
}

}  // namespace qarn
