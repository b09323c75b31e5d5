#pragma once
// One side's combo counter over a "hits_mc" clip: the count as a row of digits ending at
// x 45 in the clip's `ct`. Player 1's counter ("hits1") keeps the number's left edge in
// place as it grows; player 2's grows to the left. The clip plays its own pop and fade.
//
//   HitsUI hits(hitsClip);
//   hits.show(2);   // pops in
//   hits.show(3);   // pops again
//   hits.hide();    // fades out
#include "lumo/display/MCNumber.h"
#include "rt/MovieClip.h"

namespace qarn {

class HitsUI {
public:
    explicit HitsUI(rt::MovieClipPtr mc);

    void show(int hits);
    void hide();
    void destory();

    const rt::MovieClipPtr& ui() const { return mc_; }
    bool showing() const { return showing_; }

private:
    rt::MovieClipPtr mc_;
    lumo::MCNumberPtr number_;
    bool showing_ = false;
    double homeX_;
};

}  // namespace qarn
