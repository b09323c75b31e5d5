/*
 * Lays out one clip per option and keeps one of them current. Router taps and key steps both end
 * in onTap, which updates the clips and `selectData` before raising the change, so a listener
 * already reads the new choice.
 */
#include "mob/lan/InsCheckGroup.h"

#include <algorithm>

#include "ctrl/SoundCtrl.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "rt/Event.h"

namespace qarn {

InsCheckGroup::InsCheckGroup(std::string keyIn, std::vector<InsCheckMc::Option> datas)
    : key(std::move(keyIn)), datas_(std::move(datas)) {
    mouseEnabled = false;
    mouseChildren = false;
}

void InsCheckGroup::build() {
    // Needs shared ownership, so it cannot run in the constructor. The weak references keep a
    // registered tap from holding the group or its option alive.
    std::weak_ptr<InsCheckGroup> weak = self<InsCheckGroup>();
    for (size_t i = 0; i < datas_.size(); ++i) {
        auto item = std::make_shared<InsCheckMc>(datas_[i]);
        item->ui->x = GAP * static_cast<double>(i);
        addChild(item->ui);
        std::weak_ptr<InsCheckMc> weakItem = item;
        ScreenPadManager::addTouchListener(item->ui, [weak, weakItem](const rt::DisplayObjectPtr&) {
            auto group = weak.lock();
            auto tapped = weakItem.lock();
            if (group && tapped) group->onTap(tapped);
        });
        item->selected(i == 0);
        if (i == 0) {
            current_ = item;
            selectData = item->data;
        }
        items_.push_back(std::move(item));
    }
}

void InsCheckGroup::dispose() {
    for (auto& item : items_) ScreenPadManager::removeTouchListener(item->ui);
}

void InsCheckGroup::step(int step) {
    if (items_.empty()) return;
    const int n = static_cast<int>(items_.size());
    const int at = static_cast<int>(std::find(items_.begin(), items_.end(), current_) - items_.begin());
    // The second modulo brings negative results into range: with 3 options, -1 from index 0 gives
    // -1 % 3 = -1, then (-1 + 3) % 3 = 2.
    onTap(items_[static_cast<size_t>(((at + step) % n + n) % n)]);
}

void InsCheckGroup::onTap(const InsCheckMcPtr& item) {
    SoundCtrl::I()->sndSelect();
    for (auto& other : items_) other->selected(other == item);
    // Choosing the current option again still sounds, but raises no change.
    if (item == current_) return;
    current_ = item;
    selectData = item->data;
    dispatchEvent(std::make_shared<rt::Event>(CHANGE));
}

}  // namespace qarn
