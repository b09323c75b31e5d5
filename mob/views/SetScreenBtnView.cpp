/*
 * Shows the touch-pad record as a list of rows and writes each choice back to it. Option changes
 * arrive in onOptionChange() and go straight into the record, except a preset change that would
 * drop a custom layout, which waits for the answer in askPreset(). Plain rows arrive in
 * onSelect(), which opens the editor or closes the page. The list's keyEnable is the shared
 * switch: the question and the editor turn it off, and their callbacks turn it on again. Those
 * callbacks can outlive the page, so they hold it weakly and check list_ too.
 */
#include "mob/views/SetScreenBtnView.h"

#include <string>
#include <vector>

#include "interfaces/SetBtnEvent.h"
#include "mob/data/ExtendConfig.h"
#include "mob/launch.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"

namespace qarn {

namespace {

// Dereferenced without a check, so the record has to exist before the page is made.
ScreenPadConfigVO& padConfig() { return *ExtendConfig::I()->screenPadConfig; }

std::vector<SetBtn::Option> autoHideOptions() {
    return {{"AUTO", "自动显示/隐藏", true}, {"ALWAYS", "总是显示", false}};
}

}  // namespace

void SetScreenBtnView::init() {
    graphics.beginFill(0x000000, 0.8);
    graphics.drawRect(0, 0, ScreenScaler::GAME_WIDTH, ScreenScaler::GAME_HEIGHT);
    graphics.endFill();

    // The page owns the list and the listeners, so a shared pointer captured in them would keep
    // the page alive through itself.
    std::weak_ptr<SetScreenBtnView> weak = self<SetScreenBtnView>();
    selectListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onSelect(e);
    };
    optionListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onOptionChange(e);
    };

    const ScreenPadConfigVO& config = padConfig();
    list_ = rt::make<SetBtnGroup>();
    list_->startY = 30;
    list_->endY = 550;
    list_->gap = 70;
    const rt::Point screen = ScreenScaler::FULL_SCREEN_SIZE();
    list_->initScroll(screen.x, screen.y);
    // optoinKey is the key under which onOptionChange() stores the value, and optionValue is the
    // record's present value for the row. Rows without options are told apart by label in
    // onSelect(), so a renamed label has to change there as well.
    list_->setBtnData({
        {.label = "PREINSTALL", .cn = "预置位置",
         .options = std::vector<SetBtn::Option>{{"TYPE 1", "设定1", 0}, {"TYPE 2", "设定2", 1}},
         .optoinKey = "joyMode", .optionValue = config.joyMode},
        {.label = "ALPHA", .cn = "按钮透明度",
         .options = std::vector<SetBtn::Option>{{"10%", "10%", 0.1}, {"30%", "30%", 0.3}, {"50%", "50%", 0.5},
                                                {"70%", "70%", 0.7}, {"100%", "100%", 1}},
         .optoinKey = "joyAlpha", .optionValue = config.joyAlpha},
        {.label = "SP SKILL", .cn = "必杀按键", .options = autoHideOptions(), .optoinKey = "superSkillAutoHide",
         .optionValue = config.superSkillAutoHide},
        {.label = "WANKAI", .cn = "卍解按键", .options = autoHideOptions(), .optoinKey = "wankaiAutoHide",
         .optionValue = config.wankaiAutoHide},
        {.label = "SPECIAL", .cn = "辅助/灵爆/替身术按键", .options = autoHideOptions(),
         .optoinKey = "specialAutoHide", .optionValue = config.specialAutoHide},
        {.label = "CUSTOM", .cn = "自定义"},
        {.label = "APPLY", .cn = "确定"},
    });
    // Every change is in the record already: back leaves as APPLY does.
    list_->onBack = [weak] {
        if (auto page = weak.lock()) page->close();
    };
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->addEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    addChild(list_);
}

// Gives the covered list back when the page is dropped without close(); after close() beneath_ is
// empty and this does nothing.
SetScreenBtnView::~SetScreenBtnView() { uncover(); }

void SetScreenBtnView::cover(const SetBtnGroupPtr& beneath) {
    if (!beneath) return;
    beneath_ = beneath;
    beneath->keyEnable = false;
    beneath->visible = false;
}

// The settings screen may have gone meanwhile, hence the lock. The reset makes a second call
// harmless.
void SetScreenBtnView::uncover() {
    if (auto beneath = beneath_.lock()) {
        beneath->keyEnable = true;
        beneath->visible = true;
    }
    beneath_.reset();
}

void SetScreenBtnView::onOptionChange(rt::Event& e) {
    auto& change = static_cast<SetBtnEvent&>(e);
    // The row has moved already while the record waits: with joyMode 0 and a custom layout,
    // picking "TYPE 2" calls askPreset(1), and joyMode stays 0 until the player agrees.
    if (change.optionKey == "joyMode" && !padConfig().joySet.isNone()) return askPreset(int(change.optionValue.toNumber()));
    padConfig().setValueByKey(change.optionKey, change.optionValue);
}

void SetScreenBtnView::askPreset(int joyMode) {
    std::weak_ptr<SetScreenBtnView> weak = self<SetScreenBtnView>();
    list_->keyEnable = false;
    GameUI::confrim(
        CUSTOM_SET_EN, CUSTOM_SET_CN,
        [weak, joyMode] {
            // The record is written before the page is looked up, so the answer counts even if the
            // page has closed.
            padConfig().joySet = nullptr;
            padConfig().joyMode = joyMode;
            if (auto page = weak.lock(); page && page->list_) page->list_->keyEnable = true;
        },
        [weak] {
            auto page = weak.lock();
            if (!page || !page->list_) return;
            // The row shows the preset that stays.
            for (const auto& row : page->list_->rows())
                if (row->optionKey == "joyMode") row->setOptionByValue(padConfig().joyMode);
            page->list_->keyEnable = true;
        });
}

void SetScreenBtnView::onSelect(rt::Event& e) {
    const std::string& label = static_cast<SetBtnEvent&>(e).selectedLabel;
    if (label == "CUSTOM")
        openEditor();
    else if (label == "APPLY")
        close();
}

void SetScreenBtnView::openEditor() {
    try {
        editor_ = rt::make<CustomScreenBtnView>();
    } catch (const rt::ScriptError& e) {
        // The page stays usable; the log says what the editor lacked.
        rt::Log::trace(std::string("SetScreenBtnView : the layout editor cannot open: ") + e.what());
        // Leaves before keyEnable is cleared, so the list keeps its input when no editor was made.
        return;
    }
    if (auto entry = launch::I()) entry->addChild(editor_->getDisplay());
    list_->keyEnable = false;
    std::weak_ptr<SetScreenBtnView> weak = self<SetScreenBtnView>();
    editor_->onClose = [weak] {
        if (auto page = weak.lock(); page && page->list_) page->list_->keyEnable = true;
    };
}

// A null list_ marks the page as closed, so a repeated call returns at once. The caller needs its
// own shared pointer to the page, as the listeners get from lock(): removeChild() may drop the
// parent's reference, and uncover() still uses members afterwards.
void SetScreenBtnView::close() {
    if (!list_) return;
    list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->removeEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    list_->destory();
    if (auto parent = list_->parent()) parent->removeChild(list_);
    list_ = nullptr;
    if (auto parent = this->parent()) parent->removeChild(self<SetScreenBtnView>());
    uncover();
}

}  // namespace qarn
