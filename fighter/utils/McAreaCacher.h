#pragma once
// A cache of rectangles measured on a clip's children, so that bounds are measured at
// most once per frame number and once per child placement. Records are kept by display
// key (the child's name, "_", then its x, y, width, height and rotation joined by ","),
// so two children, or one child on two frames, with the same name and placement share
// one record; frame entries say what a frame number measured (none counts as measured).
//
//   McAreaCacher body("body");
//   auto rec = body.getAreaByDisplay(*bdmn);
//   if (!rec) rec = body.cacheAreaByDisplay(*bdmn, bdmn->getBounds(root.get()));
//   body.cacheAreaByFrame(mc->currentFrame(), {rec});
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fighter/models/HitVO.h"
#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"

namespace qarn {

class McAreaCacher : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.utils::McAreaCacher")

    // What was measured of one child: its instance name, its rectangle in the measuring
    // space, and, for a hit box, the attack definition found when it was stored.
    struct Area {
        std::string name;
        rt::Rectangle area;
        HitVOPtr hitVO;
    };
    using AreaPtr = std::shared_ptr<Area>;
    // A frame's records: one for a body box, one per hit box; empty for none.
    using FrameEntry = std::vector<AreaPtr>;

    explicit McAreaCacher(std::string name);

    const std::string& name() const { return name_; }

    // Whether the frame has an entry, an empty one included.
    bool areaFrameDefined(int frame) const;
    // The frame's entry; none when it has none or an empty one.
    const FrameEntry* getAreaByFrame(int frame) const;
    void cacheAreaByFrame(int frame, FrameEntry area);

    // The record stored under the display's key, or none.
    AreaPtr getAreaByDisplay(const rt::DisplayObject& display) const;
    // Stores a new record for the display under its key and answers it.
    AreaPtr cacheAreaByDisplay(const rt::DisplayObject& display, const rt::Rectangle& area, HitVOPtr hitVO = nullptr);

    void destory();

    static std::string displayKey(const rt::DisplayObject& display);

private:
    std::string name_;
    std::unordered_map<std::string, AreaPtr> byDisplay_;
    std::map<int, FrameEntry> byFrame_;
};

using McAreaCacherPtr = std::shared_ptr<McAreaCacher>;

}  // namespace qarn
