#include "DodgeClip.h"

#include "BoneBurstClip.h"
#include "BoneClip.h"
#include "DodgeLook.h"
#include "DodgeRoot.h"
#include "QuakeBoneClip.h"
#include "QuietAttackClip.h"
#include "RangeBoxes.h"
#include "ReverseMoverClip.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ScriptError.h"

namespace dodgeFighter {

using kit::Mark;
using kit::Step;
using L = DodgeLook;

namespace {

constexpr int FULL_STOCK = DodgeRoot::ORDINARY_BONES;

rt::Value axis(const char* mode, bool on, double offset) {
    auto a = rt::make<rt::Object>();
    a->set(mode, on);
    a->set("offset", offset);
    return rt::Value(a);
}

rt::Value options(rt::Value x, rt::Value y) {
    auto o = rt::make<rt::Object>();
    if (!x.isNone()) o->set("x", std::move(x));
    if (!y.isNone()) o->set("y", std::move(y));
    o->set("applyG", false);
    return rt::Value(o);
}

// Where an attack clip goes: where it sits in the clip, at the opponent (offsets along this
// fighter's facing and up), at the opponent's x only, or following the opponent.
std::function<rt::Value()> inPlace() {
    return [] { return options(rt::Value(), rt::Value()); };
}
std::function<rt::Value()> atTarget(double dx, double dy) {
    return [dx, dy] { return options(axis("moveToTarget", true, dx), axis("moveToTarget", true, dy)); };
}
std::function<rt::Value()> atTargetX(double dx) {
    return [dx] { return options(axis("moveToTarget", true, dx), axis("moveToTarget", false, 0)); };
}
std::function<rt::Value()> following(double dx, double dy) {
    return [dx, dy] { return options(axis("followTarget", true, dx), axis("followTarget", true, dy)); };
}

}  // namespace

DodgeClip::DodgeClip() : DrawnClip(1188) {
    watch_ = [this] { watchHurt(); };
    method("hitsUp", [this](bool on) { hitsUp(on); });
    labels({{1, "站立"}, {10, "御空"}, {18, "走"}, {29, "飞"}, {45, "瞬步"}, {60, DODGE}, {73, "受伤"}, {77, GIVE_UP},
            {103, "砍1"}, {112, "跳砍"}, {115, "砍技1"}, {130, "招1"}, {154, "招2"}, {182, "砍技2"}, {222, "摔1"},
            {245, "摔2"}, {276, "招3"}, {309, "跳招"}, {381, "必杀"}, {388, "开局杀"}, {579, "上必杀"}, {690, "超必杀"},
            {691, "空中必杀"}, {830, "防御"}, {838, "防御恢复"}, {842, "起跳"}, {846, "跳"}, {850, "跳中"}, {854, "落"},
            {856, "被打"}, {875, "击飞"}, {890, "击飞_落"}, {910, "击飞_弹"}, {930, "击飞_倒"}, {950, "落地"},
            {961, "起身"}, {992, "击飞_起"}, {1014, "开场"}, {1076, "胜利"}, {1162, "失败"}});
    movement();
    attacks();
    reactions();
    // The figure comes first: the body and hit boxes are placed from its poses.
    drawing();
    children();
}

void DodgeClip::movement() {
    // Stand, or the hover stance, or the opening attack; then the watch, the opponent's
    // stop, 1 HP and the dodge, whichever way the frame went.
    at(1, [this] {
        auto& state = root();
        if (state.feixing == 1) {
            machine().gotoAndStop(rt::Value("御空"));
        } else if (state.yidongzhong == 1) {
            state.yidongzhong = 2;
            machine().gotoAndPlay(rt::Value("开局杀"));
        }
    });
    jumpsTo("御空");
    jumpsTo("开局杀");
    at(1, [this] { hitsUp(true); }, [this] { fighter().setTargetVelocity(0, 0); }, [this] { fighter().hp(1); }, arm());
    at(10, [this] {
        auto& state = root();
        if (state.yidongzhong != 1) return;
        state.yidongzhong = 2;
        machine().gotoAndPlay(rt::Value("开局杀"));
    }, arm());
    // Walk; while hovering the walk is the fly.
    at(18, [this] {
        if (root().feixing == 1)
            machine().gotoAndPlay(rt::Value("飞"));
        else
            fighter().speed(5);
    });
    jumpsTo("飞");
    at(20, arm());
    at({22, 27}, [this] { effects().walk(); });
    at(28, [this] { machine().loop(rt::Value("走")); }, refill());
    jumpsTo("走");
    // Fly.
    at(29, shadow(), hover(false), speed(15), gravity(false));
    at(31, arm());
    at(44, [this] { machine().loop(rt::Value("飞")); }, refill());
    // Dash.
    at(45, speed(15), [this] { machine().dash(2.5); }, hover(true), refill(), shadow(), [this] { effects().dash(); }, arm());
    at(51, idle());
    // The dodge: slide back, leave the shell, pay a bone; with none left it is a hurt.
    at(60, [this] { machine().move(-5, 0); }, add("miss", inPlace()), hover(false), [this] {
        auto& stock = root().gutou;
        if (stock <= 0)
            machine().gotoAndPlay(rt::Value("受伤"));
        else
            --stock;
    });
    jumpsTo("受伤");
    at(61, qi(75), arm());
    at(72, idle());
    at(76, idle());
    // Leaving an attack: the dodge stays armed, and gravity comes back on the way.
    during(77, 102, arm());
    at({77, 82, 87, 92}, gravity(true));
    at(102, idle());
}

void DodgeClip::attacks() {
    // Rising bone.
    at({103, 104}, arm());
    at(108, [this] { machine().setAirMove(true); }, spend(1, add("gtgt1", inPlace())),
       [this] { machine().movePercent(0, -1); }, [this] { machine().dampingPercent(0, 0.05); }, arm());
    at(111, idle());
    // Near clip.
    at(113, spend(2, add("rvp", inPlace())), arm());
    at(114, idle());
    // Bone rush.
    at(125, speed(15), [this] { machine().movePercent(1, 0); }, spend(1, add("gtgt1", inPlace())), shadow(), hover(true),
       arm());
    at(129, idle());
    // Bones at the opponent.
    at(130, [this] { machine().setAttack("砍1"); });
    at(131, giveUpBelow(2), arm());
    at(137, hover(false), spend(2, add("gtd", atTargetX(-40))));
    at(153, idle());
    // Placed clip.
    at(163, arm());
    at(168, hover(false), spend(2, add("rvps", atTarget(60, -60))));
    at(181, idle());
    // Near-clip rush.
    at(204, speed(15), [this] { machine().movePercent(1, 0); }, shadow(), arm());
    at(206, spend(2, add("rvp", inPlace())), hover(true));
    at(221, idle());
    // Downward fling.
    at(233, giveUpBelow(2), arm());
    at(237, spend(2, fling(0, 50)));
    at(241, landFling());
    at(244, hover(false), [this] { effects().endShake(); }, idle());
    // Upward fling.
    at(262, giveUpBelow(4), arm());
    at(263, arm());
    at(268, spend(4, fling(0, -50)));
    at(272, landFling());
    at(275, hover(false), idle());
    // Free placed clip.
    at(292, qi(100), arm());
    at(293, arm());
    at(297, add("rvps", atTarget(60, -60)), hover(false));
    at(308, idle());
    // Fling barrage: ten flings, each landed four frames on.
    at(322, qi(100), arm());
    at(323, arm());
    const double barrage[10][2] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}, {0, 50}, {0, 50}, {50, 0}, {0, -50}, {-50, 0}, {0, 50}};
    for (int i = 0; i < 10; ++i) {
        at(326 + 5 * i, fling(barrage[i][0], barrage[i][1]));
        at(330 + 5 * i, landFling());
    }
    at(375, hover(false));
    at(380, idle());
    // Big bone super, and the opening attack that plays it for free.
    at({392, 393}, arm());
    at(394, [this] {
        auto& state = root();
        if (state.yidongzhong != 2 && state.gutou < 6) {
            machine().addQi(100);
            machine().gotoAndPlay(rt::Value(GIVE_UP));
        }
    }, qi(35));
    at(397, fling(0, 50, 30, true), [this] {
        auto& state = root();
        if (state.yidongzhong != 2) {
            state.gutou -= 6;
            state.yidongzhong = 0;
        } else {
            state.yidongzhong = 3;
        }
    });
    at(401, landFling());
    at(405, [this] { effects().endShake(); });
    at(407, add("gtd", atTargetX(-40)));
    at({423, 425, 427, 429, 431}, add("gtgt1", atTarget(-160, -40)));
    at({437, 481}, add("rvps1", atTarget(0, -60)), add("rvps2", atTarget(140, -45)), add("rvps3", atTarget(140, -60)),
       add("rvps4", atTarget(140, -45)));
    at(458, add("rvps1", atTarget(60, -50)), add("rvps2", atTarget(60, -50)));
    at(512, add("rvps4", atTarget(150, -20)));
    at(535, [this] {
        auto& state = root();
        if (state.yidongzhong == 3) return;
        state.feixing = 0;
        machine().idle();
    });
    at(577, [this] { root().yidongzhong = 0; });
    at(578, idle());
    // Power-up super: a full stock, and every move open in the air.
    at(585, [this] { effects().bisha(false, std::string(DodgeRoot::FACE_ID)); }, arm());
    at(586, arm());
    at(597, [this] { effects().endBisha(); });
    at(598, hover(true), [this] {
        auto& stock = root().gutou;
        if (stock < FULL_STOCK) stock = FULL_STOCK;
    }, gravity(false), [this] { machine().setAirAllAct(); }, [this] { machine().setAllAct(); });
    at(689, idle());
    // Placed-clip ultimate.
    at(690, play("空中必杀"), arm());
    at(691, arm());
    at(698, giveUpBelow(7, 300), arm());
    at(699, [this] { effects().bisha(true, std::string(DodgeRoot::FACE_ID)); }, [this] { root().gutou -= 7; }, arm());
    at(716, [this] { effects().endBisha(); });
    for (int f = 717; f <= 807; f += 2) at(f, add("rvps", atTarget(70, -40)));
    at({717, 763}, hover(false));
    at(819, idle());
}

void DodgeClip::reactions() {
    at(830, hover(false));
    during(830, 837, arm());
    at({856, 875}, [this] { root().yidongzhong = 1; });
    at(960, idle());
    at(991, play("击飞_起"));
    at(1002, idle());
    at(1014, hover(false), [this] { root().yidongzhong = 1; }, [this] { fighter().hp(1); });
    at(1075, idle());
    at(1094, [this] { root().yidongzhong = 1; });
    at(1161, [this] { machine().stop(); });
    at(1168, [this] { root().yidongzhong = 1; });
    at(1188, [this] { machine().stop(); });
}

void DodgeClip::children() {
    const int stretches[] = {1,   10,  18,  29,  45,  60,  73,  77,  103, 112, 115, 130, 154, 182, 222,  245,  276,  309,
                             381, 579, 690, 820, 830, 838, 842, 846, 850, 854, 856, 875, 890, 910, 930,  950,  961,  992,
                             1014, 1076, 1162, 1189};
    for (size_t i = 0; i + 1 < std::size(stretches); ++i) bodyBox(stretches[i], stretches[i + 1] - 1);
    place(1, 1188, "AImain", [] {
        return std::make_shared<kit::RangeBoxes>(std::vector<std::pair<std::string, rt::Rectangle>>{
            {"tkanmian", {0, -100, 110, 110}}, {"tzmian", {0, -160, 160, 160}},  {"kanmian", {20, -150, 80, 150}},
            {"kj1mian", {0, -120, 260, 120}},  {"kj2mian", {0, -120, 160, 120}}, {"zh1mian", {0, -120, 520, 120}},
            {"zh2mian", {0, -160, 420, 160}},  {"zh3mian", {0, -160, 420, 160}}, {"bsmian", {0, -200, 600, 200}},
            {"kbsmian", {0, -200, 600, 220}},  {"sbsmian", {0, -200, 300, 200}}, {"cbsmian", {0, -200, 600, 200}}});
    });
    place<ReverseMoverClip>(60, 60, "miss");
    place<BoneClip>(108, 108, "gtgt1").at(60, 0);
    place<BoneClip>(125, 125, "gtgt1").at(50, 0);
    for (int f : {423, 425, 427, 429, 431}) place<BoneClip>(f, f, "gtgt1");
    auto burst = [this](int f, const char* child, const char* hitId, uint32_t color, double size = 60) {
        std::string id = hitId;
        return place(f, f, child, [id, color, size] { return std::make_shared<BoneBurstClip>(id, color, size); });
    };
    burst(113, "rvp", "tk", L::glowColor).at(55, -50);
    burst(206, "rvp", "kj2", L::glowColor, 70).at(60, -55);
    burst(168, "rvps", "zh2", 0x9A7CFF);
    burst(297, "rvps", "zh3", 0x9A7CFF, 70);
    for (int f = 717, i = 0; f <= 807; f += 2, ++i)
        burst(f, "rvps", f == 807 ? "cbs" : i < 15 ? "cbs1" : i < 30 ? "cbs2" : "cbs3", 0x4FA8FF, f == 807 ? 110 : 60);
    for (int f : {437, 481}) {
        burst(f, "rvps1", "bs1", L::glowColor);
        burst(f, "rvps2", "bs1", L::glowColor);
        burst(f, "rvps3", "bs3", 0x9A7CFF, 70);
        burst(f, "rvps4", "bs3", 0x9A7CFF, 70);
    }
    burst(458, "rvps1", "bs1", L::glowColor);
    burst(458, "rvps2", "bs1", L::glowColor);
    burst(512, "rvps4", "bs", 0x4FA8FF, 120);
    for (int f : {137, 407}) place<QuakeBoneClip>(f, f, "gtd");
    for (int f = 326; f <= 371; f += 5) place<QuietAttackClip>(f, f, "xin");
    for (int f : {237, 268, 397}) place<QuietAttackClip>(f, f, "xin");
    strike("sh2atm", 250, 258, 50, 70);
}

void DodgeClip::drawing() {
    kit::PoseTrack track{
        {1, L::stand()},       {9, L::stand()},        {10, L::hover()},      {17, L::hover()},     {18, L::stride(true)},
        {23, L::stride(false)}, {28, L::stride(true)}, {29, L::fly()},        {44, L::fly()},       {45, L::dash()},
        {51, L::dash()},       {59, L::stand()},       {60, L::sway()},       {66, L::sway()},      {72, L::stand()},
        {73, L::hurt()},       {76, L::stand()},       {77, L::jump()},       {102, L::stand()},    {103, L::crouch()},
        {108, L::raise()},     {111, L::stand()},      {112, L::summon()},    {114, L::summon()},   {115, L::crouch()},
        {125, L::dash()},      {129, L::stand()},      {130, L::summon()},    {137, L::slam()},     {153, L::stand()},
        {154, L::raise()},     {168, L::summon()},     {181, L::stand()},     {182, L::crouch()},   {204, L::dash()},
        {206, L::summon()},    {221, L::stand()},      {222, L::grab()},      {237, L::fling(false)}, {244, L::stand()},
        {245, L::grab()},      {258, L::grab()},       {268, L::fling(true)}, {275, L::stand()},    {276, L::raise()},
        {297, L::summon()},    {308, L::stand()},      {309, L::raise()},     {380, L::stand()},    {381, L::bow()},
        {392, L::raise()},     {397, L::fling(false)}, {407, L::slam()},      {437, L::raise()},    {458, L::summon()},
        {481, L::raise()},     {512, L::slam()},       {535, L::stand()},     {578, L::stand()},    {579, L::bow()},
        {598, L::hover()},     {689, L::hover()},      {690, L::raise()},     {699, L::raise()},    {717, L::summon()},
        {807, L::summon()},    {819, L::stand()},      {830, L::guard()},     {841, L::stand()},    {842, L::crouch()},
        {846, L::jump()},      {855, L::jump()},       {856, L::hurt()},      {874, L::hurt()},     {875, L::hurt()},
        {909, L::hurt()},      {910, L::lying()},      {949, L::lying()},     {950, L::crouch()},   {960, L::stand()},
        {961, L::lying()},     {980, L::crouch()},     {991, L::stand()},     {992, L::crouch()},   {1002, L::stand()},
        {1014, L::bow()},      {1040, L::raise()},     {1075, L::stand()},    {1076, L::bow()},     {1100, L::raise()},
        {1161, L::raise()},    {1162, L::slump()},     {1188, L::slump()}};
    for (int i = 0; i < 10; ++i) track.key(326 + 5 * i, L::fling(i % 2 == 0));
    art.actor(L::figure(), std::move(track), 1);
    // Glows of the moves, behind the figure, and their sparks in front.
    art.underMark({.kind = Mark::Kind::Aura, .from = 10, .to = 17, .x = 0, .y = -70, .size = 36, .color = L::glowColor});
    art.underMark({.kind = Mark::Kind::Aura, .from = 598, .to = 689, .x = 0, .y = -70, .size = 44, .color = L::glowColor});
    art.underMark({.kind = Mark::Kind::Aura, .from = 381, .to = 396, .x = 0, .y = -70, .size = 44, .color = 0x9A7CFF});
    art.underMark({.kind = Mark::Kind::Aura, .from = 690, .to = 716, .x = 0, .y = -70, .size = 50, .color = 0x4FA8FF});
    art.mark({.kind = Mark::Kind::Ring, .from = 45, .to = 51, .x = -20, .y = 0, .size = 60, .color = L::glowColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 60, .to = 66, .x = 10, .y = -60, .size = 30, .color = L::boneColor});
    for (int f : {113, 137, 168, 206, 297})
        art.mark({.kind = Mark::Kind::Blast, .from = f, .to = f + 5, .x = 45, .y = -70, .size = 24, .color = L::glowColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 598, .to = 606, .x = 0, .y = 0, .size = 90, .color = L::boneColor});
}

void DodgeClip::paintFrame(int frameNumber) { art.paint(graphics, frameNumber); }

void DodgeClip::hitsUp(bool on) {
    if (on)
        addEventListener(rt::Event::ENTER_FRAME, watch_);
    else
        removeEventListener(rt::Event::ENTER_FRAME, watch_);
}

void DodgeClip::watchHurt() {
    auto holder = std::dynamic_pointer_cast<rt::Object>(parent());
    auto ctrler = holder ? holder->get("$fighter_ctrler").as<qarn::FighterCtrler>() : nullptr;
    if (!ctrler) return;
    auto target = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ctrler->target());
    auto clip = target ? std::dynamic_pointer_cast<rt::MovieClip>(target->getChildByName("mc")) : nullptr;
    if (!clip || clip->currentLabel() != "被打") return;
    if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(ctrler->getTargetSP())) sprite->isAllowBeHit = true;
}

DodgeRoot& DodgeClip::root() const {
    auto* r = dynamic_cast<DodgeRoot*>(parent().get());
    if (!r) throw rt::ScriptError("dodgeFighter: the character clip is not on its root");
    return *r;
}

qarn::FighterCtrler& DodgeClip::fighter() const {
    auto c = root().get("$fighter_ctrler").as<qarn::FighterCtrler>();
    if (!c) throw rt::ScriptError("call on none: $fighter_ctrler is not set");
    return *c;
}

qarn::FighterMcCtrler& DodgeClip::machine() const {
    auto c = root().get("$mc_ctrler").as<qarn::FighterMcCtrler>();
    if (!c) throw rt::ScriptError("call on none: $mc_ctrler is not set");
    return *c;
}

qarn::FighterEffectCtrl& DodgeClip::effects() const {
    auto c = root().get("$effect_ctrler").as<qarn::FighterEffectCtrl>();
    if (!c) throw rt::ScriptError("call on none: $effect_ctrler is not set");
    return *c;
}

Step DodgeClip::arm() const {
    return [this] { machine().setHurtAction(DODGE); };
}

Step DodgeClip::idle() const {
    return [this] { machine().idle(); };
}

Step DodgeClip::play(const std::string& labelName) {
    jumpsTo(labelName);
    return [this, labelName] { machine().gotoAndPlay(rt::Value(labelName)); };
}

Step DodgeClip::speed(double v) const {
    return [this, v] { fighter().speed(v); };
}

Step DodgeClip::hover(bool on) const {
    return [this, on] { root().feixing = on ? 1 : 0; };
}

Step DodgeClip::refill() const {
    return [this] {
        auto& stock = root().gutou;
        if (stock < FULL_STOCK) ++stock;
    };
}

Step DodgeClip::qi(double v) const {
    return [this, v] { machine().addQi(v); };
}

Step DodgeClip::gravity(bool on) const {
    return [this, on] { machine().isApplyG(on); };
}

Step DodgeClip::shadow() const {
    return [this] { effects().shadow(0, 0, 255); };
}

Step DodgeClip::add(const std::string& child, std::function<rt::Value()> options) {
    names(child);
    return [this, child, options = std::move(options)] { machine().addAttacker(child, options()); };
}

Step DodgeClip::spend(int n, Step then) const {
    return [this, n, then = std::move(then)] {
        if (root().gutou <= n - 1) return;
        then();
        root().gutou -= n;
    };
}

Step DodgeClip::giveUpBelow(int n, double refund) {
    jumpsTo(GIVE_UP);
    return [this, n, refund] {
        if (root().gutou >= n) return;
        if (refund > 0) machine().addQi(refund);
        machine().gotoAndPlay(rt::Value(GIVE_UP));
    };
}

Step DodgeClip::fling(double vx, double vy, double hpLoss, bool drainEnergy) {
    names("xin");
    return [this, vx, vy, hpLoss, drainEnergy] {
        machine().addAttacker("xin", following(30, -30)());
        fighter().setTargetVelocity(vx, vy);
        auto target = fighter().getTargetSP();
        // Written past the hit rules, but not while the fight keeps HP loss off (before
        // "FIGHT!", where the opening attack lands during the other side's intro).
        if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(target); sprite && sprite->isAllowLoseHP)
            sprite->hp -= hpLoss;
        if (auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(target))
            opponent->energy = drainEnergy ? 0 : opponent->energy - 50;
    };
}

Step DodgeClip::landFling() const {
    return [this] {
        fighter().setTargetVelocity(0, 0);
        effects().startShake(0, 10);
    };
}

}  // namespace dodgeFighter
