#include "PassiveEscapeRoot.h"

#include "BlankAttacker.h"
#include "GameSprites.h"
#include "Launch.h"
#include "RootMovie.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "events/GameEvent.h"
#include "fighter/Assister.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"

namespace passiveEscape {

using kit::Mark;
using kit::Pose;

namespace {

// Raised before each call as the owner's own call raises it; nothing in the engine hears it.
constexpr const char* DO_SPECIAL = "DO_SPECIAL";

}  // namespace

PassiveEscapeRoot::PassiveEscapeRoot() : AssistRoot(5, {}) {
    at(1, [this] {
        if (isInited) return;
        isInited = true;
        qarn::GameEvent::addEventListener(qarn::GameEvent::GAME_START, checkStart);
    });
    at(2, when([this] { return owner() && owner()->actionState == qarn::FighterActionState::HURT_ING; },
               [this] { owner()->replaceSkill(); }, ctrl.endAct()));
    at(3, ctrl.finish(false));

    // A lantern-bearing warden in a long hooded robe: she steps in, swings the lantern
    // over her charge and is gone.
    Pose swing{.lean = 10, .head = 5, .armFront = {140, 30}, .armBack = {-30, 40}, .legFront = {20, 10}, .legBack = {-15, 10}, .glow = 1,
               .cloak = 50, .face = kit::Expression::Fierce};
    art.actor({{.body = {.height = 96, .bulk = 0.8, .head = 1.1, .legs = 0.9, .shoulders = 0.8, .hips = 1.2},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Plain},
                .hair = kit::Build::Hair::Long,
                .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Rope,
                            .cape = 0.8},
                .weapon = kit::Build::Weapon::Orb, .weaponLength = 20},
               {.skin = 0xE8D8C8, .hair = 0xC8C8D8, .main = 0x3A4868, .second = 0x202838, .trim = 0xE8C060, .weapon = 0xFFD870,
                .eye = 0x60A0E0, .glow = 0xFFE090}},
              {{2, swing}, {4, swing}});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 4, .x = 40, .y = -60, .size = 90, .color = 0xFFE090});
    art.mark({.kind = Mark::Kind::Smoke, .from = 3, .to = 4, .x = 0, .y = -40, .size = 70, .color = 0xC8C8D8});
}

PassiveEscapeRoot::~PassiveEscapeRoot() { qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_START, checkStart); }

qarn::FighterMainPtr PassiveEscapeRoot::owner() {
    if (auto kept = owner_.lock()) return kept;
    auto found = std::dynamic_pointer_cast<qarn::FighterMain>(assister()->getOwner());
    if (found) owner_ = found;
    return found;
}

void PassiveEscapeRoot::onCheckStart() {
    qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_START, checkStart);
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    if (!run) return;
    const qarn::AssisterPtr self = assister()->getSelf();
    qarn::GameRunFighterGroupPtr side;
    for (const auto& group : {run->p1FighterGroup, run->p2FighterGroup})
        if (!side && group && group->fuzhu.get() == self.get()) side = group;
    if (!side || !side->currentFighter) return;
    const qarn::FighterMainPtr fighter = side->currentFighter;
    qarn::FighterEventDispatcher::dispatchEvent(fighter, DO_SPECIAL);
    qarn::FighterEventDispatcher::dispatchEvent(fighter, qarn::FighterEvent::ADD_ASSISTER);
    initAttacker();
}

void PassiveEscapeRoot::initAttacker() {
    for (auto [name, hooks] : {std::pair{"bb_fz_rpskill_fatk", &frontAttacker}, std::pair{"bb_fz_rpskill_batk", &backAttacker}}) {
        auto blank = rt::make<BlankAttacker>();
        blank->name = name;
        addChild(blank);
        assister()->addAttacker(name, kit::Launch{.gravity = false}.options());
        *hooks = std::make_unique<kit::SpriteHooks>(kit::sprites::of(*blank));
    }
    for (const auto* hooks : {&frontAttacker, &backAttacker})
        if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>((*hooks)->sprite())) sprite->isAlive = false;
    frontAttacker->onTick([this] { onFrontRender(); });
    backAttacker->onTick([this] { onBackRender(); });
}

void PassiveEscapeRoot::onFrontRender() {
    auto fighter = owner();
    if (!fighter) return;
    kit::sprites::placeBeside(frontAttacker->sprite(), fighter, false, false);
    if (fighter->fzqi < ARMED) return;
    if (fighter->actionState != qarn::FighterActionState::HURT_ING || !fighter->isAlive) {
        fighter->fzqi = HELD;
        return;
    }
    fighter->fzqi = qarn::FighterMain::fzqiMax;
    qarn::FighterEventDispatcher::dispatchEvent(fighter, DO_SPECIAL);
    qarn::FighterEventDispatcher::dispatchEvent(fighter, qarn::FighterEvent::ADD_ASSISTER);
    fighter->fzqi = 0;
    qarn::FighterEventDispatcher::dispatchEvent(fighter, qarn::FighterEvent::HURT_RESUME);
}

void PassiveEscapeRoot::onBackRender() {
    auto fighter = owner();
    if (!fighter) return;
    kit::sprites::placeBeside(backAttacker->sprite(), fighter, true, false);
    if (fighter->fzqi >= HELD) fighter->fzqi = qarn::FighterMain::fzqiMax;
}

}  // namespace passiveEscape

RT_MOVIE(kit::RootMovie<passiveEscape::PassiveEscapeRoot>)
