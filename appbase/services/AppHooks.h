#pragma once
// The hooks through which the root object and the play state still reach the subsystems they
// start (accounts and profiles, the content settings' edition, the lesson flow); those layers or
// the binary install them at start-up, again after a world reset. A hook left unset takes the
// stated stand-in: nobody signed in, a profile store that starts at once without profiles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appbase/services/AppServices.h"
#include "appbase/state/SessionState.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"

struct AppHooks {
  // ---- lesson flow ----
  std::function<LearningManagerBase*(Engine::GameObject*)> addLearningManager;
  std::function<std::unique_ptr<IDataController>(const std::string& path)> makeStorageDataController;
  std::function<std::unique_ptr<IDataController>()> makeWebDataController;
  // Captures the screen at the end of the frame, then calls onFinish.
  std::function<void(std::function<void()> onStart, std::function<void()> onFinish)> takeScreenshot;

  static AppHooks& Current();
};
