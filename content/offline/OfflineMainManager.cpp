/*
 * Runs the offline main screen, which switches between a lesson list and a lesson page under a tab
 * bar, and the intro that leads to it. The intro waits for the splash, the master data and the
 * progress store, in that order, and then changes to the main scene. There Awake wires the
 * buttons, Start takes the scroll positions, and MianUIUpdate picks the view from the global
 * lesson state. Tab clicks refill the list and restore its remembered height, while scrolling
 * shows or hides the bar. Going online stores the mode and restarts the app.
 */
#include "content/offline/OfflineMainManager.h"

#include <algorithm>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/offline/IntroFirstRun.h"
#include "content/offline/OfflineMoreLessonListManager.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "web/AppControl.h"
#include "web/CommonWebServerManager.h"
#include "web/WebRequestManager.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonRoot;

namespace AssetBundleManager {

namespace {

// Not an owner: Awake sets it and OnDestroy clears it, so callers of Instance() must expect null.
Engine::PerWorld<OfflineMainManager*> current{nullptr};

// CurriculumType in value order, with the tab of each.
struct Curriculum {
  const char* name;
  int tab;
};
// Eight curricula share five tabs. Searches take the first matching row, so the order of rows
// matters if an id contains more than one name.
constexpr Curriculum kCurricula[] = {{"Rhyme", 0}, {"Zentri", 1}, {"Stem", 1},  {"Nature", 1},
                                     {"Talk1", 2}, {"Talk2", 2},  {"Sound", 3}, {"Read", 4}};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(separator, start);
    // At the last part `at` is npos, and the oversized count makes substr take the rest of the
    // text. "a//b" gives "a", "" and "b", and an empty text gives one empty part, so the result is
    // never empty.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

OfflineMainManager* OfflineMainManager::Instance() { return *current; }

// The match is exact and case-sensitive. An unknown name gives 0, which is also the tab of
// "Rhyme", so the result cannot tell the two apart.
int OfflineMainManager::GetCurriculumIndex(const std::string& curriculumName) {
  for (const auto& c : kCurricula)
    if (curriculumName == c.name) return c.tab;
  return 0;
}

// Takes a tab, not a row of kCurricula, so it does not fully reverse GetCurriculumIndex: "Talk2"
// gives tab 2, and tab 2 gives "Talk". Outside 0 to 4 the name is empty.
std::string OfflineMainManager::GetCurriculumType(int index) {
  static const char* const kTabs[] = {"Rhyme", "Zentri", "Talk", "Sound", "Read"};
  return index >= 0 && index <= 4 ? kTabs[index] : "";
}

// Looks for the lowercased curriculum name anywhere in the id: one containing "stem" gives tab 1.
// The id itself is not lowercased, so "Stem" in it does not match and the result is 0.
int OfflineMainManager::TabOfLesson(const std::string& lessonId) {
  for (const auto& c : kCurricula)
    if (lessonId.find(Lower(c.name)) != std::string::npos) return c.tab;
  return 0;
}

// Reads one tab's height from text whose fields are split by '/' and whose parts are split by '|'.
// With "a|0/b|320.5" and index 1 the field is "b|320.5" and the result 320.5; the part before the
// bar is not used. A missing field or part gives 0, the top of the list.
float OfflineMainManager::RememberedY(const std::string& remembered, int index) {
  if (remembered.empty()) return 0;
  auto fields = Split(remembered, '/');
  if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return 0;
  auto parts = Split(fields[static_cast<std::size_t>(index)], '|');
  if (parts.size() < 2) return 0;
  try {
    // stof throws when the text does not start with a number or the number is out of range; both
    // end as 0.
    return std::stof(parts[1]);
  } catch (const std::exception&) {
    return 0;
  }
}

// Returns 1 to show the bar, -1 to hide it and 0 to leave it. Up to 160 the bar is shown; beyond
// that a growing y hides it, and a shrinking y shows it once the change exceeds the margin. With
// equalIsLower an unchanged y gives 0, otherwise it gives -1.
int OfflineMainManager::TabBarMove(float y, float& previous, float margin, bool equalIsLower) {
  int move = 0;
  if (y <= 160) {
    move = 1;
  } else if (y < previous || (equalIsLower && y == previous)) {
    if (previous - y > margin) move = 1;
  } else {
    move = -1;
  }
  // The reference height stays put while nothing happens, so small steps back add up. With margin
  // 50 and previous 500, y 470 gives 0 and keeps 500; y 440 is then 60 lower, gives 1 and makes
  // 440 the new reference.
  if (move != 0) previous = y;
  return move;
}

void OfflineMainManager::Awake() {
  *current = this;
  // The listeners keep this reference instead of the bare pointer and test it on each click, so a
  // click after the manager is gone does nothing.
  Engine::Ref<OfflineMainManager> self(this);
  if (backBindingButton)
    backBindingButton->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->OnClicked_backKeyBindingButton();
    });
  if (goToTopOnLessonListButton)
    goToTopOnLessonListButton->onClick.AddListener([self] {
      auto* live = self.Get();
      if (!live || !live->listContent) return;
      // A tween still running would go on moving the content after the jump, so it is finished
      // first; StopMovement then ends the scroll's own motion.
      Engine::Tweens::Complete(live->listContent.Get());
      live->listContent->SetLocalPosition({0, 0, 0});
      live->listY = 0;
      if (live->listScrollRect) live->listScrollRect->StopMovement();
    });
  // A button's place in the list is its tab number, so the list must follow the order used by
  // GetCurriculumType. Empty entries are skipped but still count.
  for (std::size_t i = 0; i < naviButtonList.size(); ++i)
    if (naviButtonList[i])
      naviButtonList[i]->onClick.AddListener([self, i] {
        if (auto* live = self.Get()) live->OnClickLessonList(static_cast<int>(i));
      });
  if (goOnlineButton)
    goOnlineButton->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->GoToOnlineMode();
    });
  currentPageMid = *GlobalStateData::tryMeLesson;
  if (auto* learning = Lessons::LearningManager::Instance()) learning->isPlayExercise = true;
  if (ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION).empty())
    ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, kDefaultPositions);
  // Debug controls are for testing only: they exist while the engine log is on.
  if (Engine::Log::IsEnabled()) {
    debugButtons = Engine::GameObject::Create("DebugButtons");
    debugButtons->transform()->SetParent(transform(), false);
    // Drawn nowhere in the scene: hidden, so no child meets a button it cannot see.
    debugButtons->SetActive(false);
    auto* clear =
        Engine::GameObject::Create("ClearButton", debugButtons->transform())->AddComponent<Engine::Button>();
    clear->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->OnClickClearButton();
    });
    auto* pass = Engine::GameObject::Create("PassLessonButton", debugButtons->transform())
                     ->AddComponent<Engine::Button>();
    pass->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->OnClickPassLessonCheat();
    });
  }
}

// The scroll handlers compare against these two heights, so they are taken from the layout before
// the first view is chosen.
void OfflineMainManager::Start() {
  previousLessonPagePosY = pageContent ? pageContent->localPosition().y : 0;
  previousLessonListPosY = listContent ? listContent->localPosition().y : listY;
  if (*GlobalStateData::isRewardsPopup)
    if (auto* navi = Lessons::QSKNaviManager::Instance()) navi->OnClickRewardButton();
  MianUIUpdate();
}

void OfflineMainManager::OnDestroy() {
  // If another manager's Awake has already taken the slot, destroying this one must not clear it.
  if (*current == this) *current = nullptr;
}

void OfflineMainManager::MianUIUpdate() {
  // A review detour is closed first, so the lesson and state read below are the ones it leaves
  // behind. The lesson stays unset when the page has no row, and is an empty string when the row
  // names no lesson.
  if (!GlobalStateData::beforeExerciseMid->empty()) {
    std::optional<std::string> lesson;
    if (auto page = Orvane::MasterTableVazLessonPage::GetInfo(*GlobalStateData::beforeExerciseMid))
      lesson = page->VazLessonMid.value_or("");
    Lessons::LessonSession::EndReviewDetour(lesson);
  }
  // No button has index -1, so this switches off every highlight before the right one is chosen.
  SetNaviBar(-1);
  int index = TabOfLesson(*GlobalStateData::vaz_lesson_mid);
  if (*GlobalStateData::currentLessonState == LessonState::MORELESSON) {
    // The view is switched here because OnClickLessonList does so only when the state is MOREPAGE.
    // It also sets the highlight, which the page branch has to do itself.
    ShowViews(false);
    OnClickLessonList(index);
  } else {
    ShowViews(true);
    if (auto lesson = Orvane::MasterTableVazLesson::GetInfo(*GlobalStateData::vaz_lesson_mid))
      if (auto* page = OfflineMoreLessonPageManager::Instance())
        page->LessonPageInitialization(*lesson, false);
    SetNaviBar(index);
  }
}

// The two flags are kept even when a scroll view is missing; OnClickedNaviTabToggle relies on
// listShown.
void OfflineMainManager::ShowViews(bool page) {
  pageShown = page;
  listShown = !page;
  if (pageScrollRect) pageScrollRect->gameObject()->SetActive(page);
  if (listScrollRect) listScrollRect->gameObject()->SetActive(!page);
}

void OfflineMainManager::OnClickLessonList(int index) {
  SetNaviBar(index);
  if (auto* list = OfflineMoreLessonListManager::Instance()) list->ShowLessonList(GetCurriculumType(index));
  if (*GlobalStateData::currentLessonState == LessonState::MOREPAGE) GoToLessonList();
  if (index < static_cast<int>(std::size(kCurricula))) StartRoutine(SetRememberedLessonPosition(index));
}

// Restores a tab's height over several frames, after OnClickLessonList has refilled the list. The
// position is set two frames after the start, once any running tween has been completed, so that
// the tween cannot move the content away again.
Engine::Routine OfflineMainManager::SetRememberedLessonPosition(int index) {
  co_await Engine::NextFrame();
  std::string remembered = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION);
  Debug::Log("######## rememberFormat : " + remembered);
  float y = RememberedY(remembered, index);
  Debug::LogFormat("######## Y position [{0}]", y);
  if (listContent) Engine::Tweens::Complete(listContent.Get());
  co_await Engine::NextFrame();
  listY = y;
  if (listContent) listContent->SetLocalPosition({0, y, 0});
  if (listScrollRect) listScrollRect->StopMovement();
  co_await Engine::NextFrame();
  OnClickedNaviTabToggle(false);
  // Near the page's top this shows the bar again, so the tabs stay in reach.
  OnChangePageScroll(pageContent ? pageContent->localPosition().y : 0);
}

void OfflineMainManager::GoToLessonList() {
  Debug::Log("######## GoToLessonList ###########");
  ShowViews(false);
  Lessons::LessonSession::ShowLessonList();
}

// Neither argument is used: the method only switches the view and resets the bar.
void OfflineMainManager::GoToMoreLessonPage(const std::string&, bool) {
  ShowViews(true);
  // OnClickedNaviTabToggle touches this button only while the list is shown, so a button left
  // visible by the list has to be hidden here.
  if (goToTopOnLessonListButton) goToTopOnLessonListButton->gameObject()->SetActive(false);
  // Measured from 0, a page already scrolled to 300 counts as moved down and hides the bar, while
  // one at 160 or less shows it.
  previousLessonPagePosY = 0;
  OnChangePageScroll(pageContent ? pageContent->localPosition().y : 0);
}

// The first child of each tab button is its highlight, and it is active on the button whose place
// equals the index. An index outside 0 to 4 is remembered as -1.
void OfflineMainManager::SetNaviBar(int index) {
  highlightedTab = index >= 0 && index <= 4 ? index : -1;
  for (std::size_t i = 0; i < naviButtonList.size(); ++i)
    if (naviButtonList[i] && naviButtonList[i]->transform()->childCount() > 0)
      naviButtonList[i]->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) == index);
}

void OfflineMainManager::OnClickedNaviTabToggle(bool show) {
  tabBarShown = show;
  // The bar rests at local height 0 and slides to 145 to hide, in 0.7 seconds. On the list the
  // go-to-top button appears when the bar goes and leaves when it returns.
  if (naviTab)
    Engine::TweenLocalMoveY(naviTab.Get(), show ? 0.0f : 145.0f, 0.7f).SetEase(Engine::Ease::OutExpo);
  if (listShown && goToTopOnLessonListButton) goToTopOnLessonListButton->gameObject()->SetActive(!show);
}

void OfflineMainManager::OnChangePageScroll(float y) {
  // The page must scroll back by more than 50 before the bar returns; the list needs just over 1.
  int move = TabBarMove(y, previousLessonPagePosY, 50, false);
  if (move != 0) OnClickedNaviTabToggle(move > 0);
}

void OfflineMainManager::OnChangeListScroll(float y) {
  int move = TabBarMove(y, previousLessonListPosY, 1, true);
  if (move != 0) OnClickedNaviTabToggle(move > 0);
}

void OfflineMainManager::OnClicked_backKeyBindingButton() {
  SetBackButton(false);
  *CommonGlobalStateData::block_button_click = true;
  Engine::Ref<OfflineMainManager> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_ASK_EXIT"),
      [] {
        *CommonGlobalStateData::block_button_click = false;
        Engine::Application::Quit();
      },
      [self] {
        if (auto* live = self.Get())
          live->StartRoutine([](OfflineMainManager* m) -> Engine::Routine {
            co_await Engine::WaitForSeconds(0.1f);
            m->SetBackButton(true);
            *CommonGlobalStateData::block_button_click = false;
          }(live));
      });
}

void OfflineMainManager::SetBackButton(bool shown) {
  backButtonShown = shown;
  if (backBindingButton) backBindingButton->gameObject()->SetActive(shown);
}

void OfflineMainManager::GoToOnlineMode() {
  if (!WebRequestManager::IsNetwork() && !WebRequestManager::IsWifiNetwork()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"),
                                    nullptr);
    return;
  }
  // An interface that is up says nothing of the services: the version service is asked once, and
  // without its answer the app stays offline, where the downloaded lessons are.
  if (askingVersion_) return;
  askingVersion_ = true;
  LoadingPopup::Show(nullptr);
  Engine::Ref<OfflineMainManager> self(this);
  CommonWebServerManager::AskVersionServiceOnce([self](bool answered) {
    // The popup does not belong to this manager, so it is hidden even if the manager has gone in
    // the meantime.
    LoadingPopup::Hide();
    if (auto* live = self.Get()) live->askingVersion_ = false;
    if (!answered) {
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("OFFLINE_GO_ONLINE_UNREACHABLE"),
                                      nullptr);
      return;
    }
    // Both settings are written before the restart, because the intro reads the stored mode in
    // Acts() when the app comes up again.
    ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 0);
    if (auto* intro = IIntroFirstRun::Current()) intro->SetInitialExecution();
    IAppControl::ReStart();
  });
}

// ---- debug controls ----

void OfflineMainManager::OnClickClearButton() {
  std::string lesson = *GlobalStateData::vaz_lesson_mid;
  IDataController* store = LessonRoot::DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(lesson) : nullptr;
  std::string lastMid = record ? record->lastExercise : "";
  Debug::LogFormat("{0} lastMid", lastMid);
  std::string page;
  // Without a last exercise the lesson's first page is taken; otherwise the page named by
  // LessonLoop in the last exercise's row.
  if (lastMid.empty()) {
    auto pages = OfflineMoreLessonPageManager::PagesOf(lesson);
    if (!pages.empty()) page = pages.front().VazLessonPageMid;
  } else if (auto row = Orvane::MasterTableVazLessonPage::GetInfo(lastMid)) {
    page = row->LessonLoop.value_or("");
  }
  ExerciseInfo cleared;
  cleared.strContentID = page;
  // ClearExercise is given no id, so the page has to be made the current exercise before the call.
  ExerciseLaunch::SetCurrent(cleared);
  Debug::LogFormat("{0} will be clear", page);
  // The lesson id is captured by value and the page manager looked up only in the callback, since
  // the screen may have changed by then.
  LessonRoot::ClearExercise([lesson] {
    auto info = Orvane::MasterTableVazLesson::GetInfo(lesson);
    auto* shown = OfflineMoreLessonPageManager::Instance();
    if (info && shown) shown->LessonPageInitialization(*info, false);
  });
}

// Finds the first lesson whose id contains the lowercased name of the current type and that is not
// yet cleared, then clears its pages. A lesson without a record counts as not cleared.
void OfflineMainManager::OnClickPassLessonCheat() {
  LoadingPopup::Show(nullptr);
  std::string name = Lower(Engine::EnumName(currentLessonType));
  IDataController* store = LessonRoot::DataController();
  std::string target;
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) {
      if (lesson.VazLessonMid.find(name) == std::string::npos) continue;
      const LessonDataInfo* record = store ? store->GetDataInfo(lesson.VazLessonMid) : nullptr;
      if (record && record->IsClearLesson()) continue;
      target = lesson.VazLessonMid;
      break;
    }
  StartRoutine(ClearLessonLoop(target));
}

// Clears the lesson's open pages one at a time, half a second apart. The id is taken by value
// because the routine outlives the call that starts it.
Engine::Routine OfflineMainManager::ClearLessonLoop(std::string lessonId) {
  for (const auto& page : OfflineMoreLessonPageManager::PagesOf(lessonId)) {
    // The record is fetched anew for each page, since the clear before it and the wait may have
    // changed the store.
    IDataController* store = LessonRoot::DataController();
    const LessonDataInfo* record = store ? store->GetDataInfo(lessonId) : nullptr;
    if (record && record->IsClearExercise(page.VazLessonPageMid)) continue;
    // The progress store files a cleared exercise under the current lesson.
    Lessons::LessonSession::ChooseLesson(lessonId);
    ExerciseInfo cleared;
    cleared.strContentID = page.VazLessonPageMid;
    ExerciseLaunch::SetCurrent(cleared);
    LessonRoot::ClearExercise(nullptr);
    co_await Engine::WaitForSeconds(0.5f);
  }
  // The flag is set before the profile handler runs, so whatever that handler reloads already sees
  // it.
  if (auto* learning = Lessons::LearningManager::Instance()) learning->isTestBuildReload = true;
  if (auto* profiles = ProfileManager::Instance())
    if (auto changed = profiles->OnCurrentProfileChanged()) changed();
}

// ---- intro ----

bool OfflineIntroManager::Acts() {
  return *CommonGlobalStateData::IsOfflineMode && ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE) != 0;
}

void OfflineIntroManager::Awake() {
  if (!Acts()) return;
  if (!AssetbundleManager::IsReady()) AssetbundleManager::Initialize(nullptr);
  if (auto* loader = Engine::FindObjectOfType<MasterDataLoader>(true)) {
    // The root object may have started it already: a second load would run beside the first.
    if (!MasterDataLoader::IsLoaded()) {
      auto* client = WebRequestManager::instance();
      loader->Initialize(client ? client->phase : std::string("prod"));
    }
  } else {
    Debug::LogError("Not found MasterDataLoader.");
  }
  if (introAudio) SoundManager::Play(introAudio, false, 1.0f, 0);
  StartRoutine(AfterIntroSplash(true));
  // Fills the splash bar beside AfterIntroSplash, which does the real waiting. The reference is
  // passed as an argument so that it lives in the coroutine, and the loop ends when the manager or
  // the bar is gone.
  StartRoutine([](Engine::Ref<OfflineIntroManager> self) -> Engine::Routine {
    for (float shown = 0; self && self->splashBar;) {
      shown += Engine::Time::deltaTime();
      // With a play time of 2 seconds, 0.5 seconds shown gives 0.25. The lower bound of 0.01
      // avoids dividing by zero, and the cap keeps a long last frame at 1.
      self->splashBar->SetValue(std::min(1.0f, shown / std::max(self->splashPlayTime, 0.01f)));
      if (shown >= self->splashPlayTime) break;
      co_await Engine::NextFrame();
    }
  }(Engine::Ref<OfflineIntroManager>(this)));
}

// The order matters: the identification hook runs once the master data is in, and the scene
// changes only after the progress store has called back.
Engine::Routine OfflineIntroManager::AfterIntroSplash(bool wait) {
  if (wait) co_await Engine::WaitForSeconds(splashPlayTime);
  // The lesson screens read the master data from here on.
  co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
  if (setIdentificationInfos) setIdentificationInfos();
  co_await Engine::WaitForSeconds(0.5f);
  // Load may call back at once or later. The flag lives in the coroutine's frame, so it keeps its
  // value across the waits; without a store it is set directly and the next wait passes.
  bool loaded = false;
  auto* app = AppNavigator::Instance();
  if (app && app->DataController())
    app->DataController()->Load([&loaded] { loaded = true; });
  else
    loaded = true;
  co_await Engine::WaitUntil([&loaded] { return loaded; });
  // The navigator is looked up again, because the pointer taken before the wait may be out of
  // date.
  if (auto* root = AppNavigator::Instance()) root->NextSceneChange(SceneLevel::OfflineMainScene);
}

}  // namespace AssetBundleManager
