#pragma once
// The select screen: the players pick their fighters, then their assists, then (in the
// versus and training modes) the stage, or the arcade course fills the computer's side.
// A step machine (0 to 5) drives it by mode; one grid (fighters or assists) shows at a
// time with one or two cursors; the picks go into GameData's p1Select, p2Select and
// selectMap. In the versus-computer modes player 1 also picks the computer's side with
// the P1 keys. LAN play drives it through nextStep, setSelect and goLoadGame.
//
//   MainGame::I()->goSelect();      // builds one and switches to it
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "data/SelectCharListConfigVO.h"
#include "data/SelectStageConfigVO.h"
#include "lumo/stage/Istage.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "ui/MapSelectUI.h"
#include "ui/SelectFighterItem.h"
#include "ui/SelecterItemUI.h"

namespace qarn {

class SelectFighterStage : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::SelectFighterStage")
    static constexpr int SELECT_STATE_FIGHTER = 0;
    static constexpr int SELECT_STATE_ASSIST = 1;
    static constexpr int SELECT_STATE_MAP = 2;
    static constexpr double LIST_ANIMATION_MS = 500;
    static constexpr double FADE_OUT_MS = 300;
    static constexpr const char* NOT_FOUND = "SelectFighterStage.addFighterItem :: 未找到角色数据：";
    static constexpr const char* NO_CELLS = "SelectFighterStage: the grid has no cell to start on";
    // The root clip's children that serve only the fighter and assist grids.
    static constexpr const char* GRID_PARTS[] = {"title", "up", "down"};

    // False: both finished sides of a versus-people step wait for nextStep, and the end
    // sends "SELECT_FIGHTER_FINISH" without leaving. MainGame::goMenu sets it back.
    static inline bool AUTO_FINISH = true;

    void init();

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    void nextStep();
    // The other phone's picks for that side (1 = P1, else P2) while its cursor exists.
    void setSelect(int player, const std::vector<std::string>& selects);
    // Closes the curtain, then opens the fight loading screen.
    void goLoadGame();
    bool p1SelectFinish() const { return p1_ && p1_->selectFinish(); }
    bool p2SelectFinish() const { return p2_ && p2_->selectFinish(); }

    // What the screen shows now, for its callers and tests.
    int step() const { return step_; }
    int selectState() const { return selectState_; }
    const SelecterItemUIPtr& p1Cursor() const { return p1_; }
    const SelecterItemUIPtr& p2Cursor() const { return p2_; }
    const MapSelectUIPtr& mapChooser() const { return map_; }
    SelectFighterItemPtr cellAt(int column, int row) const;
    const std::map<std::string, SelectFighterItemPtr>& cells() const { return cells_; }

private:
    void fighterStepStart();
    void assistStepStart();
    void createCursors();
    SelecterItemUIPtr makeCursor(int player, bool readsP1);
    // Fighter picks a side makes in a team step: three, or as many different fighters as
    // the grid holds.
    int teamSize() const;
    void fadeOutGrid(std::function<void()> then);
    void mapStepStart();
    // The header and the page buttons belong to the grids; the stage step shows neither.
    void showGridParts(bool shown);
    // The grid's heading: the assists' in the assist step, the fighters' otherwise.
    void showGridTitle(bool assists);
    void finish();
    void clearGrid();
    void clearAll();
    void buildGrid(const SelectCharListConfigPtr& grid);
    void onCell(const std::string& type, SelectFighterItem& cell);
    void pick(const SelecterItemUIPtr& cursor);
    void onPicked(SelecterItemUI& cursor);
    // The cursor move rule; false when no cell was found.
    bool moveCursor(SelecterItemUI& cursor, int x, int y);
    SelectFighterItemPtr nearestInRow(int row, int from) const;
    void render();
    void renderCursor(const SelecterItemUIPtr& cursor);
    void renderMap();
    // A time-out that does nothing once the screen is left.
    void later(double ms, std::function<void()> fn);
    std::function<void()> guarded(std::function<void()> fn);
    SelecterItemUIPtr firstEnabled() const;

    std::shared_ptr<rt::MovieClip> display_;
    rt::ContainerPtr bg_;
    int step_ = 0;
    int selectState_ = SELECT_STATE_FIGHTER;
    SelectStageConfigPtr layout_;
    SelectCharListConfigPtr grid_;
    std::map<std::string, SelectFighterItemPtr> cells_;
    std::vector<rt::DisplayObjectPtr> standIns_;
    SelecterItemUIPtr p1_;
    SelecterItemUIPtr p2_;
    MapSelectUIPtr map_;
    bool twoFinished_ = false;
    bool left_ = false;
    // The curtain closes for the next screen; the screen is leaving for it.
    bool curtainClosing_ = false;
    bool leavingThroughCurtain_ = false;
    std::vector<unsigned> timeouts_;
    GameRender::Func renderFunc_;
};

}  // namespace qarn
