#pragma once
// The rewards popup (additive scene "AllRewardsPopupScene"): every reward of the master data in
// id order; the first ones, as many as the child has earned, are open and play their episode,
// the rest are locked. Three tabs show all rewards or those of one programme.
#include <functional>
#include <string>
#include <vector>

#include "appbase/popups/RewardItem.h"
#include "lessons/learning/LearningManager.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Lessons {

VESK_ENUM(ToggleType, int, All = 0, Ombrans = 1, Stories = 2)

class AllRewardsPopupManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "AllRewardsPopupScene";
  static AllRewardsPopupManager* Instance();
  static std::function<void()>& OnClosePopup();
  static constexpr Engine::Color kUnselected{0.54509807f, 0.66015625f, 0.74509805f, 1};

  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  std::vector<Engine::Ref<Engine::Text>> labelText;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::ScrollRect> rewardScrollRect;
  Engine::Ref<Engine::GameObject> infoPopup;

  const std::vector<Engine::Ref<RewardItem>>& Items() const { return rewardItemInfoList_; }
  int SelectedTab() const { return beforeToggleIndex_; }
  bool IsFirst() const { return isFirst_; }
  // The content bundles of the thumbnails, one per item.
  const std::vector<std::string>& BundleNames() const { return bundleNames_; }

  void TogglesInit();
  void InitializedPopup();
  void SelectToggle(int index);
  void OnClickCloseButton();
  void OnClickShowInfo();
  void OnClickCloseInfo();

  static void RegisterScene();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int beforeToggleIndex_ = 0;
  std::vector<RewardInfo> rewardInfoList_;
  std::vector<Engine::Ref<RewardItem>> rewardItemInfoList_;
  bool isFirst_ = false;
  std::vector<std::string> bundleNames_;
};

}  // namespace Lessons
