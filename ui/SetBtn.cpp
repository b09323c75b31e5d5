/*
 * Builds one list row out of a label, an optional option text between two arrows, and an underline
 * that is a child only while the row is hovered. Stepping and setting by value both move
 * optionIndex_ and end in showOption, which lays the parts out again; only a step also redraws the
 * underline, sends an event and plays a sound. init must run before hover or setOption, since it
 * makes the label and the underline.
 */
#include "ui/SetBtn.h"

#include <algorithm>

#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "interfaces/SetBtnEvent.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/ClassSpace.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SetBtn);

SetBtn::SetBtn(std::string label, std::string cn) : label_(std::move(label)), cn_(std::move(cn)) {
    buttonMode = true;
}

void SetBtn::init() {
    labelText_ = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    labelText_->setText(label_);
    addChild(labelText_);
    underline_ = rt::make<SetBtnLine>();
    underline_->y = labelText_->height();
    underline_->visible = false;
}

void SetBtn::hover() {
    refreshLine();
    addChild(underline_);
}

// The list calls this on every row but the current one, so the underline is often no child of the
// row; removeChild runs only when it is.
void SetBtn::hoverOut() {
    underline_->hide();
    if (underline_->parent().get() == this) removeChild(underline_);
}

void SetBtn::select() {
    auto e = std::make_shared<SetBtnEvent>(SetBtnEvent::SELECT);
    e->selectedLabel = label_;
    dispatchEvent(e);
    SoundCtrl::I()->sndConfrim();
}

void SetBtn::setOption(std::vector<Option> options) {
    if (options.empty()) return;
    options_ = std::move(options);
    optionIndex_ = 0;
    auto arrow = [] { return ResUtils::I()->createDisplayObject(ResUtils::setting, "txt_arrow_mc"); };
    if (!prevArrow_) {
        prevArrow_ = arrow();
        prevArrow_->name = "prevArrow";
        prevArrow_->y = 17;
        nextArrow_ = arrow();
        nextArrow_->name = "nextArrow";
        nextArrow_->y = 17;
        nextArrow_->scaleX = -1;
        optionText_ = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
        addChild(prevArrow_);
        addChild(optionText_);
        addChild(nextArrow_);
    }
    showOption();
}

const SetBtn::Option* SetBtn::getOption() const {
    return options_ ? &(*options_)[static_cast<size_t>(optionIndex_)] : nullptr;
}

void SetBtn::nextOption() { stepOption(1); }

void SetBtn::prevOption() { stepOption(-1); }

void SetBtn::stepOption(int delta) {
    if (!options_) return;
    const int n = static_cast<int>(options_->size());
    // Adding n keeps the left side of % from going negative: a step back from 0 of 4 gives (0 - 1
    // + 4) % 4 = 3. One n is enough because delta is 1 or -1.
    optionIndex_ = (optionIndex_ + delta + n) % n;
    showOption();
    refreshLine();
    auto e = std::make_shared<SetBtnEvent>(SetBtnEvent::OPTION_CHANGE);
    e->optionKey = optionKey;
    e->optionValue = getOption()->value;
    dispatchEvent(e);
    SoundCtrl::I()->sndSelect();
}

void SetBtn::setOptionByValue(const rt::Value& value) {
    if (!options_) return;
    auto it = std::find_if(options_->begin(), options_->end(),
                           [&](const Option& o) { return lumo::LumoUtils::looseEquals(o.value, value); });
    if (it == options_->end()) return;
    optionIndex_ = static_cast<int>(it - options_->begin());
    showOption();
}

// The texts are set before their widths are read, so the parts follow the current option: a label
// at 0 and 120 wide puts the arrow at 170 and the option at 180.
void SetBtn::showOption() {
    optionText_->setText(getOption()->label);
    prevArrow_->x = labelText_->x + labelText_->width() + 50;
    optionText_->x = prevArrow_->x + 10;
    nextArrow_->x = optionText_->x + optionText_->width() + 10;
}

void SetBtn::refreshLine() {
    const Option* option = getOption();
    underline_->show(contentWidth(), option ? cn_ + " - " + option->cn : cn_);
}

// The underline is left out because its own width is set from this result; counted in, it could
// not shrink after a shorter option.
double SetBtn::contentWidth() const {
    rt::Rectangle bounds;
    for (const auto& c : children())
        if (c != underline_) bounds = bounds.unite(c->getBounds(this));
    return bounds.width;
}

void SetBtn::destory() {
    labelText_->dispose();
    if (optionText_) optionText_->dispose();
}

}  // namespace qarn
