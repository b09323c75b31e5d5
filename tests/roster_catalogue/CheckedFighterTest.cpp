// The roster's checks on a fighter made for them (tests/movies/checked_fighter, see its
// clip): each kind of fault is found, under the item and check the lists name, and no
// move that plays as its table means is held against it.
#include <set>
#include <string>

#include "PlayChecks.h"
#include "rt/Array.h"

namespace {

const std::vector<testsupport::ExtraFighter> CHECKED{{"checked_fighter", "assets/test/fighter/checked_fighter.movie", 1}};

std::set<std::string> items(const std::map<std::string, std::string>& found) {
    std::set<std::string> out;
    for (const auto& [item, cause] : found) out.insert(item);
    return out;
}

class CheckedFighter : public roster::PlayChecks {};

TEST_F(CheckedFighter, TheFrameTablesTellTheLongBoxAndTheShortPoses) {
    ASSERT_NO_FATAL_FAILURE(enter("checked_fighter", "plainFighter", CHECKED));
    const auto list = root()->call("kitFightCheck").as<rt::Array>();
    ASSERT_TRUE(list);
    std::map<std::string, std::set<std::string>> found;
    for (const auto& e : list->items)
        if (auto f = e.toObject()) found[f->get("kind").toString()].insert(f->get("item").toString());
    EXPECT_EQ(found["repeats"], (std::set<std::string>{"mc.longatm@88"}));
    EXPECT_EQ(found["pose"], (std::set<std::string>{"防御@4", "被打@10", "击飞_落@12"}));
}

TEST_F(CheckedFighter, PlayedFromTheKeysEachFaultIsFoundAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(enterChecks("checked_fighter", CHECKED));
    auto found = playAll();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(items(found["reach"]), (std::set<std::string>{"暗招"}));
    EXPECT_EQ(items(found["stuck"]), (std::set<std::string>{"招3"}));
    EXPECT_EQ(items(found["lands"]), (std::set<std::string>{"砍1>砍2>砍3", "砍技1"}));
    EXPECT_EQ(items(found["damage"]), (std::set<std::string>{"招1"}));
    EXPECT_EQ(items(found["pose-play"]), (std::set<std::string>{"砍1", "招1", "招3", "砍1_guarded"}));
    EXPECT_EQ(items(found["counter"]), (std::set<std::string>{"反击:砍1", "反击:招1"}));
    for (const auto& [check, list] : found)
        for (const auto& [item, cause] : list) std::cout << check << " " << item << " — " << cause << "\n";
}

}  // namespace
