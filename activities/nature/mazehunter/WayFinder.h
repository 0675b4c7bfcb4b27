#pragma once
// One candidate path of the map's route search, a debugging aid that no game step starts: the
// cells from the character's cell, each with the direction that led there. A step extends the path
// by the first open neighbour not yet on it and hands every further one to a new candidate; the
// first candidate to reach the destination wins and the search ends.
#include <string>
#include <utility>
#include <vector>

#include "activities/nature/mazehunter/MazeHunterMaze.h"

namespace MazeHunter {

class MazeHunterMapCreator;

class WayFinder {
 public:
  int wayId = 0;
  std::vector<NearBlockInfo> ways;
  bool isGole = false;

  WayFinder(int id, std::vector<NearBlockInfo> cells) : wayId(id), ways(std::move(cells)) {}

  // One step of this candidate on `map`; nothing once it has reached the destination. A path
  // with nowhere left to go leaves the map's candidates.
  void FindNextWay(MazeHunterMapCreator& map);
  // Marks the path found: the map keeps it alone, flashes its cells, then drops every candidate.
  void IsOnDestination(MazeHunterMapCreator& map);
  // The last cell of the path; index -1 (with a warning) for an empty path.
  NearBlockInfo GetOnLastWay() const;
  // From the last cell to the destination cell, in world units of the x-y plane.
  float GetDistanceToDestination(const MazeHunterMapCreator& map) const;
  // The position of the first neighbour reached in `direction`; 0 when none is.
  static int GetPriorityWayIndex(const std::vector<NearBlockInfo>& neighbours, Direction direction);
  // " _ 3 _ 4 _ 11": the path as the log writes it.
  std::string WaysText() const;
};

}  // namespace MazeHunter
