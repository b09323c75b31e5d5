/*
 * Builds a select-grid cell from its clip and fighter record and relays the clip's events to the
 * cell's handlers. The constructor fills the `ct` holder with a face or a name; addEventListener
 * stores each forwarder so that destory can take it off again before detaching the clip.
 */
#include "ui/SelectFighterItem.h"

#include "ctrl/AssetManager.h"
#include "rt/TextField.h"
#include "rt/Tween.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

rt::MovieClipPtr cellClip() {
    auto clip =
        std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::select, "slt_item_mc"));
    // An empty clip stands in for absent art, so the constructor can use `ui` unchecked; without
    // `ct` no face or name is added.
    return clip ? clip : rt::make<rt::MovieClip>();
}

// A fighter without a face picture shows its name in the cell instead.
rt::TextFieldPtr nameStandIn(const std::string& name) {
    auto text = rt::make<rt::TextField>();
    rt::TextFormat format{.size = 11, .color = 0xFFFFFF, .bold = true};
    format.align = rt::TextFormat::Align::Center;
    UIUtils::formatText(*text, format);
    text->setMultiline(true);
    text->setWordWrap(true);
    text->setWidth(50);
    text->setHeight(50);
    text->y = 12;
    text->selectable = false;
    text->mouseEnabled = false;
    text->setText(name);
    return text;
}

}  // namespace

SelectFighterItem::SelectFighterItem(SelectCharListItemPtr selectDataIn, FighterPtr fighterDataIn)
    : selectData(std::move(selectDataIn)), fighterData(std::move(fighterDataIn)), ui(cellClip()) {
    if (auto ct = ui->child<rt::DisplayObjectContainer>("ct")) {
        if (auto face = AssetManager::I()->getFighterFace(*fighterData, rt::Point{50, 50}))
            ct->addChild(face);
        else
            ct->addChild(nameStandIn(fighterData->name));
    }
    // Makes the clip itself the target of pointer events, not the face or name inside it.
    ui->mouseChildren = false;
    ui->buttonMode = true;
}

void SelectFighterItem::addEventListener(const std::string& type, Handler handler) {
    if (listeners_.count(type)) return;
    // Captures `this` bare, so destory has to run before the cell is released.
    rt::Listener forward = [this, handler = std::move(handler)](rt::Event& e) {
        handler(std::string(e.type()), *this);
    };
    listeners_.emplace(type, forward);
    ui->addEventListener(type, forward);
}

void SelectFighterItem::removeAllEventListener() {
    for (auto& [type, listener] : listeners_) ui->removeEventListener(type, listener);
    listeners_.clear();
}

void SelectFighterItem::destory() {
    removeAllEventListener();
    rt::Tween::killTweensOf(ui.get());
    if (auto p = ui->parent()) p->removeChild(ui);
}

}  // namespace qarn
