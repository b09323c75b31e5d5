#pragma once
// Every visual effect of a fight: effect records played at points of the stage, the
// sparks of hits, guarded hits and hits on armoured fighters, hit-stop freezes of the
// fight logic, decaying and held screen shakes, full-screen shines, slow motion and
// background effects behind the stage, filter copies of sprites (the glow of armour) and
// the super-move and skill screens, which darken the fight around one fighter. It keeps a
// 30 Hz clock of its own, the effect tick, so pictures, after-image trails and shakes go
// on while the fight logic stands still. Movie scripts reach it as
// "net.korrin.game.qarn.ctrl::EffectCtrl".
//
//   EffectCtrl::I()->initlize(gameState, gameState->playerLayer());   // fight built
//   EffectCtrl::I()->doEffectById("jump", x, y);
//   EffectCtrl::I()->render();                                       // every fight frame
//   EffectCtrl::I()->destory();                                      // fight ends
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EffectVO.h"
#include "fighter/models/HitVO.h"
#include "fighter/vos/FighterBuffVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/BitmapFilter.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Sprite.h"
#include "state/GameState.h"
#include "utils/EffectManager.h"
#include "views/effects/BitmapFilterView.h"
#include "views/effects/BlackBackView.h"
#include "views/effects/EffectView.h"
#include "views/effects/ShadowEffectView.h"
#include "views/effects/ShineEffectView.h"

namespace qarn {

class Assister;
class FighterMain;

class EffectCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::EffectCtrl")

    // Created on first use, kept for the app's life.
    static EffectCtrl* I();
    EffectCtrl();

    // Quality switches; no fight resets them.
    static inline bool EFFECT_SMOOTHING = true;
    static inline bool SHADOW_ENABLED = true;
    static inline bool SHAKE_ENABLED = true;
    // At most this many shines plus the new one show at once.
    int shineMaxCount = 3;
    // Hit-stop freezes are allowed and counted.
    bool freezeEnabled = true;

    void initlize(const GameStatePtr& gameStage, const rt::SpritePtr& effectLayer);
    void destory();
    // The per-frame pass, also while the fight logic is paused.
    void render();

    void doEffectById(const std::string& id, double x, double y, int direct = 1, const GameSpritePtr& target = nullptr);
    void doEffectVO(const EffectVOPtr& effect, double ex, double ey, int direct = 1, const GameSpritePtr& target = nullptr);
    void doHitEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, const GameSpritePtr& target = nullptr);
    void doDefenseEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, int defenseType,
                         const GameSpritePtr& target = nullptr);
    void doSteelHitEffect(const HitVOPtr& hitvo, const rt::Rectangle& hitRect, const GameSpritePtr& target);
    void doSpecialEffect(const std::string& id, const std::shared_ptr<FighterMain>& target);
    void doBuffEffect(const std::string& id, const std::shared_ptr<FighterMain>& target, const FighterBuffVOPtr& buff);
    void jumpEffect(double x, double y) { doEffectById("jump", x, y); }
    void jumpAirEffect(double x, double y) { doEffectById("jump_air", x, y); }
    void touchFloorEffect(double x, double y) { doEffectById("touch_floor", x, y); }
    void hitFloorEffect(int type, double x, double y);
    // An assist entering or leaving, at its position, by the comic type of its record.
    void assisterEffect(const std::shared_ptr<Assister>& fz);
    // Behind the stage, in screen coordinates; `hold` in seconds, -1 for the record's length.
    void BGEffect(const std::string& id, double hold = -1);
    // The entrance or exit effect of an assist at its position: "fz_ombrin" for a comic
    // type of 1, else "fz_velth".
    void assisterEffect(const GameSpritePtr& assist, int comicType);

    void freeze(int time);
    void setOnFreezeOver(std::function<void()> v);
    void shake(double powX = 0, double powY = 3, int time = 500);
    void startShake(double sx, double sy);
    void endShake();
    void shine(uint32_t color = 0xFFFFFF, double alpha = 0.2);
    void slowDown(double rate, int time = 1000);
    void slowDownResume();
    // An after-image trail of a display object, its copies tinted by the colour offsets;
    // one trail per display object.
    void startShadow(const rt::DisplayObjectPtr& target, int r = 0, int g = 0, int b = 0);
    void endShadow(const rt::DisplayObjectPtr& target);
    // A copy of the sprite drawn through the filter, with room for the margin, behind
    // every sprite; one copy per sprite, a second start changes its filter.
    void startFilter(const GameSpritePtr& target, const rt::FilterPtr& filter,
                     std::optional<rt::Point> filterOffset = std::nullopt);
    void endFilter(const GameSpritePtr& target);

    // The super-move and skill screens: the fight logic stops, the stage goes black and
    // the fighter of the screen is kept moving. A super move (`isSuper`: the ultimate,
    // close up) and a transformation show the face as a portrait and end when their last
    // fighter ends them; a ghost step keeps its fighter's logic going; the substitution
    // and the energy burst end by themselves.
    void bisha(const GameSpritePtr& target, bool isSuper = false, const rt::DisplayObjectPtr& face = nullptr);
    void endBisha(const GameSpritePtr& target);
    void wanKai(const std::shared_ptr<FighterMain>& target, const rt::DisplayObjectPtr& face = nullptr);
    void endWanKai(const std::shared_ptr<FighterMain>& target);
    void ghostStep(const GameSpritePtr& target);
    void endGhostStep(const GameSpritePtr& target);
    // The super-move or transformation screen the sprite holds ends as its end call would
    // end it; nothing when it holds none (a ghost step ends by its own call). The engine
    // calls it when the holder leaves the move that opened the screen (neutral, a hit, a
    // knock-out) or leaves the fight, whatever the move's script did.
    void endSuperScreenOf(const GameSpritePtr& target);
    // Every screen ends, whoever holds it, and the fight logic runs: a new round starts.
    void endAllScreens();
    void replaceSkill(const GameSpritePtr& target);
    void energyExplode(const GameSpritePtr& target);

    // Sprites kept moving while the fight logic is paused (super moves, transformations,
    // ghost steps): those on the animation list take an animation step on every effect
    // tick, those on the logic list a logic step and a position fix on every pass. A
    // sprite is listed once.
    void addAnimateSprite(const GameSpritePtr& sp);
    void removeAnimateSprite(const GameSpritePtr& sp);
    void addLogicSprite(const GameSpritePtr& sp);
    void removeLogicSprite(const GameSpritePtr& sp);
    const std::vector<GameSpritePtr>& animateSprites() const { return animateList_; }
    const std::vector<GameSpritePtr>& logicSprites() const { return logicList_; }

    // Read by tests and the fight HUD.
    int freezeFrame() const { return freezeFrame_; }
    int effectTickGap() const { return tickGap_; }
    int slowDownFrame() const { return slowDownFrame_; }
    const std::vector<EffectViewPtr>& runningViews() const { return views_; }
    const std::vector<ShineEffectViewPtr>& shines() const { return shines_; }
    rt::Ref<EffectManager> effectManager() const { return manager_; }
    const std::vector<ShadowEffectViewPtr>& shadows() const { return shadows_; }
    const std::vector<BitmapFilterViewPtr>& filters() const { return filters_; }
    rt::Ref<BlackBackView> blackBack() const { return blackBack_; }
    const std::vector<GameSpritePtr>& animateList() const { return animateList_; }
    const std::vector<GameSpritePtr>& logicList() const { return logicList_; }

private:
    struct ShakeAxis {
        int hold = 0;
        int power = 0;
        int direct = 1;
        int tick = 0;
        int loss = 0;
    };

    // The substitution and energy-burst screens: frames counted and the place they play at.
    struct SkillScreen {
        int counter = 0;
        int hold = 0;
        double x = 0;
        double y = 0;
    };

    ShadowEffectViewPtr findShadow(const rt::DisplayObjectPtr& target) const;
    BitmapFilterViewPtr findFilter(const GameSpritePtr& target) const;
    // The running view gets its end call and goes on the running list.
    void runView(const EffectViewPtr& view);
    // Sets the screen's x or y by the axis's step.
    void shakeStep(ShakeAxis& axis, double& screenPos);
    // The spark's facing: the owner's, when the record follows it.
    static int sparkDirect(const EffectVO& effect, const HitVO& hitvo);
    static int defaultTickGap(double rate);
    // The black screen at the bottom of the fight screen, the stage hidden.
    void showBlackBack();
    // The black screen gone, the stage shown again.
    void hideBlackBack();
    // The start of a super move or a transformation: the sprite kept animating, the logic
    // and the hit checks stopped, the face on the fighter's side.
    void startSuperScreen(const GameSpritePtr& target, const rt::DisplayObjectPtr& face);
    // The end of one: the screen goes when no other sprite holds it.
    void endSuperScreen(const GameSpritePtr& target);
    void setFiltersVisible(bool shown);
    void renderSkillScreens();

    GameStatePtr gameStage_;
    rt::SpritePtr effectLayer_;
    EffectManagerPtr manager_;
    std::vector<EffectViewPtr> views_;
    std::vector<ShineEffectViewPtr> shines_;
    std::vector<ShadowEffectViewPtr> shadows_;
    std::vector<BitmapFilterViewPtr> filters_;
    std::vector<GameSpritePtr> animateList_;
    std::vector<GameSpritePtr> logicList_;
    BlackBackViewPtr blackBack_;
    SkillScreen replace_;
    SkillScreen explode_;
    // The end call that takes a view off the running list.
    const EffectView::RemoveBack dropView_;
    std::vector<std::function<void()>> freezeOver_;
    int freezeFrame_ = 0;
    ShakeAxis shakeX_;
    ShakeAxis shakeY_;
    int tickGap_ = 1;
    int tickCounter_ = 0;
    int slowDownFrame_ = 0;
};

}  // namespace qarn
