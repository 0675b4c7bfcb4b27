#pragma once
// An entry of the rewards list: the episode a reward unlocks, with its image faded in once it
// has loaded, its programme and episode, a mark when it was earned today and a lock while it is
// not earned. A press on an earned entry opens its episode; on a locked one it shows
// "COMMON_REWARD_NONE".
#include <string>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// A reward with its row and whether it was earned today.
struct RewardInfo {
  Orvane::MasterInfoVazReward rewardInfo;
  bool isToday = false;
};

class RewardItem : public Engine::MonoBehaviour {
 public:
  Engine::Color transparent{1, 1, 1, 0};
  std::string activityID;
  Engine::Ref<Engine::Button> thumbnailBtn;
  Engine::Ref<Engine::Text> title, subTitle;
  Engine::Ref<Engine::GameObject> isToday;
  Engine::Ref<Engine::GameObject> isOpenImg;

  const std::string& ProgramName() const { return programName_; }
  void SetButtonIndex(int index) { buttonIndex_ = index; }

  // Does nothing while the entry is not active in the scene.
  void RewardUpdate(const RewardInfo& info, bool isOpen);
  void OnRewardButtonClicked();

 private:
  Engine::Routine FadeInThumbnail();

  std::string programName_;
  int buttonIndex_ = 0;
  Engine::RoutineHandle fade_;
};
