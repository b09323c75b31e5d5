/*
 * Rebinds one player's keys on a clone of the set given to setKey, so the original changes only on
 * APPLY. init builds the list, the prompt and a caption for each anchor found, and has to run
 * before the page is shown. SET ALL is a loop driven by events: startCapture hooks the stage,
 * nextAction shows a prompt, and onKeyDown stores the key and calls nextAction again, until the
 * captions run out or abortCapture restores the clone.
 */
#include "ui/SetCtrlBtnUI.h"

#include "data/ConfigVO.h"
#include "interfaces/SetBtnEvent.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/ClassSpace.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "rt/Tween.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SetCtrlBtnUI);

const std::array<SetCtrlBtnUI::Action, 10> SetCtrlBtnUI::ACTIONS = {{
    {"up", "UP", "上"},
    {"down", "DOWN", "下"},
    {"left", "LEFT", "左"},
    {"right", "RIGHT", "右"},
    {"attack", "ATTACK", "攻击"},
    {"jump", "JUMP", "跳跃"},
    {"dash", "DASH", "冲刺"},
    {"skill", "SKILL", "技能"},
    {"superKill", "SUPER SKILL", "大招"},
    {"beckons", "SPECIAL", "特殊"},
}};

namespace {

rt::StagePtr stage() {
    auto* runtime = rt::Runtime::current();
    return runtime ? runtime->stage() : nullptr;
}

}  // namespace

SetCtrlBtnUI::SetCtrlBtnUI() : ui_(ResUtils::I()->createMovieClip(ResUtils::setting, "keyset_mc", "SetCtrlBtnUI")) {}

void SetCtrlBtnUI::init() {
    // Weak, because the page owns these listeners and the list; a strong pointer captured in them
    // would keep the page alive in a cycle.
    std::weak_ptr<SetCtrlBtnUI> weak = self<SetCtrlBtnUI>();
    selectListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onSelect(e);
    };
    // Kept as a member so that stopCapture removes the same listener startCapture added.
    keyListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onKeyDown(e);
    };

    list_ = rt::make<SetBtnGroup>();
    list_->startY = 30;
    list_->initKeySet();
    list_->onBack = [weak] {
        if (auto page = weak.lock()) page->dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::CANCEL_SET));
    };
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    ui_->addChild(list_);

    dialog_ = rt::make<SetBtnDialog>();
    dialog_->ui->x = dialog_->ui->y = 0;
    ui_->addChild(dialog_->ui);

    auto keys = ui_->child<rt::DisplayObjectContainer>("keysmc");
    for (size_t i = 0; i < ACTIONS.size(); ++i) {
        const std::string anchorName = "k" + std::to_string(i);
        auto anchor = keys ? keys->child<rt::DisplayObjectContainer>(anchorName) : nullptr;
        // A missing anchor drops its action from mappings_, so positions there can differ from
        // ACTIONS: without k2, mappings_[2] is "right" and SET ALL asks for nine keys.
        if (!anchor) {
            rt::Log::trace("mc[" + anchorName + "]不存在！");
            continue;
        }
        auto caption = std::make_shared<KeyMapping>(anchor, ACTIONS[i].id, ACTIONS[i].name, ACTIONS[i].cn);
        mappings_.push_back(caption);
        byId_[caption->keyId] = caption;
    }
}

KeyMappingPtr SetCtrlBtnUI::mapping(const std::string& keyId) const {
    auto it = byId_.find(keyId);
    return it == byId_.end() ? nullptr : it->second;
}

// Returns a reference, so one lookup serves reading in refresh and writing in onKeyDown. An id
// that matches no test falls through to beckons, so a new entry in ACTIONS needs its own line
// here.
unsigned& SetCtrlBtnUI::field(KeyConfigVO& keys, const std::string& keyId) {
    if (keyId == "up") return keys.up;
    if (keyId == "down") return keys.down;
    if (keyId == "left") return keys.left;
    if (keyId == "right") return keys.right;
    if (keyId == "attack") return keys.attack;
    if (keyId == "jump") return keys.jump;
    if (keyId == "dash") return keys.dash;
    if (keyId == "skill") return keys.skill;
    if (keyId == "superKill") return keys.superKill;
    return keys.beckons;
}

// With null, copy_ becomes null too, and the captions keep the keys they last showed.
void SetCtrlBtnUI::setKey(const KeyConfigPtr& keyConfig) {
    keyConfig_ = keyConfig;
    copy_ = keyConfig ? keyConfig->clone() : nullptr;
    refresh();
}

void SetCtrlBtnUI::refresh() {
    if (!copy_) return;
    for (const auto& caption : mappings_) caption->setKey(field(*copy_, caption->keyId));
}

void SetCtrlBtnUI::onSelect(rt::Event& e) {
    const std::string& label = static_cast<SetBtnEvent&>(e).selectedLabel;
    if (label == "SET ALL") {
        startCapture();
    } else if (label == "SET DEFAULT") {
        if (!copy_) return;
        ConfigVO::setDefaultConfig(*copy_);
        refresh();
    } else if (label == "APPLY") {
        // Fills the existing object instead of swapping the pointer, so other holders of this set
        // see the new keys.
        if (keyConfig_ && copy_) keyConfig_->readSaveObj(rt::Value(copy_->toSaveObj()));
        dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::APPLY_SET));
    } else if (label == "CANCEL") {
        dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::CANCEL_SET));
    }
}

void SetCtrlBtnUI::startCapture() {
    if (auto s = stage()) {
        s->addEventListener(rt::KeyboardEvent::KEY_DOWN, keyListener_);
        s->setFocus(s);
    }
    capturing_ = true;
    beforeCapture_ = copy_ ? copy_->clone() : nullptr;
    // nextAction increments before it reads, so -1 makes caption 0 the first prompt.
    index_ = -1;
    // Keeps the list from acting on the keys typed as bindings.
    list_->keyEnable = false;
    nextAction();
}

void SetCtrlBtnUI::nextAction() {
    ++index_;
    // With ten captions the tenth key raises index_ from 9 to 10, which ends the capture; with
    // none it ends at once.
    if (index_ < static_cast<int>(mappings_.size())) {
        const auto& caption = mappings_[index_];
        dialog_->show(caption->name, caption->cn);
        return;
    }
    stopCapture();
    // The last key may be a menu key too (O chooses): it must not choose SET ALL again.
    list_->enableOnRelease();
}

void SetCtrlBtnUI::stopCapture() {
    if (!capturing_) return;
    capturing_ = false;
    if (auto s = stage()) s->removeEventListener(rt::KeyboardEvent::KEY_DOWN, keyListener_);
}

// Restores the copy to its state when SET ALL began, not to the stored set, so an earlier SET
// DEFAULT that was not applied survives.
void SetCtrlBtnUI::abortCapture() {
    if (copy_ && beforeCapture_) copy_->readSaveObj(rt::Value(beforeCapture_->toSaveObj()));
    refresh();
    dialog_->hide();
    stopCapture();
    list_->enableOnRelease();
}

// A key without a name is ignored and the prompt stays up for another try. A key already bound to
// a different action is accepted, and both then share it.
void SetCtrlBtnUI::onKeyDown(rt::Event& e) {
    if (!dialog_->isShow || index_ < 0 || index_ >= static_cast<int>(mappings_.size()) || !copy_) return;
    const unsigned code = static_cast<rt::KeyboardEvent&>(e).keyCode;
    if (code == rt::Keyboard::ESCAPE || code == rt::Keyboard::BACKSPACE) return abortCapture();
    auto name = lumo::LumoKeyCode::code2name(static_cast<int>(code));
    if (!name) return;
    const auto& caption = mappings_[index_];
    field(*copy_, caption->keyId) = code;
    caption->setKey(code, *name);
    // Hide comes first because nextAction shows the same dialog for the next action; the other way
    // round the new prompt would vanish.
    dialog_->hide();
    nextAction();
}

void SetCtrlBtnUI::fadIn() {
    ui_->y = 600;
    std::weak_ptr<SetBtnGroup> list = list_;
    // The list takes keys only once the slide has ended.
    rt::Tween::to(ui_, SLIDE_SECONDS, {.y = 0, .onComplete = [list] {
                                           if (auto l = list.lock()) l->keyEnable = true;
                                       }});
    list_->setArrowIndex(0);
    ui_->visible = true;
}

void SetCtrlBtnUI::fadOut() {
    list_->keyEnable = false;
    std::weak_ptr<rt::MovieClip> ui = ui_;
    rt::Tween::to(ui_, SLIDE_SECONDS, {.y = 600, .onComplete = [ui] {
                                           if (auto u = ui.lock()) u->visible = false;
                                       }});
}

void SetCtrlBtnUI::destory() {
    // Must come first in the teardown, or a page closed during SET ALL would leave its key
    // listener on the stage.
    stopCapture();
    if (auto holder = list_->parent()) holder->removeChild(list_);
    list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->destory();
}

}  // namespace qarn
