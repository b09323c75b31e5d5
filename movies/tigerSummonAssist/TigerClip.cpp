#include "TigerClip.h"

#include "GameSprites.h"
#include "TigerLook.h"
#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Ref.h"

namespace tigerSummon {

using L = TigerLook;

namespace {

rt::Ref<qarn::FighterMain> tigerOf(const rt::DisplayObject& clip) {
    return std::dynamic_pointer_cast<qarn::FighterMain>(kit::sprites::own(clip));
}

}  // namespace

TigerClip::TigerClip() : CharacterClip(184, TigerLook::figure()) {
    const auto s = L::stock();
    rangeBoxes({{"kanmian", {0, -110, 130, 110}}, {"zh1mian", {0, -110, 260, 110}}});

    // Frames | Script (one line a row of the table)
    move("站立", 1, L::stand())
        .at(1, handler.start());
    move("走", 12, L::walk())
        .at({13, 21}, effect.walk())
        .at(29, machine.loop("走"));
    move("防御", 30, L::held(s.guard()));
    move("防御恢复", 31, L::held(s.stand()));
    move("起跳", 32, L::held(s.crouch()));
    move("跳", 33, L::held(s.dash()));
    move("跳中", 34, L::held(s.dash()));
    move("落", 35, L::held(s.stand()));
    move("砍1", 36, L::swipe()).enters("落地", 56)
        .at(62, machine.idle());
    move("击飞", 63, L::held(s.hurt()));
    move("击飞_落", 65, L::held(s.hurt()));
    move("击飞_弹", 67, L::held(s.lying()));
    move("击飞_倒", 69, L::held(s.lying()));
    move("被打", 72, L::held(s.hurt()))
        .at(72, kit::when([this] { return tigerOf(*this)->hp <= leavesAtHp; }, [this] { isDie = true; }));
    move("击飞_起", 74, L::getUp()).enters("起身", 78).enters("开场", 96).enters("胜利", 104).enters("失败", 112)
        .at(85, [this] { resume(); })
        .at(123, machine.idle());
    move("招1", 124, L::rush())
        .at(133, machine.move(7, 0), machine.damping(0.8, 0), fighter.setCross(true))
        .at(145, fighter.setCross(false))
        .at(155, machine.idle());
    move("退场", 165, L::leave())
        .at(165, machine.stopMove(), handler.stop())
        .at(182, machine.stop(), [this] { leaveFight(); });
}

void TigerClip::tigerHandler() {
    // Nothing while the root stands in no player layer, nor once the fight it was in is gone.
    auto root = parent();
    if (!root || !root->parent()) return;
    rt::Ref<qarn::FighterMain> tiger = tigerOf(*this);
    if (!tiger) return;
    tiger->fzqi = 0;
    auto owner = get("$owner_main").as<qarn::FighterMain>();
    // Marking the summoner out of the fight for one question makes the opponent choose
    // the tiger, the living fighter of the side that is left.
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(tiger->getCtrler()->getTargetSP());
    if (opponent) {
        auto aim = opponent->getCurrentTarget();
        if (!aim || aim->getDisplay() != tiger->getDisplay()) {
            owner->isAlive = false;
            opponent->getCurrentTarget();
            owner->isAlive = true;
        }
    }
    owner->fzqi = 0;
    auto action = tiger->getCtrler()->getMcCtrl()->getAction();
    action->jump = action->jumpQuick = action->jumpDown = action->dash = action->defense = std::nullopt;
    action->airHitTimes = action->jumpTimes = 0;
    if (isDie && tiger->actionState < qarn::FighterActionState::HURT_ING) machine.idle("退场")();
}

void TigerClip::resume() {
    rt::Ref<qarn::FighterMain> tiger = tigerOf(*this);
    qarn::FighterEventDispatcher::dispatchEvent(tiger, qarn::FighterEvent::HURT_RESUME);
    // MainGame's frame rate; the fight's own where no game runs it.
    auto game = qarn::MainGame::I();
    const double fps = game ? game->getFPS() : qarn::GameConfig::FPS_GAME;
    std::weak_ptr<qarn::FighterMain> weak = tiger;
    tiger->delayCall(
        [weak] {
            if (auto t = weak.lock()) t->isAllowBeHit = true;
        },
        static_cast<int>(0.4 * fps));
}

void TigerClip::leaveFight() {
    rt::Ref<qarn::FighterMain> tiger = tigerOf(*this);
    tiger->isAlive = false;
    qarn::GameCtrl::I()->removeGameSprite(tiger);
}

}  // namespace tigerSummon
