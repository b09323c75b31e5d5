// The fight camera keeps both fighters' bodies in the picture through whole fights of
// shipped fighters on the computer, on the stages a newcomer met them on: a giant against
// its own smaller form, the three-fighter movie's members, a fighter held at the stage's
// wall, and the arcade's fourth stage.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/ShippedCatalogue.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct Case {
    const char* name;
    const char* p1;
    const char* p2;
    const char* stage;
};

class CameraBodiesTest : public testing::TestWithParam<Case> {};

TEST_P(CameraBodiesTest, BothBodiesStayInThePicture) {
    const testsupport::RoundTime clock(30);
    rt::seedRandom(2);
    testsupport::WholeFight fight;
    testsupport::readShippedCatalogue();
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {GetParam().p1}, {GetParam().p2}, "", GetParam().stage));
    ASSERT_EQ(fight.start(), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    int checked = 0, outside = 0, following = 0;
    fight.playOut(60 * 70, [&] {
        auto& camera = *fight.screen->camera;
        // Only while the camera follows both (not a super's close-up) and the round runs,
        // once it has eased back from a close-up.
        following = camera.focused().size() < 2 ? 0 : following + 1;
        if (!ctrl->actionEnable || following < 30) return;
        const rt::Rectangle& view = camera.getScreenRect(true);
        for (const auto& f : {fight.p1(), fight.p2()}) {
            const auto body = f->getBodyArea();
            if (!body) continue;
            ++checked;
            const bool in = body->x >= view.x - 1 && body->x + body->width <= view.x + view.width + 1 &&
                            body->y >= view.y - 1 && body->y + body->height <= view.y + view.height + 1;
            if (in) continue;
            if (++outside <= 5)
                ADD_FAILURE() << (f == fight.p1() ? "player 1" : "player 2") << "'s body " << body->toString()
                              << " outside the picture " << view.toString() << " (zoom " << camera.getZoom(true)
                              << "; player 1 at " << fight.p1()->x() << " " << fight.label(fight.p1()) << ", player 2 at "
                              << fight.p2()->x() << " " << fight.label(fight.p2()) << ") target " << camera.getScreenRect().toString()
                              << " paused " << ctrl->isPause() << " other body " << (f == fight.p1() ? fight.p2() : fight.p1())->getBodyArea()->toString();
        }
    });
    EXPECT_GT(checked, 400);
    EXPECT_EQ(outside, 0) << "of " << checked;
}

INSTANTIATE_TEST_SUITE_P(Fights, CameraBodiesTest,
                         testing::Values(Case{"GiantAgainstItsTitan", "giantFormFighter", "giantFormFighterWarden", "map0"},
                                         Case{"TrioMembers", "trioFighter", "trioFighterRoqi", "map0"},
                                         Case{"AtTheWall", "guardCrushFighter", "plainFighter", "temple"},
                                         Case{"ArcadeFourthStage", "dodgeFighter", "wallCrashFighter", "temple"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
