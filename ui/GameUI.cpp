/*
 * Keeps one static slot for each kind of dialog and, per holder object, one fight HUD. Opening a
 * dialog looks up the game root, empties the slot, fills it with the new dialog and posts a
 * notice; a dialog's button runs the caller's callback, clears the slot if it still holds that
 * dialog, then posts the closing notice. A holder needs initFight or setUI before render and fadIn
 * have any effect. Render updates the HUD on every call and paces its animation with a frame
 * counter.
 */
#include "ui/GameUI.h"

#include "core/GameConfig.h"
#include "ctrl/StateCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Json.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"
#include "ui/dialog/AlertUI.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/FightUI.h"

namespace qarn {

RT_REGISTER_CLASS(GameUI);

namespace {

// Takes the dialog off the screen (wherever it is) and lets it go.
template <class T>
void closeDialog(std::shared_ptr<T>& slot) {
    // The slot is emptied before the dialog is removed and destroyed, so code run by either step
    // already sees it as closed; the local pointer keeps the dialog alive until the end.
    if (!slot) return;
    auto dialog = std::move(slot);
    slot = nullptr;
    if (auto parent = dialog->parent()) parent->removeChild(dialog);
    dialog->destory();
}

}  // namespace

void GameUI::alert(const std::string& enMsg, const std::string& cnMsg, std::function<void()> close) {
    // Looked up before the old alert is closed: if this throws, the open alert stays as it was.
    auto root = gameRoot();
    closeAlert();
    auto dialog = rt::make<AlertUI>();
    dialog->setMsg(enMsg, cnMsg);
    // The handler is stored in the dialog itself, so a strong pointer in it would form a cycle and
    // keep the dialog alive.
    std::weak_ptr<AlertUI> weak = dialog;
    dialog->closeBack = [weak, close = std::move(close)] {
        if (close) close();
        // The callback may have opened the next alert already: that one stays.
        if (alert_ && alert_ == weak.lock()) closeAlert();
        sendNotice({"close_alert"});
    };
    root->addChild(dialog);
    alert_ = dialog;
    sendNotice({"show_alert"});
}

void GameUI::confrim(const std::string& enMsg, const std::string& cnMsg, std::function<void()> yes,
                     std::function<void()> no) {
    auto root = gameRoot();
    closeConfrim();
    auto dialog = rt::make<ConfrimUI>();
    dialog->setMsg(enMsg, cnMsg);
    std::weak_ptr<ConfrimUI> weak = dialog;
    // Makes the handler for one button; the flag ends up as the second element of the closing
    // notice.
    auto answer = [weak](std::function<void()> back, bool yesAnswer) {
        return [weak, back = std::move(back), yesAnswer] {
            if (back) back();
            // The callback may have opened the next confirm already: that one stays.
            if (confrim_ && confrim_ == weak.lock()) closeConfrim();
            sendNotice({"close_confrim", yesAnswer});
        };
    };
    dialog->yesBack = answer(std::move(yes), true);
    dialog->noBack = answer(std::move(no), false);
    sendNotice({"show_confrim"});
    root->addChild(dialog);
    confrim_ = dialog;
}

void GameUI::closeAlert() { closeDialog(alert_); }

void GameUI::closeConfrim() { closeDialog(confrim_); }

bool GameUI::showingDialog() { return alert_ || confrim_; }

bool GameUI::takesKeys(const rt::DisplayObject& d) {
    if (!showingDialog()) return true;
    // With both dialogs open the alert counts as the top one unless they share a parent and the
    // confirm has the higher child index: alert at 3 and confirm at 4 gives the confirm.
    rt::DisplayObjectPtr top = alert_ ? rt::DisplayObjectPtr(alert_) : rt::DisplayObjectPtr(confrim_);
    if (alert_ && confrim_) {
        auto holder = alert_->parent();
        if (holder && holder == confrim_->parent() && holder->getChildIndex(confrim_) > holder->getChildIndex(alert_))
            top = confrim_;
    }
    // Climbs from `d` through its parents, so a button deep inside the top dialog is accepted as
    // well as the dialog itself.
    for (const rt::DisplayObject* p = &d; p; p = p->parent().get())
        if (p == top.get()) return true;
    return false;
}

std::shared_ptr<AlertUI> GameUI::alertUI() { return alert_; }

std::shared_ptr<ConfrimUI> GameUI::confrimUI() { return confrim_; }

rt::ContainerPtr GameUI::gameRoot() {
    auto root = StateCtrl::root();
    if (!root) throw rt::ScriptError("GameUI: no game root to show a dialog on");
    return root;
}

bool GameUI::stepFadeClip(rt::MovieClip& mc) {
    // The label is tested before the step, so the call that moves the clip onto its end label
    // still returns true and the next one returns false.
    const std::string label = mc.currentLabel();
    if (label == "fadin_fin" || label == "fadout_fin") return false;
    mc.nextFrame();
    return true;
}

void GameUI::sendNotice(std::vector<rt::Value> notice) {
    auto* runtime = rt::Runtime::current();
    if (!runtime) return;
    const std::string text = rt::Json::stringify(rt::Value(rt::make<rt::Array>(std::move(notice))));
    runtime->stage()->dispatchEvent(std::make_shared<rt::DataEvent>("kr_message", text));
}

// Rounds the frames per animation step up, then takes off one to get the renders skipped in
// between: 60 fps gives 89 / 30 - 1 = 1, 30 fps gives 0.
GameUI::GameUI() : animateGap_((GameConfig::FPS_GAME + 29) / 30 - 1) {}

void GameUI::init() { current_ = self<GameUI>(); }

rt::Ref<GameUI> GameUI::I() { return current_.lock(); }

void GameUI::initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    // A HUD of another kind (set by setUI) gives way to the fight HUD.
    if (ui_ && !isFightUI(*ui_)) {
        auto other = std::move(ui_);
        ui_ = nullptr;
        other->destory();
    }
    if (!ui_) {
        ui_ = createUI();
        if (ui_) ui_->setVolume(GameData::I()->config->soundVolume);
    }
    // A HUD of another type, from an overriding createUI, fails this cast and gets no sides from
    // this call.
    if (auto fight = std::dynamic_pointer_cast<FightUI>(ui_)) fight->initlize(p1, p2);
}

void GameUI::setUI(GameUIInterfacePtr ui) { ui_ = std::move(ui); }

GameUIInterfacePtr GameUI::createUI() { return rt::make<FightUI>(); }

bool GameUI::isFightUI(const IGameUI& ui) const { return dynamic_cast<const FightUI*>(&ui) != nullptr; }

void GameUI::render() {
    if (!ui_) return;
    ui_->render();
    // With a gap of 1 the first render only counts and the second animates; with a gap of 0 every
    // render animates.
    if (animateCount_ >= animateGap_) {
        animateCount_ = 0;
        ui_->renderAnimate();
    } else {
        ++animateCount_;
    }
}

void GameUI::fadIn() {
    if (!ui_) return;
    ui_->fadIn();
    ui_->setVolume(GameData::I()->config->soundVolume);
}

rt::Ref<rt::DisplayObject> GameUI::getUIDisplay() const { return ui_ ? ui_->getUI() : nullptr; }

void GameUI::destory() {
    if (ui_) ui_->destory();
}

}  // namespace qarn
