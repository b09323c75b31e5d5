// A carry's options as the engine's carry record reads them: one speed for both axes, a
// speed across with another up or down, or none.
#include <gtest/gtest.h>

#include <optional>

#include "MachineCalls.h"
#include "core/GameConfig.h"
#include "fighter/vos/MoveTargetParamVO.h"

TEST(CarryOptionsTest, OneSpeedForBothAxesEachAxisItsOwnOrNone) {
    const double k = qarn::GameConfig::SPEED_PLUS;
    struct Case {
        kit::Carry carry;
        std::optional<rt::Point> speed;
    };
    for (const Case& c : {Case{{.followmc = "move", .speed = 2}, rt::Point{2 * k, 2 * k}},
                          Case{{.followmc = "move", .speed = 5, .speedY = 0}, rt::Point{5 * k, 0}},
                          Case{{.followmc = "move"}, std::nullopt}}) {
        const qarn::MoveTargetParamVO record{rt::Value(kit::carryOptions(c.carry))};
        EXPECT_EQ(record.followMcName, "move");
        ASSERT_EQ(record.speed.has_value(), c.speed.has_value());
        if (!c.speed) continue;
        EXPECT_DOUBLE_EQ(record.speed->x, c.speed->x);
        EXPECT_DOUBLE_EQ(record.speed->y, c.speed->y);
    }
}
