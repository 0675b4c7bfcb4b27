#pragma once
// Scene components for the battery: a gauge with level pictures and a charging mark, and the
// low-battery warnings at 10 % and 5 %. Both read the battery once when created and then every
// second while they live.
#include <functional>
#include <string>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

class BatteryIndicator : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> batteryGage;
  Engine::Ref<Engine::GameObject> batteryPercentQuater;
  Engine::Ref<Engine::GameObject> batteryPercentHalf;
  Engine::Ref<Engine::GameObject> batteryPercentFull;
  Engine::Ref<Engine::GameObject> batteryCharging;

  // One reading shown: gauge, level picture, charging mark.
  void Refresh();

 protected:
  void Awake() override;

 private:
  Engine::Routine CheckBattery();
};

class BatteryManager : public Engine::MonoBehaviour {
 public:
  // Shows the message box with one OK button and no callback (replaceable for tests).
  static Engine::PerWorld<std::function<void(const std::string& message)>> showMessageBox;

  bool isMessageShow5 = false;
  bool isMessageShow10 = false;

  // One pass of the warning rules for level `level` (0..1, -1 unreported).
  void Check(float level);

 protected:
  void Awake() override;

 private:
  Engine::Routine CheckBattery();
};
