#pragma once
// One fighter in a fight: a game sprite around the root clip of a loaded fighter movie
// (or a clip a movie script built for a summon). It holds the gauges (HP from the base
// sprite, stamina `energy`, super gauge `qi`, assist gauge `fzqi`), the action state, the
// movement statistics, the armour flags and the hits it received during the current hurt,
// and it knows its enemy teams. It owns the fighter controller, which owns the hit model,
// the effect controller, the action machine and the voices, and it owns the buff
// controller.
//
// The fight's sprite logic drives it with `render` (logic tick) and `renderAnimate`
// (animation tick) and delivers hits with `beHit` then `hit`.
//
//   auto fighter = rt::make<FighterMain>(root);
//   fighter->data = record;            // none for a summon: the root goes to frame 2
//   fighter->initlize();               // hooks, then the root to startFrame + 1
//   fighter->setActionCtrl(keys);
//
// Hits, neutral, the poses and armour are direct calls on the action machine.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FighterVO.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterBuffCtrler.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "lumo/utils/IRecord.h"
#include "rt/ColorTransform.h"
#include "rt/Maybe.h"
#include "rt/MovieClip.h"
#include "rt/Ref.h"

namespace qarn {

class FighterMC;
class FighterMcCtrler;
class IFighterActionCtrl;
class TeamVO;

// Scripts reach the gauges, statistics, state and armour flags by name (`hp`, `hpMax`,
// `qi`, `fzqi`, `energy`, `speed`, `jumpPower`, `actionState`, `isSteelBody`,
// `isSuperSteelBody`, `defenseRate`, `attackRate`, `isAllowBeHit`, the read-only
// `isInAir`) and call `getCtrler`, `getBuffCtrl`, `getCurrentTarget`, `useEnergy`,
// `changeColor` (the tint's eight numbers) and `resumeColor`.
class FighterMain : public BaseGameSprite, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::FighterMain")

    static constexpr const char* NO_CTRLER_HOOK = MovieContract::NO_FIGHTER_CTRLER_HOOK;
    static constexpr double qiMax = 300;
    static constexpr double fzqiMax = 100;

    // Wraps the movie's root; the fighter's area is its body area, not the root's bounds.
    explicit FighterMain(rt::MovieClipPtr mainMc);

    double qi = 0;
    double energy = 100;
    double energyMax = 100;
    // A stamina use went below 0: slower regeneration, no spending beyond the gauge.
    bool energyOverLoad = false;
    // HP maximum set by the movie; 0 keeps the default.
    int customHpMax = 0;
    double fzqi = 100;
    // Walk speed in pixels per animation tick.
    double speed = 6;
    double jumpPower = 15;
    bool isSteelBody = false;
    bool isSuperSteelBody = false;
    // The configuration record; none for fighters built by movie scripts.
    rt::Ref<FighterVO> data;
    int airHitTimes = 1;
    int jumpTimes = 2;
    // The current FighterActionState value.
    int actionState = 0;
    // The FighterDefenseType value.
    int defenseType = 0;
    // The last hit this fighter landed; never cleared.
    rt::Ref<HitVO> lastHitVO;
    // The last hit that hurt it and the last it guarded; cleared at neutral.
    rt::Ref<HitVO> hurtHit;
    rt::Ref<HitVO> defenseHit;
    // The enemy teams; empty until the fighter joins a team.
    std::vector<std::shared_ptr<TeamVO>> targetTeams;
    // Knocked out in this round (its HP ran out, or `die`): it stays its opponents' target
    // whatever HP a script gives it afterwards, until its HP is set for a round or it is
    // revived.
    bool knockedOut = false;

    // Builds the controllers through the root's hooks and moves the root to its form
    // frame. A missing hook raises rt::ScriptError with its text.
    void initlize();
    // Installs the input source once the controller exists, and initialises it.
    void setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler);

    void render() override;
    void renderAnimate() override;
    void hit(const HitVOPtr& hitvo, const GameSpritePtr& target) override;
    void beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle> hitRect = std::nullopt) override;
    bool answered(const HitVO& hitvo) const override;
    // The burst hit alone while the burst hits, else the controller's active attacks.
    std::vector<HitVOPtr> getCurrentHits() override;
    rt::Maybe<rt::Rectangle> getBodyArea() override;
    // The body area; once obtained it is the controller's cached body rectangle.
    rt::Maybe<rt::Rectangle> getArea() override;
    void destory(bool dispose = true) override;

    using BaseGameSprite::attackRate;
    // Also sets the power rate of every registered attack.
    void attackRate(double v) override;

    const std::optional<rt::ColorTransform>& colorTransform() const { return colorTransform_; }
    // Stores the persistent tint and applies it (none: the identity).
    void colorTransform(std::optional<rt::ColorTransform> ct);
    // A temporary tint, not stored.
    void changeColor(const rt::ColorTransform& ct);
    void resumeColor();

    int currentHurtDamage() const;
    rt::Ref<HitVO> getLastHurtHitVO() const;
    bool hurtBreakHit() const;
    void clearHurtHits();
    const std::vector<HitVOPtr>& currentHurts() const { return currentHurts_; }

    rt::Ref<FighterCtrler> getCtrler() const { return fighterCtrler_; }
    // The timed statistic changes; none before `initlize` and after destruction.
    rt::Ref<FighterBuffCtrler> getBuffCtrl() const { return buffCtrler_; }
    // The character clip wrapper; none while the controller or the action machine is
    // missing.
    rt::Ref<FighterMC> getMC() const;
    // The opponent to face and act on: kept while alive, else the best ranked target.
    rt::Ref<IGameSprite> getCurrentTarget();
    // The alive members of all target teams, team after team; none without target teams.
    rt::Maybe<std::vector<GameSpritePtr>> getTargets() const;

    // Starts the rise of a jump.
    void jump();
    bool hasEnergy(double v, bool allowOverflow = false) const;
    void useEnergy(double v);
    bool useQi(double v);
    // Adds v (negative allowed), capped at qiMax at once.
    void addQi(double v);

    void sayIntro();
    void win();
    void lose();
    void idle();

    std::optional<rt::Rectangle> getHitRange(std::string_view rangeId);
    // The two outcomes of a hurt break.
    void energyExplode();
    void replaceSkill();
    // Whether the character clip has the transformation label.
    bool hasWankai();
    void die();
    void relive();

    std::vector<lumo::RecordField> recordFields() override;

protected:
    FighterCtrlerPtr fighterCtrler_;

private:
    void regenerateEnergy();
    void countBreakFrames();
    // Keeps the fighter unhittable while a burst or a substitution protects it.
    void holdInvincible();
    void setSteelBody(bool v, bool isSuper);
    // The action machine, or none while the controller or the machine is missing.
    FighterMcCtrler* machine() const;

    FighterBuffCtrlerPtr buffCtrler_;
    std::vector<HitVOPtr> currentHurts_;
    std::weak_ptr<IGameSprite> currentTarget_;
    std::shared_ptr<rt::Rectangle> area_;
    int energyAddGap_ = 0;
    HitVOPtr explodeHitVO_;
    int explodeHitFrame_ = 0;
    int explodeSteelFrame_ = 0;
    int replaceSkillFrame_ = 0;
    std::optional<rt::ColorTransform> colorTransform_;
};

using FighterMainPtr = std::shared_ptr<FighterMain>;

}  // namespace qarn
