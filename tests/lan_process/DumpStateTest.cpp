// --dump-state outside LAN play: a scripted run of the keys through team arcade prints the
// knock-outs and round ends of its fight, as --help says, without a lock-step frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "LanFight.h"

using namespace lanprocess;

TEST(DumpState, AScriptedRunOutsideLanPrintsItsKnockOuts) {
    const auto storage = storageFor("dump-offline");
    std::filesystem::create_directories(storage);
    const auto keys = storage / "keys.txt";
    {
        // The select key (player 1's attack) tapped from the title on: team arcade, the
        // picks, the team order, and blows in the fight.
        std::ofstream out(keys);
        for (int f = 150; f + 4 < 2400; f += 20) out << f << " down " << KEY_ATTACK << "\n" << f + 4 << " up " << KEY_ATTACK << "\n";
    }
    GameProcess p({"--headless", "2400", "--dump-state", "--keys", keys.string()}, storage);
    auto knockOut = p.waitFor("knock_out", 120);
    ASSERT_TRUE(knockOut) << "no knock-out line";
    EXPECT_EQ((*knockOut)["round"], 1);
    EXPECT_TRUE((*knockOut)["lockFrame"].is_null()) << "no lock-step outside a match";
    EXPECT_TRUE((*knockOut)["p1"]["hp"] <= 0 || (*knockOut)["p2"]["hp"] <= 0) << *knockOut;
    EXPECT_TRUE(p.waitFor("round_end", 60));
    EXPECT_EQ(p.wait(120), 0);
}
