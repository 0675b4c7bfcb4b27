#pragma once
// The transform extensions.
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
