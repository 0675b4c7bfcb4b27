#pragma once
// The reward popup (scene "RewardPopupScene"): presents the episode a lesson unlocked. Show
// stores its arguments in the waiting fields and loads the scene additively (an open popup is
// hidden first); the popup fills itself when it starts, shows its panel after `popupTime` and
// its two buttons hide it and call their action.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RewardPopupScene : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "RewardPopupScene";

  static Engine::PerWorld<Engine::Ref<RewardPopupScene>> instance;
  static Engine::PerWorld<std::string> thumbnailPath, programName, titleName, subName;
  static Engine::PerWorld<std::function<void()>> onClickReward, onClickClose;
  static Engine::PerWorld<int> programType;
  static Engine::PerWorld<bool> isWelcome;

  static void ShowRewardPopup(const Orvane::MasterInfoVazReward& reward, const std::string& title,
                              bool welcome, std::function<void()> onReward, std::function<void()> onClose);
  static bool IsShowing() { return static_cast<bool>(*instance); }
  static void Hide();
  void OnClickSeeRewardButton();
  void OnClickCloseButton();

  // Scene objects.
  Engine::Ref<Engine::Image> thumbnailImage;
  Engine::Ref<Engine::Text> programText, titleText, subText, programButtonText;
  Engine::Ref<Engine::GameObject> objPopup;
  std::vector<Engine::Ref<Engine::GameObject>> programObject;
  float popupTime = 0.5f;
  std::shared_ptr<Engine::AudioClip> bgAudio;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
};
