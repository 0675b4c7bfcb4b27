#pragma once
// What the lesson flow asks of the root object: the steps after an activity (clear, next,
// repeat, review detour, lesson end, curriculum end), its popups and its scene stack. Each
// operation goes to the root object (AppNavigator) when one exists; an operation set here takes
// its place (tests, and tools that frame an activity without the app). Without either it does
// nothing, calls its callback at once, or answers no. `present` stands for a root object.
#include <functional>
#include <string>

class IDataController;

namespace Lessons {

struct LessonRoot {
  using Action = std::function<void()>;

  bool present = false;
  // The lesson-progress store of the current profile; none before the first profile load.
  std::function<IDataController*()> dataController;

  // Marks the current exercise cleared in the progress store, then runs the action.
  std::function<void(Action onComplete)> clearExercise;
  // The current page is the lesson's last uncleared one.
  std::function<bool()> checkLastActivity;
  std::function<void()> goToNextActivity;
  std::function<bool()> isAdaptiveActivity;
  std::function<void()> gotoAdaptiveActivity;
  std::function<void(std::function<void(bool)> onAnswer)> showRewardPopup;
  std::function<void()> repeatExercise;
  std::function<void()> lessonClearExercise;
  std::function<void(bool isBack)> clearCurriculum;
  std::function<void(Action onComplete)> showDailySystemPopup;
  // Back to the previous scene of the scene stack.
  std::function<void(Action onLoaded)> beforeSceneChange;
  // Loads the current scene again (a restart of the activity): a forward change to the root
  // object's current scene.
  std::function<void()> reloadCurrentScene;
  std::function<void()> stopDelayAction;
  std::function<void()> reStartApplication;

  static LessonRoot& Current();

  // A root object exists (or `present` is set).
  static bool Present();
  // The current lesson has a progress record that marks the page cleared.
  static bool IsClearedContentId(const std::string& pageId);

  // The operations with the rule for unset ones.
  static IDataController* DataController();
  static void ClearExercise(Action onComplete);
  static bool CheckLastActivity();
  static void GoToNextActivity();
  static bool IsAdaptiveActivity();
  static void GotoAdaptiveActivity();
  static void ShowRewardPopup(std::function<void(bool)> onAnswer);
  static void RepeatExercise();
  static void LessonClearExercise();
  static void ClearCurriculum(bool isBack);
  static void ShowDailySystemPopup(Action onComplete);
  static void BeforeSceneChange(Action onLoaded = {});
  static void ReloadCurrentScene();
  static void StopDelayAction();
  static void ReStartApplication();
};

}  // namespace Lessons
