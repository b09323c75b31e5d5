// The shipped mirrors that were once seen to play differently from one build to the next,
// replayed in one program: first drawn, with every cache cold, then undrawn, with the
// effect table's pictures and the renderer's pictures and copies left from the first. A
// LAN peer draws at its own pace and quality while the fight goes on, so what is drawn
// and cached must never reach the fight: both plays are the same fight frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rt/Renderer.h"
#include "support/HeadlessApp.h"
#include "support/RosterFight.h"

namespace {

constexpr int kFrames = 1500;

std::vector<uint64_t> play(const testsupport::RosterPairing& pairing, bool drawn) {
    std::vector<uint64_t> digests;
    testsupport::RosterFight fight(pairing);
    EXPECT_TRUE(fight.ready()) << fight.error();
    if (!fight.ready()) return digests;
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    uint64_t digest = 0;
    while (!fight.over() && fight.frames() < kFrames) {
        fight.beforeFrame();
        app.step();
        if (drawn) renderer.renderStage();
        digests.push_back(digest = fight.digest(digest));
    }
    return digests;
}

class MirrorReplay : public testing::TestWithParam<testsupport::RosterPairing> {};

TEST_P(MirrorReplay, PlaysTheSameFightDrawnOrUndrawnWithCachesColdOrWarm) {
    const auto first = play(GetParam(), true);
    const auto second = play(GetParam(), false);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "the plays part at frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Shipped, MirrorReplay,
                         testing::Values(testsupport::kRosterFights[1], testsupport::kRosterFights[2]),
                         [](const testing::TestParamInfo<testsupport::RosterPairing>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
