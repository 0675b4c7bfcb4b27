#pragma once
// The parents' dashboard, which sits above the lesson map; the dashboard installs it at start-up
// in each world. Without one the map's dashboard button opens nothing.
#include <memory>

namespace Lessons {

class IParentsDashboard {
 public:
  virtual ~IParentsDashboard() = default;
  // Opens the dashboard on the given lesson level.
  virtual void ShowDashboard(int level) = 0;

  // The installed dashboard of this world, or none.
  static IParentsDashboard* Current();
  static void Install(std::shared_ptr<IParentsDashboard> dashboard);
};

}  // namespace Lessons
