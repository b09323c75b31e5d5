/*
 * Sets up the fighter's one form and runs its hover and its rage. The effect controller's arrival
 * stores the own sprite, and initRender then hooks the logic tick and the stage frame; both watch
 * the shared flag walkInAir and drop it once the sprite moves vertically or is hurt. The rage runs
 * on a second stage-frame listener, switched on for the boss alone, which turns lost HP into
 * attack rate and flame frame. Both listeners switch themselves off through listenerEnds.
 */
#include "BossRoot.h"

#include <cmath>

#include "BossClip.h"
#include "BossLook.h"
#include "FacePicture.h"
#include "RageFlameClip.h"
#include "FighterNumbers.h"
#include "GameSprites.h"
#include "rt/Movie.h"

namespace bossModeFighter {

using L = BossLook;

const std::vector<kit::Attack>& BossRoot::attacks() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<kit::Attack> table{
        // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
        {"tk", 50, 6, 6, 6, 600, 0, false},
        {"tz", 80, 5, 10, 0, 0, 1, false},
        {"k1", 30, 1, 3, 0, 200, 0, false},
        {"k2", 30, 1, 5, 0, 300, 0, false},
        {"k3", 50, 6, 10, 0, 600, 0, false},
        {"k4", 50, 6, 5, 0, 400, 0, false},
        {"k5", 20, 1, 6, -5, 600, 0, false},
        {"kj2", 120, 5, 10, -10, 0, 1, true},
        {"kj21", 40, 1, 3, 0, 400, 0, false},
        {"kj22", 50, 6, 7, 0, 0, 1, false},
        {"kj1", 100, 6, 3, 0, 500, 0, false},
        {"kj12", 110, 6, 7, 0, 0, 1, false},
        {"zh1", 100, 9, 15, 0, 0, 1, false},
        {"zh2", 110, 5, 30, -5, 0, 1, true},
        {"zh3", 50, 5, 6, -8, 700, 0, false},
        {"zh31", 100, 5, 20, -3, 0, 1, false},
        {"bs1", 20, 1, 0, -1, 500, 0, false},
        {"bs", 80, 5, 10, 0, 0, 1, false},
        {"sbs", 150, 5, 0, -15, 0, 1, false},
        {"sbs1", 30, 1, 4, 0, 500, 0, false},
        {"sbs2", 30, 1, 5, -10, 500, 0, false},
        {"sbs3", 30, 1, 5, 0.001, 500, 0, false},
        {"sbs4", 50, 6, 3, 0, 1000, 0, false},
        {"kbs", 200, 5, 15, 6, 0, 1, false},
        {"cbs", 20, 4, 1, -1, 500, 0, false},
        {"cbs2", 40, 5, 2, -10, 0, 1, true},
        {"sh1", 0, 11, 0, 0, 1000, 0, true},
        {"sh12", 50, 6, -8, 0, 1000, 0, false},
        {"sh2", 0, 11, 0, 0, 1000, 0, true},
        {"sh22", 150, 6, 10, -10, 0, 1, false},
    };
    return table;
}

double BossRoot::rageShare(double hp, double hpMax) {
    // Written as a negation so that NaN is caught as well as zero and negative values. A share of
    // 1 means no rage: rate 1 and flame frame 1.
    if (!(hpMax > 0)) return 1;
    // With 455 of 1200 HP the quotient is 0.379, which becomes 37.9, then 38 after adding a half
    // and flooring, so the share is 0.38.
    return std::floor(hp / hpMax * 100 + 0.5) / 100;
}

int BossRoot::flameFrame(double share) {
    const int lost = static_cast<int>((1 - share) * 100);
    // Timeline frames start at 1, so no loss cannot map to 0. A share of 0.75 gives frame 25, and
    // a share of 0 gives 100, the flame clip's last frame.
    return lost <= 0 ? 1 : lost;
}

BossRoot::BossRoot() : FighterRoot(2) {
    // The boss wears its wrath in its portraits and win picture as in the fight.
    kit::FacePicture::offer(
        *this, [this] { return bossLoad() ? L::wrathFigure() : L::figure(); },
        {{"ready", L::look().stance}, {"win", L::look().raise}, {"lose", L::look().stock.lose()}});
    onEffectCtrler([this] {
        auto define = get("defineAction").as<rt::Function>();
        if (!define) throw rt::ScriptError("call on none: defineAction is not set");
        // The attack is defined only to read its owner, the sprite this root belongs to.
        // initRender must come after the owner is stored, because it returns at once while self()
        // is none.
        const rt::Value hit = define->invoke({std::string("getself")});
        if (auto vo = hit.toObject()) set("$self_fighter", vo->get("owner"));
        initRender();
    });
    // A call without an argument counts as on.
    method("setWalkInAir", [this](std::optional<bool> on) { setWalkInAir(on.value_or(true)); });
    place<RageFlameClip>(2, 2, "fire").at(0, -150);
    form<BossClip>(2, {.attacks = attacks(),
                       .faces = {{"tarqen1", "bsface1"}, {"tarqen2", "bsface2"}},
                       .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                       .stats = {.speed = 13, .jumpPower = 18, .heavy = 3, .defenseType = 0},
                       .then = [this] { bossSetUp(); }});
}

bool BossRoot::bossLoad() const {
    auto loaded = movie();
    if (!loaded) return false;
    const auto given = loaded->parameters().find("isBoss");
    return given != loaded->parameters().end() && given->second == "true";
}

void BossRoot::bossSetUp() {
    isBoss = bossLoad();
    auto fire = get("fire").as<rt::MovieClip>();
    if (isBoss) {
        if (auto clip = get("mc").as<BossClip>()) clip->wearWrath();
        // These are the ids the constructor gave to the plain faces, here paired with the boss's
        // symbols.
        for (const auto& [id, symbolName] : {std::pair{"tarqen1", "bsface_vesmor_SP1"}, std::pair{"tarqen2", "bsface_vesmor_SP2"}})
            fighter.ref().call("defineBishaFace", {std::string(id), symbol(symbolName)});
        // hp and energy each return something callable; the second pair of parentheses runs it
        // here.
        fighter.hp(1200)();
        fighter.energy(200)();
        rage.on(true);
    } else if (fire) {
        fire->visible = false;
    }
    walkInAir = false;
}

qarn::GameSpritePtr BossRoot::self() const {
    return kit::sprites::asFighter(std::dynamic_pointer_cast<qarn::IGameSprite>(get("$self_fighter").toObject()));
}

// The flag changes even when there is no sprite yet; only the sprite's own settings are skipped
// then.
void BossRoot::setWalkInAir(bool on) {
    if (auto f = self()) {
        kit::sprites::setAppliesGravity(f, !on);
        kit::sprites::setInAir(f, !on);
    }
    walkInAir = on;
}

void BossRoot::initRender() {
    auto f = self();
    if (!f) return;
    ticks.addTick("render", [this] {
        if (currentFrame() == 2) renderWalkInAir();
    });
    ticks.addAnimate("renderAnimate", [] {});
    ticks.start(f);
    stageFrame.on(true);
}

namespace {

int stateOf(const qarn::GameSpritePtr& f) { return f->get("actionState").toInt(); }
// Relies on the numeric order of the states: everything above guarding, up to and including dead,
// counts as hurt or dead.
bool hurtOrDead(int s) { return s > kit::state::guarding && s <= kit::state::dead; }

}  // namespace

bool BossRoot::movesVertically(const qarn::GameSpritePtr& f) {
    return kit::sprites::movesVertically(f) || hurtOrDead(stateOf(f));
}

bool BossRoot::fallsAtOnce(const qarn::GameSpritePtr& f) {
    const int s = stateOf(f);
    return s == kit::state::neutral || s == kit::state::guarding || s == kit::state::jumping || hurtOrDead(s);
}

void BossRoot::renderWalkInAir() {
    if (!walkInAir) return;
    auto f = self();
    if (!f) return;
    // Tested before the hover is renewed, or a jump or a hit would be cancelled by switching
    // gravity off again. In a state outside fallsAtOnce, such as an attack, the flag still drops
    // but gravity is left as it is.
    if (movesVertically(f)) {
        walkInAir = false;
        if (fallsAtOnce(f)) kit::sprites::setAppliesGravity(f, true);
        return;
    }
    // Repeated on each tick, so that a change made elsewhere in between does not end the hover.
    kit::sprites::setAppliesGravity(f, false);
    kit::sprites::setInAir(f, false);
}

// placed_ latches once the root has had a parent, so a missing parent counts as leaving only after
// that. A result of false also guarantees that self() is not none, which onEnterFrame relies on.
bool BossRoot::listenerEnds() {
    // Armed before the fighter enters the fight: only leaving the display list ends it.
    if (parent()) placed_ = true;
    auto f = self();
    return (placed_ && !parent()) || !f || f->isDestoryed();
}

void BossRoot::onEnterFrame() {
    if (listenerEnds()) return stageFrame.on(false);
    if (currentFrame() != 2) return;
    auto f = self();
    // Unlike the logic tick, this test runs even when walkInAir is already down, so a falling or
    // hurt sprite gets gravity back here too.
    if (movesVertically(f)) {
        walkInAir = false;
        if (fallsAtOnce(f)) kit::sprites::setAppliesGravity(f, true);
    } else if (walkInAir) {
        kit::sprites::setAppliesGravity(f, false);
    }
}

void BossRoot::eve() {
    if (listenerEnds()) return rage.on(false);
    // The fighter is reached as the target of its own target. While that chain yields none, attack
    // rate and flame keep their last values.
    auto own = kit::sprites::asFighter(kit::sprites::targetOf(kit::sprites::targetOf(self())));
    if (!own) return;
    // At 300 of 1200 HP the share is 0.25, which gives attack rate 1.75 and flame frame 75.
    const double share = rageShare(kit::sprites::hp(own), kit::sprites::hpMax(own));
    kit::sprites::setAttackRate(own, rageRate(share));
    if (auto fire = get("fire").as<rt::MovieClip>()) fire->gotoAndStop(rt::Value(flameFrame(share)));
}

}  // namespace bossModeFighter
