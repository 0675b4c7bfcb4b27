#pragma once
// The call back actions with launcher service (with `ICallBackActionsWithLauncherService`).
#include <functional>
#include <stack>
#include <string>

namespace Engine {
class AudioClip;
}

namespace VazDashboard {

// The two callbacks the host app gives the dashboard; empty until set.
class ICallBackActionsWithLauncherService {
 public:
  virtual ~ICallBackActionsWithLauncherService() = default;
};

class CallBackActionsWithLauncherService : public ICallBackActionsWithLauncherService {
 public:
  std::function<void(const std::string&)> ProfileNameClicked;
  // (relative path of a model recording, callback with the clip and whether it is the native one)
  std::function<void(const std::string&, std::function<void(Engine::AudioClip*, bool)>)>
      GetNativeAudioClipFromLauncher;
};

}  // namespace VazDashboard
