#pragma once
// What sets one weekly metrics page apart from another (the study-time and keywords page, the
// speech progress tab): how a tile shows a graph's number, by-level graphs, full-screen taps.
#include <functional>
#include <optional>
#include <string>

#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

template <class Tile>
struct WeeklyPageSetup {
  // Shows on the tile the number that belongs to graph 0 or 1 and hides the other.
  std::function<void(Tile&, int graph)> showTileNumber;
  // Graphs start by level and the level buttons switch between by level and by day.
  bool presentsByLevel = false;
  // A background tap on either graph toggles the full-screen area.
  bool fullScreenOnTap = false;
  // The program of the key a profile change selects, given the selected key; none without it.
  std::function<std::optional<std::string>(const Model::ProfileProgramID&)> programOnProfileChange;
};

}  // namespace VazDashboard
