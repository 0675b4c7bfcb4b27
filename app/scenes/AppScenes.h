#pragma once
// Registers every scene of SceneLevel, in build order, with the scene manager, plus the popup
// scenes. The first scene builds the root object "AppManager" with the settings below. Scenes
// whose content comes from later subsystems get a placeholder builder (a root object named after
// the scene; for an activity, a page with its name and a back button); those subsystems register their own builder under the same name, which
// replaces it. Call at start-up, again after a world reset (which empties the registry).
#include <functional>

#include "platform/runtime/PerWorld.h"

namespace Engine {
class GameObject;
}
class AppManager;
class LearningManagerBase;

namespace AppScenes {

// The first scene's values for the root object's settable fields.
struct RootSettings {
  bool useWebServer = true;
  bool useWebMasterData = true;
  bool useFPS = false;
  bool useAssetBundleSizeMessage = true;
  bool useLoginTest = false;
  bool forceOffline = false;
  bool useProfileStore = false;
  std::function<LearningManagerBase*(Engine::GameObject*)> makeLearningManager;
};
RootSettings& Root();

void Register();
// Whether the scene's builder is still the placeholder.
bool IsPlaceholder(const char* sceneName);

}  // namespace AppScenes
