/*
 * Turns taps and polled menu keys into the same two exits, ok() and back(), which both end in
 * close(). There closing_ latches, so a second tap or key press during the zoom-out cannot run the
 * callbacks again. build() has to come first, as it fills items_ and registers keys_; destory()
 * takes the registrations off. focus_ is one index over the rows and the two buttons, shared by
 * readKeys() and drawFocus().
 */
#include "mob/lan/LANHostCreateDialog.h"

#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "lumo/stage/ZoomEffect.h"
#include "mob/lan/KeyFocusFrame.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/UIAssetUtil.h"
#include "input/GameInputer.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "ui/GameUI.h"

namespace qarn {

RT_REGISTER_CLASS(LANHostCreateDialog);

namespace {

constexpr const char* INPUT = "MENU";

}  // namespace

// Built on the first call and shared afterwards. The order sets the rows from top to bottom and
// the cursor stops alike, so one more rule moves OK and back along by one.
const std::vector<HostDialogItem::Rule>& LANHostCreateDialog::RULES() {
    static const std::vector<HostDialogItem::Rule> rules{
        {"游戏模式", "Game Mode", "game_mode", {{"小队", "Team vs", 1}, {"单人", "Single vs", 2}}},
        {"回合时间", "Game Time", "game_time", {{"60", "60", 60}, {"90", "90", 90}}},
        {"人物血量", "HP", "hp", {{"100%", "100%", 1}, {"200%", "200%", 2}}},
    };
    return rules;
}

void LANHostCreateDialog::build() {
    display_ = UIAssetUtil::I()->createMovieClip("dialog_host");
    const auto& rules = RULES();
    for (size_t i = 0; i < rules.size(); ++i) {
        auto item = std::make_shared<HostDialogItem>(rules[i]);
        item->ui->x = ROW_X;
        item->ui->y = ROW_Y + ROW_GAP * static_cast<double>(i);
        display_->addChild(item->ui);
        items_.push_back(std::move(item));
    }
    // The callbacks hold the dialog weakly, so a registration does not keep it alive.
    std::weak_ptr<LANHostCreateDialog> weak = self<LANHostCreateDialog>();
    if (auto b = display_->child<rt::DisplayObject>("btn_ok"))
        ScreenPadManager::addTouchListener(b, [weak](const rt::DisplayObjectPtr&) {
            if (auto d = weak.lock()) d->ok();
        });
    if (auto b = display_->child<rt::DisplayObject>("btn_back"))
        ScreenPadManager::addTouchListener(b, [weak](const rt::DisplayObjectPtr&) {
            if (auto d = weak.lock()) d->back();
        });
    focusFrame_ = rt::make<KeyFocusFrame>();
    // Kept in a member because destory() needs the same function to remove it.
    keys_ = rt::Function::wrap([weak] {
        if (auto d = weak.lock()) d->readKeys();
    });
    GameRender::add(keys_);
    drawFocus();
}

// Rows, then OK, then back; as on the settings list, left and right change a row's option,
// and select on a row goes on to the next stop (it flipped a row of two options).
void LANHostCreateDialog::readKeys() {
    if (closing_ || GameUI::showingDialog()) return;
    const int rows = static_cast<int>(items_.size()), stops = rows + 2;
    const bool up = GameInputer::up(INPUT, 1), down = GameInputer::down(INPUT, 1);
    // Both keys together cancel out. Adding stops keeps the index from going negative: 3 rows make
    // 5 stops, and up from 0 gives (-1 % 5 + 5) % 5 = 4, the back button.
    if (up != down) {
        focus_ = ((up ? focus_ - 1 : focus_ + 1) % stops + stops) % stops;
        SoundCtrl::I()->sndSelect();
    }
    if (focus_ < rows) {
        if (GameInputer::left(INPUT, 1)) items_[size_t(focus_)]->group->step(-1);
        if (GameInputer::right(INPUT, 1)) items_[size_t(focus_)]->group->step(1);
        // From the last row, 2, this lands on 3, which is OK. The else branch is not tried in the
        // same call, so one press cannot also confirm.
        if (GameInputer::select(INPUT, 1)) {
            focus_ += 1;
            SoundCtrl::I()->sndSelect();
        }
    } else if (GameInputer::select(INPUT, 1)) {
        return focus_ == rows ? ok() : back();
    }
    if (GameInputer::back(1)) return back();
    drawFocus();
}

void LANHostCreateDialog::drawFocus() {
    const int rows = static_cast<int>(items_.size());
    rt::DisplayObjectPtr target = focus_ < rows ? rt::DisplayObjectPtr(items_[size_t(focus_)]->ui)
                                                : display_->child<rt::DisplayObject>(focus_ == rows ? "btn_ok" : "btn_back");
    focusFrame_->around(display_, target);
}

void LANHostCreateDialog::ok() {
    if (closing_) return;
    for (auto& item : items_) {
        auto choice = item->getSelectData();
        setting[choice.key] = choice.value;
    }
    // Set before close(), whose done callback reads it; back() leaves it false.
    okChosen_ = true;
    SoundCtrl::I()->sndConfrim();
    close();
}

void LANHostCreateDialog::back() {
    if (closing_) return;
    SoundCtrl::I()->sndSelect();
    close();
}

void LANHostCreateDialog::close() {
    if (closing_) return;
    closing_ = true;
    // The strong reference keeps the dialog alive until both callbacks have run, even if the stage
    // drops the layer first.
    auto me = self<LANHostCreateDialog>();
    auto done = [me] {
        if (me->okChosen_ && me->onOK) me->onOK();
        if (me->onClose) me->onClose();
    };
    auto game = MainGame::I();
    if (game && game->stageCtrl() && game->stageCtrl()->hasLayer(me)) {
        game->stageCtrl()->removeLayer(me, std::make_shared<lumo::ZoomEffect>(0.2), done);
    } else {
        // A dialog that is not a layer has no zoom-out to wait for, so the callbacks run before
        // close() returns.
        destory();
        done();
    }
}

void LANHostCreateDialog::destory(std::function<void()> back) {
    if (keys_) GameRender::remove(keys_);
    if (display_) {
        for (const char* name : {"btn_ok", "btn_back"})
            if (auto b = display_->child<rt::DisplayObject>(name)) ScreenPadManager::removeTouchListener(b);
    }
    for (auto& item : items_) item->dispose();
    if (back) back();
}

}  // namespace qarn
