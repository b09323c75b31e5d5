// The multi-jump fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (the chain and its eight-blow dance from
// close in to 130 px).
#include "support/KeyFight.h"

namespace {

class MultiJumpKeysTest : public testsupport::KeyFight {};

TEST_F(MultiJumpKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("multiJumpFighter"));
    fullGauges = true;
    plays({{"砍1", {{0, {"attack"}}}, 5, 1, {"k1"}},
           {"上必杀", {{0, {"up", "superSkill"}}}, 20 + 40 + 30 + 50, 4, {"wi1atm", "wi2atm", "wi3atm", "wi4atm"}}},
          {40, 70, 100, 130});
    plays({{"砍1, 砍2 and the dance 砍3, attack pressed through their windows", tapped({"attack"}, 50, 3),
            5 + 8 + 15 + 10 + 20 + 6 + 6 + 8 + 8 + 15 + 5, 11,
            {"k1", "k2", "k22atm", "wu1atm", "wu2atm", "wu3atm", "wu4atm", "wu5atm", "wu6atm", "wu7atm", "wu8atm"}},
           {"砍技1", {{0, {"down", "attack"}}}, 5, 1, {"tiaotiao"}},
           {"砍技2", {{0, {"up", "attack"}}}, 10 + 30, 2, {"at1atm", "at3atm"}},
           {"跳砍", jumped({"attack"}), 10 + 30, 2, {"tiao1atm", "tiao2atm"}},
           {"跳招", jumped({"skill"}), 50, 1, {"tiaozhaoatm"}},
           {"招1's shot", {{0, {"skill"}}}, 50, 1, {"zh1"}}},
          {40, 70, 100});
    plays({{"招3 to 招32, up and skill pressed through their windows", tapped({"up", "skill"}, 54, 3), 5 + 5 + 6 + 6 + 10 + 6 + 40, 7,
            {"i1atm", "i2atm", "i3atm", "i4atm", "i5atm", "i6atm", "i9atm"}},
           {"超必杀", {{0, {"down", "superSkill"}}}, 10 + 30, 2, {"kj111", "kj222"}},
           {"空中必杀's bubble", jumped({"superSkill"}), 100, 1, {"kiatm"}}},
          {40, 100});
    plays({{"必杀 into sb", {{0, {"superSkill"}}}, 10 + 10 + 10 + 20 + 20 + 70, 6,
            {"nbsiatm", "nbsi1atm", "nbsi2atm", "nbsi3atm", "nbsi5atm", "nbsi6atm"}}},
          {40, 70});
    plays({{"摔1", {{0, {"forward", "attack"}}}, 10 + 15 + 10 + 10 + 10 + 30 + 50, 7,
            {"sbatm", "sb1atm", "siatatm", "siat1atm", "cnm1atm", "sj122", "sb3atm"}},
           {"摔2", {{0, {"forward", "skill"}}}, 5 + 5 + 15, 3, {"j3atm", "j31atm", "j32atm"}}},
          {0});
    noScriptErrors();
}

}  // namespace
