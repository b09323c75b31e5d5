#pragma once
// The fight's teams by id. `teams` lists them in ascending id, the order every device of
// a LAN match walks them in.
#include <map>
#include <memory>
#include <vector>

#include "data/TeamVO.h"
#include "rt/Object.h"

namespace qarn {

class TeamMap : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::TeamMap")

    std::vector<TeamVOPtr> teams;

    void clear();
    TeamVOPtr getTeam(int id) const;
    // A new list of every team whose id differs from id.
    std::vector<TeamVOPtr> getOtherTeams(int id) const;
    // Registers the team under its id, replacing a team of that id.
    void add(const TeamVOPtr& team);
    void remove(const TeamVOPtr& team);

private:
    void rebuildTeams();
    std::map<int, TeamVOPtr> byId_;
};

}  // namespace qarn
