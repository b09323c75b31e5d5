/*
 * Builds set-up pages and attaches them either to the game view or to the settings screen, which
 * it looks up afresh on each call.
 */
#include "mob/views/ViewManager.h"

#include "core/MainGame.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "mob/data/ExtendConfig.h"
#include "mob/launch.h"
#include "mob/views/JoyStickSetUI.h"
#include "state/SettingState.h"

namespace qarn {

namespace {

// Null without a game or a stage controller, or when another screen is showing; callers take null
// as "not on the settings screen".
std::shared_ptr<SettingState> settingScreen() {
    auto game = MainGame::I();
    if (!game || !game->stageCtrl()) return nullptr;
    return std::dynamic_pointer_cast<SettingState>(game->stageCtrl()->currentStage());
}

}  // namespace

ViewManager* ViewManager::I() {
    static ViewManager instance;
    return &instance;
}

SetScreenBtnViewPtr ViewManager::setScreenBtns() {
    auto page = rt::make<SetScreenBtnView>();
    if (auto settings = settingScreen()) page->cover(settings->list());
    if (auto entry = launch::I()) entry->addChildToGameSprite(page);
    return page;
}

bool ViewManager::showInnerSetPage(const std::shared_ptr<IInnerSetUI>& page) {
    auto settings = settingScreen();
    if (!settings || !page) return false;
    settings->goInnerSetPage(page);
    return true;
}

bool ViewManager::goP1JoyStickSet() {
    // Tested before the page is built, so that none is made for nothing; showInnerSetPage() looks
    // the screen up again.
    if (!settingScreen()) return false;
    auto page = rt::make<JoyStickSetUI>();
    page->setConfig(1, ExtendConfig::I()->joy1Config);
    return showInnerSetPage(page);
}

}  // namespace qarn
