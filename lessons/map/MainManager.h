#pragma once
// The lesson map (`MainScene`): the lesson list by curriculum tab, scrolled to the child's
// remembered lesson of each tab, or one lesson's page. A tab bar under the navigation bar slides
// away while the child scrolls down; the back key asks whether to quit.
#include <array>
#include <string>
#include <vector>

#include "appbase/services/AppServices.h"
#include "lessons/map/MoreLessonListManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Lessons {

class MoreLessonPageManager;

class MainManager : public Engine::MonoBehaviour {
 public:
  static constexpr float NAVI_H = 160;
  static constexpr const char* kDefaultRememberLesson =
      "Kivo Rhyme 1.1/Kivo Zentri.1/Kivo Talk 1.1/Kivo Sound.1/Kivo Read.1";
  static MainManager* Instance();

  Engine::Ref<Engine::Text> Lesson_Title;
  std::array<std::string, 2> title_lessonKey{"COMMON_TITLE_LESSON_PAGE", "COMMON_TITLE_LESSON_LIST"};
  Engine::Ref<Engine::ScrollRect> pageScrollRect;
  Engine::Ref<Engine::ScrollRect> listScrollRect;
  Engine::Ref<Engine::Button> backBindingButton;
  Engine::Ref<Engine::Transform> pageContent;
  Engine::Ref<Engine::Transform> listContent;
  // The map's list and page views, handed in by the scene that builds them.
  Engine::Ref<MoreLessonListManager> lessonList;
  Engine::Ref<MoreLessonPageManager> lessonPage;
  std::string currentPageMid;
  Engine::Ref<Engine::RectTransform> naviTab;
  std::vector<Engine::Ref<Engine::Button>> naviButtonList;
  Engine::Ref<Engine::Button> goToTopOnLessonListButton;
  float previousLessonPagePosY = 0;
  float previousLessonListPosY = 0;
  CurriculumType currentLessonType = CurriculumType::Rhyme;
  // Debug buttons, shown only while the engine's logger is on: clear one activity of the page
  // view, clear one lesson of the list view.
  Engine::Ref<Engine::GameObject> TestLessonClear, TestExerciseClear;

  // The curriculum name of a tab ("Rhyme", "Zentri", "Talk", "Sound", "Read"), empty otherwise.
  static std::string GetCurriculumType(int index);
  static int GetCurriculumIndex(CurriculumType type);
  // The list position of a remembered lesson; none for a level name that is not one of the tab's.
  static std::optional<float> RememberedPosition(int tab, const std::string& entry,
                                                 const std::function<float(const std::string&)>& heightOf);

  void OnClickLessonList(int index);
  void SetNaviBar(int index);
  void GoToLessonList();
  void GoToMoreLessonPage(const std::string& lessonId, bool fromList);
  void OnClickedNaviTabToggle(bool show);
  void OnChangePageScroll();
  void OnChangeListScroll();
  void GotoLessonOfDay(const LessonRow& lesson, int index);
  Engine::Routine SetRememberedLessonPosition(std::string curriculum);
  void CheckClearButton();
  // Clears the first open page of the current lesson not yet cleared, then refills the page.
  void OnClickClearButton();
  // Clears every open page of the first uncleared lesson of `currentLessonType`, then reloads.
  void OnClickPassLessonCheat();
  Engine::Routine PassLessonCheat();
  void OnClicked_backKeyBindingButton();
  void ExitCancel();
  bool NaviTabShown() const { return naviTabShown_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MianUIUpdate();
  bool naviTabShown_ = true;
};

}  // namespace Lessons
