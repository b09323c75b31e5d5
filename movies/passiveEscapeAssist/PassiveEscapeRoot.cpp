/*
 * Watches the owner's assist gauge for a whole fight through two blank attack sprites.
 * `GAME_START` reaches `onCheckStart`, which calls the assist in once and has `initAttacker` plant
 * the sprites; their ticks then run `onFrontRender` and `onBackRender`. The two hooks share the
 * gauge `fzqi`: the front one lowers a full gauge or spends it on a call, and the back one raises
 * a held gauge to full again. A call plays the short timeline, where frame 2 performs the escape.
 */
#include "PassiveEscapeRoot.h"

#include "BlankAttacker.h"
#include "GameSprites.h"
#include "Launch.h"
#include "RootMovie.h"
#include "FighterNumbers.h"
#include "events/GameEvent.h"

namespace passiveEscape {

using kit::Mark;
using kit::Pose;

namespace {

// Raised before each call as the owner's own call raises it; nothing in the engine hears it.
constexpr const char* DO_SPECIAL = "DO_SPECIAL";
constexpr const char* ADD_ASSISTER = "ADD_ASSISTER";
constexpr const char* HURT_RESUME = "HURT_RESUME";

}  // namespace

PassiveEscapeRoot::PassiveEscapeRoot() : AssistRoot(5, {}) {
    at(1, [this] {
        // Frame 1 can play more than once, and the flag keeps the listener from being added again.
        if (isInited) return;
        isInited = true;
        qarn::GameEvent::addEventListener(qarn::GameEvent::GAME_START, checkStart);
    });
    // The state is tested again here because the call at the start of the fight plays this same
    // timeline: with an owner who is not hurt, the escape is skipped and frame 3 ends the visit.
    at(2, when([this] { return owner() && hurt(); }, [this] { kit::sprites::replaceSkill(owner()); }, ctrl.endAct()));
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

// The listener calls into this object, so it must be gone before the object is, even if no fight
// ever started.
PassiveEscapeRoot::~PassiveEscapeRoot() { qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_START, checkStart); }

// The weak pointer does not keep the fighter alive. Once it has expired, or while no owner has
// been found, each call looks again.
qarn::GameSpritePtr PassiveEscapeRoot::owner() {
    if (auto kept = owner_.lock()) return kept;
    auto found = kit::sprites::asFighter(kit::sprites::of(ctrl.owner));
    if (found) owner_ = found;
    return found;
}

bool PassiveEscapeRoot::hurt() { return ownerRecord.read("actionState").toInt() == kit::state::hurt; }

double PassiveEscapeRoot::gauge() { return ownerRecord.read("fzqi").toNumber(); }

void PassiveEscapeRoot::setGauge(double v) { ownerRecord.put("fzqi", v); }

void PassiveEscapeRoot::onCheckStart() {
    // Removed first, so the set-up runs once even when no fighter is found below.
    qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_START, checkStart);
    const auto fighter = kit::sprites::fighterOfAssist(kit::sprites::of(ctrl.self));
    if (!fighter) return;
    kit::sprites::fighterEvent(fighter, DO_SPECIAL);
    kit::sprites::fighterEvent(fighter, ADD_ASSISTER);
    initAttacker();
}

// Each blank is named and added as a child before `addAttacker` asks for it by that name. The
// trailing `()` runs the step at once instead of on a frame, so the sprite can be hooked on the
// next line.
void PassiveEscapeRoot::initAttacker() {
    for (auto [name, hooks] : {std::pair{"bb_fz_rpskill_fatk", &frontAttacker}, std::pair{"bb_fz_rpskill_batk", &backAttacker}}) {
        auto blank = rt::make<BlankAttacker>();
        blank->name = name;
        addChild(blank);
        ctrl.addAttacker(std::string(name), {.gravity = false})();
        *hooks = std::make_unique<kit::SpriteHooks>(kit::sprites::of(*blank));
    }
    for (const auto* hooks : {&frontAttacker, &backAttacker})
        kit::sprites::setAlive((*hooks)->sprite(), false);
    frontAttacker->onTick([this] { onFrontRender(); });
    backAttacker->onTick([this] { onBackRender(); });
}

// Traced with an unhurt owner: the gauge stands at 100, which is above `ARMED`, so it drops to
// 99.7 for the owner's update, and `onBackRender` then puts it back to 100.
void PassiveEscapeRoot::onFrontRender() {
    auto fighter = owner();
    if (!fighter) return;
    kit::sprites::placeBeside(frontAttacker->sprite(), fighter, false, false);
    if (gauge() < ARMED) return;
    // An owner who is hurt but no longer alive gets no call either; the gauge is just held.
    if (!hurt() || !kit::sprites::alive(fighter)) {
        setGauge(HELD);
        return;
    }
    // The gauge is full while the call is raised and emptied straight after. At 0 it is below both
    // marks, so the back hook does not refill it and the next tick does not call again.
    setGauge(kit::gauge::assistFull);
    kit::sprites::fighterEvent(fighter, DO_SPECIAL);
    kit::sprites::fighterEvent(fighter, ADD_ASSISTER);
    setGauge(0);
    kit::sprites::fighterEvent(fighter, HURT_RESUME);
}

void PassiveEscapeRoot::onBackRender() {
    auto fighter = owner();
    if (!fighter) return;
    kit::sprites::placeBeside(backAttacker->sprite(), fighter, true, false);
    // Compares with the very constant the front hook stores. A gauge that has grown to 99.8 is
    // lifted to full as well, although the front hook, arming at 99.9, left it alone.
    if (gauge() >= HELD) setGauge(kit::gauge::assistFull);
}

}  // namespace passiveEscape

RT_MOVIE(kit::RootMovie<passiveEscape::PassiveEscapeRoot>)
