#include "mob/ctrls/SelectFighterLogic.h"

#include <exception>

#include "core/MainGame.h"
#include "events/GameEvent.h"
#include "mob/ctrls/SelectFighterDataType.h"
#include "rt/Log.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"

namespace qarn {

namespace {

rt::Value paramOf(rt::Event& e) {
    auto* g = e.as<GameEvent>();
    return g ? g->param : rt::Value();
}

template <class T>
std::shared_ptr<T> current() {
    auto game = MainGame::I();
    return game && game->stageCtrl() ? game->stageCtrl()->currentStageAs<T>() : nullptr;
}

}  // namespace

SelectFighterLogic::~SelectFighterLogic() { SelectFighterLogic::dispose(); }

void SelectFighterLogic::init() {
    SelectFighterStage::AUTO_FINISH = false;
    LoadingState::AUTO_START_GAME = false;
    if (listening_) return;
    listening_ = true;
    onStep_ = [this](rt::Event& e) { onStep(paramOf(e)); };
    onIndex_ = [this](rt::Event& e) { onIndex(paramOf(e)); };
    GameEvent::addEventListener(GameEvent::SELECT_FIGHTER_STEP, onStep_);
    GameEvent::addEventListener(GameEvent::SELECT_FIGHTER_INDEX, onIndex_);
    if (hearsFinish()) {
        onFinish_ = [this] { onFinish(); };
        GameEvent::addEventListener(GameEvent::SELECT_FIGHTER_FINISH, onFinish_);
    }
}

void SelectFighterLogic::dispose() {
    if (!listening_) return;
    listening_ = false;
    GameEvent::removeEventListener(GameEvent::SELECT_FIGHTER_STEP, onStep_);
    GameEvent::removeEventListener(GameEvent::SELECT_FIGHTER_INDEX, onIndex_);
    if (onFinish_) GameEvent::removeEventListener(GameEvent::SELECT_FIGHTER_FINISH, onFinish_);
}

bool SelectFighterLogic::receiveSelect(const rt::Value& data) {
    auto list = data.as<rt::Array>();
    if (!list || list->items.empty() || !list->items[0].isString() ||
        list->items[0].toString() != SelectFighterDataType::KEY)
        return false;
    if (list->items.size() < 2 || !list->items[1].isNumber()) {
        rt::Log::trace("SelectFighterLogic : a SELECT message without a type ignored");
        return true;
    }
    Msg msg{list->items[1].toInt(), {list->items.begin() + 2, list->items.end()}};
    onMsg(msg);
    return true;
}

void SelectFighterLogic::onStep(const rt::Value& picks) { send(SelectFighterDataType::SELECT, {picks}); }

void SelectFighterLogic::onIndex(const rt::Value& order) { send(SelectFighterDataType::INDEX, {order}); }

void SelectFighterLogic::send(int type, std::vector<rt::Value> args) const {
    if (!send_) return;
    auto msg = rt::make<rt::Array>(std::vector<rt::Value>{SelectFighterDataType::KEY, type});
    for (auto& a : args) msg->items.push_back(std::move(a));
    send_(rt::Value(msg));
}

std::optional<std::vector<std::string>> SelectFighterLogic::ids(const Msg& msg, size_t i) {
    auto list = i < msg.args.size() ? msg.args[i].as<rt::Array>() : nullptr;
    if (!list) {
        rt::Log::trace("SelectFighterLogic : SELECT type " + std::to_string(msg.type) + " without its list of ids");
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& v : list->items) {
        if (!v.isString() && !v.isNone()) {
            rt::Log::trace("SelectFighterLogic : SELECT type " + std::to_string(msg.type) +
                           " with an id that is no text ignored");
            return std::nullopt;
        }
        out.push_back(v.isString() ? v.toString() : std::string());
    }
    return out;
}

void SelectFighterLogic::enterFight(const std::shared_ptr<LoadingState>& screen, const std::vector<std::string>& sort1,
                                    const std::vector<std::string>& sort2) {
    if (!screen || entered_.lock() == screen) return;
    entered_ = screen;
    try {
        screen->gotoGame(sort1, sort2);
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("SelectFighterLogic : entering the fight failed: ") + e.what());
    }
}

std::shared_ptr<SelectFighterStage> SelectFighterLogic::selectScreen() { return current<SelectFighterStage>(); }

std::shared_ptr<LoadingState> SelectFighterLogic::loadingScreen() { return current<LoadingState>(); }

}  // namespace qarn
