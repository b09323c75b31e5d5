/*
 * Keeps teams in a map sorted by id and mirrors them into the public list after each change.
 * Lookups use the map, so an edit made directly to the list does not reach them and is lost at the
 * next rebuild.
 */
#include "data/TeamMap.h"

namespace qarn {

void TeamMap::clear() {
    byId_.clear();
    teams.clear();
}

TeamVOPtr TeamMap::getTeam(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<TeamVOPtr> TeamMap::getOtherTeams(int id) const {
    std::vector<TeamVOPtr> others;
    for (const auto& [teamId, team] : byId_)
        if (teamId != id) others.push_back(team);
    return others;
}

void TeamMap::add(const TeamVOPtr& team) {
    if (!team) return;
    byId_[team->id] = team;
    rebuildTeams();
}

// Matches by id: the team registered under that id goes, even if it is another object.
void TeamMap::remove(const TeamVOPtr& team) {
    if (!team) return;
    byId_.erase(team->id);
    rebuildTeams();
}

void TeamMap::rebuildTeams() {
    teams.clear();
    for (const auto& [id, team] : byId_) teams.push_back(team);
}

}  // namespace qarn
