#include "ui/fight/MoveListSp.h"

#include "core/GameConfig.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/ClassSpace.h"
#include "rt/Timeout.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(MoveListSp);

MoveListSp::MoveListSp() = default;

void MoveListSp::init() {
    auto picture = ResUtils::I()->createDisplayObject(ResUtils::fight, "movelist_mc");
    if (picture) {
        const double w = picture->width(), h = picture->height();
        if (w > 0 && h > 0) {
            picture->scaleX = GameConfig::GAME_SIZE.x / w;
            picture->scaleY = GameConfig::GAME_SIZE.y / h;
        }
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

void MoveListSp::show() {
    visible = true;
    cancelKeyTimer();
    std::weak_ptr<MoveListSp> weak = self<MoveListSp>();
    keyTimer_ = rt::setTimeout(
        [weak] {
            if (auto me = weak.lock()) {
                me->keyTimer_ = 0;
                me->btns_->keyEnable = true;
            }
        },
        100);
}

void MoveListSp::hide() {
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
    if (keyTimer_) rt::clearTimeout(keyTimer_);
    keyTimer_ = 0;
}

}  // namespace qarn
