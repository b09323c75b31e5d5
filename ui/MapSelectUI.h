#pragma once
// The stage chooser of the select screen's last step: one stage picture at a time (every
// stage of the catalogue, "random" included) in a "select_map_mc" frame with two arrows,
// the stage's name on a plate under it when Chinese captions are on. Taking a stage writes
// its id (a drawn one for "random") into GameData::selectMap and disables the chooser for
// good; the select screen reads its keys while `enabled`.
//
//   auto chooser = rt::make<MapSelectUI>();
//   chooser->addMouseEvents([c] { c->prev(); }, [c] { c->next(); }, [c] { c->select(advance); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/MapVO.h"
#include "lumo/display/BitmapText.h"
#include "rt/Bitmap.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"

namespace qarn {

class MapSelectUI : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::MapSelectUI")
    using Back = std::function<void()>;

    void init();

    bool enabled = false;
    std::string inputType;

    void addMouseEvents(Back prev, Back next, Back confirm);
    void prev();
    void next();
    void select(Back back);
    void destory();

    int currentIndex() const { return index_; }
    const rt::MovieClipPtr& clip() const { return clip_; }
    const std::shared_ptr<lumo::BitmapText>& nameText() const { return name_; }
    const std::vector<MapPtr>& maps() const { return maps_; }

private:
    void show(int index);
    void wire(const char* child, const rt::Listener& click);
    void unwire();

    rt::MovieClipPtr clip_;
    rt::DisplayObjectPtr plate_;
    std::shared_ptr<lumo::BitmapText> name_;
    std::vector<MapPtr> maps_;
    int index_ = 0;
    std::map<std::string, rt::BitmapPtr> pictures_;
    Back prev_, next_, confirm_;
    rt::Listener over_, prevClick_, nextClick_, confirmClick_;
};

using MapSelectUIPtr = std::shared_ptr<MapSelectUI>;

}  // namespace qarn
