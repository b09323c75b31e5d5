/*
 * Draws one HP bar and keeps its label in step with it. The fill is the x scale of `bar`, set from
 * outside; updateLabel() reads it back on each frame event to move the label and write the
 * percentage.
 */
#include "ui/movies/HpBarBarMC.h"

#include <algorithm>
#include <cmath>

#include "rt/Event.h"
#include "rt/TextField.h"
#include "rt/Value.h"
#include "ui/movies/HpLabelMC.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

HpBarBarMC::HpBarBarMC() : MovieClip(1) {
    place(1, 1, "slot", [] {
        return HudArt::rect(ANCHOR - LENGTH - 2, -2, LENGTH + 4, HEIGHT + 4, 0x000000, 0.7, HudArt::EDGE);
    });
    place(1, 1, "redbar", [] { return HudArt::rect(-LENGTH, 0, LENGTH, HEIGHT, HudArt::DAMAGE); }).at(ANCHOR, 0);
    place(1, 1, "bar", [] {
        auto bar = HudArt::rect(-LENGTH, 0, LENGTH, HEIGHT, HudArt::HP);
        bar->graphics.beginFill(0xFFFFFF, 0.25);
        bar->graphics.drawRect(-LENGTH, 0, LENGTH, HEIGHT / 3);
        bar->graphics.endFill();
        return bar;
    }).at(ANCHOR, 0);
    place<HpLabelMC>(1, 1, "hp").at(5, 0);
    frame(1, [this] {
        stop();
        // The name is read here because the constructor does not know it yet.
        if (auto hp = child<rt::MovieClip>("hp")) hp->gotoAndStop(name == "bar1" ? 1 : 2);
        updateLabel();
        // Listening needs the clip's own shared ownership, which starts after construction.
        addEventListener(rt::Event::ENTER_FRAME, onFrame_);
    });
    onFrame_ = [this](rt::Event&) {
        // Gone with its strip: the label stops.
        if (!parent()) {
            // onFrame_ is kept as a member so that the same listener can be taken off again.
            removeEventListener(rt::Event::ENTER_FRAME, onFrame_);
            return;
        }
        updateLabel();
    };
}

void HpBarBarMC::updateLabel() {
    auto bar = getChildByName("bar");
    auto hp = child<rt::MovieClip>("hp");
    if (!bar || !hp) return;
    // A half-full bar puts the label at 5 + 129 = 134; below about 22% it stays at MAX_X.
    hp->x = std::min(5 + LENGTH * (1 - bar->scaleX), MAX_X);
    auto mc = hp->child<rt::DisplayObjectContainer>("mc");
    auto txt = mc ? mc->child<rt::TextField>("hptxt") : nullptr;
    // Rounds to two decimals: 0.12346 gives "12.35%".
    if (txt) txt->setText(rt::Value::numberToString(std::floor(bar->scaleX * 10000 + 0.5) / 100) + "%");
}

}  // namespace qarn::uimovies
