/*
 * Builds the move-list picture and its one-row button group, and passes the row's choice on to
 * onBackSelect. init makes the buttons that show, hide and destory use, so it has to run first.
 * show makes the list visible and starts a short timer that turns the keys on; hide, destory and
 * the destructor cancel that timer.
 */
#include "ui/fight/MoveListSp.h"

#include <functional>
#include <map>
#include <string>

#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/SetBtnEvent.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/ClassSpace.h"
#include "rt/TextField.h"
#include "rt/Timeout.h"
#include "ui/movies/MoveListMC.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MoveListSp);

MoveListSp::MoveListSp() = default;

void MoveListSp::init() {
    auto picture = ResUtils::I()->createDisplayObject(ResUtils::fight, "movelist_mc");
    if (picture) {
        const double w = picture->width(), h = picture->height();
        // An empty picture would make the scales below divide by zero.
        if (w > 0 && h > 0) {
            picture->scaleX = GameConfig::GAME_SIZE.x / w;
            picture->scaleY = GameConfig::GAME_SIZE.y / h;
        }
        showKeys(picture);
        addChild(picture);
    }
    btns_ = rt::make<SetBtnGroup>();
    btns_->setBtnData({{.label = "BACK", .cn = "返回"}});
    btns_->x = 250;
    btns_->y = GameConfig::GAME_SIZE.y - 130;
    onSelect_ = [this](rt::Event&) {
        if (onBackSelect) onBackSelect();
    };
    btns_->addEventListener(SetBtnEvent::SELECT, onSelect_);
    addChild(btns_);
}

MoveListSp::~MoveListSp() { cancelKeyTimer(); }

// With a keyboard, each action's chip shows player 1's key for it; otherwise the chips keep
// the actions' names, as the touch pad and a gamepad have no key letters.
void MoveListSp::showKeys(const rt::DisplayObjectPtr& picture) {
    if (!GameInputer::hasKeyboard(GameInputType::P1)) return;
    const KeyConfigVO& keys = *GameData::I()->config->key_p1;
    // The left names are what follows the prefix in the picture's field names. Two differ from the
    // config's members: superSkill reads superKill and special reads beckons.
    const std::map<std::string, unsigned> codes{{"attack", keys.attack}, {"jump", keys.jump},
                                                {"dash", keys.dash},     {"skill", keys.skill},
                                                {"superSkill", keys.superKill}, {"special", keys.beckons}};
    const std::string prefix = uimovies::MoveListMC::KEY_FIELD_PREFIX;
    // Walks the picture's whole tree, as the key fields may lie at any depth; a std::function lets
    // the lambda call itself.
    std::function<void(const rt::DisplayObjectPtr&)> fill = [&](const rt::DisplayObjectPtr& d) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(d); field && field->name.starts_with(prefix)) {
            auto code = codes.find(field->name.substr(prefix.size()));
            // Ends the visit to this field alone: an action with no entry keeps its text, and the
            // walk goes on with its siblings.
            if (code == codes.end()) return;
            if (auto name = lumo::LumoKeyCode::code2name(static_cast<int>(code->second))) field->setText(*name);
        }
        if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d))
            for (const auto& child : c->children()) fill(child);
    };
    fill(picture);
}

void MoveListSp::show() {
    visible = true;
    // Showing twice within the delay restarts it instead of leaving two timers running.
    cancelKeyTimer();
    // The timer holds the list weakly, so a pending one neither keeps it alive nor touches it once
    // it is gone.
    std::weak_ptr<MoveListSp> weak = self<MoveListSp>();
    keyTimer_ = rt::setTimeout(
        [weak] {
            if (auto me = weak.lock()) {
                // The timer has fired, so its id is forgotten before anything can try to clear it.
                me->keyTimer_ = 0;
                me->btns_->keyEnable = true;
            }
        },
        100);
}

void MoveListSp::hide() {
    // Left running, a timer from a show less than 100 ms ago would turn the keys on for a hidden
    // list.
    cancelKeyTimer();
    btns_->keyEnable = false;
    visible = false;
}

void MoveListSp::destory() {
    cancelKeyTimer();
    btns_->removeEventListener(SetBtnEvent::SELECT, onSelect_);
    btns_->destory();
    onBackSelect = nullptr;
}

void MoveListSp::cancelKeyTimer() {
    // An id of 0 means that no timer is pending.
    if (keyTimer_) rt::clearTimeout(keyTimer_);
    keyTimer_ = 0;
}

}  // namespace qarn
