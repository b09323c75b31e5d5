#pragma once
// A whole fight of shipped characters for the fight suites: the round time and HP rate set
// for the fight (the configured ones put back when it goes, also when a test stops early), and the
// fight loaded and started after the shipped catalogue is read.
//
//   testsupport::RoundTime clock(20);
//   testsupport::WholeFight fight;
//   ASSERT_EQ(testsupport::startShipped(fight, "trioFighter", "dodgeFighter", "pincerSlamAssist"), "");
#include <string>
#include <vector>

#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "support/ShippedCatalogue.h"
#include "support/WholeFight.h"

namespace testsupport {

// One setting of the configuration for the fight, the configured value put back when it goes.
template <class T, T qarn::ConfigVO::*member>
class FightSetting {
public:
    explicit FightSetting(T value) : kept_(qarn::GameData::I()->config.get()->*member) {
        qarn::GameData::I()->config.get()->*member = value;
    }
    ~FightSetting() { qarn::GameData::I()->config.get()->*member = kept_; }
    FightSetting(const FightSetting&) = delete;
    FightSetting& operator=(const FightSetting&) = delete;

private:
    T kept_;
};

// The round time in seconds.
using RoundTime = FightSetting<int, &qarn::ConfigVO::fightTime>;
// The HP rate (the settings' "fighterHP").
using HpRate = FightSetting<double, &qarn::ConfigVO::fighterHP>;

// A fight in `mode`, each side's team in order, both with `assist` (none for an empty id);
// "" when it runs, else what failed.
inline std::string startShipped(WholeFight& fight, int mode, const std::vector<std::string>& side1,
                                const std::vector<std::string>& side2, const std::string& assist) {
    readShippedCatalogue();
    if (testing::Test::HasFatalFailure()) return "the shipped catalogue did not read";
    if (!fight.load(mode, side1, side2, assist)) return fight.fails.empty() ? "the fight did not load" : fight.fails.front();
    return fight.start();
}

// A single fight against the computer, side 1 `p1` and side 2 `p2` with `assist`.
inline std::string startShipped(WholeFight& fight, const std::string& p1, const std::string& p2, const std::string& assist) {
    return startShipped(fight, qarn::GameMode::SINGLE_VS_CPU, {p1}, {p2}, assist);
}

}  // namespace testsupport
