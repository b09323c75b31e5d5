/*
 * Plays an instruction movie and leaves for the select screen when the movie's COMPLETE event
 * comes. init makes the callbacks that build and takeInput register, so it has to run before
 * build. Keys and the skip button work only after a timer has called takeInput. Skipping merely
 * moves the playhead, and the change of screen stays with the COMPLETE listener.
 */
#include "state/HowToPlayState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Timeout.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(HowToPlayState);

void HowToPlayState::init() {
    // The screen stores these callbacks itself, so a strong pointer in them would be a cycle that
    // keeps it alive.
    std::weak_ptr<HowToPlayState> weak = self<HowToPlayState>();
    completeListener_ = [weak](rt::Event&) {
        auto s = weak.lock();
        if (!s) return;
        // Taken off first, so a repeated COMPLETE cannot ask for the select screen twice.
        s->display_->removeEventListener(rt::Event::COMPLETE, s->completeListener_);
        MainGame::I()->goSelect();
    };
    skipListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->skip();
    };
    keyFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->checkKeys();
    });
}

void HowToPlayState::build() {
    display_ = ResUtils::I()->createMovieClip(ResUtils::howtoplay, "movie_howtoplay", "HowToPlayState");
    display_->addEventListener(rt::Event::COMPLETE, completeListener_);
    display_->gotoAndPlay(2);
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("back")));
    fillKeys();
    std::weak_ptr<HowToPlayState> weak = self<HowToPlayState>();
    inputTimeout_ = rt::setTimeout(
        [weak] {
            if (auto s = weak.lock()) s->takeInput();
        },
        INPUT_DELAY_MS);
}

// A field the movie lacks, or a key code without a name, is passed over and the movie's own text
// stays.
void HowToPlayState::fillKeys() {
    const KeyConfigVO& keys = *GameData::I()->config->key_p1;
    const std::pair<const char*, unsigned> fields[] = {
        {"txt_up", keys.up},         {"txt_down", keys.down}, {"txt_left", keys.left},   {"txt_right", keys.right},
        {"txt_attack", keys.attack}, {"txt_jump", keys.jump}, {"txt_dash", keys.dash},   {"txt_skill", keys.skill},
        {"txt_bisha", keys.superKill}, {"txt_special", keys.beckons}};
    for (auto [name, code] : fields) {
        auto field = display_->child<rt::TextField>(name);
        auto keyName = lumo::LumoKeyCode::code2name(static_cast<int>(code));
        if (field && keyName) field->setText(*keyName);
    }
}

rt::DisplayObjectPtr HowToPlayState::skipButton() const { return display_->getChildByName("skip_btn"); }

void HowToPlayState::takeInput() {
    // The timer has fired, so its id is dropped and destory has none left to clear.
    inputTimeout_ = 0;
    checking_ = true;
    GameRender::add(keyFunc_, rt::Value(self<HowToPlayState>()));
    GameInputer::focus();
    GameInputer::enabled = true;
    if (auto btn = skipButton()) btn->addEventListener(rt::MouseEvent::CLICK, skipListener_);
}

void HowToPlayState::checkKeys() {
    // Tested before the arrows: pressed together with one of them, back or select wins.
    if (GameInputer::back(1) || GameInputer::select(GameInputType::MENU, 1))
        skip();
    else if (GameInputer::right(GameInputType::MENU, 1))
        turnPage(1);
    else if (GameInputer::left(GameInputType::MENU, 1))
        turnPage(-1);
}

// The page showing is the last one whose start is not past the current frame, so the labels must
// lie in rising order. With starts at 2, 100 and 200, frame 150 gives index 1: a step of 1 goes to
// 200, a step of -1 to 2. From frame 250 a step of 1 gives 3, past the end, and skips. Without
// page labels nothing happens.
void HowToPlayState::turnPage(int step) {
    std::vector<int> starts;
    for (const char* page : {"page1", "page2", "page3"})
        for (const auto& l : display_->labels())
            if (l.name == page) starts.push_back(l.frame);
    if (starts.empty()) return;
    int showing = 0;
    for (size_t i = 0; i < starts.size(); ++i)
        if (display_->currentFrame() >= starts[i]) showing = int(i);
    const int next = showing + step;
    if (next >= int(starts.size())) return skip();
    // Turning back on the first page gives -1, which is raised to 0 and starts that page again.
    display_->gotoAndPlay(starts[size_t(std::max(0, next))]);
    SoundCtrl::I()->sndSelect();
}

void HowToPlayState::skip() {
    // The keys go dead first, or left and right could pull the movie out of its ending.
    stopChecking();
    display_->gotoAndPlay("skip");
}

void HowToPlayState::stopChecking() {
    // Both skip and destory come here, and destory may come before takeInput; the flag lets the
    // key check be removed just once, after it was added.
    if (!checking_) return;
    checking_ = false;
    GameRender::remove(keyFunc_, rt::Value(self<HowToPlayState>()));
}

void HowToPlayState::destory(std::function<void()> back) {
    SoundCtrl::I()->BGM(rt::Value());
    stopChecking();
    rt::clearTimeout(inputTimeout_);
    inputTimeout_ = 0;
    if (display_) {
        if (auto btn = skipButton()) btn->removeEventListener(rt::MouseEvent::CLICK, skipListener_);
        display_->removeEventListener(rt::Event::COMPLETE, completeListener_);
        display_->gotoAndStop("destory");
    }
    if (back) back();
}

}  // namespace qarn
