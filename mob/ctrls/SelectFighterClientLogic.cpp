/*
 * Carries out the host's select messages on the guest: picks, steps and fighter orders go to the
 * current select or loading screen, and a message whose screen is not showing is dropped.
 * FIGHTER_FINISH writes both sides' choices and the map into GameData and starts the loading.
 * INDEX_FINISH brings the final orders, and the fight is entered once the loading screen reports
 * that it has loaded, which a timer polls for. dispose stops that timer.
 */
#include "mob/ctrls/SelectFighterClientLogic.h"

#include <exception>
#include <memory>
#include <optional>

#include "data/GameData.h"
#include "mob/ctrls/SelectFighterDataType.h"
#include "rt/Log.h"
#include "rt/Timeout.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"

namespace qarn {

namespace {

// A pick of type 3: a text id, or none.
std::optional<std::string> pickAt(const std::vector<rt::Value>& args, size_t i) {
    if (i < args.size() && args[i].isString() && !args[i].toString().empty()) return args[i].toString();
    return std::nullopt;
}

}  // namespace

// The poll's callback holds a bare `this`, so the timer must be stopped before the object goes.
SelectFighterClientLogic::~SelectFighterClientLogic() { SelectFighterClientLogic::dispose(); }

void SelectFighterClientLogic::dispose() {
    SelectFighterLogic::dispose();
    stopLoadPoll();
}

void SelectFighterClientLogic::onMsg(const Msg& msg) {
    switch (msg.type) {
        case SelectFighterDataType::SELECT: {
            auto screen = selectScreen();
            auto picks = ids(msg, 0);
            if (!screen || !picks) return;
            try {
                screen->setSelect(1, *picks);
            } catch (const std::exception& e) {
                rt::Log::trace(std::string("SelectFighterClientLogic : the host's picks failed: ") + e.what());
            }
            return;
        }
        case SelectFighterDataType::NEXT_STEP:
            if (auto screen = selectScreen()) {
                try {
                    screen->nextStep();
                } catch (const std::exception& e) {
                    rt::Log::trace(std::string("SelectFighterClientLogic : the next step failed: ") + e.what());
                }
            }
            return;
        case SelectFighterDataType::FIGHTER_FINISH:
            fighterFinish(msg);
            return;
        case SelectFighterDataType::INDEX: {
            auto screen = loadingScreen();
            auto order = ids(msg, 0);
            if (screen && order) screen->setOrder(1, *order);
            return;
        }
        case SelectFighterDataType::INDEX_FINISH: {
            if (!loadingScreen()) return;
            auto sort1 = ids(msg, 0);
            auto sort2 = ids(msg, 1);
            // Both orders are needed; with one missing no poll starts.
            if (sort1 && sort2) gotoGameWhenLoaded(std::move(*sort1), std::move(*sort2));
            return;
        }
        default:
            rt::Log::trace("SelectFighterClientLogic : SELECT type " + std::to_string(msg.type) + " ignored");
    }
}

void SelectFighterClientLogic::fighterFinish(const Msg& msg) {
    auto screen = selectScreen();
    if (!screen) return;
    // Four picks for each side and the map make nine; a shorter message changes nothing in
    // GameData.
    if (msg.args.size() < 9) {
        rt::Log::trace("SelectFighterClientLogic : FIGHTER_FINISH with " + std::to_string(msg.args.size()) +
                       " of its 9 fields ignored");
        return;
    }
    auto& data = *GameData::I();
    SelectPtr* sides[] = {&data.p1Select, &data.p2Select};
    for (size_t s = 0; s < 2; ++s) {
        if (!*sides[s]) *sides[s] = rt::make<SelectVO>();
        auto& side = **sides[s];
        // Side 0 reads fields 0 to 3, side 1 fields 4 to 7, and field 8 is the map.
        side.fighter1 = pickAt(msg.args, s * 4);
        side.fighter2 = pickAt(msg.args, s * 4 + 1);
        side.fighter3 = pickAt(msg.args, s * 4 + 2);
        side.fuzhu = pickAt(msg.args, s * 4 + 3);
    }
    data.selectMap = pickAt(msg.args, 8).value_or("");
    // Comes last, so that the loading starts with the full selection in place.
    screen->goLoadGame();
}

void SelectFighterClientLogic::gotoGameWhenLoaded(std::vector<std::string> sort1, std::vector<std::string> sort2) {
    // A repeated INDEX_FINISH replaces the running poll and its orders, so two timers never run
    // side by side.
    stopLoadPoll();
    auto go = [this, sort1 = std::move(sort1), sort2 = std::move(sort2)] {
        // Looked up afresh on every tick, as the screen can change between two of them; once it is
        // gone the poll ends.
        auto screen = loadingScreen();
        if (!screen) {
            stopLoadPoll();
            return;
        }
        if (!screen->loaded()) return;
        // Stopped before the fight is entered, so that no later tick enters it a second time.
        stopLoadPoll();
        enterFight(screen, sort1, sort2);
    };
    go();
    // The direct call above may already have entered the fight; a timer is needed only while the
    // screen is still loading.
    auto screen = loadingScreen();
    if (screen && !screen->loaded()) loadPoll_ = rt::setInterval(go, LOAD_POLL_MS);
}

void SelectFighterClientLogic::stopLoadPoll() {
    rt::clearInterval(loadPoll_);
    loadPoll_ = 0;
}

}  // namespace qarn
