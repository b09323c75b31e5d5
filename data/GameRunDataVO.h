#pragma once
// The run state of the fight now running: stage, round, clock, wins, the last round's
// winner and loser, and both sides. The fight controller keeps one for the application's
// life; the loading screen fills both sides and the stage before a fight, `reset` starts
// a fight, `nextRound` every further round, `clear` forgets the fight. Its fields are also
// reached by name, as movie scripts and the screens address them.
#include <memory>
#include <vector>

#include "data/FighterVO.h"
#include "data/GameRunFighterGroup.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Ref.h"

namespace qarn {

class MapMain;

class GameRunDataVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::GameRunDataVO")

    rt::Ref<MapMain> map;
    int p1Wins = 0;
    int p2Wins = 0;
    // None before the first decided round and after a draw.
    rt::Ref<TeamVO> lastWinnerTeam;
    // Player 1's fighter kept for the continue screen after an arcade defeat.
    rt::Ref<FighterMain> continueLoser;
    rt::Ref<FighterMain> lastWinner;
    int lastWinnerHp = 1000;
    rt::Ref<FighterVO> lastLoserData;
    int lastLoserQi = 0;
    int round = 1;
    // Seconds left; -1 for no limit.
    int gameTime = 0;
    int gameTimeMax = 0;
    bool isTimerOver = false;
    bool isDrawGame = false;
    const GameRunFighterGroupPtr p1FighterGroup = rt::make<GameRunFighterGroup>();
    const GameRunFighterGroupPtr p2FighterGroup = rt::make<GameRunFighterGroup>();

    // Rounds won by the fighter's side (0 for a sprite of no side).
    int getWins(const FighterMainPtr& f) const;
    // Starts a fight: wins, round, winner and loser records, flags, and the clock from the
    // settings' round time. The stage and both sides stay as the loading screen set them.
    void reset();
    // Forgets the stage and the last winner and loser.
    void clear();
    void nextRound();
    // Lets the current fighter of each side lose hit points, or not.
    void setAllowLoseHP(bool v);

    // Every field but the stage, whose class lives with the stage wrapper.
    std::vector<lumo::RecordField> recordFields() override;
};

using GameRunDataVOPtr = std::shared_ptr<GameRunDataVO>;

}  // namespace qarn
