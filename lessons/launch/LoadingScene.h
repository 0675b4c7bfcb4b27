#pragma once
// The loading scene in front of every activity, which sits above the exercise launcher; the root
// object's loading scene is installed at start-up in each world. Without one the launcher opens
// the scene through the root object's scene change.
#include <memory>
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"

namespace Lessons {

class ILoadingScene {
 public:
  virtual ~ILoadingScene() = default;
  // Opens `scene` after the download queue's items are loaded.
  virtual void StartLoadingQueue(SceneLevel scene) = 0;
  // Opens `scene` after the named bundles are loaded.
  virtual void StartLoading(SceneLevel scene, std::vector<std::string> bundles) = 0;
  // Forgets the bundles kept for the next loading.
  virtual void ClearBundleList() = 0;

  // The installed loading scene of this world, or none.
  static ILoadingScene* Current();
  static void Install(std::shared_ptr<ILoadingScene> scene);
};

}  // namespace Lessons
