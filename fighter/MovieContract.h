#pragma once
// What the engine asks of a content movie, in one place: the hooks it calls on movie
// roots and clips (in the order it calls them), the errors a missing hook raises, the
// child names it reads, the frame labels it plays or tests, the root fields movies keep
// by convention and the qualified names of the engine classes movie scripts reach. The
// engine's binding code and the tests of the test content read these lists, so a name is
// written once.
//
//   if (!root->hasMethod(MovieContract::SET_FIGHTER_CTRLER))
//       throw rt::ScriptError(MovieContract::NO_FIGHTER_CTRLER_HOOK);
//   for (auto label : MovieContract::characterLabels()) ...
#include <string_view>
#include <vector>

namespace qarn {

class MovieContract {
public:
    // Hooks, in the order the engine calls them on a fighter root, then the assist root's
    // and the attack clip's (the last is optional).
    static constexpr const char* SET_FIGHTER_CTRLER = "setFighterCtrler";
    static constexpr const char* SET_EFFECT_CTRLER = "setEffectCtrler";
    static constexpr const char* SET_FIGHTER_MC_CTRLER = "setFighterMcCtrler";
    static constexpr const char* SET_ASSIST_CTRLER = "setAssistCtrler";
    static constexpr const char* SET_ATTACKER_CTRLER = "setAttackerCtrler";

    // Errors and traces of the contract.
    static constexpr const char* NO_FIGHTER_CTRLER_HOOK = "初始化失败，SWF未定义setFighterCtrler()";
    static constexpr const char* NO_EFFECT_CTRLER_HOOK = "初始化效果接口失败，SWF未定义setEffectCtrler()";
    static constexpr const char* NO_FIGHTER_MC_CTRLER_HOOK = "初始化效果接口失败，SWF未定义setFighterMcCtrler()";
    static constexpr const char* NO_ASSIST_CTRLER_HOOK = "初始化失败，SWF未定义setAssistCtrler()";
    static constexpr const char* NULL_MC = "FighterCtrler.initMc Error :: mc is null!";
    static constexpr const char* BAD_OWNER = "不支持的owner类型!";
    static constexpr const char* FRAME_MISSING = "未找到帧：";
    static constexpr const char* NO_BISHA_FACE = "未定义必杀特写:";
    static constexpr const char* NO_MACHINE = "设置ctrler失败！";
    static constexpr const char* NO_HIT_MODEL = "hitModel error!";
    static constexpr const char* NO_HIT_VO = "hitVO error!";
    static constexpr const char* UNKNOWN_HIT_KEY = "LumoUtils.setValueByObject :";

    // Child names. A hit box is named by its attack id, or by a name holding ATTACK_MARK
    // that gives the id once its first mark is removed; such names are never stepped.
    static constexpr const char* BODY = "bdmn";
    static constexpr const char* AI_MAIN = "AImain";
    static constexpr const char* ATTACK_MARK = "atm";
    static constexpr const char* BULLET_MAIN = "main";
    // The frame of AImain that holds the range boxes.
    static constexpr int AI_MAIN_FRAME = 2;
    // The range boxes in AImain, in the order of the computer's actions.
    static const std::vector<std::string_view>& rangeBoxes();

    // Character clip labels every fighter carries.
    static const std::vector<std::string_view>& characterLabels();
    // The frames the engine advances a label it goes to before it holds it or leaves it:
    // the stagger's "被打" (7, then held), the guard's "防御" (3, then held) and the landing
    // "击飞_落" (2 animation ticks, then the lying or the bounce). The clip shows the label's
    // first frame and that many more, so the label needs one frame more than the count for
    // the engine's hold to show only frames of its own.
    static constexpr int BE_HIT_FRAMES = 7;
    static constexpr int DEFENSE_FRAMES = 3;
    static constexpr int HURT_LAND_FRAMES = 2;
    struct PlayedLabel {
        std::string_view label;
        int frames;
    };
    static const std::vector<PlayedLabel>& playedLabels();
    // Those of them the engine shows stopped, or plays a few frames of and leaves by
    // itself (the stand, the guard, the jump, the hurt and the knock-down until it lies):
    // the clip's stretch under such a label needs no ending of its own. The others the
    // engine plays as actions, which the clip ends (idle, a jump or a stop).
    static const std::vector<std::string_view>& heldLabels();
    // The action slots' default labels; a missing one closes its slot.
    static const std::vector<std::string_view>& slotLabels();
    // A stepped child held on this frame.
    static constexpr const char* STOP = "stop";
    // Bullet clip labels, all optional.
    static const std::vector<std::string_view>& bulletLabels();

    // Root fields the movies keep what the hooks deliver in.
    static constexpr const char* FIGHTER_CTRLER_FIELD = "$fighter_ctrler";
    static constexpr const char* EFFECT_CTRLER_FIELD = "$effect_ctrler";
    static constexpr const char* MC_CTRLER_FIELD = "$mc_ctrler";
    static constexpr const char* ASSIST_CTRLER_FIELD = "$assisterCtrler";
    static constexpr const char* ATTACKER_CTRLER_FIELD = "$attacker_ctrler";

    // The engine classes movie scripts reach by qualified name.
    static const std::vector<std::string_view>& engineClasses();
};

}  // namespace qarn
