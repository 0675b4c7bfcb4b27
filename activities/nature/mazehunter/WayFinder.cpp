/*
 * Grows one candidate path by a cell per step and tells the map when it splits, dies or arrives.
 * Each step works from the last cell: no way on removes the candidate, one extends it, and several
 * also create branches.
 */
#include "activities/nature/mazehunter/WayFinder.h"

#include <algorithm>

#include "activities/nature/mazehunter/MazeHunterMapCreator.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"

namespace MazeHunter {

void WayFinder::FindNextWay(MazeHunterMapCreator& map) {
  if (isGole) return;
  if (ways.empty()) {
    Debug::LogWarning("Something wrong int way data");
    // A path that names no cell can never move; left in place it would keep a driver stepping.
    map.RemoveFinder(wayId);
    return;
  }
  Debug::LogFormat("id = {0} ways = {1}", wayId, WaysText());
  const NearBlockInfo last = ways.back();
  // Catches a path that begins on the destination and a branch that was handed over already
  // standing there, since branches are not tested when made.
  if (map.IsDestinationIndex(last.index)) return IsOnDestination(map);
  std::vector<NearBlockInfo> next;
  if (auto* block = map.GetBlockByIndex(last.index))
    for (const auto& neighbour : block->nextWayIndexes) {
      // Skipping cells already on the path keeps it free of loops, so a candidate cannot circle
      // forever.
      bool onPath = std::any_of(ways.begin(), ways.end(),
                                [&](const NearBlockInfo& cell) { return cell.index == neighbour.index; });
      if (!onPath) next.push_back(neighbour);
    }
  // Nothing may touch this candidate after the map has dropped it: the map may have held it last.
  if (next.empty()) return map.RemoveFinder(wayId);
  // With path 3 4 and next holding 5, 6 and 8, this path becomes 3 4 5 and the loop below adds 3 4
  // 6 and 3 4 8.
  ways.push_back(next.front());
  if (map.IsDestinationIndex(next.front().index)) return IsOnDestination(map);
  for (size_t i = 1; i < next.size(); ++i) {
    auto branch = ways;
    // The copy already ends in the first choice, so its last cell is replaced, not followed by
    // another.
    branch.back() = next[i];
    map.AddFinder(std::move(branch));
  }
}

// The flag goes first so that a further step returns at once. Dropping every candidate comes last,
// because the log and ShowWay still read this object's path.
void WayFinder::IsOnDestination(MazeHunterMapCreator& map) {
  isGole = true;
  map.RemoveFinderExceptIndex(wayId);
  Debug::LogFormat(" SUCCESS  id = {0} ways = {1}", wayId, WaysText());
  map.ShowWay(ways);
  map.RemoveAllFinder();
}

NearBlockInfo WayFinder::GetOnLastWay() const {
  if (ways.empty()) {
    Debug::LogWarning("Something wrong int way data");
    return {-1, Direction::NONE};
  }
  return ways.back();
}

float WayFinder::GetDistanceToDestination(const MazeHunterMapCreator& map) const {
  auto gap = map.GetGapToDestination(GetOnLastWay().index);
  return Engine::Vector2{gap.x, gap.y}.magnitude();
}

// A result of 0 can also mean a match in first place, and for an empty list it is not a usable
// position.
int WayFinder::GetPriorityWayIndex(const std::vector<NearBlockInfo>& neighbours, Direction direction) {
  for (size_t i = 0; i < neighbours.size(); ++i)
    if (neighbours[i].dir == direction) return static_cast<int>(i);
  return 0;
}

std::string WayFinder::WaysText() const {
  std::string text;
  for (const auto& cell : ways) text = Engine::Format("{0} _ {1}", text, cell.index);
  return text;
}

}  // namespace MazeHunter
