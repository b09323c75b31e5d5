// The charges that change course on a touch, called in a fight: the first body the
// checker meets on a charge frame sends the root to the touched branch at once; with the
// opponent out of reach the charge runs on through every frame of the untouched path.
#include <gtest/gtest.h>

#include <string>

#include "AssistFight.h"

namespace {

struct Charge {
    const char* id;
    const char* entrance;
    int chargeFrom, chargeTo;  // the frames the checker is drawn on (one charge)
    int touched;               // the frame of the touched branch's label
    int untouchedEnd;          // where the call ends without a touch
};

void PrintTo(const Charge& c, std::ostream* os) { *os << c.id; }

const Charge kCharges[] = {
    {"cometRamAssist", "fz_velth", 38, 44, 45, 57},
    {"doubleChargeAssist", "fz_velth", 32, 46, 103, 102},
    {"chargeBlazeAssist", "fz_ombrin", 24, 55, 56, 81},
    {"elbowChargeAssist", "fz_velth", 26, 30, 37, 53},
};

class ChargeAssistTest : public testsupport::AssistFight, public testing::WithParamInterface<Charge> {};

TEST_P(ChargeAssistTest, ATouchOnTheChargeJumpsToTheTouchedBranch) {
    const Charge& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(meet(c.id, 400, 470));
    for (int call = 1; call <= 2; ++call) {
        me()->x(400);
        opponent()->x(470);
        ASSERT_TRUE(callIn()) << "call " << call;
        const auto shown = playCall();
        const auto [from, to] = firstJump(shown);
        EXPECT_GE(from, c.chargeFrom - 1) << "call " << call << ": the touch comes on a charge frame";
        EXPECT_LE(from, c.chargeTo) << "call " << call;
        EXPECT_GE(to, c.touched) << "call " << call << ": into the touched branch";
        EXPECT_LE(to, c.touched + 1) << "call " << call;
        frames(90);
    }
    noScriptErrors();
}

TEST_P(ChargeAssistTest, WithoutATouchTheChargeRunsOnToTheUntouchedEnd) {
    const Charge& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(meet(c.id, 60, 800));
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(firstJump(shown), std::make_pair(0, 0)) << "no jump on the untouched path";
    EXPECT_EQ(shown[shown.size() - 2] + 1, c.untouchedEnd) << "the untouched path ends here";
    EXPECT_EQ(effectsShown(c.entrance), 2) << "in and out with the effect";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChargeAssistTest, testing::ValuesIn(kCharges),
                         [](const testing::TestParamInfo<Charge>& i) { return std::string(i.param.id); });

}  // namespace
