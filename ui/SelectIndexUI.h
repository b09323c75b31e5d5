#pragma once
// The two team order lists of the fight loading screen, P1's on the left and P2's on the
// right, and the rules of who orders which team: player 1 orders P1's team; in team
// arcade P2's order is random at once; in team versus people player 2 orders P2's team at
// the same time; in team versus computer player 1 orders P2's team after its own. Other
// modes need no order (both lists are complete from the start). `onFinish` is called once,
// 1000 ms after both lists have been completed by input.
//
//   auto order = rt::make<SelectIndexUI>();
//   order->onFinish = [] { startTheFight(); };
//   order->getP1Order();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/Sprite.h"
#include "ui/SelectIndexUIGroup.h"

namespace qarn {

class SelectIndexUI : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelectIndexUI")
    static constexpr double FINISH_DELAY_MS = 1000;
    // 0 or 1: the two layouts of the lists.
    static inline int SHOW_MODE = 0;

    void init();

    std::function<void()> onFinish;

    std::vector<std::string> getP1Order() const { return p1_->getOrder(); }
    std::vector<std::string> getP2Order() const { return p2_->getOrder(); }
    void setP1Order(const std::vector<std::string>& v) { p1_->setOrder(v); }
    void setP2Order(const std::vector<std::string>& v) { p2_->setOrder(v); }
    bool p1Finish() const { return p1_->isFinish; }
    bool p2Finish() const { return p2_->isFinish; }
    bool isFinish() const { return p1Finish() && p2Finish(); }
    const SelectIndexUIGroupPtr& p1List() const { return p1_; }
    const SelectIndexUIGroupPtr& p2List() const { return p2_; }
    void destory();

private:
    void startByMode();
    void giveArrow(const SelectIndexUIGroupPtr& list, int player, const std::string& inputType);
    void check();

    SelectIndexUIGroupPtr p1_;
    SelectIndexUIGroupPtr p2_;
    unsigned timeout_ = 0;
};

using SelectIndexUIPtr = std::shared_ptr<SelectIndexUI>;

}  // namespace qarn
