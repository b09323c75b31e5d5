/*
 * Builds the settings list over its clip and turns the list's events into actions: a changed
 * option goes to the settings record, a key row opens an inner page, and applying or going back
 * leaves for the menu. List and inner page take turns: goInnerSetPage slides the list off, and the
 * page's apply or cancel event runs backToList. The listeners are made in init, which has to run
 * before build attaches them; destory detaches the same objects.
 */
#include "state/SettingState.h"

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputer.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/ClassSpace.h"
#include "rt/Tween.h"
#include "ui/SetCtrlBtnUI.h"
#include "ui/movies/UIArt.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SettingState);

// The listeners are members of this object, so they hold it weakly; a shared pointer in them would
// keep the screen alive for ever.
void SettingState::init() {
    std::weak_ptr<SettingState> weak = self<SettingState>();
    selectListener_ = [weak](rt::Event& e) {
        if (auto s = weak.lock()) s->onSelect(e);
    };
    optionListener_ = [weak](rt::Event& e) {
        if (auto s = weak.lock()) s->onOptionChange(e);
    };
    backListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->backToList();
    };
}

void SettingState::build() {
    display_ = ResUtils::I()->createMovieClip(ResUtils::setting, ResUtils::SETTING, "SettingState");
    list_ = rt::make<SetBtnGroup>();
    list_->startY = 30;
    list_->gap = 70;
    // The rows stay above the backdrop's floor band, which carries the heading: the
    // window and the scroll's end line stop at its top, in the list's own (scaled) space.
    const double areaHeight = uimovies::UIArt::FLOOR_TOP / list_->scaleY;
    // The division turns screen units into list units: at a scale of 0.5, a band top at 400 on the
    // screen is 800 in the list.
    list_->endY = areaHeight;
    list_->initMainSet();
    // Nothing is lost by leaving with back: every change is kept as APPLY keeps it.
    std::weak_ptr<SettingState> weak = self<SettingState>();
    list_->onBack = [weak] {
        if (auto s = weak.lock()) s->apply();
    };
    list_->initScroll(GameConfig::GAME_SIZE.x, areaHeight);
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->addEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    display_->addChild(list_);
    keyFigure_ = display_->child<rt::MovieClip>("keyFigure");
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("back")));
}

void SettingState::onOptionChange(rt::Event& e) {
    // The cast is unchecked, so this listener fits only events sent as SetBtnEvent.
    auto& change = static_cast<SetBtnEvent&>(e);
    GameData::I()->config->setValueByKey(change.optionKey, change.optionValue);
}

void SettingState::onSelect(rt::Event& e) {
    const std::string& label = static_cast<SetBtnEvent&>(e).selectedLabel;
    if (label == "P1 KEY SET") {
        openKeySet(GameData::I()->config->key_p1);
    } else if (label == "P2 KEY SET") {
        openKeySet(GameData::I()->config->key_p2);
    } else if (label == "APPLY") {
        apply();
    }
}

void SettingState::apply() {
    GameData::I()->saveData();
    GameData::I()->config->applyConfig();
    GameInputer::updateConfig();
    MainGame::I()->goMenu();
}

void SettingState::openKeySet(const KeyConfigPtr& keys) {
    auto page = rt::make<SetCtrlBtnUI>();
    page->setKey(keys);
    goInnerSetPage(page);
}

void SettingState::dropInnerPage() {
    if (!inner_) return;
    // The member is emptied before the teardown, so a call that comes back in here meanwhile finds
    // no page and returns.
    auto page = std::move(inner_);
    inner_.reset();
    if (auto ui = page->getUI())
        if (auto holder = ui->parent()) holder->removeChild(ui);
    page->removeEventListener(SetBtnEvent::APPLY_SET, backListener_);
    page->removeEventListener(SetBtnEvent::CANCEL_SET, backListener_);
    page->destory();
}

void SettingState::goInnerSetPage(const std::shared_ptr<IInnerSetUI>& innerUI) {
    dropInnerPage();
    // A null page ends here: the old page is gone and the list is not moved.
    if (!innerUI) return;
    inner_ = innerUI;
    inner_->addEventListener(SetBtnEvent::APPLY_SET, backListener_);
    inner_->addEventListener(SetBtnEvent::CANCEL_SET, backListener_);
    if (auto ui = inner_->getUI()) display_->addChild(ui);
    inner_->fadIn();
    std::weak_ptr<SetBtnGroup> list = list_;
    rt::Tween::to(list_, SLIDE_SECONDS, {.y = -GameConfig::GAME_SIZE.y, .onComplete = [list] {
                                             if (auto l = list.lock()) l->visible = false;
                                         }});
    // Keys are cut at once, not when the slide ends, so the list does not act on presses meant for
    // the page.
    list_->keyEnable = false;
    if (keyFigure_) keyFigure_->gotoAndPlay("key_fadin");
}

void SettingState::backToList() {
    std::weak_ptr<SetBtnGroup> list = list_;
    rt::Tween::to(list_, SLIDE_SECONDS, {.y = 0, .delay = RETURN_DELAY_SECONDS, .onComplete = [list] {
                                             if (auto l = list.lock()) l->keyEnable = true;
                                         }});
    list_->visible = true;
    // The page stays held while it fades out; the next dropInnerPage removes and destroys it. Its
    // listeners come off now, so a further apply or cancel from it does not start the return
    // again.
    if (inner_) {
        inner_->fadOut();
        inner_->removeEventListener(SetBtnEvent::APPLY_SET, backListener_);
        inner_->removeEventListener(SetBtnEvent::CANCEL_SET, backListener_);
    }
    if (keyFigure_) keyFigure_->gotoAndPlay("key_fadout");
}

void SettingState::destory(std::function<void()> back) {
    if (list_) {
        if (auto holder = list_->parent()) holder->removeChild(list_);
        list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
        list_->removeEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
        // A slide may still be running when the screen is left; it must not go on moving a
        // destroyed list.
        rt::Tween::killTweensOf(list_.get());
        list_->destory();
    }
    dropInnerPage();
    if (back) back();
}

}  // namespace qarn
