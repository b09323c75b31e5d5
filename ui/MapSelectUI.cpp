/*
 * Shows one stage picture at a time in a frame clip and steps through the catalogue with
 * wrap-around. Mouse clicks run the three callbacks given to addMouseEvents, not prev, next or
 * select directly. Clicks and select do nothing until `enabled`, which starts false, is set from
 * outside; prev and next do not check it. Taking a stage stores its id, switches the chooser off
 * and then runs the callback.
 */
#include "ui/MapSelectUI.h"

#include <algorithm>
#include <cmath>

#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameData.h"
#include "data/MapModel.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Random.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

constexpr const char* RANDOM = "random";
// The order matters: addMouseEvents wires these by index as previous, next and confirm.
constexpr const char* BUTTONS[] = {"left_arrow", "right_arrow", "kuang"};

}  // namespace

void MapSelectUI::init() {
    clip_ =
        std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::select, "select_map_mc"));
    // An empty clip stands in when the resource gives no movie clip, so the child lookups here and
    // in the other methods still have a clip to search.
    if (!clip_) clip_ = rt::make<rt::MovieClip>();
    maps_ = MapModel::I()->getAllMaps();
    auto bg = clip_->getChildByName("bg");
    // Centres the frame on an 800 px wide stage by its background: a width of 300 gives x = 250.
    clip_->x = (800 - (bg ? bg->width() : 0)) / 2;
    clip_->y = 600 * 0.25;
    if (auto ct = clip_->getChildByName("ct")) ct->x -= 2;
    addChild(clip_);
    if (GameUI::SHOW_CN_TEXT) {
        plate_ = ResUtils::I()->createDisplayObject(ResUtils::select, "select_map_txt_mc");
        if (auto plate = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(plate_)) {
            plate->x = (800 - plate->width()) / 2;
            plate->y = 600 - plate->height() - 35;
            name_ = rt::make<lumo::BitmapText>(
                true, 0xFFFFFF, std::vector<rt::FilterPtr>{std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)});
            rt::TextFormat format{.size = 14, .color = 0xFFFFFF};
            format.align = rt::TextFormat::Align::Center;
            UIUtils::formatText(*name_->textfield(), format);
            // Centre alignment works within the field's width, so the field is made as wide as the
            // plate.
            name_->textfield()->setWidth(plate->width());
            name_->y = (plate->height() - 20) / 2;
            plate->addChild(name_);
            addChild(plate);
        }
    }
    show(0);
}

void MapSelectUI::show(int index) {
    index_ = index;
    auto ct = clip_->child<rt::DisplayObjectContainer>("ct");
    // Cleared before the range check, so an index outside the catalogue leaves the frame without a
    // picture.
    if (ct) ct->removeChildren();
    if (index < 0 || index >= static_cast<int>(maps_.size())) return;
    const MapPtr& map = maps_[index];
    // Pictures are kept by stage id, a null one included, so getMapPic is asked once per stage
    // however often it is shown.
    auto found = pictures_.find(map->id);
    if (found == pictures_.end()) found = pictures_.emplace(map->id, AssetManager::I()->getMapPic(*map)).first;
    if (ct && found->second) ct->addChild(found->second);
    if (name_) name_->setText(map->name);
}

void MapSelectUI::prev() {
    if (maps_.empty()) return;
    // With three stages, going back from 0 shows 2; next goes from 2 to 0.
    show(index_ == 0 ? static_cast<int>(maps_.size()) - 1 : index_ - 1);
}

void MapSelectUI::next() {
    if (maps_.empty()) return;
    show(index_ + 1 >= static_cast<int>(maps_.size()) ? 0 : index_ + 1);
}

void MapSelectUI::select(Back back) {
    if (!enabled || maps_.empty()) return;
    std::string id = maps_[index_]->id;
    if (id == RANDOM) {
        std::vector<std::string> pool;
        for (const auto& m : maps_)
            if (m->id != RANDOM) pool.push_back(m->id);
        // Nothing to draw from: the chooser stays open for another stage.
        if (pool.empty()) return;
        // Four stages and a draw of 0.74 give floor(2.96) = 2; the min keeps the index in range
        // should the draw reach 1.
        id = pool[std::min(pool.size() - 1, static_cast<size_t>(std::floor(rt::random() * pool.size())))];
    }
    GameData::I()->selectMap = id;
    // Switched off before the callback, which therefore finds the chooser closed, and a further
    // click or select is ignored.
    enabled = false;
    if (back) back();
}

void MapSelectUI::wire(const char* child, const rt::Listener& click) {
    auto button = clip_->getChildByName(child);
    if (!button) return;
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(button)) sprite->buttonMode = true;
    button->addEventListener(rt::MouseEvent::MOUSE_OVER, over_);
    button->addEventListener(rt::MouseEvent::CLICK, click);
}

void MapSelectUI::addMouseEvents(Back prev, Back next, Back confirm) {
    prev_ = std::move(prev);
    next_ = std::move(next);
    confirm_ = std::move(confirm);
    // The listeners hang on buttons inside the chooser's own clip, so holding it strongly would
    // keep it alive in a cycle.
    std::weak_ptr<MapSelectUI> weak = self<MapSelectUI>();
    over_ = [weak](rt::Event&) {
        if (auto c = weak.lock(); c && c->enabled) SoundCtrl::I()->sndSelect();
    };
    // Takes a pointer to the member, so the callback is looked up at click time and one cleared by
    // destory is skipped. The locked pointer keeps the chooser alive while the callback runs.
    auto clickOf = [weak](Back MapSelectUI::*callback) {
        return rt::Listener([weak, callback](rt::Event&) {
            auto c = weak.lock();
            if (!c || !c->enabled) return;
            if (auto& cb = (*c).*callback) cb();
            SoundCtrl::I()->sndConfrim();
        });
    };
    prevClick_ = clickOf(&MapSelectUI::prev_);
    nextClick_ = clickOf(&MapSelectUI::next_);
    confirmClick_ = clickOf(&MapSelectUI::confirm_);
    wire(BUTTONS[0], prevClick_);
    wire(BUTTONS[1], nextClick_);
    wire(BUTTONS[2], confirmClick_);
}

void MapSelectUI::unwire() {
    for (const char* name : BUTTONS) {
        auto button = clip_->getChildByName(name);
        if (!button) continue;
        button->removeEventListener(rt::MouseEvent::MOUSE_OVER, over_);
        // Takes all three click listeners off every button, so the pairing made in addMouseEvents
        // need not be repeated here.
        for (const auto* l : {&prevClick_, &nextClick_, &confirmClick_})
            button->removeEventListener(rt::MouseEvent::CLICK, *l);
    }
}

void MapSelectUI::destory() {
    enabled = false;
    // Needs the listener members still set, as they identify what to remove from the buttons.
    unwire();
    prev_ = next_ = confirm_ = nullptr;
    if (auto p = parent()) p->removeChild(self<MapSelectUI>());
    if (name_) {
        name_->destory();
        name_.reset();
    }
}

}  // namespace qarn
