#pragma once
// The long-lived service between the lesson screens and the exercise launcher: one launch per
// press, the per-curriculum cleared flags, the next activity of a curriculum, the child's
// rewards, today's play time and the review suggestion. It lives on the root object (installed
// through the app's hooks) and is reached through Instance().
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appbase/popups/RewardItem.h"
#include "appbase/services/AppServices.h"
#include "lessons/launch/GoToExercise.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/DateTime.h"

namespace Lessons {

// The learning-records queries the manager asks (installed by the learning-records layer).
struct LearningRecordsQueries {
  std::function<std::optional<std::string>(const std::string& profileId)> getSuggestedActivityId;
  // Seconds spent by the profile between the two local times.
  std::function<double(const std::string& profileId, Engine::DateTime from, Engine::DateTime until)>
      getTimeSpent;
  static LearningRecordsQueries& Current();
};

class LearningManager : public LearningManagerBase {
 public:
  static LearningManager* Instance();

  // The lower-case name a lesson or page id contains when it belongs to the curriculum.
  static std::string CurriculumName(CurriculumType type);

  void GoToExercise(const std::string& pageId) override;
  std::string GetCurrentActivity(CurriculumType type) override;
  std::string GetLastContentMid(CurriculumType type);
  CurriculumType GetCurrentCurriculum() override;
  void IsCurriculumClear() override;
  void CheckCurriculumClear() override;
  void GetLessonIndex();
  void LoadData();
  void GetRewardData(std::function<void()> onComplete);
  bool IsRewarded(const std::string& lessonId) override;
  // The same calendar day in local time, and not in the future.
  static bool IsToday(int64_t milliseconds);
  static int64_t GetMillisecondsByDateTime(Engine::DateTime time);
  static Engine::DateTime GetDateTimeByMilliseconds(int64_t milliseconds);
  std::string isSuggestedActivityId() override;
  double GetTodayPlayTime() override;
  void PlayWelcomeShowReward(std::function<void(bool)> onFinish) override;
  void PlayBgmSound(bool play) override;
  void OnProfileChanged() override;
  bool CheckBundleDownloaded(const Orvane::MasterInfoVazLessonPage* page) const;

  const std::vector<RewardInfo>& RewardInfoList() const { return rewardInfoList; }
  const std::vector<std::string>& CompletedLessonList() const { return completedLessonList; }
  const std::string& SuggestedActivityId() const { return suggestedActivityId; }
  Lessons::GoToExercise* Launcher() const { return launcher_.get(); }

  bool isTestBuildReload = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<RewardInfo> rewardInfoList;
  std::vector<std::string> completedLessonList;
  std::vector<Orvane::MasterInfoVazLesson> vazLessonList;
  std::unique_ptr<Lessons::GoToExercise> launcher_;
};

}  // namespace Lessons
