#pragma once
// The state of the current play, over the state every scene shares: play mode, the exercise being
// played and recorded, the lesson and its page list, the reward, the review detour and the town
// curriculum. Read by every layer; written only by the lesson's session
// (lessons/state/LessonSession.h), whose mirror it is. Per world, main thread only.
//
//   if (*GlobalStateData::isAdaptive) ...
#include <array>
#include <string>

#include "appbase/scenes/SceneLevel.h"
#include "appbase/state/ExerciseInfo.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

VESK_ENUM(PlayMode, int, None = 0, Play = 1, Learn = 2)
VESK_ENUM(LessonState, int, MOREPAGE = 0, MORELESSON = 1)

class GlobalStateData : public CommonGlobalStateData {
 public:
  static inline Value<SceneLevel> lastScene{SceneLevel::AppManagerScene};
  static inline Value<PlayMode> playMode{PlayMode::None};
  static inline Value<ExerciseInfo> exerciseInfo;
  static inline Value<std::string> tryMeLesson;
  static inline Value<std::string> vaz_lesson_mid;
  static inline Value<int> vaz_lesson_index{0};
  static inline Value<int> rewardMid{-1};
  static inline Value<bool> isRewardsPopup{false};
  static inline Value<bool> isAdaptive{false};
  static inline Value<std::string> beforeExerciseMid;
  static inline Value<int> TownCurriculumIndex{0};
  static inline Value<LessonState> currentLessonState{LessonState::MORELESSON};
  // The lessons opened last; kept, read by nothing.
  static inline Value<std::array<std::string, 8>> latestLessonContents;

  // True when the current lesson has no progress record, or the content id is not cleared in it.
  static bool IsTutorialContentId(const std::string& contentId);
  // The preference key of a best score: owner (offline profile, or the current profile) and
  // content (text id, or numeric id); empty with "##### No content ID #####" logged when neither.
  static std::string BestScoreKey();
};
