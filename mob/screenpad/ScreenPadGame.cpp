/*
 * Runs the fight's touch pad: it builds the buttons from a preset and an optional saved layout,
 * turns touches into key states, and lets the player drag the buttons in edit mode. In play,
 * touchHandler() only records fingers in touches_; render() then updates button visibility and
 * sample() derives all key states from those records once per update. Edit mode bypasses this path
 * with its own stage listeners and reports through events. The buttons in btns_ serve both modes,
 * and their hit areas must be refreshed after any move.
 */
#include "mob/screenpad/ScreenPadGame.h"

#include <cmath>
#include <exception>
#include <optional>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameRunDataVO.h"
#include "data/GameRunFighterGroup.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "mob/data/ExtendConfig.h"
#include "mob/screenpad/ScreenPadAsset.h"
#include "mob/screenpad/ScreenPadEvent.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Array.h"
#include "rt/Log.h"
#include "rt/TouchEvent.h"

namespace qarn {

namespace {

constexpr const char* ARROW_KEY = "arrow";
constexpr const char* BACK_KEY = "back";
// Shared by showEditMode() and destory(), so that the same set of listeners is added and removed.
constexpr const char* TOUCH_EVENTS[] = {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE,
                                        rt::TouchEvent::TOUCH_END};

// One preset button. Rows are built in table order, which also becomes the order in which pictures
// are added to the stage and in which edit mode looks for the touched button.
struct PresetBtn {
    const char* key;
    const char* picture;
    ScreenPadUtils::CmPlace place;
};

// "TYPE 1" (joyMode 0).
const std::vector<PresetBtn> TYPE_1 = {
    {"jump", ScreenPadAsset::JUMP, {.right = 0.1, .bottom = 0.1}},
    {"attack", ScreenPadAsset::ATTACK, {.right = 1.8, .bottom = 0.15, .margin = 0.2}},
    {"skill", ScreenPadAsset::SKILL, {.right = 1.3, .bottom = 1.4, .margin = 0.2}},
    {"dash", ScreenPadAsset::DASH, {.right = 0.1, .bottom = 1.8, .margin = 0.2}},
    {"superSkill", ScreenPadAsset::SPSKILL, {.right = 0.2, .bottom = 3.5, .margin = 0.5}},
    {"special", ScreenPadAsset::SPECIAL, {.left = 0.2, .bottom = 3.2, .margin = 0.5}},
    {"wankai", ScreenPadAsset::WANJIE, {.left = 0.2, .top = 0.5, .margin = 0.5}},
};

// "TYPE 2" (joyMode 1, the default).
const std::vector<PresetBtn> TYPE_2 = {
    {"attack", ScreenPadAsset::ATTACK, {.right = 2.1, .bottom = 1, .margin = 0.1}},
    {"jump", ScreenPadAsset::JUMP2, {.right = 1.1, .bottom = 0.1, .margin = 0.1}},
    {"dash", ScreenPadAsset::DASH, {.right = 0.1, .bottom = 1, .margin = 0.1}},
    {"skill", ScreenPadAsset::SKILL, {.right = 1.1, .bottom = 1.9, .margin = 0.1}},
    {"superSkill", ScreenPadAsset::SPSKILL, {.right = 0.2, .bottom = 3.5, .margin = 0.3}},
    {"special", ScreenPadAsset::SPECIAL, {.right = 2.3, .bottom = 3.5, .margin = 0.3}},
    {"wankai", ScreenPadAsset::WANJIE, {.left = 0.1, .bottom = 3.5, .margin = 0.3}},
};

// The button's name in a saved layout.
std::string keyName(const ScreenPadBtnBase& btn) {
    // The direction pad needs a fixed name, because its keyId turns into a pair of keys after the
    // first press.
    if (dynamic_cast<const ScreenPadArrow*>(&btn)) return ARROW_KEY;
    return btn.keyId.toString();
}

bool finite(const rt::Value& v) { return v.isNumber() && std::isfinite(v.toNumber()); }

// Why a layout entry cannot be used on this screen, or nothing when it can: an object
// whose x and y (when given) put the picture's corner on the screen and whose scale
// (when given) is positive.
std::optional<std::string> unusable(const rt::Value& entry, const rt::Point& screen) {
    // Missing fields are accepted and leave the preset value in place, but null or text is
    // refused. On a screen 1920 wide, x = 1919 passes and x = 1920 does not.
    auto o = entry.toObject();
    if (!o || std::dynamic_pointer_cast<rt::Array>(o)) return "not an {x, y, scale} record";
    rt::Value x = o->get("x"), y = o->get("y"), scale = o->get("scale");
    if (!x.isUndefined() && (!finite(x) || x.toNumber() < 0 || x.toNumber() >= screen.x))
        return "x " + x.toString() + " is off the screen";
    if (!y.isUndefined() && (!finite(y) || y.toNumber() < 0 || y.toNumber() >= screen.y))
        return "y " + y.toString() + " is off the screen";
    if (!scale.isUndefined() && (!finite(scale) || scale.toNumber() <= 0)) return "scale " + scale.toString();
    return std::nullopt;
}

}  // namespace

// Only builds the buttons; they reach the stage through show() or showEditMode().
ScreenPadGame::ScreenPadGame(const rt::StagePtr& stage, std::vector<std::shared_ptr<ScreenPadInput>> inputers,
                             std::shared_ptr<ScreenPadInput> menuInputer)
    : stage_(stage), inputers_(std::move(inputers)), menuInputer_(std::move(menuInputer)) {
    build();
}

ScreenPadGame::~ScreenPadGame() {
    // The edit listener captures this object, so it must leave the stage before the object dies.
    // destory() also empties btns_, after which removePictures() finds nothing to do.
    if (editing_) destory();
    removePictures();
}

void ScreenPadGame::reBuild() {
    isShowing_ = false;
    // Must come before build(), which clears btns_ and with it the references needed to take the
    // old pictures off the stage. The new buttons stay off it until show() is called.
    removePictures();
    build();
}

void ScreenPadGame::build() {
    const auto& config = *ExtendConfig::I()->screenPadConfig;
    wankaiAutoHide_ = config.wankaiAutoHide;
    specialAutoHide_ = config.specialAutoHide;
    superSkillAutoHide_ = config.superSkillAutoHide;
    btns_.clear();

    arrow_ = ScreenPadUtils::getArrow(ScreenPadAsset::ARROW);
    if (arrow_) {
        arrow_->setKeyIds("up", "down", "left", "right");
        arrow_->keyId = ARROW_KEY;
        // Set before initArea() at the end of build(), which prepares the return timer of a
        // following pad.
        arrow_->moveAble = true;
        ScreenPadUtils::placeByCm(*arrow_, {.left = 0.2, .bottom = 0.2, .margin = 0.5});
        addBtn(arrow_);
    }
    // Any joyMode other than 0 or 1 gives no action buttons, leaving the direction pad and the
    // pause button.
    const std::vector<PresetBtn>* preset = config.joyMode == 0 ? &TYPE_1 : config.joyMode == 1 ? &TYPE_2 : nullptr;
    if (preset)
        for (const auto& p : *preset) {
            auto btn = ScreenPadUtils::getButton(p.picture);
            if (!btn) continue;
            btn->keyId = p.key;
            ScreenPadUtils::placeByCm(*btn, p.place);
            addBtn(btn);
        }
    if (auto pause = ScreenPadUtils::getButton(ScreenPadAsset::PAUSE)) {
        pause->keyId = BACK_KEY;
        ScreenPadUtils::placeByCm(*pause, {.bottom = 0.3, .margin = 0.5});
        // Centred by hand after placement, when the picture has its final width: 64 pixels wide on
        // a 1920 screen gives x = 928.
        pause->display->x = (ScreenScaler::FULL_SCREEN_SIZE().x - pause->display->width()) / 2;
        addBtn(pause);
    }
    if (!config.joySet.isNone()) applyLayout();
    // Comes last because both the preset placement and the saved layout move and scale the
    // pictures; earlier hit areas would be out of date.
    for (auto& btn : btns_) btn->initArea();
}

void ScreenPadGame::addBtn(const ScreenPadBtnBasePtr& btn) { btns_.push_back(btn); }

void ScreenPadGame::applyLayout() {
    const rt::Value& joySet = ExtendConfig::I()->screenPadConfig->joySet;
    auto layout = joySet.toObject();
    auto refuse = [](const std::string& why) {
        rt::Log::trace("ScreenPadGame : the saved button layout is ignored, the preset stands: " + why);
    };
    if (!layout || std::dynamic_pointer_cast<rt::Array>(layout)) return refuse("not a layout: " + joySet.toString());
    const rt::Point screen = ScreenScaler::FULL_SCREEN_SIZE();
    // The first pass only checks and the second applies, so one bad entry leaves the whole preset
    // untouched instead of mixing two layouts. Buttons without an entry keep their preset place,
    // and names in the layout that match no button are ignored.
    for (const auto& btn : btns_) {
        rt::Value entry = layout->get(keyName(*btn));
        if (entry.isUndefined()) continue;
        if (auto why = unusable(entry, screen)) return refuse(keyName(*btn) + ": " + *why);
    }
    for (const auto& btn : btns_) {
        rt::Value entry = layout->get(keyName(*btn));
        if (entry.isUndefined()) continue;
        btn->setPosData(entry.toObject());
        // Whatever scale was saved, the button keeps a size the editor could give it and
        // shows whole: its touch area never spreads past its picture's place on screen.
        btn->setScale(ScreenPadUtils::boundScale(btn->restScale()));
        ScreenPadUtils::keepOnScreen(*btn->display);
    }
}

void ScreenPadGame::removePictures() {
    for (const auto& btn : btns_) {
        // Only a picture that is on the stage is taken off and gets onRemove(), so repeated calls
        // do no harm.
        if (auto parent = btn->display->parent()) {
            parent->removeChild(btn->display);
            btn->onRemove();
        }
    }
}

void ScreenPadGame::show() {
    isShowing_ = true;
    auto stage = stage_.lock();
    if (!stage) return;
    for (const auto& btn : btns_) {
        stage->addChild(btn->display);
        btn->onAdd();
    }
}

void ScreenPadGame::hide() {
    isShowing_ = false;
    removePictures();
    // Without buttons to release them, held keys would otherwise stay down in the input devices.
    for (const auto& device : inputers_) device->clear();
}

void ScreenPadGame::touchHandler(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch) return;
    const rt::Point at{touch->stageX, touch->stageY};
    if (event.type() == rt::TouchEvent::TOUCH_END) {
        auto it = touches_.find(touch->touchPointID);
        if (it == touches_.end()) return;
        // A finger that sample() has already seen can go at once. One that began and ended between
        // two updates is kept, marked as ended, so that a quick tap still presses its key for one
        // update.
        if (it->second.sampled)
            touches_.erase(it);
        else
            it->second = {at, false, true};
    } else if (event.type() == rt::TouchEvent::TOUCH_BEGIN) {
        touches_[touch->touchPointID] = {at};
    } else if (event.type() == rt::TouchEvent::TOUCH_MOVE) {
        // Also creates the record when there is none, so a finger still held after onPause()
        // counts again from its next move.
        touches_[touch->touchPointID].at = at;
    }
}

void ScreenPadGame::onPause() { touches_.clear(); }

void ScreenPadGame::render() {
    // Without a current fighter the keys are not updated at all, while touchHandler() goes on
    // recording.
    if (!GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter) return;
    try {
        // Runs before sample(), so a button hidden now fails checkArea() and its key is released
        // in the same update. A failure here is logged and does not stop the sampling.
        autoHide();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("ScreenPadGame.render ") + e.what());
    }
    sample();
}

void ScreenPadGame::autoHide() {
    auto& fighter = *GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter;
    if (superSkillAutoHide_)
        if (auto btn = find("superSkill")) btn->setVisible(fighter.qi >= 100);
    if (specialAutoHide_)
        if (auto btn = find("special"))
            btn->setVisible(fighter.actionState == FighterActionState::HURT_ING
                                ? fighter.qi >= 100 && fighter.hasEnergy(50)
                                : fighter.fzqi == 100);
    if (wankaiAutoHide_)
        if (auto btn = find("wankai")) btn->setVisible(fighter.qi >= 300 && fighter.hasWankai());
}

void ScreenPadGame::sample() {
    for (const auto& btn : btns_) {
        // Every button is released first and pressed again only if a finger lies on it, so
        // isDown() reflects this pass alone and a finger sliding off a button releases it.
        btn->touchUP();
        bool touched = false;
        for (const auto& [id, touch] : touches_) {
            const rt::Point& point = touch.at;
            if (!btn->checkArea(point.x, point.y)) continue;
            touched = true;
            // With two fingers on one button the second touchDown() does nothing. The direction
            // pad also gets touchMove() for each finger, since its keys depend on where the finger
            // is.
            btn->touchDown(point.x, point.y);
            if (btn == arrow_) btn->touchMove(point.x, point.y);
        }
        if (btn == arrow_) {
            if (touched) {
                for (const auto& key : {arrow_->downVertical(), arrow_->downHorizontal()})
                    if (!key.empty()) setKey(key, true);
                // Releases the directions not pressed now, so sliding from left to right does not
                // leave left held.
                for (const auto& key : arrow_->getNotDownKeyIds()) setKey(key, false);
            } else {
                arrow_->clearKey();
                for (const auto& key : arrow_->getAllKeyIds()) setKey(key, false);
            }
        } else {
            setKey(btn->keyId.toString(), touched);
        }
    }
    // A tap that ended before this update has now pressed for one frame.
    std::erase_if(touches_, [](const auto& t) { return t.second.ended; });
    // Set only after all buttons have been checked; from here on the end of these touches removes
    // them directly.
    for (auto& [id, touch] : touches_) touch.sampled = true;
    if (!menuInputer_) return;
    // Reads the pressed flags left by the loop above, so the menu keys must come after it. A
    // button absent from the preset counts as not held.
    auto held = [this](const char* key) {
        auto btn = find(key);
        return btn && btn->isDown();
    };
    menuInputer_->setDown("select", held("attack") || held("jump"));
    menuInputer_->setDown("back", held(BACK_KEY));
}

void ScreenPadGame::setKey(const std::string& key, bool down) {
    for (const auto& device : inputers_) device->setDown(key, down);
}

ScreenPadBtnBasePtr ScreenPadGame::find(const std::string& key) const {
    for (const auto& btn : btns_)
        if (btn != arrow_ && btn->keyId.toString() == key) return btn;
    return nullptr;
}

// Uses the same names as applyLayout(), so the result can be read back as a saved layout.
rt::ObjectPtr ScreenPadGame::getBtnPosData() const {
    auto data = rt::make<rt::Object>();
    for (const auto& btn : btns_) data->set(keyName(*btn), rt::Value(btn->getPosData()));
    return data;
}

void ScreenPadGame::showEditMode() {
    auto stage = stage_.lock();
    if (!stage) return;
    isShowing_ = true;
    editing_ = true;
    for (const auto& btn : btns_) {
        btn->display->alpha = 1;
        stage->addChild(btn->display);
    }
    // The listener is stored because destory() needs the same one to remove it.
    onEdit_ = [this](rt::Event& e) { editHandler(e); };
    for (const char* type : TOUCH_EVENTS) stage->addEventListener(type, onEdit_);
    frame_ = rt::make<rt::Shape>();
    // Added after the buttons so that the selection frame is drawn above them.
    stage->addChild(frame_);
}

void ScreenPadGame::editHandler(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch) return;
    const rt::Point at{touch->stageX, touch->stageY};
    if (event.type() == rt::TouchEvent::TOUCH_BEGIN) {
        // The first button hit wins. A touch beside all buttons keeps the earlier selection, but
        // without drag points its moves change nothing.
        for (const auto& btn : btns_) {
            if (!btn->checkArea(at.x, at.y)) continue;
            selected_ = btn;
            dragPicture_ = rt::Point{btn->display->x, btn->display->y};
            dragTouch_ = at;
            drawFrame();
            return;
        }
    } else if (event.type() == rt::TouchEvent::TOUCH_MOVE) {
        if (!selected_ || !dragPicture_ || !dragTouch_) return;
        // Offsets are taken from the start of the drag, so the picture does not jump to the
        // finger: picture at 100, touch begun at 130 and now at 150 gives 120.
        selected_->display->x = dragPicture_->x + at.x - dragTouch_->x;
        selected_->display->y = dragPicture_->y + at.y - dragTouch_->y;
        drawFrame();
        dispatchEvent(std::make_shared<ScreenPadEvent>(ScreenPadEvent::CUSTOM_MOVING, selected_));
    } else if (event.type() == rt::TouchEvent::TOUCH_END) {
        if (!selected_) return;
        // Moves the hit area to the new place; without it the next touch would have to land where
        // the button used to be. The selection itself outlasts the drag.
        selected_->initArea();
        dragPicture_.reset();
        dragTouch_.reset();
        drawFrame();
        dispatchEvent(std::make_shared<ScreenPadEvent>(ScreenPadEvent::CUSTOM_SELECT, selected_));
    }
}

void ScreenPadGame::drawFrame() {
    if (!frame_) return;
    // Clearing comes before the selection check, so the old frame disappears even when nothing is
    // selected.
    frame_->graphics.clear();
    if (!selected_) return;
    const auto& picture = *selected_->display;
    frame_->graphics.lineStyle(2, 0x00FFFF, 1);
    frame_->graphics.drawRect(picture.x, picture.y, picture.width(), picture.height());
}

void ScreenPadGame::destory() {
    isShowing_ = false;
    editing_ = false;
    if (auto stage = stage_.lock())
        for (const char* type : TOUCH_EVENTS) stage->removeEventListener(type, onEdit_);
    if (frame_)
        if (auto parent = frame_->parent()) parent->removeChild(frame_);
    frame_ = nullptr;
    for (const auto& btn : btns_) {
        // Each button has its own try block, so a failure in one does not keep the others from
        // being removed and their bitmaps freed.
        try {
            if (auto parent = btn->display->parent()) parent->removeChild(btn->display);
            btn->onRemove();
            if (btn->display->bitmapData) btn->display->bitmapData->dispose();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("ScreenPadGame.destory ") + e.what());
        }
    }
    // The bitmaps are disposed of, so the buttons must not be used again; the pad stays empty
    // until reBuild().
    btns_.clear();
    arrow_ = nullptr;
    selected_ = nullptr;
}

}  // namespace qarn
