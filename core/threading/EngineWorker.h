#pragma once
// The utility library's hook into the frame loop: a component on the hidden object
// "__ENGINE_WORKER__", made after the first scene has loaded and kept across scene loads. Every
// frame it runs the main-thread jobs and then the timed tasks; it forwards the application's
// focus, pause and quit notifications to AppEvents. Once it is destroyed, jobs and timed tasks no
// longer run.
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Utils::Engine {

class EngineWorker final : public ::Engine::MonoBehaviour {
 public:
  static constexpr const char* ObjectName = "__ENGINE_WORKER__";

  EngineWorker() = default;
  EngineWorker(const EngineWorker&) = delete;

  // The worker made at start-up; empty before, and after it quit or was destroyed.
  static EngineWorker* Instance();
  static bool IsQuitting();

  // Start-up hook (after the first scene): makes the worker object.
  static void CreateOnLoad();

 protected:
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

namespace Internal {
// Registers the start-up and world-reset hooks of the scheduler, the timed tasks and the worker,
// once per process.
void InstallEngineHooks();
}  // namespace Internal

}  // namespace Utils::Engine
