/*
 * Loads the chosen fighters, assists, stage and music one after the other while the players settle
 * their fighting order, then starts the fight. fillQueue lists the work, goOn runs one item, and
 * that item's completion calls goOn again until the queue is empty and closing plays. Loading and
 * ordering end in either order, so both call finishCheck, which goes on to gotoGame once both are
 * done. After destory, left_ turns the wrapped callbacks into no-ops.
 */
#include "state/LoadingState.h"

#include <utility>

#include "core/Debugger.h"
#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/GameLoader.h"
#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/AssisterModel.h"
#include "data/EffectModel.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/MapModel.h"
#include "input/GameInputer.h"
#include "rt/Function.h"
#include "rt/Timeout.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(LoadingState);

void LoadingState::init() {
    std::weak_ptr<LoadingState> weak = self<LoadingState>();
    // Kept as a member because destory must hand GameRender the same function that build added.
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->render();
    });
}

// Wraps a callback so that it does nothing once the screen is gone or left. The left_ test is
// needed besides the weak pointer, as something may still hold the screen after destory. The
// locked pointer lives until fn returns, so fn may use a plain this.
std::function<void()> LoadingState::guarded(std::function<void()> fn) {
    std::weak_ptr<LoadingState> weak = self<LoadingState>();
    return [weak, fn = std::move(fn)] {
        if (auto s = weak.lock(); s && !s->left_) fn();
    };
}

void LoadingState::build() {
    GameUI::sendNotice({rt::Value("loading_start")});
    GameRender::add(renderFunc_, rt::Value(self<LoadingState>()));
    GameInputer::focus();
    GameInputer::enabled = true;
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("loading")));

    display_ = std::dynamic_pointer_cast<rt::MovieClip>(
        ResUtils::I()->createDisplayObject(ResUtils::fight, "loading_fight_mc"));
    if (!display_) display_ = rt::make<rt::MovieClip>();
    auto sltui = display_->child<rt::DisplayObjectContainer>("sltui");
    if (!sltui) {
        sltui = rt::make<rt::Sprite>();
        display_->addChild(sltui);
    }
    sltui_ = sltui;
    if (auto bar = sltui->child<rt::DisplayObjectContainer>("bar")) {
        innerBar_ = bar->getChildByName("bar");
        status_ = bar->child<rt::TextField>("txt");
        statusEn_ = bar->child<rt::TextField>("txt_en");
    }
    order_ = rt::make<SelectIndexUI>();
    // Set before the first item starts; if the players finish first, this call finds loaded_ false
    // and the one at the end of closing starts the fight.
    order_->onFinish = guarded([this] { finishCheck(); });
    sltui->addChild(order_);

    fillQueue();
    timeouts_.push_back(rt::setTimeout(guarded([this] { goOn(); }), START_DELAY_MS));
}

void LoadingState::afterBuild() {
    StateCtrl::I()->transOut();
}

// Only records the work; nothing loads until goOn runs. The operations copy the ids and names they
// need, since they run after this function's locals are gone. The music comes last, as one item,
// because its list is collected while the others are queued.
void LoadingState::fillQueue() {
    const auto loadFail = [this](const std::string& message) { guarded([this, message] { fail(message); })(); };
    const auto loadProgress = [this](double f) { guarded([this, f] { progress(f); })(); };
    std::vector<SoundCtrl::BGMEntry> mapMusic;
    for (const auto& [side, record] :
         {std::pair{"p1", GameData::I()->p1Select}, std::pair{"p2", GameData::I()->p2Select}}) {
        if (!record) continue;
        for (const auto& id : record->getSelectFighters()) {
            auto vo = FighterModel::I()->getFighter(id);
            if (vo && !vo->bgm.empty()) music_.push_back({id, vo->bgm, vo->bgmRate});
            const std::string tag = side;
            const std::string fighterName = vo ? vo->name : id;
            queue_.push_back({"正在加载角色：" + fighterName, "Loading fighter: " + fighterName, [=, this] {
                                  GameLoader::loadFighter(
                                      id,
                                      [this, tag](const FighterMainPtr& fighter, const rt::Value&) {
                                          guarded([this, tag, fighter] {
                                              // The side in the key keeps apart two players who
                                              // chose the same fighter. A side that chose one
                                              // twice loads it twice and gets two entries under
                                              // one key. gotoGame builds the key from the id in
                                              // the players' order, so the loaded fighter's data
                                              // id has to be that same id.
                                              cache_[tag + "_" + fighter->data->id].push_back(fighter);
                                              goOn();
                                          })();
                                      },
                                      loadFail, loadProgress, rt::Value(tag));
                              }});
        }
    }
    for (const auto& [record, group] :
         {std::pair{GameData::I()->p1Select, GameCtrl::I()->gameRunData->p1FighterGroup},
          std::pair{GameData::I()->p2Select, GameCtrl::I()->gameRunData->p2FighterGroup}}) {
        // A side without an assist gets no item, and its group's fuzhu is not touched here.
        if (!record || !record->fuzhu || record->fuzhu->empty()) continue;
        const std::string id = *record->fuzhu;
        auto vo = AssisterModel::I()->getAssister(id);
        const std::string assistName = vo ? vo->name : id;
        queue_.push_back({"正在加载辅助角色：" + assistName, "Loading assist: " + assistName, [=, this] {
                              GameLoader::loadAssister(
                                  id,
                                  [this, group](const AssisterPtr& assist, const rt::Value&) {
                                      guarded([this, group, assist] {
                                          group->fuzhu = assist;
                                          goOn();
                                      })();
                                  },
                                  loadFail, loadProgress);
                          }});
    }
    const std::string mapId = GameData::I()->selectMap;
    auto map = MapModel::I()->getMap(mapId);
    if (map && !map->bgm.empty()) music_.push_back({"map", map->bgm, 1});
    const std::string mapName = map ? map->name : mapId;
    queue_.push_back({"正在加载场景：" + mapName, "Loading stage: " + mapName, [=, this] {
                          GameLoader::loadMap(
                              mapId,
                              [this](const MapMainPtr& stage, const rt::Value&) {
                                  guarded([this, stage] {
                                      GameCtrl::I()->gameRunData->map = stage;
                                      goOn();
                                  })();
                              },
                              loadFail);
                      }});
    if (!music_.empty()) {
        queue_.push_back({"正在加载BGM", "Loading music", [=, this] {
                              SoundCtrl::I()->loadFightBGM(music_, guarded([this] { goOn(); }), {}, loadProgress);
                          }});
    }
    // Fixed once the queue is complete, because goOn shortens the queue and count needs the full
    // number.
    total_ = static_cast<int>(queue_.size());
}

// The item is moved out and popped before it runs: a loader that finishes at once calls goOn again
// from inside the operation, and must find the next item in front.
void LoadingState::goOn() {
    if (queue_.empty()) return closing();
    Item item = std::move(queue_.front());
    queue_.pop_front();
    if (status_) status_->setText(item.text + count());
    if (statusEn_) statusEn_->setText(item.english + " " + count());
    item.operation();
}

std::string LoadingState::count() const {
    // The item being loaded has already left the queue and counts as done: of four items, the
    // first shows (1/4) and the last (4/4).
    const int done = total_ - static_cast<int>(queue_.size());
    return "(" + std::to_string(done) + "/" + std::to_string(total_) + ")";
}

void LoadingState::progress(double fraction) {
    // The bar shows the current item's share, not the whole queue's. The stage is loaded without a
    // progress callback, so the bar keeps its last value meanwhile.
    if (innerBar_) innerBar_->scaleX = fraction;
}

void LoadingState::fail(const std::string& message) {
    // The status line tells the failure (a broken or missing movie, an unknown id) in place
    // of what was loading, with its count: the fight will not come.
    if (status_) status_->setText(message + count());
    if (statusEn_) statusEn_->setText("Loading failed " + count());
    // Cleared only after the texts are set, since count reads the queue's length: a failure in the
    // second of four items shows (2/4), but would show (4/4) afterwards. No goOn follows here, so
    // closing is not reached.
    queue_.clear();
    Debugger::errorMsg(message);
}

// loaded_ turns true only after the slide and the wait behind it, so an order settled long before
// cannot cut the animation short. The tween is not cancelled when the screen is left; its guarded
// completion then does nothing, while the timer's id is kept for destory to clear.
void LoadingState::closing() {
    rt::Tween::to(sltui_, CLOSING_SECONDS, {.y = 80, .onComplete = guarded([this] {
                                                         timeouts_.push_back(rt::setTimeout(guarded([this] {
                                                                                                loaded_ = true;
                                                                                                finishCheck();
                                                                                            }),
                                                                                            CLOSING_WAIT_MS));
                                                     })});
}

void LoadingState::finishCheck() {
    if (left_ || !order_ || !order_->isFinish() || !loaded_ || !AUTO_START_GAME || started_) return;
    // Marks the start as taken, so a later finish signal cannot start the fight a second time.
    started_ = true;
    gotoGame(order_->getP1Order(), order_->getP2Order());
}

std::vector<std::vector<std::string>> LoadingState::getSort() const {
    if (!order_) return {{}, {}};
    return {order_->getP1Order(), order_->getP2Order()};
}

void LoadingState::setOrder(int player, const std::vector<std::string>& v) {
    if (!order_) return;
    if (player == 1) order_->setP1Order(v);
    if (player == 2) order_->setP2Order(v);
}

// Fills both teams completely before touching the run's groups, so a fighter that was not loaded
// ends the start with the groups unchanged. Each side has three slots, and those beyond the end of
// its order stay null.
void LoadingState::gotoGame(const std::vector<std::string>& sort1, const std::vector<std::string>& sort2) {
    const auto& run = GameCtrl::I()->gameRunData;
    std::vector<FighterMainPtr> teams[2];
    const std::pair<const char*, const std::vector<std::string>*> sides[] = {{"p1_", &sort1}, {"p2_", &sort2}};
    for (int s = 0; s < 2; ++s) {
        // A side's slots take the loaded fighters of an id one after the other.
        std::map<std::string, size_t> taken;
        for (size_t i = 0; i < 3; ++i) {
            if (i >= sides[s].second->size()) {
                teams[s].push_back(nullptr);
                continue;
            }
            const std::string key = sides[s].first + (*sides[s].second)[i];
            auto found = cache_.find(key);
            // Counts the uses of each key. For the order a, b, a on side 1, p1_a gives its entry
            // 0, p1_b its entry 0, then p1_a its entry 1; with only one a loaded, the third slot
            // fails the test below.
            const size_t next = taken[key]++;
            if (found == cache_.end() || next >= found->second.size()) {
                Debugger::errorMsg(NO_FIGHTER + key);
                return;
            }
            teams[s].push_back(found->second[next]);
        }
    }
    for (int s = 0; s < 2; ++s) {
        const auto& group = s == 0 ? run->p1FighterGroup : run->p2FighterGroup;
        group->fighter1 = teams[s][0];
        group->fighter2 = teams[s][1];
        group->fighter3 = teams[s][2];
        // The first in the order opens the fight; an empty order leaves this null.
        group->currentFighter = group->fighter1;
    }
    GameUI::sendNotice({rt::Value("loading_finish")});
    curtainClosing_ = true;
    StateCtrl::I()->transIn(guarded([this] {
        // Set before goGame, so that a destory run from within it leaves the curtain closed for
        // the fight screen.
        leavingThroughCurtain_ = true;
        MainGame::I()->goGame();
    }));
}

void LoadingState::render() {
    // A fight effect drawn a frame while the fight loads, none left for the fight's build.
    EffectModel::I()->drawAhead();
    if (!GameInputer::back(1)) return;
    // The back key works as a toggle: it opens the question, and pressed again it closes it.
    if (GameUI::showingDialog())
        GameUI::closeConfrim();
    else
        GameUI::confrim("BACK TITLE?", "返回到主菜单？", [] { MainGame::I()->goMenu(); });
}

std::string LoadingState::statusText() const {
    return status_ ? status_->text() : std::string();
}

double LoadingState::barFraction() const {
    return innerBar_ ? innerBar_->scaleX : 0;
}

void LoadingState::destory(std::function<void()> back) {
    // Comes first, so a guarded callback set off by the steps below already finds the screen left.
    left_ = true;
    // Left some other way while the curtain closed: it must not stay over the next screen.
    if (curtainClosing_ && !leavingThroughCurtain_) StateCtrl::I()->clearTrans();
    for (unsigned id : timeouts_) rt::clearTimeout(id);
    timeouts_.clear();
    if (order_) order_->destory();
    SoundCtrl::I()->BGM(rt::Value(nullptr));
    cache_.clear();
    queue_.clear();
    GameInputer::clearInput();
    GameRender::remove(renderFunc_, rt::Value(self<LoadingState>()));
    // The question may still be open when the screen is left and would otherwise stay over the
    // next one.
    GameUI::closeConfrim();
    if (back) back();
}

}  // namespace qarn
