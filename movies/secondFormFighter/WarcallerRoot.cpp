/*
 * Builds the attack tables of both forms and the root clip that holds them. The first table is
 * written out in full; the second is derived from it while the root is constructed, by swapping in
 * changed lines and slotting new ones behind the id they follow, so shared lines have one source
 * and one order. The constructor offers the face poses, then binds each form clip to its frame
 * with its own table and the common statistics.
 */
#include "WarcallerRoot.h"

#include <algorithm>
#include <utility>

#include "FirstFormClip.h"
#include "SecondFormClip.h"
#include "WarcallerLook.h"

namespace secondFormFighter {

namespace {

// id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
const std::vector<kit::Attack> firstTable{
    {"tk", 30, 6, 5, 15, 1000, 0, false},    {"ku", 50, 1, 0, 0, 300, 0, false},     {"ku2", 30, 1, 0, 0, 300, 1, false},
    {"k1", 30, 2, 1, 0, 300, 0, false},      {"k2", 30, 2, 1, 0, 300, 0, false},     {"k3", 30, 2, 1, 0, 500, 0, false},
    {"k4", 30, 2, 0, 0, 600, 0, false},      {"k5", 30, 2, 0, 0, 600, 0, false},     {"k6", 30, 6, 6, 0, 600, 1, false},
    {"u", 50, 1, 0, 0, 600, 0, false},       {"u12", 50, 1, 0, 0, 600, 0, false},    {"u13", 50, 1, 0, 0, 600, 0, false},
    {"u14", 50, 1, 0, -4, 1900, 0, false},   {"u16", 50, 2, 15, 0, 500, 0, true},    {"u161", 50, 3, 4, -4, 500, 1, false},
    {"kj2", 30, 1, 0, 6, 300, 0, false},     {"ki", 20, 1, 0, 6, 300, 0, false},     {"ki2", 50, 7, 0, 6, 300, 1, false},
    {"ki1", 80, 3, 0, 10, 300, 1, false},    {"wj", 30, 11, 0, 0, 600, 0, true},     {"zh1atm", 30, 6, 0, 6, 300, 0, false},
    {"su", 50, 3, 0, 0, 800, 0, false},      {"su1", 15, 2, 0, 0, 700, 0, false},    {"su2", 10, 3, 6, -6, 700, 1, false},
    {"sj", 50, 7, 0, 6, 300, 0, false},      {"sj12", 0, 10, 0, 0, 800, 0, false},   {"wu", 70, 9, 6, 3, 1300, 0, false},
    {"adj", 30, 11, 0, 0, 800, 0, true},     {"adu", 30, 11, 0, 0, 300, 0, true},    {"adu1", 30, 6, 3, -10, 300, 1, true},
    {"adj1", 30, 3, 0, 0, 500, 0, false},    {"i", 80, 5, -5, 0, 900, 0, true},      {"i2", 20, 1, 0, -4, 1200, 0, false},
    {"i3", 50, 2, 0, 0, 800, 0, false},      {"i31", 50, 7, 6, -2, 800, 1, false},   {"wi", 30, 1, 12, 0, 900, 0, false},
    {"wi1", 50, 1, 0, 0, 900, 0, false},     {"wi2", 50, 1, -3, 0, 900, 0, false},   {"wi3", 80, 5, 6, -6, 900, 1, false},
    {"si", 50, 1, 0, 0, 900, 0, true},       {"si1", 50, 6, 0, 0, 900, 1, false},
};

// The second form's column: the lines it changes, and its own lines after the id they follow.
const std::vector<kit::Attack> secondChanges{
    {"u16", 50, 2, 20, 0, 500, 0, true},   {"wj", 30, 6, 0, 0, 600, 0, true},     {"su", 50, 3, 10, 0, 800, 0, false},
    {"su1", 20, 2, 0, 0, 700, 0, false},   {"su2", 10, 3, 7, -6, 700, 1, false},  {"wu", 70, 7, 0, 0, 1300, 0, false},
    {"i", 80, 1, 0, -6, 900, 0, false},    {"i2", 50, 1, 6, 0, 1200, 0, false},   {"wi", 30, 7, 2, 3, 1200, 0, true},
};
// The key is the id a line comes after, and it may itself be one of these own lines: si13 hangs on
// si12, and si14 on si13. The links must not form a ring, or the loop in secondTable would never
// end.
const std::vector<std::pair<std::string, kit::Attack>> secondOwn{
    {"i2", {"i21", 80, 6, 6, -6, 1200, 1, true}},
    {"si1", {"si12", 0, 10, 0, 0, 3000, 0, true}},
    {"si12", {"si13", 60, 1, 0, 0, 1000, 0, false}},
    {"si13", {"si14", 100, 6, 10, -10, 500, 1, false}},
};

// Walks the first table in order, so a changed line keeps its place: su gets hitx 10 instead of 0
// but still stands between zh1atm and su1. A change whose id is not in the first table would never
// be used.
std::vector<kit::Attack> secondTable() {
    std::vector<kit::Attack> table;
    const auto add = [&table](const kit::Attack& line) {
        auto changed = std::ranges::find(secondChanges, line.id, &kit::Attack::id);
        table.push_back(changed != secondChanges.end() ? *changed : line);
    };
    for (const auto& line : firstTable) {
        add(line);
        // Follows the chain from the id just added. After si1 it adds si12, si13 and si14, finds
        // nothing behind si14 and stops; after i2 it adds just i21.
        for (auto after = line.id;;) {
            auto own = std::ranges::find(secondOwn, after, &std::pair<std::string, kit::Attack>::first);
            if (own == secondOwn.end()) break;
            table.push_back(own->second);
            after = own->second.id;
        }
    }
    return table;
}

const kit::Stats stats{.speed = 10, .jumpPower = 17, .heavy = 3, .defenseType = 0};

}  // namespace

WarcallerRoot::WarcallerRoot() : FighterRoot(3) {
    // The face poses come from the second form's look, whichever form is on stage.
    const kit::SketchLook look = WarcallerLook::second();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    form<FirstFormClip>(2, {.attacks = firstTable, .stats = stats});
    form<SecondFormClip>(3, {.attacks = secondTable(), .stats = stats});
}

}  // namespace secondFormFighter
