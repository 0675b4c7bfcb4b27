#pragma once
// The daily popup (scene "DailySystemPopupScene") with its screen-time, learning-goal and
// almost-over panels. Show stores the three flags and the completion and loads the scene
// additively; each panel shows when its flag is set. Closing the screen-time panel needs the
// child lock; once no panel is left the completion runs and the scene is unloaded.
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class DailySystemPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "DailySystemPopupScene";
  static Engine::PerWorld<bool> screenTime, learningGoal, almost;
  static Engine::PerWorld<std::function<void()>> dailyComplete;

  static void Show(bool isScreenTime, bool isLearningGoal, bool isAlmost, std::function<void()> complete);
  void OnClickScreenTimeClose();
  void OnClickLearningGoalOk();
  void OnClickAlmostOk();
  static bool CheckIsShowPopup() { return *screenTime || *learningGoal || *almost; }
  void Hide();

  Engine::Ref<Engine::GameObject> screenTimePopup, learningGoalPopup, almostTimePopup;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HideWhenDone();
};
