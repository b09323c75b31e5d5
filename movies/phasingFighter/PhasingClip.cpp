#include "PhasingClip.h"

#include "FightSteps.h"
#include "GameSprites.h"
#include "PhasingLook.h"
#include "PhasingWall.h"
#include "SymbolLaunch.h"
#include "WoodPrisonClip.h"
#include "core/MainGame.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/KeyboardEvent.h"
#include "rt/Movie.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace phasingFighter {

using kit::Step;

namespace {

constexpr int HURT = 21;
constexpr unsigned KEY_GAUGE = 88;   // X
constexpr unsigned KEY_RELOAD = 82;  // R

std::shared_ptr<qarn::FighterMain> fighterOf(const qarn::GameSpritePtr& sprite) {
    return std::dynamic_pointer_cast<qarn::FighterMain>(sprite);
}

}  // namespace

const kit::StrikeSet PhasingClip::box{{.hand = {70, 56}, .foot = {76, 56}, .tip = {80, 64}, .around = {200, 150}}};
const kit::MoveSketch PhasingClip::M{PhasingLook::look(), PhasingLook::veilColor};

PhasingClip::PhasingClip() : CharacterClip(TOTAL_FRAMES, PhasingLook::look().figure) {
    method("addAttacker", kit::launchMethod(className(), [this](const std::string& symbol, double rotation) { addAttacker(symbol, rotation); }));
    rangeBoxes({{"tkanmian", {0, -150, 120, 150}}, {"kanmian", {0, -140, 130, 140}}, {"kj1mian", {0, -140, 180, 140}},
                {"zh1mian", {0, -150, 200, 150}}});
    // The walls the wall crash makes at the opponent, walked by the checks as children.
    creates("wall1", [] { return std::make_shared<PhasingWallOf<1>>(); });
    creates("wall2", [] { return std::make_shared<PhasingWallOf<2>>(); });
    creates("wall3", [] { return std::make_shared<PhasingWallOf<3>>(); });
    creates("WoodHit", [] { return std::make_shared<WoodPrisonClip>(); });
    ac_ = [this](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) debugKey(key->keyCode);
    };
    // The stage's key handler ends with the clip: released, it answers no key.
    leaves_ = [this] { stopKeys(); };
    addEventListener(rt::Event::REMOVED_FROM_STAGE, leaves_);
    basicMoves();
    chainMoves();
    specials();
    supers();
    closingMoves();
}

PhasingClip::~PhasingClip() { stopKeys(); }

void PhasingClip::stopKeys() {
    if (auto s = keyStage_.lock()) s->removeEventListener(rt::KeyboardEvent::KEY_DOWN, ac_);
    keyStage_.reset();
}

const std::vector<std::string>& PhasingClip::hurtVoices() {
    static const std::vector<std::string> voices{"hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "die", "die1"};
    return voices;
}

const std::map<int, std::vector<std::string>>& PhasingClip::voiceBanks() {
    static const std::map<int, std::vector<std::string>> banks{
        {12, {"xuhua1", "xuhua2", "xuhua3", "xuhua4", "xuhua5"}},  // phasing in
        {11, {"zh2", "zh21", "zh22"}},                              // the wood special
        {4, {"ku1", "ku2", "ku3"}},                                 // the wood-prison follow-up
        {5, {"cbs1", "cbs2"}},                                      // the summon finisher
        {15, {"win1", "win4"}},                                     // the win
        {151, {"win3"}},                                            // the win over a near knock-out
    };
    return banks;
}

qarn::GameSpritePtr PhasingClip::selfMain() const {
    auto root = parent();
    return root ? kit::sprites::of(*root) : nullptr;
}

Step PhasingClip::setUp() {
    return [this] {
        veil.allow(true)();
        // The keys of the process's one stage, whether or not the fight screen shows on it.
        if (auto* runtime = rt::Runtime::current(); runtime && runtime->stage()) {
            runtime->stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, ac_);
            keyStage_ = runtime->stage();
        }
        voices(12, false)();
        veil.start()();
        hitthewall.on(true);
        hurtglowOn = 0;
        hurtglow.on(true);
    };
}

void PhasingClip::debugKey(unsigned keyCode) {
    if (keyCode == KEY_GAUGE) machine.addQi(100)();
    if (keyCode == KEY_RELOAD)
        if (auto game = qarn::MainGame::I()) game->loadGame();
}

qarn::GameSpritePtr PhasingClip::opponent() const {
    auto self = fighterOf(selfMain());
    auto target = self ? self->getCurrentTarget() : rt::Ref<qarn::IGameSprite>();
    if (!target.get()) throw rt::ScriptError(className() + ": no opponent");
    return qarn::GameSpritePtr(target);
}

void PhasingClip::wallCrash() {
    auto ctrl = std::dynamic_pointer_cast<qarn::FighterCtrler>(fighter.ref().resolve());
    if (!ctrl) return;
    if (opponent()->getIsTouchSide()) {
        auto root = parent();
        const double facing = root ? root->scaleX : 1;
        const int armed = hwall.toInt();
        if (armed == 1) addAttacker("wall1", 90 * -facing);
        else if (armed == 2) addAttacker("wall2", 270 * -facing);
        else if (armed == 3) addAttacker("wall3", 270 * -facing);
    }
    if (ctrl->getTargetState() != HURT) hwall = 0;
    if (hwall.toInt() != 0) return;
    if (ctrl->justHit("k11", false)) hwall = 1;
    else if (ctrl->justHit("k10", false)) hwall = 2;
    else if (ctrl->justHit("k1P", false) || ctrl->justHit("kkk", false)) hwall = 3;
}

void PhasingClip::hurtFreezeCancel() {
    if (hurtglowOn.toInt() != 1) return;
    auto target = fighterOf(opponent());
    if (!target || !target->hurtHit.get()) return;
    // A resume lifts a freeze, never the player's pause menu.
    if (!kit::fight::pauseMenuOpen()()) kit::fight::resume()();
    hurtglowOn = 0;
}

void PhasingClip::addAttacker(const std::string& symbol, double rotation) {
    auto self = fighterOf(selfMain());
    auto target = self ? fighterOf(qarn::GameSpritePtr(self->getCurrentTarget())) : nullptr;
    auto targetOfTarget = target ? fighterOf(qarn::GameSpritePtr(target->getCurrentTarget())) : nullptr;
    if (!(target && target->hp > 0) && !(targetOfTarget && targetOfTarget->hp > 0)) return;
    kit::launchSymbol(*this, machine, symbol, rotation);
}

Step PhasingClip::window(bool open) const { return veil.allow(open); }

Step PhasingClip::shadowByState() const {
    return kit::either(veil.on(), kit::either(veil.perfect(), effect.shadow(150, -50, 150), effect.shadow(-200, -200, -200)),
                       kit::either(veil.cooling(), effect.shadow(150, -50, -50), effect.endShadow()));
}

Step PhasingClip::turn() const {
    return [this] {
        auto own = fighterOf(opponent());
        auto self = own ? qarn::GameSpritePtr(own->getCurrentTarget()) : nullptr;
        if (!self) throw rt::ScriptError(className() + ": the opponent targets no sprite");
        if (keys_.key("right", 0)) self->direct(1);
        if (keys_.key("left", 0)) self->direct(-1);
    };
}

Step PhasingClip::tilt(double degrees) const {
    return [this, degrees] {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fighter.target.resolve());
        if (!root) throw rt::ScriptError(className() + ": no opponent to turn");
        if (auto mc = root->getChildByName("mc").get()) mc->rotation = degrees;
    };
}

Step PhasingClip::launch(const kit::Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

Step PhasingClip::voices(int bank, bool play) const {
    return [this, bank, play] {
        auto voice = std::dynamic_pointer_cast<qarn::FighterVoiceCtrler>(fighter.ref().call("getVoiceCtrl").toObject());
        auto owner = movie();
        if (!voice || !owner || !owner->space()) throw rt::ScriptError(className() + ": no voice controller");
        std::vector<rt::ClassPtr> classes;
        for (const auto& s : voiceBanks().at(bank)) classes.push_back(owner->space()->getDefinition(s));
        voice->setVoice(bank, std::move(classes));
        if (play) voice->playVoice(bank, 1);
    };
}

Step PhasingClip::removeVeilClip(std::string name) const {
    return [this, name = std::move(name)] {
        auto mc = std::dynamic_pointer_cast<qarn::FighterMcCtrler>(machine.ref().resolve());
        if (!mc) throw rt::ScriptError(className() + ": no action machine");
        if (auto clip = mc->getAttacker(name).get()) clip->removeSelf();
    };
}

}  // namespace phasingFighter
