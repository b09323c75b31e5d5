// Every shipped fighter movie's frame tables against what a fight shows of them, the kit's
// checks without play: no hit box of an attack stands past the engine's hit gap unless its
// movie declares the repeats its Part gives ("repeats"), no label the engine plays a number
// of frames of (the stagger, the guard, the landing) has fewer frames of its own ("pose"),
// both kitFightCheck, and every attack id of its tables is carried by a hit box, a launched
// clip, a bullet or a direct strike ("uncarried", kitUncarried); save what the movie's
// roster-expect.txt intends and what known-faults.txt lists. One case a movie, under its
// first record.
#include <map>
#include <string>
#include <vector>

#include "RosterFaults.h"
#include "rt/Array.h"
#include "support/KeyFight.h"
#include "support/RosterCatalogue.h"

namespace {

std::vector<std::string> movies() {
    std::vector<std::string> out;
    for (const auto& id : roster::idsOf("fighter.xml"))
        if (roster::movieOf(id) == id) out.push_back(id);
    return out;
}

class RosterFightCheck : public testsupport::KeyFight, public testing::WithParamInterface<std::string> {};

TEST_P(RosterFightCheck, TheFrameTablesShowWhatTheFightHolds) {
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    ASSERT_TRUE(root()->hasMethod("kitFightCheck")) << "not a kit fighter root";
    const auto list = root()->call("kitFightCheck").as<rt::Array>();
    ASSERT_TRUE(list);
    std::map<std::string, std::map<std::string, std::string>> found{{"repeats", {}}, {"pose", {}}, {"uncarried", {}}};
    for (const auto& entry : list->items)
        if (auto f = entry.toObject()) found[f->get("kind").toString()][f->get("item").toString()] = f->get("cause").toString();
    if (auto ids = root()->call("kitUncarried").as<rt::Array>())
        for (const auto& id : ids->items)
            found["uncarried"][roster::token(id.toString())] =
                "no hit box, launched clip, bullet or direct strike of its clips carries it";
    for (const auto& [check, items] : found) roster::compare(GetParam(), check, items, {GetParam()}, true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterFightCheck, testing::ValuesIn(movies()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
