#pragma once
// Training keeps both fighters' HP, super gauge and assist gauge topped up: HP comes back
// in full one second after a hurt reaction ends (two after damage taken without one), a
// gauge two seconds after it first fell below full. The fight controller steps it as the
// last step of every frame in which the game logic runs.
//
//   auto training = rt::make<TrainingCtrler>();
//   training->initlize({p1, p2});
//   training->render();                       // every running frame
#include <map>
#include <string>
#include <vector>

#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class TrainingCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::TrainingCtrler")

    static inline bool RECOVER_HP = true;
    static inline bool RECOVER_QI = true;
    static inline bool RECOVER_FZ_QI = true;

    // Keeps the fighters with a full super gauge and uncovers the screen.
    void initlize(const std::vector<FighterMainPtr>& fighters);
    void render();
    void destory();

    // Frames left before a refill; 0 when none runs.
    struct Delays {
        int hp = 0;
        int qi = 0;
        int fzqi = 0;
    };
    // The countdowns of the fighter with that id; all 0 when none was ever set.
    Delays delaysOf(const std::string& id) const;

private:
    static void renderHp(FighterMain& fighter, int& delay);
    // One gauge: refilled to full once its countdown runs out.
    static void renderGauge(double& value, double full, bool recover, int& delay);

    std::vector<FighterMainPtr> _fighters;
    std::map<std::string, Delays> _trainAddDelay;
};

using TrainingCtrlerPtr = std::shared_ptr<TrainingCtrler>;

}  // namespace qarn
