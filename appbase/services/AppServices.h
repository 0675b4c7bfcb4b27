#pragma once
// What the root object and the lesson flow share of the current profile: its lesson progress
// store, its learning manager (with the stand-ins the root object uses without the lesson flow)
// and the profile fields the root object reads.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"

VESK_ENUM(CurriculumType, int, Rhyme = 0, Zentri = 1, Stem = 2, Nature = 3, Talk1 = 4, Talk2 = 5, Sound = 6,
          Read = 7)
inline constexpr int kCurriculumCount = 8;

// The progress of one lesson in the current profile's progress store.
struct LessonDataInfo {
  std::string lessonMid;
  std::vector<std::string> clearedExercises;  // lesson-page ids, each once
  std::string lastExercise;

  int ClearExerciseCount() const { return static_cast<int>(clearedExercises.size()); }
  bool IsClearExercise(std::string_view pageId) const;
  // At least one open page (`content_open` 1) and at least that many pages cleared.
  bool IsClearLesson() const;
};

// The lesson-progress store of the current profile.
class IDataController {
 public:
  virtual ~IDataController() = default;
  // The record of a lesson, or none.
  virtual const LessonDataInfo* GetDataInfo(const std::string& lessonMid) const = 0;
  virtual void Load(std::function<void()> onComplete) = 0;
  // Records the exercise of the play state as the last exercise of its lesson (the current one)
  // and marks it cleared, then calls back.
  virtual void ClearContent(std::function<void()> onComplete) = 0;
};

// Progress kept in memory only: the stand-in until the lesson flow installs its device and
// server stores.
class MemoryDataController : public IDataController {
 public:
  explicit MemoryDataController(std::string path = {}) : path_(std::move(path)) {}
  const LessonDataInfo* GetDataInfo(const std::string& lessonMid) const override;
  void Load(std::function<void()> onComplete) override;
  void ClearContent(std::function<void()> onComplete) override;
  // Sets a lesson's record (tests, and stores that read their records elsewhere).
  void Put(LessonDataInfo info);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<LessonDataInfo> lessons_;
};

// The learning manager: a component of the root object. This base is the stand-in until the
// lesson flow installs its own (it keeps the flags and records what it was asked to open).
class LearningManagerBase : public Engine::MonoBehaviour {
 public:
  bool isPlayExercise = false;
  std::array<bool, kCurriculumCount> checkClearCuriculum{};
  bool isCurrentLessonRewarded = false;
  std::string suggestedActivityId;

  // Opens the lesson page's activity, once per setting of isPlayExercise.
  virtual void GoToExercise(const std::string& pageId);
  // Recomputes checkClearCuriculum from the progress store.
  virtual void IsCurriculumClear() {}
  // Sets isCurriculumClear of the play state for the current lesson's curriculum.
  virtual void CheckCurriculumClear() {}
  virtual bool IsRewarded(const std::string& lessonMid);
  // The review suggestion of the current profile (also kept in suggestedActivityId).
  virtual std::string isSuggestedActivityId() { return suggestedActivityId; }
  // Seconds the current profile spent in activities today.
  virtual double GetTodayPlayTime() { return 0; }
  virtual std::string GetCurrentActivity(CurriculumType) { return {}; }
  // The curriculum of the current lesson.
  virtual CurriculumType GetCurrentCurriculum() { return CurriculumType::Rhyme; }
  // The welcome reward, the first time per installation; onFinish(entered).
  virtual void PlayWelcomeShowReward(std::function<void(bool)> onFinish) {
    if (onFinish) onFinish(false);
  }
  virtual void OnProfileChanged() {}
  virtual void PlayBgmSound(bool) {}

  // What the stand-in was asked to open, in order.
  std::vector<std::string> openedExercises;

  // The lesson flow's learning manager while it lives (none before it wakes).
  static LearningManagerBase* Current();

 protected:
  static void SetCurrent(LearningManagerBase* manager);
  // Forgets the manager when it is the current one.
  static void ClearCurrent(LearningManagerBase* manager);
};

// The current child profile, as far as the root object reads it.
struct AppProfile {
  std::string profile_ID;
  int DailyScreenTimeLimit = 0;              // minutes, 0: no limit
  int ReviewTime_Frequency = 0;              // 0 to 100
  std::vector<bool> ReviewTime_Preferences;  // by skill number
  int englishLevel_packet = 0;               // 0: no English level set
};
