#include "mob/views/CustomScreenBtnView.h"

#include <algorithm>
#include <cmath>

#include "ctrl/SoundCtrl.h"
#include "input/GameInputer.h"
#include "mob/data/ExtendConfig.h"
#include "mob/screenpad/ScreenPadEvent.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "mob/utils/UIAssetUtil.h"
#include "mob/views/TapLook.h"
#include "rt/Function.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Rectangle.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"

namespace qarn {

namespace {

constexpr const char* INPUT = "MENU";

}  // namespace

CustomScreenBtnView::CustomScreenBtnView() {
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject("screen_pad_set_ui_mc"));
    if (!clip_) throw rt::ScriptError("CustomScreenBtnView : screen_pad_set_ui_mc is not a clip");
    screen_ = ScreenScaler::FULL_SCREEN_SIZE();
    clip_->graphics.beginFill(0x000000, 0.8);
    clip_->graphics.drawRect(0, 0, screen_.x, screen_.y);
    clip_->graphics.endFill();

    barHeight_ = std::floor(ScreenPadUtils::cm2pixel(BAR_CM));
    scale_ = barHeight_ / DESIGN_BAR_HEIGHT;
    zoomTool_ = rt::make<CustomSetBtnItemUI>(scale_);
    clip_->addChild(zoomTool_->getDisplay());

    for (const char* name : BUTTONS) {
        auto button = clip_->getChildByName(name);
        if (!button) continue;
        present_.emplace_back(name);
        // The bar is drawn at scale s: each button's height in it too, so that it stays
        // inside the bar.
        button->scaleX = button->scaleY = scale_;
        button->y *= scale_;
        design_[name] = {button->x, button->y};
        rt::Listener press = [this, n = std::string(name)](rt::Event& e) {
            if (TapLook::isPress(e)) onTap(n);
        };
        taps_[name] = press;
        for (const char* type : TapLook::PRESS_EVENTS) button->addEventListener(type, press);
    }
    layoutBar(screen_.x);

    pad_ = rt::make<ScreenPadGame>(ScreenScaler::STAGE(), std::vector<std::shared_ptr<ScreenPadInput>>{}, nullptr);
    pad_->showEditMode();
    onPadEvent_ = [this](rt::Event& e) {
        auto* padEvent = e.as<ScreenPadEvent>();
        if (!padEvent || !padEvent->screenPadBtn) return;
        if (e.type() == ScreenPadEvent::CUSTOM_SELECT) keepOnScreen(*padEvent->screenPadBtn);
        zoomTool_->show(padEvent->screenPadBtn);
    };
    pad_->addEventListener(ScreenPadEvent::CUSTOM_MOVING, onPadEvent_);
    pad_->addEventListener(ScreenPadEvent::CUSTOM_SELECT, onPadEvent_);
    btns_ = pad_->getBtns();
    // The pad reads its touches from the stage; its pictures lie over the toolbar's edge
    // and under the zoom tool's buttons, which must still take their taps.
    for (const auto& btn : btns_) btn->display->mouseEnabled = false;

    stepX_ = 0.01 * screen_.x;
    stepY_ = 0.01 * screen_.y;
}

CustomScreenBtnView::~CustomScreenBtnView() {
    onClose = nullptr;  // no callback from a destructor
    close();
}

// The menu keys and the keyboard answer as the two ends of the bar do: the menu's select
// (J, or a gamepad's button), Return and Space press "ok", its back (Escape) "close".
void CustomScreenBtnView::init() {
    std::weak_ptr<CustomScreenBtnView> weak = self<CustomScreenBtnView>();
    keys_ = rt::Function::wrap([weak] {
        auto editor = weak.lock();
        if (!editor || editor->closed_ || GameUI::showingDialog()) return;
        if (GameInputer::select(INPUT, 1))
            editor->onTap("ok");
        else if (GameInputer::back(1))
            editor->onTap("close");
    });
    GameRender::add(keys_);
    onKey_ = [weak](rt::Event& e) {
        auto editor = weak.lock();
        auto* key = e.as<rt::KeyboardEvent>();
        if (editor && key && (key->keyCode == rt::Keyboard::ENTER || key->keyCode == rt::Keyboard::SPACE))
            editor->onTap("ok");
    };
    if (auto stage = ScreenScaler::STAGE()) {
        keyStage_ = stage;
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, onKey_);
    }
}

void CustomScreenBtnView::layoutBar(double screenWidth) {
    if (auto bg = clip_->getChildByName("btnbg")) {
        bg->setWidth(screenWidth);
        bg->setHeight(barHeight_);
    }
    auto up = clip_->getChildByName("up");
    const double gap = up ? std::floor(0.15 * up->width()) : 0;
    double p = 0;
    std::vector<rt::DisplayObjectPtr> buttons;
    for (size_t i = 0; i < present_.size(); ++i) {
        auto button = clip_->getChildByName(present_[i]);
        buttons.push_back(button);
        button->x = p;
        p += gap + button->width();
        // The first and the last button stand apart from the rest.
        if (i == 0 || i + 2 == present_.size()) p += gap;
    }
    for (const auto& button : buttons) button->x += (screenWidth - p) / 2;
}

void CustomScreenBtnView::onTap(std::string name) {
    if (closed_) return;
    auto button = clip_->getChildByName(name);
    auto design = design_.find(name);
    TapLook::play(button, design != design_.end() ? std::optional(design->second.y) : std::nullopt, scale_);
    action(name);
    if (name == "ok")
        SoundCtrl::I()->sndConfrim();
    else
        SoundCtrl::I()->sndSelect();
}

void CustomScreenBtnView::action(const std::string& name) {
    if (closed_) return;
    if (name == "close") {
        close();
    } else if (name == "up") {
        moveAll(0, -stepY_);
    } else if (name == "down") {
        moveAll(0, stepY_);
    } else if (name == "left") {
        moveAll(-stepX_, 0);
    } else if (name == "right") {
        moveAll(stepX_, 0);
    } else if (name == "center") {
        gather(1);
    } else if (name == "side") {
        gather(-1);
    } else if (name == "zoomin") {
        zoomAll(ZOOM_STEP);
    } else if (name == "zoomout") {
        zoomAll(-ZOOM_STEP);
    } else if (name == "ok") {
        for (const auto& btn : btns_) keepOnScreen(*btn);
        ExtendConfig::I()->screenPadConfig->joySet = rt::Value(pad_->getBtnPosData());
        ScreenPadManager::reBuild();
        close();
    }
}

// A kept layout must fit the screen, or the pads refuse all of it at their next build:
// every picture stays wholly on the screen. The hit area follows, so a button is picked
// where it shows.
void CustomScreenBtnView::keepOnScreen(ScreenPadBtnBase& btn) const {
    ScreenPadUtils::keepOnScreen(*btn.display);
    btn.initArea();
}

void CustomScreenBtnView::moveAll(double dx, double dy) {
    for (const auto& btn : btns_) {
        btn->display->x += dx;
        btn->display->y += dy;
        keepOnScreen(*btn);
    }
}

void CustomScreenBtnView::gather(int sign) {
    for (const auto& btn : btns_) {
        const double towardsMiddle = btn->display->x < screen_.x / 2 ? stepX_ : -stepX_;
        btn->display->x += sign * towardsMiddle;
        keepOnScreen(*btn);
    }
}

void CustomScreenBtnView::zoomAll(double delta) {
    std::vector<Placed> now;
    for (const auto& btn : btns_) now.push_back({btn->display->x, btn->display->y, btn->display->scaleX});
    if (now != zoomLeft_) {
        zoomFrom_ = now;
        zoomSteps_ = 0;
    }
    const int step = delta > 0 ? 1 : -1;
    zoomSteps_ += step;
    // The anchor on one axis: the near edge in the outer thirds, the middle in between.
    auto anchor = [](double start, double size, double screen) {
        const double middle = start + size / 2;
        return middle < screen / 3 ? 0.0 : middle > screen * 2 / 3 ? screen : middle;
    };
    const std::vector<Placed> before = std::move(zoomLeft_);
    zoomLeft_.clear();
    for (size_t i = 0; i < btns_.size(); ++i) {
        auto& btn = *btns_[i];
        auto& picture = *btn.display;
        const Placed& from = zoomFrom_[i];
        // Back to the run's start, where the anchors are taken, then zoomed by the run's steps.
        picture.scaleX = picture.scaleY = from.scale;
        const double ax = anchor(from.x, picture.width(), screen_.x), ay = anchor(from.y, picture.height(), screen_.y);
        CustomSetBtnItemUI::zoom(btn, std::abs(delta) * zoomSteps_);
        const double f = from.scale > 0 ? picture.scaleX / from.scale : 1;
        picture.x = ax + (from.x - ax) * f;
        picture.y = ay + (from.y - ay) * f;
        keepOnScreen(btn);
        zoomLeft_.push_back({picture.x, picture.y, picture.scaleX});
    }
    // A step past the scale's bounds changed nothing: it does not count for the way back.
    if (zoomLeft_ == before) zoomSteps_ -= step;
}

void CustomScreenBtnView::close() {
    if (closed_) return;
    closed_ = true;
    pad_->removeEventListener(ScreenPadEvent::CUSTOM_MOVING, onPadEvent_);
    pad_->removeEventListener(ScreenPadEvent::CUSTOM_SELECT, onPadEvent_);
    pad_->destory();
    btns_.clear();
    zoomTool_->destory();
    for (const auto& [name, press] : taps_)
        if (auto button = clip_->getChildByName(name))
            for (const char* type : TapLook::PRESS_EVENTS) button->removeEventListener(type, press);
    taps_.clear();
    if (keys_) GameRender::remove(keys_);
    if (auto stage = keyStage_.lock()) stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, onKey_);
    if (auto parent = clip_->parent()) parent->removeChild(clip_);
    if (auto back = std::move(onClose)) back();
}

}  // namespace qarn
