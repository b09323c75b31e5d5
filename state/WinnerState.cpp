/*
 * Fills the win clip with pictures, score and quote while input is off, then waits for the clip's
 * COMPLETE event. That event runs onShown, which wires the buttons, registers the key poll with
 * GameRender and turns input on. Pointer clicks and the select key both end in choose, so the two
 * ways act alike. The poll is taken off by stopKeys, either when the next stage is chosen or when
 * the screen is destroyed.
 */
#include "state/WinnerState.h"

#include <string>

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/StateCtrl.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/MessionModel.h"
#include "data/SelectVO.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "lumo/display/BitmapFontText.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Timeout.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "ui/movies/UIArt.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(WinnerState);

namespace {

constexpr const char* BUTTONS[] = {"btn_cont", "btn_exit", "btn_more"};

// Up to three win pictures: one pick's, or the winner's first and then the other picks'.
std::vector<rt::DisplayObjectPtr> winPictures(const FighterPtr& winner) {
    // Picks the model does not know are skipped. With picks A, B, C and winner B the order is B,
    // A, C; without a known winner it stays A, B, C. A single pick is shown alone, whoever the
    // winner is, and an empty team gives no pictures. Winner and picks are compared as pointers,
    // so a second pick of the winner is dropped too.
    std::vector<FighterPtr> team;
    if (auto picks = GameData::I()->p1Select)
        for (const auto& id : picks->getSelectFighters())
            if (auto f = FighterModel::I()->getFighter(id)) team.push_back(f);
    std::vector<FighterPtr> order;
    if (team.size() == 1) {
        order = team;
    } else if (!team.empty()) {
        if (winner) order.push_back(winner);
        for (const auto& f : team)
            if (f != winner) order.push_back(f);
    }
    std::vector<rt::DisplayObjectPtr> pictures;
    for (const auto& f : order) pictures.push_back(AssetManager::I()->getFighterFaceWin(*f));
    return pictures;
}

}  // namespace

void WinnerState::init() {
    // The listeners and the key function are members, so they capture this object weakly; a shared
    // pointer would form a cycle that never frees it.
    std::weak_ptr<WinnerState> weak = self<WinnerState>();
    shownListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->onShown();
    };
    speechListener_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->onSpeechShown();
    };
    overListener_ = [weak](rt::Event& e) {
        if (auto s = weak.lock()) s->onOver(e);
    };
    clickListener_ = [weak](rt::Event& e) {
        if (auto s = weak.lock()) s->onButton(e);
    };
    keyFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->checkKeys();
    });
}

void WinnerState::build() {
    auto winner = FighterModel::I()->getFighter(GameData::I()->winnerId);
    const auto pictures = winPictures(winner);

    auto score = rt::make<lumo::BitmapFontText>(AssetManager::I()->getFont("font1"));
    score->setText("SCORE " + std::to_string(GameData::I()->score));
    // Centres the text on the holder's origin: a width of 120 gives x = -60.
    score->x = -score->width() / 2;
    score->y = -score->height() / 2;

    display_ = ResUtils::I()->createMovieClip(ResUtils::loading, ResUtils::WINNER, "WinnerState");
    display_->addEventListener(rt::Event::COMPLETE, shownListener_);
    if (auto holder = display_->child<rt::DisplayObjectContainer>("scoremc")) holder->addChild(score);
    // Pictures go in at index 0, beneath whatever the holder already contains. A holder without a
    // picture is hidden, so a single pick leaves only f0 showing; pictures beyond the third are
    // not used.
    for (size_t i = 0; i < 3; ++i) {
        auto holder = display_->child<rt::DisplayObjectContainer>("f" + std::to_string(i));
        if (!holder) continue;
        if (i < pictures.size() && pictures[i]) holder->addChildAt(pictures[i], 0);
        else holder->visible = false;
    }

    SoundCtrl::I()->BGM(rt::Value());
    SoundCtrl::I()->playAssetSound("win");
    // Input stays off until onShown, when there are buttons to act on.
    GameInputer::enabled = false;

    if (auto speech = display_->child<rt::MovieClip>("txtmc")) {
        speech->addEventListener(rt::Event::COMPLETE, speechListener_);
        quote_ = rt::make<rt::TextField>();
        quote_->x = 33;
        quote_->setWidth(548);
        quote_->setHeight(66);
        quote_->setMultiline(true);
        quote_->setWordWrap(true);
        quote_->mouseEnabled = false;
        quote_->selectable = false;
        rt::TextFormat format{.font = "SimHei", .size = 18, .color = 0x000000, .leading = 5};
        format.align = rt::TextFormat::Align::Center;
        UIUtils::formatText(*quote_, format);
        std::string text = winner ? winner->getRandSay().value_or("") : "";
        // A bar in the quote marks a line break. Replacing single bytes cannot split a UTF-8
        // character, since no byte of a multi-byte one equals an ASCII bar.
        for (auto& c : text)
            if (c == '|') c = '\n';
        quote_->setText(text);
        // The field is first fitted to its text, then centred in a band 90 high that starts at y =
        // 10. A text height of 45 gives a height of 50 and y = 10 + 40 / 2 = 30, so the height has
        // to be set before y is worked out.
        quote_->setHeight(quote_->textHeight() + 5);
        quote_->y = 10 + (90 - quote_->height()) / 2;
        // Hidden until the speech box has finished its own animation; onSpeechShown reveals it.
        quote_->visible = false;
        speech->addChild(quote_);
    }

    std::weak_ptr<WinnerState> weak = self<WinnerState>();
    musicTimeout_ = rt::setTimeout(
        [weak] {
            if (!weak.lock()) return;
            SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("winloop")));
        },
        MUSIC_DELAY_MS);
}

void WinnerState::onSpeechShown() {
    if (auto speech = display_->child<rt::MovieClip>("txtmc")) speech->removeEventListener(rt::Event::COMPLETE, speechListener_);
    if (quote_) quote_->visible = true;
}

rt::DisplayObjectPtr WinnerState::button(const char* name) const {
    auto btns = display_->child<rt::DisplayObjectContainer>("btns");
    return btns ? btns->getChildByName(name) : nullptr;
}

void WinnerState::onShown() {
    // Taken off at the first COMPLETE, so that a clip that completes again does not register the
    // key poll twice.
    display_->removeEventListener(rt::Event::COMPLETE, shownListener_);
    GameUI::sendNotice({rt::Value("winner_show")});
    for (const char* name : BUTTONS) {
        auto btn = button(name);
        if (!btn) continue;
        if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(btn)) sprite->buttonMode = true;
        btn->addEventListener(rt::MouseEvent::CLICK, clickListener_);
        btn->addEventListener(rt::MouseEvent::MOUSE_OVER, overListener_);
    }
    setCursor(0);
    checking_ = true;
    GameRender::add(keyFunc_, rt::Value(self<WinnerState>()));
    GameInputer::enabled = true;
}

// On NEXT a held select goes on, as it does while the buttons come; the other buttons
// take a new press, so that the press that closed their dialog does not open it again.
void WinnerState::checkKeys() {
    if (GameUI::showingDialog()) return;
    const std::string& menu = GameInputType::MENU;
    // Left and right together cancel out to 0, which counts as no move.
    const int step = (GameInputer::right(menu, 1) ? 1 : 0) - (GameInputer::left(menu, 1) ? 1 : 0);
    if (step) {
        // Adding 3 keeps the left side from going negative: left from 0 gives (0 - 1 + 3) % 3 = 2,
        // and right from 2 gives 6 % 3 = 0. The return below means select is not read in the same
        // call as a move.
        setCursor((cursor_ + step + 3) % 3);
        SoundCtrl::I()->sndSelect();
        return;
    }
    if (GameInputer::select(menu, cursor_ == 0 ? 0 : 1)) choose(BUTTONS[cursor_]);
}

// A gold frame 6 px out from the button under the cursor, over the buttons.
void WinnerState::setCursor(int index) {
    cursor_ = index;
    auto btn = button(BUTTONS[index]);
    auto btns = display_ ? display_->child<rt::DisplayObjectContainer>("btns") : nullptr;
    if (!btn || !btns) return;
    // The old frame goes first, so only one is ever on show.
    if (cursorMark_) btns->removeChild(cursorMark_);
    cursorMark_ = uimovies::UIArt::frame(btn->x - 6, btn->y - 6, btn->width() + 12, btn->height() + 12, 3,
                                         uimovies::UIArt::GOLD);
    // The frame lies over the button, so it must not take the pointer's events from it.
    cursorMark_->mouseEnabled = false;
    btns->addChild(cursorMark_);
}

void WinnerState::onOver(rt::Event& e) {
    // currentTarget is the button the listener was added to, not a child of it under the pointer,
    // so its name can be matched against BUTTONS.
    auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget());
    for (int i = 0; target && i < 3; ++i)
        if (target->name == BUTTONS[i]) setCursor(i);
    SoundCtrl::I()->sndSelect();
}

void WinnerState::onButton(rt::Event& e) {
    if (auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget())) choose(target->name);
}

void WinnerState::choose(const std::string& name) {
    if (name == "btn_cont") {
        nextStage();
    } else if (name == "btn_exit") {
        // While this dialog is open, checkKeys returns early, so the keys do not move the cursor
        // behind it.
        GameUI::confrim("BACK TITLE?", "返回到主菜单？", [] { MainGame::I()->goMenu(); });
    } else if (name == "btn_more") {
        if (GameInterface::instance) GameInterface::instance->moreGames();
    }
    SoundCtrl::I()->sndConfrim();
}

void WinnerState::nextStage() {
    // The poll stops before the transition starts, so a select still held down does not choose
    // NEXT again.
    stopKeys();
    GameInputer::enabled = false;
    StateCtrl::I()->transIn([] {
        MessionModel::I()->messionComplete();
        MainGame::I()->loadGame();
    });
}

void WinnerState::stopKeys() {
    // Both nextStage and destory call this, often one after the other; the flag makes the second
    // call do nothing.
    if (!checking_) return;
    checking_ = false;
    GameRender::remove(keyFunc_, rt::Value(self<WinnerState>()));
}

void WinnerState::destory(std::function<void()> back) {
    stopKeys();
    GameInputer::enabled = false;
    // Without this, leaving within the first 6.5 seconds could start this screen's music over the
    // next one.
    rt::clearTimeout(musicTimeout_);
    musicTimeout_ = 0;
    GameUI::sendNotice({rt::Value("winner_end")});
    if (display_) {
        display_->removeEventListener(rt::Event::COMPLETE, shownListener_);
        for (const char* name : BUTTONS) {
            if (auto btn = button(name)) {
                btn->removeEventListener(rt::MouseEvent::CLICK, clickListener_);
                btn->removeEventListener(rt::MouseEvent::MOUSE_OVER, overListener_);
            }
        }
        display_->gotoAndStop("destory");
    }
    if (back) back();
}

}  // namespace qarn
