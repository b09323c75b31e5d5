/*
 * Leads the players through picking fighters, assists and, in some modes, a map, then closes the
 * curtain and starts loading. nextStep is the state machine, with step_ as its state; each grid
 * step fills cells_ and then sets cursors p1_ and p2_ on it. render polls the keys and onCell
 * takes the mouse or touch, and both reach pick and then onPicked, which calls nextStep once the
 * needed picks are in. Delayed work passes through guarded, so that nothing of it runs after
 * destory has set left_.
 */
#include "state/SelectFighterStage.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "core/Debugger.h"
#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/StateCtrl.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "events/GameEvent.h"
#include "input/GameInputer.h"
#include "rt/Array.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Random.h"
#include "rt/Timeout.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/movies/StgSelect.h"
#include "ui/SelectUIFactory.h"
#include "utils/KeyBoarder.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SelectFighterStage);

namespace {

// Where cells grow from and shrink to: 30 px up and left of the screen centre.
constexpr double GATHER_X = 370;
constexpr double GATHER_Y = 270;

// Column 1, row 11 gives "1,11" and column 11, row 1 gives "11,1"; without the comma both would be
// "111".
std::string cellKey(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

// A pick not yet made becomes a null entry, so the list keeps its length and each pick its
// position.
rt::Value picksValue(const std::vector<std::optional<std::string>>& picks) {
    auto list = rt::make<rt::Array>();
    for (const auto& p : picks) list->items.emplace_back(p ? rt::Value(*p) : rt::Value(nullptr));
    return rt::Value(list);
}

}  // namespace

// Makes the one function object that build registers and destory removes. It holds the stage
// weakly, since the stage owns it.
void SelectFighterStage::init() {
    std::weak_ptr<SelectFighterStage> weak = self<SelectFighterStage>();
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->render();
    });
}

// Wraps a callback so that it is dropped once the stage is gone or has left. The locked pointer
// keeps the stage alive during the call, which is why callers may capture a plain this in fn.
std::function<void()> SelectFighterStage::guarded(std::function<void()> fn) {
    std::weak_ptr<SelectFighterStage> weak = self<SelectFighterStage>();
    return [weak, fn = std::move(fn)] {
        if (auto s = weak.lock(); s && !s->left_) fn();
    };
}

// The id is kept for destory to cancel. Ids of timers that have already fired stay in the list
// until then.
void SelectFighterStage::later(double ms, std::function<void()> fn) {
    timeouts_.push_back(rt::setTimeout(guarded(std::move(fn)), ms));
}

void SelectFighterStage::build() {
    display_ = ResUtils::I()->createMovieClip(ResUtils::select, ResUtils::SELECT, "SelectFighterStage");
    bg_ = display_->child<rt::DisplayObjectContainer>("bg");
    if (!bg_) {
        bg_ = rt::make<rt::Sprite>();
        display_->addChild(bg_);
    }
    layout_ = GameData::I()->config->select_config;
    GameRender::add(renderFunc_, rt::Value(self<SelectFighterStage>()));
    GameInputer::focus();
    // Input is off while the cells fly in; createCursors turns it on.
    GameInputer::enabled = false;
    // Runs step 0, which needs bg_ and layout_ to be set already.
    nextStep();
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("select")));
    StateCtrl::I()->clearTrans();
    KeyBoarder::focus();
    GameUI::sendNotice({rt::Value("select_fighter")});
}

// step_ names the part in progress, and each call ends it and starts the next. Against the
// computer it runs 0, 1, 2, 3, 4, 5, with steps 2 and 4 for the second side's fighters and assist.
// With two people both sides pick at once, so it runs 0, 1, 3, 5. Other modes run 0, 1, 3 and then
// finish without a map, after setting up the mission.
void SelectFighterStage::nextStep() {
    const bool vsCpu = GameMode::isVsCPU(true);
    const bool vsPeople = GameMode::isVsPeople();
    switch (step_) {
        case 0:
            fighterStepStart();
            step_ = 1;
            break;
        case 1:
            if (vsCpu) {
                // The first cursor must be disabled before the second appears: both read the "P1"
                // input, and one key press would otherwise move the two together.
                if (p1_) {
                    p1_->removeSelecter();
                    p1_->enabled = false;
                }
                p2_ = makeCursor(2, true);
                step_ = 2;
            } else {
                fadeOutGrid([this] { assistStepStart(); });
                step_ = 3;
            }
            break;
        case 2:
            fadeOutGrid([this] { assistStepStart(); });
            step_ = 3;
            break;
        case 3:
            if (vsCpu) {
                if (p1_) {
                    p1_->removeSelecter();
                    p1_->enabled = false;
                }
                p2_ = makeCursor(2, true);
                step_ = 4;
            } else if (vsPeople) {
                fadeOutGrid([this] { mapStepStart(); });
                step_ = 5;
            } else {
                MessionModel::I()->initMession();
                finish();
            }
            break;
        case 4:
            step_ = 5;
            // The map step begins only after the fade, so the cursor whose pick led here still
            // exists when onPicked goes on to clean it up.
            fadeOutGrid([this] { mapStepStart(); });
            break;
        default:
            finish();
            break;
    }
}

// selectState_ has to be set before buildGrid, which reads it to choose between the fighter and
// assist models. New SelectVO objects drop the picks of an earlier visit; the second side gets one
// only in the modes where it picks here.
void SelectFighterStage::fighterStepStart() {
    clearAll();
    selectState_ = SELECT_STATE_FIGHTER;
    showGridParts(true);
    showGridTitle(false);
    buildGrid(layout_->charList);
    GameData::I()->p1Select = rt::make<SelectVO>();
    if (GameMode::isVsPeople() || GameMode::isVsCPU(true)) GameData::I()->p2Select = rt::make<SelectVO>();
    GameInputer::enabled = false;
    // The cursors wait for the cells, the last of which lands at most 0.5 s after the start: up to
    // 0.2 s of random delay plus 0.3 s of movement.
    later(LIST_ANIMATION_MS, [this] { createCursors(); });
}

void SelectFighterStage::assistStepStart() {
    clearAll();
    selectState_ = SELECT_STATE_ASSIST;
    showGridTitle(true);
    buildGrid(layout_->assistList);
    GameInputer::enabled = false;
    later(LIST_ANIMATION_MS, [this] { createCursors(); });
}

// Only a fight between two people gets both cursors at once. Against the computer, nextStep makes
// the second when the first side is done.
void SelectFighterStage::createCursors() {
    GameInputer::enabled = true;
    p1_ = makeCursor(1, false);
    if (GameMode::isVsPeople()) {
        p2_ = makeCursor(2, false);
        twoFinished_ = false;
    }
}

// The grid must be built before this, since teamSize and moveCursor both read cells_. The first
// side starts from column 0 and the second from column 9 of the top row; if that cell is not free,
// moveCursor looks for another. In a team mode with five different fighters the cursor takes 3
// picks, but for assists it takes 1. readsP1 lets the first player's keys steer the second side's
// cursor.
SelecterItemUIPtr SelectFighterStage::makeCursor(int player, bool readsP1) {
    auto cursor = SelectUIFactory::createSelecter(player);
    cursor->isSelectAssist = selectState_ == SELECT_STATE_ASSIST;
    cursor->selectTimesCount = !cursor->isSelectAssist && GameMode::isTeamMode() ? teamSize() : 1;
    if (readsP1) cursor->inputType = "P1";
    bg_->addChild(cursor->ui);
    display_->addChild(cursor->group);
    const bool placed = player == 1 ? moveCursor(*cursor, 0, 0) : moveCursor(*cursor, 9, 0);
    if (!placed) Debugger::log(NO_CELLS);
    return cursor;
}

int SelectFighterStage::teamSize() const {
    // A side's picks are different fighters: a grid of fewer than three makes a smaller
    // team rather than a step that can never end.
    std::set<std::string> fighters;
    // Ids containing "random" are left out, as they name no particular fighter. Two fighters and a
    // random cell give a team of 2, and a grid with nothing but random cells still gives 1.
    for (const auto& [key, cell] : cells_)
        if (cell->fighterData->id.find("random") == std::string::npos) fighters.insert(cell->fighterData->id);
    return std::clamp(static_cast<int>(fighters.size()), 1, 3);
}

// Needs selectState_ and bg_. With no grid, or one whose entries are all holes or unknown, cells_
// stays empty and makeCursor logs NO_CELLS.
void SelectFighterStage::buildGrid(const SelectCharListConfigPtr& grid) {
    grid_ = grid;
    if (!grid_) return;
    const bool assists = selectState_ == SELECT_STATE_ASSIST;
    for (const auto& item : grid_->list) {
        const rt::Point at = layout_->cellPosition(*grid_, *item);
        if (item->fighterID.empty()) {
            // A hole keeps its place in the grid as a dim, dead frame.
            auto standIn = ResUtils::I()->createDisplayObject(ResUtils::select, "slt_item_mc");
            if (!standIn) continue;
            standIn->alpha = 0.3;
            standIn->mouseEnabled = false;
            standIn->x = at.x;
            standIn->y = at.y;
            bg_->addChild(standIn);
            standIns_.push_back(standIn);
            continue;
        }
        FighterPtr vo =
            assists ? AssisterModel::I()->getAssister(item->fighterID) : FighterModel::I()->getFighter(item->fighterID);
        // An unknown id is logged and leaves a gap without a frame. For the cursors it is the same
        // as a hole, because neither gets an entry in cells_.
        if (!vo) {
            Debugger::log(std::string(NOT_FOUND) + item->fighterID);
            continue;
        }
        auto cell = rt::make<SelectFighterItem>(item, vo);
        // place keeps the final position, because ui itself starts shrunk at the gathering point
        // and reaches it only through the tween.
        cell->place = at;
        cell->ui->x = GATHER_X;
        cell->ui->y = GATHER_Y;
        cell->ui->scaleX = cell->ui->scaleY = 0;
        bg_->addChild(cell->ui);
        rt::Tween::to(
            cell->ui, 0.3,
            {.x = at.x, .y = at.y, .scaleX = 1, .scaleY = 1, .delay = rt::random() * 0.2, .ease = rt::Ease::backOut});
        auto handler = [this](const std::string& type, SelectFighterItem& c) { onCell(type, c); };
        // Touch has no hover, so a tap does both jobs and onCell tells them apart by where the
        // cursor stands.
        if (GameConfig::TOUCH_MODE) {
            cell->addEventListener(rt::TouchEvent::TOUCH_TAP, handler);
        } else {
            cell->addEventListener(rt::MouseEvent::MOUSE_OVER, handler);
            cell->addEventListener(rt::MouseEvent::CLICK, handler);
        }
        cells_[cellKey(item->x, item->y)] = cell;
    }
}

// Null for a hole, an unknown fighter or a position outside the grid, so callers need no range
// check of their own.
SelectFighterItemPtr SelectFighterStage::cellAt(int column, int row) const {
    auto found = cells_.find(cellKey(column, row));
    return found == cells_.end() ? nullptr : found->second;
}

// Searches outward from the given column and tries the right side first at equal distance. In a
// ten-column row with cells at 2 and 6, starting from 4 finds 6. Null means that the row has no
// cell at all; cells already picked count as found.
SelectFighterItemPtr SelectFighterStage::nearestInRow(int row, int from) const {
    const int h = grid_ ? grid_->HCount : 0;
    for (int d = 0; d <= h; ++d) {
        for (int column : {from + d, from - d}) {
            if (column < 0 || column >= h) continue;
            if (auto cell = cellAt(column, row)) return cell;
        }
    }
    return nullptr;
}

// Aims for column x, row y, and if that cell is missing or already picked, searches on in the
// direction of the move. False means that no cell was found and the cursor has not changed.
bool SelectFighterStage::moveCursor(SelecterItemUI& cursor, int x, int y) {
    if (!grid_ || grid_->HCount <= 0 || grid_->VCount <= 0) return false;
    const int h = grid_->HCount;
    const int v = grid_->VCount;
    const int cx = cursor.x;
    const int cy = cursor.y;
    auto isFree = [&cursor](const SelectFighterItemPtr& c) { return c && !cursor.isSelected(c->fighterData->id); };
    SelectFighterItemPtr cell = cellAt(x, y);
    if (!isFree(cell)) {
        cell = nullptr;
        if (x != cx) {
            const int dir = x > cx ? 1 : -1;
            // Walks the current row from x and wraps at its ends: with ten columns, x = 10 becomes
            // 0 and x = -1 becomes 9. It stops at the first free cell; if all are picked, the last
            // one tried remains.
            for (int k = 0; k < h; ++k) {
                const int column = ((x + dir * k) % h + h) % h;
                if (auto tried = cellAt(column, cy)) {
                    cell = tried;
                    if (isFree(tried)) break;
                }
            }
        } else if (y > cy) {
            // Stepping below the last row starts again at row 0, and stepping above row 0 starts
            // at the last one. The search then runs to the edge without wrapping again, so if the
            // remaining rows are empty the cursor stays where it is.
            for (int row = y >= v ? 0 : y; row < v && !cell; ++row) cell = nearestInRow(row, cx);
        } else if (y < cy) {
            for (int row = y < 0 ? v - 1 : y; row >= 0 && !cell; --row) cell = nearestInRow(row, cx);
        }
    }
    if (!cell) return false;
    cursor.x = cell->selectData->x;
    cursor.y = cell->selectData->y;
    if (cursor.isSelected(cell->fighterData->id)) {
        // nearestInRow may return a picked cell, so after a change of row the cursor steps
        // sideways to a free one. cursor.y already holds the new row, so the inner call searches
        // along it and cannot recurse further.
        if (y != cy) moveCursor(cursor, cursor.x + 1, cursor.y);
        return true;
    }
    cursor.goOnto(*cell);
    return true;
}

// Input goes off so that nothing can be picked from the shrinking cells. They and the cursors stay
// in place until the step started by then clears them; the slowest cell needs 0.3 s, 0.1 s of it
// delay.
void SelectFighterStage::fadeOutGrid(std::function<void()> then) {
    GameInputer::enabled = false;
    for (auto& [key, cell] : cells_)
        rt::Tween::to(cell->ui, 0.2,
                      {.x = GATHER_X, .y = GATHER_Y, .scaleX = 0, .scaleY = 0, .delay = rt::random() * 0.1});
    later(FADE_OUT_MS, std::move(then));
}

// The grid and both cursors are removed first, which leaves the chooser as the one thing that
// render steers.
void SelectFighterStage::mapStepStart() {
    GameUI::sendNotice({rt::Value("select_map")});
    clearGrid();
    selectState_ = SELECT_STATE_MAP;
    showGridParts(false);
    GameInputer::enabled = false;
    map_ = rt::make<MapSelectUI>();
    map_->x = 400;
    map_->y = 300;
    // With a scale of 0 at (400, 300) and a target of (0, 0) at full size, the chooser grows out
    // of that point. It gets its mouse handlers and is enabled only when the tween completes.
    map_->scaleX = map_->scaleY = 0;
    display_->addChild(map_);
    rt::Tween::to(
        map_, 0.3,
        {.x = 0, .y = 0, .scaleX = 1, .scaleY = 1, .ease = rt::Ease::backOut, .onComplete = guarded([this] {
                                                                                  // The chooser is handed these handlers itself, so a
                                                                                  // strong pointer to it in them would keep it alive.
                                                                                  std::weak_ptr<MapSelectUI> chooser =
                                                                                      map_;
                                                                                  auto confirm = guarded([this] {
                                                                                      if (map_)
                                                                                          map_->select(guarded(
                                                                                              [this] { nextStep(); }));
                                                                                  });
                                                                                  map_->addMouseEvents(
                                                                                      [chooser] {
                                                                                          if (auto c = chooser.lock())
                                                                                              c->prev();
                                                                                      },
                                                                                      [chooser] {
                                                                                          if (auto c = chooser.lock())
                                                                                              c->next();
                                                                                      },
                                                                                      confirm);
                                                                                  map_->inputType = "P1";
                                                                                  map_->enabled = true;
                                                                                  GameInputer::enabled = true;
                                                                              })});
}

void SelectFighterStage::showGridParts(bool shown) {
    // Parts that the art lacks are skipped.
    for (const char* name : GRID_PARTS)
        if (auto part = display_->getChildByName(name)) part->visible = shown;
}

void SelectFighterStage::showGridTitle(bool assists) {
    auto title = display_->child<rt::DisplayObjectContainer>("title");
    if (!title) return;
    if (auto fighters = title->getChildByName(uimovies::StgSelect::FIGHTER_TITLE)) fighters->visible = !assists;
    if (auto others = title->getChildByName(uimovies::StgSelect::ASSIST_TITLE)) others->visible = assists;
}

// The event goes out in every case. With AUTO_FINISH off the stage then stays open, and loading is
// not started from here.
void SelectFighterStage::finish() {
    GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_FINISH);
    if (!AUTO_FINISH) return;
    goLoadGame();
    GameUI::sendNotice({rt::Value("select_finish")});
}

void SelectFighterStage::goLoadGame() {
    // Set before the curtain starts, while leavingThroughCurtain_ follows only when it has closed.
    // Between the two the back key can still lead away, and destory recognises that case by the
    // first flag without the second.
    curtainClosing_ = true;
    StateCtrl::I()->transIn(guarded([this] {
        leavingThroughCurtain_ = true;
        MainGame::I()->loadGame();
    }));
}

// Fills in a side's picks from a list instead of from input; a player other than 1 means the
// second side. It does nothing without a cursor or during the map step, and it does not advance
// step_.
void SelectFighterStage::setSelect(int player, const std::vector<std::string>& selects) {
    auto& cursor = player == 1 ? p1_ : p2_;
    if (!cursor || selectState_ == SELECT_STATE_MAP) return;
    cursor->setCurrentSelect(selects);
    cursor->removeSelecter();
    SoundCtrl::I()->sndConfrim();
}

// The mouse and touch have no side of their own: they serve the first cursor until it is disabled,
// then the second.
SelecterItemUIPtr SelectFighterStage::firstEnabled() const {
    if (p1_ && p1_->enabled) return p1_;
    if (p2_ && p2_->enabled) return p2_;
    return nullptr;
}

void SelectFighterStage::pick(const SelecterItemUIPtr& cursor) {
    std::weak_ptr<SelectFighterStage> weak = self<SelectFighterStage>();
    const bool taken = cursor->select([weak](SelecterItemUI& c) {
        if (auto s = weak.lock(); s && !s->left_) s->onPicked(c);
    });
    // The sound follows what select returns, while the flow moves on through the callback.
    if (taken) SoundCtrl::I()->sndConfrim();
}

// With a mouse, hovering moves the cursor and a click picks. With touch, the first tap on a cell
// moves the cursor there and a second tap on it picks. Cells this cursor has already picked are
// ignored.
void SelectFighterStage::onCell(const std::string& type, SelectFighterItem& cell) {
    auto cursor = firstEnabled();
    if (!cursor || cursor->isSelected(cell.fighterData->id)) return;
    const bool standing = cursor->x == cell.selectData->x && cursor->y == cell.selectData->y;
    if (type == rt::MouseEvent::CLICK || (type == rt::TouchEvent::TOUCH_TAP && standing)) {
        // A click may land on a cell the cursor is not on yet, so it moves there first and the
        // pick applies to the clicked cell.
        if (!standing) cursor->goOnto(cell);
        pick(cursor);
        return;
    }
    if (standing) return;
    cursor->goOnto(cell);
    SoundCtrl::I()->sndSelect();
}

// Runs after a pick. A cursor with picks left moves on to a free cell; a finished one advances the
// step and is then retired.
void SelectFighterStage::onPicked(SelecterItemUI& cursor) {
    const bool isP2 = p2_.get() == &cursor;
    if (cursor.selectFinish()) {
        if (GameMode::isVsPeople()) {
            GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_STEP, picksValue(cursor.getCurrentSelectes()));
            const auto& other = isP2 ? p1_ : p2_;
            // With two people the step ends when the second side finishes, whichever side that is.
            // twoFinished_ keeps it from ending twice, and createCursors clears it for the next
            // step.
            if (other && other->selectFinish() && !twoFinished_) {
                twoFinished_ = true;
                if (!AUTO_FINISH) return;
                nextStep();
            }
        } else {
            nextStep();
        }
        cursor.removeSelecter();
        cursor.removeGroup();
        cursor.enabled = false;
        return;
    }
    // The cell just taken is no longer free, so the first side moves one to the right and the
    // second one to the left.
    if (!cursor.randoms) moveCursor(cursor, cursor.x + (isP2 ? -1 : 1), cursor.y);
}

void SelectFighterStage::render() {
    if (GameInputer::back(1)) {
        if (GameUI::showingDialog())
            GameUI::closeConfrim();
        else
            GameUI::confrim("BACK TITLE?", "返回到主菜单？", [] { MainGame::I()->goMenu(); });
    }
    // Asked again after the back key, so a dialog opened in this very call already holds the
    // cursors and the map still.
    if (GameUI::showingDialog()) return;
    // The local copy keeps the cursor alive even if a pick leads to p1_ being reset during the
    // call.
    if (auto p1 = p1_; p1 && p1->enabled) renderCursor(p1);
    if (auto p2 = p2_; p2 && p2->enabled) renderCursor(p2);
    renderMap();
}

void SelectFighterStage::renderCursor(const SelecterItemUIPtr& cursor) {
    cursor->renderRandom();
    const std::string type = cursor->inputType;
    const std::pair<bool (*)(const std::string&, int), std::pair<int, int>> moves[] = {{&GameInputer::up, {0, -1}},
                                                                                       {&GameInputer::down, {0, 1}},
                                                                                       {&GameInputer::left, {-1, 0}},
                                                                                       {&GameInputer::right, {1, 0}}};
    // Each pressed direction makes its own move from the cursor's latest position, so up and left
    // together move it twice. Choosing comes after the moves and so takes the cell reached.
    for (const auto& [query, d] : moves) {
        if (!query(type, 1)) continue;
        moveCursor(*cursor, cursor->x + d.first, cursor->y + d.second);
        SoundCtrl::I()->sndSelect();
    }
    if (GameInputer::select(type, 1)) pick(cursor);
}

void SelectFighterStage::renderMap() {
    auto chooser = map_;
    // Disabled means that the chooser is still growing in.
    if (!chooser || !chooser->enabled) return;
    const std::string& type = chooser->inputType;
    if (GameInputer::left(type, 1)) {
        chooser->prev();
        SoundCtrl::I()->sndSelect();
    }
    if (GameInputer::right(type, 1)) {
        chooser->next();
        SoundCtrl::I()->sndSelect();
    }
    if (GameInputer::select(type, 1)) {
        chooser->select(guarded([this] { nextStep(); }));
        SoundCtrl::I()->sndConfrim();
    }
}

// The cursors go together with the cells they stand on. Both pointers end up null, which render,
// setSelect and firstEnabled take as no cursor.
void SelectFighterStage::clearGrid() {
    for (auto& [key, cell] : cells_) cell->destory();
    cells_.clear();
    for (auto& standIn : standIns_)
        if (auto p = standIn->parent()) p->removeChild(standIn);
    standIns_.clear();
    for (auto* cursor : {&p1_, &p2_}) {
        if (*cursor) (*cursor)->destory();
        cursor->reset();
    }
}

void SelectFighterStage::clearAll() {
    clearGrid();
    if (map_) {
        // The tween's onComplete uses map_ without a check, so it must be stopped before the
        // pointer is reset.
        rt::Tween::killTweensOf(map_.get());
        map_->destory();
        map_.reset();
    }
}

void SelectFighterStage::destory(std::function<void()> back) {
    // Set before anything is torn down, so that a guarded callback set off by the cleanup does
    // nothing.
    left_ = true;
    // Left some other way while the curtain closed: it must not stay over the next screen.
    if (curtainClosing_ && !leavingThroughCurtain_) StateCtrl::I()->clearTrans();
    for (unsigned id : timeouts_) rt::clearTimeout(id);
    timeouts_.clear();
    clearAll();
    GameRender::remove(renderFunc_, rt::Value(self<SelectFighterStage>()));
    GameInputer::enabled = false;
    SoundCtrl::I()->BGM(rt::Value(nullptr));
    // The question about going back to the title may still be open and would otherwise stay over
    // the next screen.
    GameUI::closeConfrim();
    if (back) back();
}

}  // namespace qarn
