#pragma once
// The engine's global tuning numbers and process-wide switches. Movie scripts read
// `FPS_GAME` and write `FPS_SHINE_EFFECT`; the fight reads the rest. The settable members
// are plain static data; everything else is a compile-time constant.
//
//   GameConfig::setGameFps(30);              // FPS_GAME 30, SPEED_PLUS 1
//   sprite->move(v * GameConfig::SPEED_PLUS);
#include <string_view>

#include "rt/Point.h"

namespace qarn {

class GameConfig {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn::GameConfig";

    // Settable switches and rates.
    static inline bool TOUCH_MODE = false;
    // Written through setGameFps only.
    static inline int FPS_GAME = 60;
    static inline int FPS_SHINE_EFFECT = 15;
    static inline bool SHOW_HOW_TO_PLAY = true;
    static inline int HURT_FRAME_OFFSET = 3;
    static inline int MAP_LOGO_STATE = 0;
    // The current motion factor; slow motion lowers it below SPEED_PLUS_DEFAULT.
    static inline double SPEED_PLUS = 30.0 / 60.0;

    // The motion factor without slow motion, following FPS_GAME on every read.
    static double SPEED_PLUS_DEFAULT() { return 30.0 / FPS_GAME; }
    // Sets the fight frame rate and resets the motion factor to match it.
    static void setGameFps(int v);

    static constexpr rt::Point GAME_SIZE{800, 600};

    static constexpr double G = 12;
    static constexpr double G_ADD = 1.2;
    static constexpr double G_ON_FLOOR = 4;
    static constexpr int FPS_UI = 30;
    static constexpr int FPS_ANIMATE = 30;
    static constexpr int BULLET_HOLD_FRAME_PLUS = 2;
    static constexpr int JUMP_DELAY_FRAME = 2;
    static constexpr int JUMP_DELAY_FRAME_AIR = 1;
    static constexpr double JUMP_DAMPING = 0.5;
    static constexpr int HURT_JUMP_FRAME = 15;
    static constexpr int HURT_GAP_FRAME = 4;
    static constexpr int BREAK_DEF_GAP_FRAME = 4;
    static constexpr int BREAK_DEF_DOWN_GAP_FRAME = 10;
    static constexpr int BREAK_DEF_HOLD_FRAME = 42;
    static constexpr int DEFENSE_GAP_FRAME = 4;
    static constexpr double DEFENSE_DAMPING_X = 1;
    static constexpr int DEFENSE_GAP_FRAME_DOWN = 8;
    static constexpr double DEFENSE_LOSE_HP_RATE = 0.05;
    static constexpr int DEFENSE_HOLD_FRAME_MIN = 5;
    static constexpr int DEFENSE_HOLD_FRAME_MAX = 10;
    static constexpr int DEFENSE_HOLD_FRAME_DOWN = 10;
    static constexpr double HURT_DAMPING_X = 0.1;
    static constexpr double HURT_DAMPING_Y = 0.5;
    static constexpr double HURT_Y_ADD_INAIR = 3;
    static constexpr double HURT_Y_ADD = 6;
    static constexpr int STEEL_HURT_GAP_FRAME = 4;
    static constexpr int STEEL_HURT_DOWN_GAP_FRAME = 10;
    static constexpr double STEEL_HURT_HP_PERCENT = 0.65;
    static constexpr double STEEL_SUPER_HURT_HP_PERCENT = 0.3;
    static constexpr double HURT_FLY_DAMPING_X = 0;
    static constexpr double HURT_FLY_DAMPING_Y = 0.5;
    static constexpr double HIT_FLOOR_DAMPING_X = 2;
    static constexpr double HIT_FLOOR_DAMPING_X_HEAVY = 4;
    static constexpr double HIT_FLOOR_TAN_Y_MIN = 3;
    static constexpr double HIT_FLOOR_TAN_Y_MAX = 8;
    static constexpr int HIT_DOWN_FRAME = 15;
    static constexpr int HIT_DOWN_FRAME_HEAVY = 30;
    static constexpr double HIT_DOWN_BY_HITY = 5;
    static constexpr double NO_TOUCH_BAN_ON_VECY = 5;
    static constexpr double X_SIDE_OFFSET = 10;
    static constexpr int HURT_DOWN_JUMP_FRAME = 20;
    static constexpr double HURT_DOWN_JUMP_DAMPING = 1;
    static constexpr double USE_ENERGY_CD = 0.8;
    static constexpr double ENERGY_ADD_NORMAL = 2;
    static constexpr double ENERGY_ADD_DEFENSE = 0.8;
    static constexpr double ENERGY_ADD_ATTACKING = 1.1;
    static constexpr double ENERGY_ADD_OVER_LOAD_PERFRAME = 0.6;
    static constexpr double ENERGY_ADD_OVER_LOAD_RESUME = 30;
    static constexpr double QI_ADD_HIT_BISHA_RATE = 0;
    static constexpr double QI_ADD_HIT_RATE = 0.17;
    static constexpr double QI_ADD_HIT_BULLET_RATE = 0.1;
    static constexpr double QI_ADD_HIT_ATTACKER_RATE = 0.13;
    static constexpr double QI_ADD_HIT_ASSISTER_RATE = 0.15;
    static constexpr double QI_ADD_HIT_MAX = 15;
    static constexpr double QI_ADD_HURT_RATE = 0.08;
    static constexpr double QI_ADD_HURT_MAX = 20;
    static constexpr double FUZHU_QU_ADD_PERFRAME = 0.2;
    static constexpr double CAMERA_TWEEN_SPD = 2.5;
    static constexpr double FIGHTER_HP_MAX = 1000;

    GameConfig() = delete;
};

}  // namespace qarn
