#pragma once
// A loaded scene, as a small value naming it. A Scene stays valid while the scene is loaded.
#include <string>
#include <vector>

namespace Engine {

class GameObject;
namespace detail {
struct World;
}

class Scene {
 public:
  Scene() = default;

  // False for a default Scene or one that has been unloaded.
  bool IsValid() const;
  bool isLoaded() const { return IsValid(); }
  // Empty when not valid.
  std::string name() const;
  // Index in the scene list of the build; -1 for scenes made at run time.
  int buildIndex() const;
  int handle() const { return handle_; }
  int rootCount() const;
  // Root objects in hierarchy order.
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

 private:
  friend struct detail::World;
  friend class SceneManager;
  friend class GameObject;
  explicit Scene(int handle) : handle_(handle) {}
  int handle_ = 0;
};

}  // namespace Engine
