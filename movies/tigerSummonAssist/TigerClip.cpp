/*
 * Lays the tiger's moves on one 184-frame timeline, with poses from TigerLook and scripts at
 * absolute frame numbers. Frame 1 starts tigerHandler, which then steers the fight from outside
 * the moves. The flinch only sets isDie; the handler reads it later and plays the exit, whose
 * script stops the handler and calls leaveFight.
 */
#include "TigerClip.h"

#include "FightSteps.h"
#include "FighterNumbers.h"
#include "GameSprites.h"
#include "TigerLook.h"
#include "rt/Ref.h"

namespace tigerSummon {

using L = TigerLook;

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
    // The landing label enters the swipe's own art: 56 is offset 20 from 36, the crouch key, and
    // the idle at 62 is offset 26, the standing key. Moving one means moving the other.
    move("砍1", 36, L::swipe()).enters("落地", 56)
        .at(62, machine.idle());
    move("击飞", 63, L::held(s.hurt()));
    move("击飞_落", 65, L::held(s.hurt()));
    move("击飞_弹", 67, L::held(s.lying()));
    move("击飞_倒", 69, L::held(s.lying()));
    // With 1,000,000 HP at the start, 999,600 left keeps the tiger in the fight and 999,500 sets
    // the flag.
    move("被打", 72, L::held(s.hurt()))
        .at(72, kit::when([this] { return kit::sprites::hp(tiger()) <= leavesAtHp; }, [this] { isDie = true; }));
    // One drawing serves four further entries. 击飞_起 and 起身 both run through 85 and so call resume,
    // while 开场 and the later labels start past it.
    move("击飞_起", 74, L::getUp()).enters("起身", 78).enters("开场", 96).enters("胜利", 104).enters("失败", 112)
        .at(85, [this] { resume(); })
        .at(123, machine.idle());
    move("招1", 124, L::rush())
        .at(133, machine.move(7, 0), machine.damping(0.8, 0), fighter.setCross(true))
        .at(145, fighter.setCross(false))
        .at(155, machine.idle());
    // The handler has to stop here: isDie stays true, so a running handler could send the tiger
    // back to this label before 182.
    move("退场", 165, L::leave())
        .at(165, machine.stopMove(), handler.stop())
        .at(182, machine.stop(), [this] { leaveFight(); });
}

qarn::GameSpritePtr TigerClip::tiger() const { return kit::sprites::asFighter(kit::sprites::own(*this)); }

void TigerClip::tigerHandler() {
    // Nothing while the root stands in no player layer, nor once the fight it was in is gone.
    auto root = parent();
    if (!root || !root->parent()) return;
    const auto self = tiger();
    if (!self) return;
    tigerRecord.put("fzqi", 0);
    const auto owner = kit::sprites::require(ownerMain);
    // Marking the summoner out of the fight for one question makes the opponent choose
    // the tiger, the living fighter of the side that is left.
    if (kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite))) {
        const kit::EngineRef aimed(fighter.targetSprite, "getCurrentTarget");
        auto aim = kit::sprites::of(aimed);
        if (!aim || aim->getDisplay() != self->getDisplay()) {
            kit::sprites::setAlive(owner, false);
            // The answer is dropped; the call is made for the target the opponent picks while the
            // owner is marked out, so it must stay between the two setAlive calls.
            aimed.resolve();
            kit::sprites::setAlive(owner, true);
        }
    }
    ownerMain.put("fzqi", 0);
    for (auto slot : {kit::Slot::jump, kit::Slot::jumpQuick, kit::Slot::jumpDown, kit::Slot::dash, kit::Slot::defense})
        machine.closes(slot)();
    machine.action.put("airHitTimes", 0);
    machine.action.put("jumpTimes", 0);
    if (isDie && tigerRecord.read("actionState").toInt() < kit::state::hurt) machine.idle("退场")();
}

void TigerClip::resume() {
    const auto self = kit::sprites::require(tigerRecord);
    kit::sprites::fighterEvent(self, "HURT_RESUME");
    const double fps = kit::fight::gameFrameRate();
    // The delayed call holds only a weak pointer, so it does nothing if the tiger is gone by then.
    // The delay is cut to whole ticks: 24 a second gives 9.6, so 9.
    std::weak_ptr<qarn::IGameSprite> weak = self;
    kit::sprites::delayCall(
        self,
        [weak] {
            if (auto t = weak.lock()) t->set("isAllowBeHit", true);
        },
        static_cast<int>(0.4 * fps));
}

void TigerClip::leaveFight() {
    const auto self = kit::sprites::require(tigerRecord);
    kit::sprites::setAlive(self, false);
    kit::sprites::leaveFight(self);
}

}  // namespace tigerSummon
