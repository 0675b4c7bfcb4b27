#pragma once
// The offline home: five curriculum tabs (Rhyme, Zentri, Talk, Sound, Read), the lesson list and
// the lesson page, the back (exit) button and going online again. The debug buttons that clear
// activities and lessons exist only while the engine log is on.
#include <string>
#include <vector>

#include <functional>

#include "appbase/services/AppServices.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace AssetBundleManager {

class OfflineMainManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kDefaultPositions =
      "Kivo Rhyme 1.1/Kivo Zentri.1/Kivo Talk 1.1/Kivo Sound.1/Kivo Read.1";

  static OfflineMainManager* Instance();

  // Rhyme 0; Zentri, Stem and Nature 1; Talk1 and Talk2 2; Sound 3; Read 4; else 0.
  static int GetCurriculumIndex(const std::string& curriculumName);
  // 0 "Rhyme" ... 4 "Read"; empty above 4.
  static std::string GetCurriculumType(int index);
  // The tab of a lesson id: its first curriculum name (lower-cased, in value order) it contains.
  static int TabOfLesson(const std::string& lessonId);
  // The remembered y of tab `index` in the position text: 0 without a "|" part.
  static float RememberedY(const std::string& remembered, int index);
  // Tab bar rule for a content position: +1 show, -1 hide, 0 nothing (margin 50 for the page, 1
  // for the list, where an equal position counts as lower by 0); `previous` becomes y after a
  // show or hide.
  static int TabBarMove(float y, float& previous, float margin, bool equalIsLower);

  void MianUIUpdate();
  void OnClickLessonList(int index);
  void GoToLessonList();
  void GoToMoreLessonPage(const std::string& lessonId, bool fromList);
  void SetNaviBar(int index);
  void OnClickedNaviTabToggle(bool show);
  void OnChangePageScroll(float y);
  void OnChangeListScroll(float y);
  void OnClicked_backKeyBindingButton();
  void GoToOnlineMode();
  // Debug controls: mark the current activity of the shown lesson cleared, or every page of the
  // first uncleared lesson of `currentLessonType`.
  void OnClickClearButton();
  void OnClickPassLessonCheat();

  // The scene's objects (any may be missing: the screen's state below still follows).
  Engine::Ref<Engine::ScrollRect> pageScrollRect, listScrollRect;
  Engine::Ref<Engine::Transform> pageContent, listContent;
  // The tab bar and its five tab buttons (Rhyme, Zentri, Talk, Sound, Read); child 0 of a button is its
  // highlight.
  Engine::Ref<Engine::Transform> naviTab;
  std::vector<Engine::Ref<Engine::Button>> naviButtonList;
  Engine::Ref<Engine::Button> backBindingButton, goToTopOnLessonListButton, goOnlineButton;

  std::string currentPageMid;
  bool pageShown = false;
  bool listShown = true;
  bool tabBarShown = true;
  bool backButtonShown = true;
  int highlightedTab = -1;
  float listY = 0;
  Engine::GameObject* debugButtons = nullptr;
  CurriculumType currentLessonType = CurriculumType::Rhyme;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine SetRememberedLessonPosition(int index);
  // Shows the page view (true) or the list view.
  void ShowViews(bool page);
  void SetBackButton(bool shown);
  Engine::Routine ClearLessonLoop(std::string lessonId);
  float previousLessonPagePosY = 0;
  float previousLessonListPosY = 0;
  // The go-online question to the version service is on its way.
  bool askingVersion_ = false;
};

// The intro scene's offline twin: after the settings' switch into the offline mode it starts the
// content-bundle manager and the master data, plays the splash, loads the progress store and
// opens the offline home. The binary's embedded default (offline without that switch) keeps the
// regular intro.
class OfflineIntroManager : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::AudioClip> introAudio;
  float splashPlayTime = 4.5f;
  // Fills the URL-scheme manager's app list from the master data (set by the intro scene).
  std::function<void()> setIdentificationInfos;
  // Fills over the splash, so that the wait shows it is going on (set by the intro scene).
  Engine::Ref<Engine::Slider> splashBar;

  // Whether this start runs the offline home: the offline mode entered through the settings.
  static bool Acts();
  Engine::Routine AfterIntroSplash(bool wait);

 protected:
  void Awake() override;
};

}  // namespace AssetBundleManager
