// The slow motion the bat fighter's moves start, each for its own time, and the dark
// burst's near standstill.
#include "BatFight.h"
#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"

namespace {

using batfight::BatFight;

// Each case plays one move up to the frame that starts its slow motion and compares the frames
// left with the expected seconds times the game's frame rate.
class BatTimeTest : public BatFight {};

TEST_F(BatTimeTest, EachMoveSlowsTheFightForItsOwnTime) {
    struct Case {
        const char* label;
        int frame;
        double seconds;
        int form;
    };
    for (auto [move, at, seconds, form] : {Case{"招2", 527, 0.3, 1}, Case{"必杀2", 820, 0.5, 1}, Case{"空中必杀", 959, 0.3, 1},
                                           Case{"超必杀", 1069, 0.5, 1}, Case{"超招3_破", 1436, 0.3, 2},
                                           Case{"超空中必杀2", 1701, 0.5, 2}}) {
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 2000)) << label();
        field("qh", form);
        // A full gauge for every case, whatever the last move left.
        me()->qi = 300;
        play(move);
        ASSERT_TRUE(until(at, 400)) << move << " " << label() << " " << frame();
        EXPECT_NEAR(qarn::EffectCtrl::I()->slowDownFrame(), seconds * qarn::GameConfig::FPS_GAME, 2) << move;
        // Ended by hand, so that the next reading belongs to the next move alone.
        qarn::EffectCtrl::I()->slowDownResume();
        machine().idle();
        field("qh", 1);
    }
}

}  // namespace
