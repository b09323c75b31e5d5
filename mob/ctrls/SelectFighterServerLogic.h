#pragma once
// The host's select synchronisation. It sends each finished pick and team order of the
// host's player to the guest and shows the guest's on its own screens; when both players
// have finished a select step it waits STEP_DELAY_MS, tells the guest (NEXT_STEP) and
// moves its select screen on; when its select screen has the stage it sends every pick and
// the stage (FIGHTER_FINISH) and goes to the loading screen; when both team orders are
// finished and its own loads are done it waits STEP_DELAY_MS, sends both orders
// (INDEX_FINISH) and enters the fight with them. A single-mode match has its orders
// finished from the start, so its fight starts once the host's loads are done.
//
//   auto logic = std::make_shared<SelectFighterServerLogic>([](const rt::Value& v) {
//       LANServerCtrl::I()->sendTCP(v);
//   });
//   logic->init();
//   logic->receiveSelect(value);    // each value from the guest
#include <memory>
#include <string_view>

#include "mob/ctrls/SelectFighterLogic.h"

namespace qarn {

class SelectFighterServerLogic : public SelectFighterLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::SelectFighterServerLogic";
    static constexpr double STEP_DELAY_MS = 1000;
    // How often a finished order is checked again while the host's loads run.
    static constexpr double LOAD_POLL_MS = 100;

    using SelectFighterLogic::SelectFighterLogic;
    ~SelectFighterServerLogic() override;

    // Also cancels the pending timers.
    void dispose() override;

private:
    void onMsg(const Msg& msg) override;
    void onStep(const rt::Value& picks) override;
    void onFinish() override;
    void onIndex(const rt::Value& order) override;
    bool hearsFinish() const override { return true; }

    void stepCheck();
    void orderCheck();
    void stopLoadPoll();

    unsigned nextStepTimer_ = 0;
    unsigned indexFinishTimer_ = 0;
    unsigned loadPoll_ = 0;
};

}  // namespace qarn
