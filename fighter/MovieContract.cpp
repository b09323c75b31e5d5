/*
 * Holds the contract's name lists as tables the engine and its tests can walk. Each accessor
 * returns a reference to a function-local static, built on the first call and kept until the
 * program ends, so callers may keep the reference and static initialisation order does not matter.
 * The character-clip lists are nested: played labels are a subset of held labels, and those of
 * character labels, so a renamed label has to change in each list that carries it.
 */
#include "fighter/MovieContract.h"

namespace qarn {

const std::vector<std::string_view>& MovieContract::rangeBoxes() {
    static const std::vector<std::string_view> names{"tkanmian", "tzmian",  "kanmian", "kj1mian",
                                                     "kj2mian",  "zh1mian", "zh2mian", "zh3mian",
                                                     "bsmian",   "kbsmian", "sbsmian", "cbsmian"};
    return names;
}

const std::vector<std::string_view>& MovieContract::characterLabels() {
    static const std::vector<std::string_view> labels{
        "站立", "走", "防御", "防御恢复", "起跳", "跳", "跳中", "落", "落地", "被打", "击飞",
        "击飞_落", "击飞_弹", "击飞_倒", "击飞_起", "起身", "开场", "胜利", "失败"};
    return labels;
}

// Holds 12 of the 19 character labels. The 7 left out are 走, 落地, 击飞_起, 起身, 开场, 胜利 and 失败; their
// stretches must end themselves in the clip.
const std::vector<std::string_view>& MovieContract::heldLabels() {
    static const std::vector<std::string_view> labels{"站立", "防御", "防御恢复", "起跳", "跳", "跳中",
                                                      "落",   "被打", "击飞",     "击飞_落", "击飞_弹", "击飞_倒"};
    return labels;
}

// The counts leave out the label's own first frame: 被打 with 7 needs a stretch of 8 frames, 防御 with
// 3 needs 4, and 击飞_落 with 2 needs 3.
const std::vector<MovieContract::PlayedLabel>& MovieContract::playedLabels() {
    static const std::vector<PlayedLabel> labels{
        {"被打", BE_HIT_FRAMES}, {"防御", DEFENSE_FRAMES}, {"击飞_落", HURT_LAND_FRAMES}};
    return labels;
}

const std::vector<std::string_view>& MovieContract::slotLabels() {
    static const std::vector<std::string_view> labels{
        "瞬步", "砍1", "砍技1", "砍技2", "招1", "招2", "招3", "摔1", "摔2", "必杀", "上必杀",
        "超必杀", "跳砍", "跳招", "空中必杀", "万解", "万解W", "万解S"};
    return labels;
}

const std::vector<std::string_view>& MovieContract::bulletLabels() {
    static const std::vector<std::string_view> labels{"loop", "loop_start", "remove", "hit_over", "timeout", "hit"};
    return labels;
}

// Written as dotted package, "::" and class, the same form RT_CLASS takes. Spelling is part of the
// name, so MessionModel stays as it is.
const std::vector<std::string_view>& MovieContract::engineClasses() {
    static const std::vector<std::string_view> names{
        "net.korrin.game.qarn::MainGame",
        "net.korrin.game.qarn::GameConfig",
        "net.korrin.game.qarn.ctrl::GameRender",
        "net.korrin.game.qarn.events::GameEvent",
        "net.korrin.game.qarn.data::GameData",
        "net.korrin.game.qarn.data::MessionModel",
        "net.korrin.game.qarn.data::GameMode",
        "net.korrin.game.qarn.input::GameInputer",
        "net.korrin.game.qarn.ctrl::SoundCtrl",
        "net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl",
        "net.korrin.game.qarn.ctrl::GameLogic",
        "net.korrin.game.qarn.interfaces::BaseGameSprite",
        "net.korrin.game.qarn.data::EffectModel",
        "net.korrin.game.qarn.ctrl::EffectCtrl",
        "net.korrin.game.qarn.views.effects::BlackBackView",
        "net.korrin.game.qarn.fighter::FighterMain",
        "net.korrin.game.qarn.fighter::FighterAttacker",
        "net.korrin.game.qarn.fighter::Bullet",
        "net.korrin.game.qarn.fighter.events::FighterEventDispatcher",
        "net.korrin.game.qarn.fighter.vos::MoveTargetParamVO",
        "net.korrin.game.qarn.fighter.ctrler::FighterKeyCtrl",
        "net.korrin.game.qarn.fighter.ctrler::FighterAICtrl",
    };
    return names;
}

}  // namespace qarn
