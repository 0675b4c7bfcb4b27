#pragma once
// The parental gate: three numbers from 1 to 99 that a grown-up presses from the smallest to the
// largest. The third correct press reports true and closes the gate; a wrong press draws three
// new numbers; closing reports false. Scenes "KidsLockPopupScene" and, for the town map,
// "NewKidsLockPopup".
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

class KidLockPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "KidsLockPopupScene";
  static constexpr const char* kTownSceneName = "NewKidsLockPopup";

  static Engine::PerWorld<std::function<void(bool)>> kidsUnlock;
  static Engine::PerWorld<std::string> currentScene;
  static Engine::PerWorld<std::string> title;
  static Engine::PerWorld<std::string> content;
  static Engine::PerWorld<bool> isTextKey;
  static Engine::PerWorld<std::vector<int>> numberChoiceList;
  static Engine::PerWorld<std::vector<int>> numberSortValueList;
  static Engine::PerWorld<int> pressCount;

  static bool KidsUnLock() { return *unLock; }
  static void SetKidsUnLock(bool value) { *unLock = value; }

  static void ShowKidsLockPopup(std::function<void(bool)> unlock);
  static void ShowKidsLockPopup(std::string title, std::string content, std::function<void(bool)> unlock,
                                bool isTextKey);
  static void ShowTownKidsLockPopup(std::function<void(bool)> unlock);

  // Bound to each number button with the button's own object.
  void OnButtonNumberCheck(Engine::GameObject* textNumObj);
  void OnClose();

  Engine::Ref<Engine::GameObject> buttongrid;
  std::array<Engine::Ref<Engine::Text>, 3> numberTextArray;
  Engine::Ref<Engine::Text> titleText, contentText;
  Engine::Ref<Engine::GameObject> catBody, catArm;

  static void BuildScene(Engine::Scene scene);
  static void BuildTownScene(Engine::Scene scene);

 protected:
  void OnEnable() override { ResetChallenge(); }

 private:
  static Engine::PerWorld<bool> unLock;
  void ResetChallenge();
  static void ApplyText(std::string& value, Engine::Text* label);
  static void Build(const char* sceneName, bool town);
  void CloseGate();
};
