/*
 * Plays a labelled clip half by half from GameRender callbacks. fadIn and fadOut store a callback,
 * jump to their label and call start; render then thins the calls to the wanted pace and step
 * advances the clip until "stop".
 */
#include "ui/TransUI.h"

#include <cmath>

#include "ctrl/GameRender.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

// The stage frame rate the curtain keeps pace with.
double currentFps() {
    auto* runtime = rt::Runtime::current();
    return runtime ? runtime->stage()->frameRate() : 30;
}

}  // namespace

TransUI::TransUI() {
    ui_ = std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::common_ui, "trans_mc"));
    if (!ui_) throw rt::ScriptError("TransUI: trans_mc is not a clip");
}

void TransUI::init() {
    addChild(ui_);
    std::weak_ptr<TransUI> weak = self<TransUI>();
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto t = weak.lock()) t->render();
    });
}

void TransUI::fadIn(std::function<void()> back) {
    fadOutBack_ = nullptr;
    fadInBack_ = std::move(back);
    ui_->gotoAndStop("fadin");
    start();
}

void TransUI::fadOut(std::function<void()> back) {
    fadInBack_ = nullptr;
    fadOutBack_ = std::move(back);
    ui_->gotoAndStop("fadout");
    start();
}

void TransUI::destory() { stopStepping(); }

void TransUI::start() {
    // Number of render calls skipped between steps: at 60 fps ceil(60 / 30) - 1 = 1, so every
    // second call steps; at 30 fps it is 0 and each call steps.
    gap_ = static_cast<int>(std::ceil(currentFps() / 30)) - 1;
    counter_ = 0;
    stepping_ = true;
    GameRender::add(renderFunc_, rt::Value(self<TransUI>()));
}

void TransUI::render() {
    if (!stepping_) return;
    if (gap_ > 0) {
        const bool due = counter_ >= gap_;
        ++counter_;
        if (!due) return;
        counter_ = 0;
    }
    step();
}

void TransUI::step() {
    if (ui_->currentFrameLabel() != "stop") {
        ui_->nextFrame();
        return;
    }
    if (fadInBack_) {
        // Moved out and cleared before the call, so a callback that starts another half can store
        // a new one without it being wiped afterwards.
        auto back = std::move(fadInBack_);
        fadInBack_ = nullptr;
        back();
    } else if (fadOutBack_) {
        auto back = std::move(fadOutBack_);
        fadOutBack_ = nullptr;
        back();
    } else {
        stopStepping();
    }
}

void TransUI::stopStepping() {
    stepping_ = false;
    GameRender::remove(renderFunc_, rt::Value(self<TransUI>()));
}

}  // namespace qarn
