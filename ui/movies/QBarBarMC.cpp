/*
 * Shows the super gauge's value by reading it back from the bars, so the number follows what is
 * drawn. The script of frame 1 turns the number the right way and starts the frame listener; from
 * then on `updateText` turns the bars' visibility and x scale into text on each frame event. The
 * listener is kept in a field so that the same one can be removed when the clip has lost its
 * parent.
 */
#include "ui/movies/QBarBarMC.h"

#include <cmath>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Value.h"
#include "ui/movies/HudArt.h"
#include "ui/movies/QBarBarGroupMC.h"
#include "ui/movies/QBarLevelMC.h"

namespace qarn::uimovies {

namespace {

// The bar's fill in ten-thousandths, halves rounded up.
double tenThousandths(const rt::DisplayObject& bar) { return std::floor(bar.scaleX * 10000 + 0.5); }

}  // namespace

QBarBarMC::QBarBarMC() : MovieClip(1) {
    place<QBarLevelMC>(1, 1, "txtmc").at(12, 12);
    place<QBarBarGroupMC>(1, 1, "bar").at(28, 2);
    place(1, 1, "qi_txt", [] {
        auto holder = std::make_shared<rt::Sprite>();
        auto txt = HudArt::text(QBarBarGroupMC::WIDTH, 11, HudArt::TEXT);
        txt->name = "txt";
        // Centred on the holder's origin, so that turning the holder by a negative scale leaves
        // the number in place.
        txt->x = -QBarBarGroupMC::WIDTH / 2;
        holder->addChild(txt);
        return holder;
    }).at(28 + QBarBarGroupMC::WIDTH / 2, 14);
    frame(1, [this] {
        stop();
        if (auto holder = getChildByName("qi_txt")) {
            auto block = parent();
            // The parent isn't known in the constructor, so the side is settled here; a block with
            // another name, or no parent, gives -1.
            holder->scaleX = block && block->name == "fzqi1" ? 1 : -1;
        }
        updateText();
        // Listening needs the clip's own shared ownership, which starts after construction.
        addEventListener(rt::Event::ENTER_FRAME, onFrame_);
    });
    onFrame_ = [this](rt::Event&) {
        // Gone with its block: the number stops.
        if (!parent()) {
            removeEventListener(rt::Event::ENTER_FRAME, onFrame_);
            return;
        }
        updateText();
    };
}

void QBarBarMC::updateText() {
    auto holder = std::dynamic_pointer_cast<rt::Sprite>(getChildByName("qi_txt"));
    auto bars = child<rt::MovieClip>("bar");
    if (!holder || !bars) return;
    auto txt = holder->child<rt::TextField>("txt");
    if (!txt) return;
    auto bar1 = bars->getChildByName("bar1"), bar2 = bars->getChildByName("bar2"),
         bar3 = bars->getChildByName("bar3");
    const bool v1 = bar1 && bar1->visible, v2 = bar2 && bar2->visible, v3 = bar3 && bar3->visible;
    // Whole ten-thousandths, divided once, so that 1.5678 reads 156.78 exactly.
    double value = 0;
    // The topmost visible bar gives the fraction and each bar beneath it counts as a full 100.
    // With `bar1` and `bar2` visible and `bar2` at scale 0.5678, 10000 + 5678 = 15678 reads
    // 156.78. With `bar1` hidden the value is 0.
    if (v1 && v2 && v3)
        value = 20000 + tenThousandths(*bar3);
    else if (v1 && v2)
        value = 10000 + tenThousandths(*bar2);
    else if (v1)
        value = tenThousandths(*bar1);
    txt->setText(rt::Value::numberToString(value / 100));
}

}  // namespace qarn::uimovies
