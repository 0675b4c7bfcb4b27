#pragma once
// The path of a scene object from its root, such as "/A/B".
#include <string>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class TransformExtensions {
 public:
  // "/" + name for a root, else the parent's path + "/" + name.
  static std::string GetPath(const Engine::Transform* transform);
};

}  // namespace VazDashboard
