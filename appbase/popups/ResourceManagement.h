#pragma once
// The resource-management popup (scene "ResourceManagementPopup"): Show logs every open lesson
// page whose content has a recorded download size, then loads the scene additively (an open one
// is hidden first). Both buttons hide it and call their action (none in this app).
#include <functional>
#include <string>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class ResourceManagement : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "ResourceManagementPopup";
  static Engine::PerWorld<Engine::Ref<ResourceManagement>> instance;
  static Engine::PerWorld<std::string> thumbnailPath, titleName, subName;
  static Engine::PerWorld<std::function<void()>> onClickReward, onClickClose;

  // A lesson's stored content (declared for the popup's list, not filled).
  struct LessonDataInfo {
    std::string lessonNumId;
    std::string lessonName;
    bool isStar = false;
    int capacity = 0;
  };

  static void ShowResourceManagement();
  static void Hide();
  void OnClickSeeRewardButton();
  void OnClickCloseButton();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override { *instance = this; }
};
