#include "mob/ctrls/SelectFighterServerLogic.h"

#include <exception>

#include "data/GameData.h"
#include "mob/ctrls/SelectFighterDataType.h"
#include "rt/Log.h"
#include "rt/Timeout.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"

namespace qarn {

namespace {

rt::Value pick(const std::optional<std::string>& id) { return id ? rt::Value(*id) : rt::Value(nullptr); }

// Runs a step on a screen of the peer's message; a failure there is only traced.
template <class Fn>
void swallowed(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("SelectFighterServerLogic : ") + what + " failed: " + e.what());
    }
}

}  // namespace

SelectFighterServerLogic::~SelectFighterServerLogic() { SelectFighterServerLogic::dispose(); }

void SelectFighterServerLogic::dispose() {
    SelectFighterLogic::dispose();
    rt::clearTimeout(nextStepTimer_);
    rt::clearTimeout(indexFinishTimer_);
    nextStepTimer_ = indexFinishTimer_ = 0;
    stopLoadPoll();
}

void SelectFighterServerLogic::onStep(const rt::Value& picks) {
    SelectFighterLogic::onStep(picks);
    stepCheck();
}

void SelectFighterServerLogic::onIndex(const rt::Value& order) {
    SelectFighterLogic::onIndex(order);
    orderCheck();
}

void SelectFighterServerLogic::onMsg(const Msg& msg) {
    if (msg.type == SelectFighterDataType::SELECT) {
        auto screen = selectScreen();
        auto picks = ids(msg, 0);
        if (!screen || !picks) return;
        swallowed("the guest's picks", [&] {
            screen->setSelect(2, *picks);
            stepCheck();
        });
    } else if (msg.type == SelectFighterDataType::INDEX) {
        auto screen = loadingScreen();
        auto order = ids(msg, 0);
        if (!screen || !order) return;
        swallowed("the guest's order", [&] {
            screen->setOrder(2, *order);
            orderCheck();
        });
    }
}

void SelectFighterServerLogic::stepCheck() {
    auto screen = selectScreen();
    if (!screen || !screen->p1SelectFinish() || !screen->p2SelectFinish()) return;
    rt::clearTimeout(nextStepTimer_);
    std::weak_ptr<SelectFighterStage> weak = screen;
    nextStepTimer_ = rt::setTimeout(
        [this, weak] {
            nextStepTimer_ = 0;
            send(SelectFighterDataType::NEXT_STEP);
            if (auto s = weak.lock()) swallowed("the next step", [&] { s->nextStep(); });
        },
        STEP_DELAY_MS);
}

void SelectFighterServerLogic::onFinish() {
    const auto& data = *GameData::I();
    const auto& p1 = data.p1Select;
    const auto& p2 = data.p2Select;
    std::vector<rt::Value> args;
    for (const auto& side : {p1, p2}) {
        args.push_back(side ? pick(side->fighter1) : rt::Value(nullptr));
        args.push_back(side ? pick(side->fighter2) : rt::Value(nullptr));
        args.push_back(side ? pick(side->fighter3) : rt::Value(nullptr));
        args.push_back(side ? pick(side->fuzhu) : rt::Value(nullptr));
    }
    args.emplace_back(data.selectMap);
    send(SelectFighterDataType::FIGHTER_FINISH, std::move(args));
    if (auto screen = selectScreen()) screen->goLoadGame();
    // A single-mode match has no order step: the loading screen's own loads finishing is
    // what lets its fight start.
    stopLoadPoll();
    loadPoll_ = rt::setInterval([this] { orderCheck(); }, LOAD_POLL_MS);
}

void SelectFighterServerLogic::orderCheck() {
    auto screen = loadingScreen();
    if (!screen) {
        // Still on the way from the select screen, or the loading screen is gone.
        if (!selectScreen()) stopLoadPoll();
        return;
    }
    if (!screen->selectFinish()) return;
    if (!screen->loaded()) {
        if (!loadPoll_) loadPoll_ = rt::setInterval([this] { orderCheck(); }, LOAD_POLL_MS);
        return;
    }
    stopLoadPoll();
    rt::clearTimeout(indexFinishTimer_);
    std::weak_ptr<LoadingState> weak = screen;
    indexFinishTimer_ = rt::setTimeout(
        [this, weak] {
            indexFinishTimer_ = 0;
            auto s = weak.lock();
            if (!s) return;
            auto sort = s->getSort();
            auto list = [](const std::vector<std::string>& order) {
                auto a = rt::make<rt::Array>();
                for (const auto& id : order) a->items.emplace_back(id);
                return rt::Value(a);
            };
            send(SelectFighterDataType::INDEX_FINISH, {list(sort[0]), list(sort[1])});
            enterFight(s, sort[0], sort[1]);
        },
        STEP_DELAY_MS);
}

void SelectFighterServerLogic::stopLoadPoll() {
    rt::clearInterval(loadPoll_);
    loadPoll_ = 0;
}

}  // namespace qarn
