#include "ui/GameUI.h"

#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(GameUI);

GameUI::GameUI() : animateGap_((GameConfig::FPS_GAME + 29) / 30 - 1) {}

void GameUI::init() { current_ = self<GameUI>(); }

std::shared_ptr<GameUI> GameUI::I() { return current_.lock(); }

void GameUI::initFight(const GameRunFighterGroupPtr& /*p1*/, const GameRunFighterGroupPtr& /*p2*/) {
    if (ui_) return;
    ui_ = createUI();
    if (ui_) ui_->setVolume(GameData::I()->config->soundVolume);
}

GameUIInterfacePtr GameUI::createUI() { return nullptr; }

void GameUI::render() {
    if (!ui_) return;
    ui_->render();
    if (animateCount_ >= animateGap_) {
        animateCount_ = 0;
        ui_->renderAnimate();
    } else {
        ++animateCount_;
    }
}

rt::DisplayObjectPtr GameUI::getUIDisplay() const { return ui_ ? ui_->getUI() : nullptr; }

void GameUI::destory() {
    if (ui_) ui_->destory();
}

}  // namespace qarn
