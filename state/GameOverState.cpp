/*
 * Plays the continue question, the answer and, after a no, the game-over part with the score, as
 * segments of one clip's timeline. Each step stores what comes next with onceComplete and then
 * starts its segment; the clip's COMPLETE event runs the stored step once. Buttons, arrow and key
 * check come alive only in such a stored step, and mouse and keys both end in choose(). init must
 * run before the segments are played, since it makes the listeners they rely on. destory detaches
 * those listeners, the key check and the fighter shown here.
 */
#include "state/GameOverState.h"

#include <exception>

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/GameLogic.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "events/GameEvent.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "lumo/display/BitmapFontText.h"
#include "lumo/utils/setFrameOut.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/Log.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "ui/GameUI.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(GameOverState);

GameOverState::GameOverState() {
    StateCtrl::I()->clearTrans();
    display_ = ResUtils::I()->createMovieClip(ResUtils::gameover, ResUtils::GAME_OVER, "GameOverState");
    // Holds the clip on its first frame until showContinue picks a segment to play.
    display_->gotoAndStop(1);
}

void GameOverState::init() {
    // The listeners are kept in this object's own members, so a strong pointer captured in them
    // would make the screen own itself and never be freed.
    std::weak_ptr<GameOverState> weak = self<GameOverState>();
    completeListener_ = [weak](rt::Event&) {
        auto s = weak.lock();
        if (!s || !s->afterComplete_) return;
        // Taken out and cleared before the call, because the step may store the next one:
        // showGameOver, run from here, does. Clearing afterwards would erase it.
        auto then = std::move(s->afterComplete_);
        s->afterComplete_ = nullptr;
        then();
    };
    overListener_ = [weak](rt::Event& e) {
        auto s = weak.lock();
        // currentTarget is the button carrying the listener, whereas the event's target may be a
        // child inside it with another name.
        auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget());
        if (s && target) s->setArrow(target->name);
    };
    clickListener_ = [weak](rt::Event& e) {
        auto s = weak.lock();
        auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget());
        if (!s || !target) return;
        // Selects first, so that the click acts on the clicked button even if the arrow stood on
        // another.
        s->setArrow(target->name);
        s->choose();
    };
    keyFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->checkKeys();
    });
    display_->addEventListener(rt::Event::COMPLETE, completeListener_);
}

// Holds a single step: a second call before COMPLETE replaces the first.
void GameOverState::onceComplete(std::function<void()> then) { afterComplete_ = std::move(then); }

// Only a notice goes out here; nothing in this class calls showContinue itself.
void GameOverState::afterBuild() { GameUI::sendNotice({rt::Value("show_continue")}); }

void GameOverState::showContinue() {
    std::weak_ptr<GameOverState> weak = self<GameOverState>();
    // Stored before gotoAndPlay, so that the step is in place whenever COMPLETE arrives.
    onceComplete([weak] {
        auto s = weak.lock();
        if (!s) return;
        s->liveButton("btn_yes");
        s->liveButton("btn_no");
        s->initArrow("btn_yes");
    });
    display_->gotoAndPlay("continue");
    showFighter();
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("continue")));
}

void GameOverState::showFighter() {
    if (left_) return;
    auto stand = display_->child<rt::DisplayObjectContainer>("ct_char");
    // The container may not exist yet just after the jump to the segment. The search is repeated
    // every two frames until it is found or left_ is set.
    if (!stand) {
        std::weak_ptr<GameOverState> weak = self<GameOverState>();
        lumo::setFrameOut(
            [weak] {
                if (auto s = weak.lock()) s->showFighter();
            },
            2);
        return;
    }
    auto loser = GameCtrl::I()->gameRunData->continueLoser;
    if (!loser) return;
    try {
        // The loser comes straight from the fight, so its position and speeds are zeroed to stand
        // it on the container's own origin.
        loser->scale(3);
        loser->direct(1);
        loser->x(0);
        loser->y(0);
        loser->setVelocity(0, 0);
        loser->setVec2(0, 0);
        loser->renderSelf();
        loser->lose();
        stand->addChild(loser->mc());
        // Assigned last: if a call above throws, fighter_ stays empty, and yes() and destory pass
        // over it while the screen goes on.
        fighter_ = loser;
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("GameOverState.showFighter :: ") + e.what());
    }
}

void GameOverState::liveButton(const std::string& name) {
    auto btn = display_->getChildByName(name);
    if (!btn) return;
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(btn)) sprite->buttonMode = true;
    btn->addEventListener(rt::MouseEvent::MOUSE_OVER, overListener_);
    btn->addEventListener(rt::MouseEvent::CLICK, clickListener_);
    // Only buttons that were found and given listeners are recorded, so destory detaches exactly
    // these.
    liveButtons_.push_back(btn);
}

void GameOverState::initArrow(const std::string& name) {
    if (!arrow_) {
        arrow_ = ResUtils::I()->createDisplayObject(ResUtils::common_ui, "select_arrow_mc");
        if (arrow_) display_->addChild(arrow_);
    }
    setArrow(name);
    // Runs once for the question and again for the back button. After a no, removeArrow has
    // dropped the arrow and closed the keys, but checking_ is still true, so the second call makes
    // a new arrow without registering the key check twice.
    if (!checking_) {
        checking_ = true;
        GameRender::add(keyFunc_, rt::Value(self<GameOverState>()));
    }
    GameInputer::focus();
    keysLive_ = true;
}

void GameOverState::setArrow(const std::string& name) {
    auto btn = display_->getChildByName(name);
    // An unknown name leaves the selection and the arrow as they were, without a sound.
    if (!btn) return;
    selected_ = name;
    if (arrow_) {
        arrow_->x = btn->x;
        arrow_->y = btn->y;
    }
    SoundCtrl::I()->sndSelect();
}

void GameOverState::removeArrow() {
    // Closes the keys even when there is no arrow; the per-frame check stays registered and
    // returns early.
    keysLive_ = false;
    if (!arrow_) return;
    if (auto holder = arrow_->parent()) holder->removeChild(arrow_);
    arrow_.reset();
}

void GameOverState::checkKeys() {
    if (!keysLive_) return;
    if (GameInputer::left(GameInputType::MENU, 1)) setArrow("btn_yes");
    if (GameInputer::right(GameInputType::MENU, 1)) setArrow("btn_no");
    // Read after left and right, so a direction and select pressed in the same frame choose the
    // button just moved to.
    if (GameInputer::select(GameInputType::MENU, 1)) choose();
}

void GameOverState::choose() {
    if (selected_ == "btn_yes") {
        yes();
    } else if (selected_ == "btn_no") {
        no();
    } else if (selected_ == "btn_back") {
        MainGame::I()->goLogo();
    }
    // Uses no member, so it does not matter whether the choice above has already led away from
    // this screen.
    SoundCtrl::I()->sndConfrim();
}

void GameOverState::yes() {
    std::weak_ptr<GameOverState> weak = self<GameOverState>();
    // The score is reduced and the selection screen opened only when the segment completes, not at
    // the press.
    onceComplete([weak] {
        if (!weak.lock()) return;
        GameLogic::loseScoreByContinue();
        MainGame::I()->goSelect();
    });
    display_->gotoAndPlay("continue_yes");
    keysLive_ = false;
    if (fighter_) fighter_->idle();
    removeArrow();
}

void GameOverState::no() {
    std::weak_ptr<GameOverState> weak = self<GameOverState>();
    onceComplete([weak] {
        if (auto s = weak.lock()) s->showGameOver();
    });
    display_->gotoAndPlay("continue_no");
    removeArrow();
}

void GameOverState::showGameOver() {
    std::weak_ptr<GameOverState> weak = self<GameOverState>();
    onceComplete([weak] {
        auto s = weak.lock();
        if (!s) return;
        // Sent when the game-over segment has finished, just before the back button becomes live.
        GameEvent::dispatchEvent(GameEvent::GAME_OVER);
        s->liveButton("btn_back");
        s->initArrow("btn_back");
    });
    display_->gotoAndPlay("gameover");
    SoundCtrl::I()->playUiSound("snd_gameover");
    SoundCtrl::I()->BGM(rt::Value());
    showScore();
}

void GameOverState::showScore() {
    if (left_) return;
    auto holder = display_->child<rt::DisplayObjectContainer>("ct_score");
    if (!holder) {
        std::weak_ptr<GameOverState> weak = self<GameOverState>();
        lumo::setFrameOut(
            [weak] {
                if (auto s = weak.lock()) s->showScore();
            },
            1);
        return;
    }
    auto text = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    text->setText("SCORE " + std::to_string(GameData::I()->score));
    // Centres the text on the holder's origin: a width of 240 gives x = -120.
    text->x = -text->width() / 2;
    holder->addChild(text);
}

void GameOverState::stopKeys() {
    if (!checking_) return;
    checking_ = false;
    // The same wrapped function and owner as in initArrow, so that the entry added there is the
    // one removed.
    GameRender::remove(keyFunc_, rt::Value(self<GameOverState>()));
}

void GameOverState::destory(std::function<void()> back) {
    // Set first, so that a pending retry of showFighter or showScore stops even while something
    // still holds this screen.
    left_ = true;
    stopKeys();
    afterComplete_ = nullptr;
    display_->removeEventListener(rt::Event::COMPLETE, completeListener_);
    for (const auto& btn : liveButtons_) {
        btn->removeEventListener(rt::MouseEvent::MOUSE_OVER, overListener_);
        btn->removeEventListener(rt::MouseEvent::CLICK, clickListener_);
    }
    liveButtons_.clear();
    if (fighter_) {
        if (auto mc = fighter_->mc())
            if (auto holder = mc->parent()) holder->removeChild(mc);
        fighter_.reset();
    }
    // Cleared before GameCtrl is torn down, as the run data is reached through it.
    GameCtrl::I()->gameRunData->continueLoser = nullptr;
    GameCtrl::I()->destory();
    if (back) back();
}

}  // namespace qarn
