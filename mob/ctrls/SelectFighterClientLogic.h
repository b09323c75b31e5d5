#pragma once
// The guest's select synchronisation. It sends each finished pick and team order of the
// guest's player to the host and follows the host: the host's picks and order shown on
// its screens, the next select step, the full picks and stage (which replace its own) and
// the way into the fight with the host's two orders. An order to enter the fight that
// comes while its own loads still run waits for them.
//
//   auto logic = std::make_shared<SelectFighterClientLogic>([](const rt::Value& v) {
//       LANClientCtrl::I()->sendTCP(v);
//   });
//   logic->init();
//   logic->receiveSelect(value);    // each value from the host
#include <string>
#include <string_view>
#include <vector>

#include "mob/ctrls/SelectFighterLogic.h"

namespace qarn {

class SelectFighterClientLogic : public SelectFighterLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::SelectFighterClientLogic";
    // How often a waiting way into the fight checks the loads again.
    static constexpr double LOAD_POLL_MS = 100;

    using SelectFighterLogic::SelectFighterLogic;
    ~SelectFighterClientLogic() override;

    // Also drops a waiting way into the fight.
    void dispose() override;

private:
    void onMsg(const Msg& msg) override;
    void fighterFinish(const Msg& msg);
    void gotoGameWhenLoaded(std::vector<std::string> sort1, std::vector<std::string> sort2);
    void stopLoadPoll();

    unsigned loadPoll_ = 0;
};

}  // namespace qarn
