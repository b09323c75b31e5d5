#pragma once
// The character-clip template that several fighters share: a CharacterClip with the
// template's listeners, helpers and neutral reset, and its wall-crash watch.
//
//   move("站立", 1, look.stand())
//       .at(1, fighter.speed(9), neutralReset());         // the clip's own opening, then the reset
//   move("撞", 300, look.smash())
//       .at(310, wallCrash.hitTheWall({.crash = kit::make<Wall1>, .hit = "zh3", .spark = kit::make<kit::SparkClip>}));
//   move("连打", 400, look.rush()).at(401, hitsUp(true)).at(430, hitsUp(false), machine.idle());
//
// - `hitsUp(on)`: the listener that makes the opponent hittable at once while its clip
//   shows "被打" (FighterCalls::hitsUpHandler), on or off.
// - `stepback`: every stage frame, unless the clip shows "瞬步" or "走", the own sprite's
//   facing is copied into the root's field `face` (so a dash or a walk keeps the facing
//   from before it).
// - `qi` (the 气 listener): every stage frame the super slot's price is 5 qi (the engine
//   puts 100 back whenever it clears the slots).
// - `gone()`: hides the opponent's root display while the opponent is hurt (state 21).
// - `settrue()`: the fighter faces the direction its own side holds (right, then left, so
//   left wins when both are held).
// - `neutralReset(options)`: the reset every return to neutral runs after the clip's own
//   opening steps: the stepback listener on, the clip's own listener (`options.listener`),
//   the stage and the HUD shown, the super dimming, the lasting shake and the trail ended,
//   both fighters shown, passing through the opponent off, `hitsUp(false)` (unless
//   `options.hitsUpOff` is false), the shared hit freezes of the heavy hit types set
//   (`options.freezes`: 100 ms for types 3, 5 to 9 and 400 for 11, never undone), the 气
//   listener on, and the blurred map picture drawn afresh. Before the fighter stands on
//   a fight screen (the engine sets it up in neutral) the reset stops where it first
//   needs the fight screen, with nothing logged; the next return to neutral runs it whole.
// - `turnedFromFace()` / `faceBack()`: the own facing against the remembered `face`, and
//   back to it (the back-step of a dash the other way); `ownBuff(name, value, seconds)` a
//   buff of the own sprite.
// - `drawBitmap(transparent, fill)`: the stage's map layer at half resolution, shown at
//   full size (none before a reset has found the map layer); `getBlurBitmap(bx, by)` that
//   picture blurred, cached by its blur until the next reset.
// The template's controller wrappers are the vocabulary's steps: `gotoandplay(l)` is
// `machine.gotoAndPlay(l)`, `shake`, `startshake`, `endshake`, `shadow`, `endshadow` the
// `effect` steps of those names, `setblack(f)` `effect.bisha(f)`, `endblack` `effect.endBisha()`.
// Listeners end with the clip: they run while it is on the stage.
#include <map>
#include <memory>
#include <string>

#include "CharacterClip.h"
#include "WallCrash.h"
#include "Watch.h"
#include "rt/Bitmap.h"

namespace qarn {
class BaseGameSprite;
}

namespace kit {

struct NeutralReset {
    // A listener of the clip's own started in the reset's fourth step (none: nothing).
    Step listener{};
    bool hitsUpOff = true;
    // Hit type to hit freeze in milliseconds, written into the shared effect table.
    std::map<int, int> freezes{{3, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}, {9, 100}, {11, 400}};
};

class TemplateClip : public CharacterClip {
public:
    TemplateClip(int totalFrames, Figure figure);

    std::shared_ptr<rt::Bitmap> drawBitmap(bool transparent = true, uint32_t fillColor = 0) const;
    std::shared_ptr<rt::Bitmap> getBlurBitmap(int blurX = 5, int blurY = 0);

protected:
    Step hitsUp(bool on);
    Step gone() const;
    Step settrue() const;
    Step neutralReset(NeutralReset options = {});
    // The own sprite no longer faces the way the root's `face` remembers (a dash that
    // turned it toward a held direction), and the step that turns it back.
    Test turnedFromFace() const;
    Step faceBack() const;
    // The stage's map layer found afresh, the cache emptied and the picture blurred by
    // (blurX, blurY) made; none off a fight screen or without a map layer. For a clip with
    // a reset of its own.
    std::shared_ptr<rt::Bitmap> blurredMap(int blurX, int blurY);
    // A buff of the fighter's own sprite by its buff controller's operation of that name
    // ("defenseUp", "attackUp", "speedUp" ...): `value` for `seconds`.
    Step ownBuff(std::string buff, double value, double seconds) const;

    const WallCrash wallCrash{*this, fighter, machine};
    Watch stepback;
    Watch qi;
    Watch hitsUpWatch;

private:
    // The fight screen four display parents up, or none.
    rt::DisplayObjectContainer* fightScreen() const;
    // The fighter's own sprite (its opponent's current target); raises without one.
    std::shared_ptr<qarn::BaseGameSprite> ownSprite() const;
    // The root's `face`, 1 or -1; 0 before the stepback listener wrote it.
    int rememberedFace() const;
    // The rest of the reset, from showing the stage on.
    void resetOnScreen(const NeutralReset& options);

    rt::DisplayObjectPtr view_;
    std::map<std::string, std::shared_ptr<rt::Bitmap>> blurBitmaps_;
    std::shared_ptr<rt::Bitmap> blurred_;
};

}  // namespace kit
