/*
 * Switches one screen between a lesson list and a single lesson's page, keeping the tabs, title,
 * sliding tab bar and debug buttons in step with the choice. Awake registers the instance, hooks
 * up the buttons and settles the remembered-lesson setting; Start then shows the view that the
 * global lesson state asks for. Choosing a tab fills the list, may rewrite that tab's remembered
 * lesson, and starts a routine that scrolls to it over the next frames. Scroll handlers compare
 * the current offset with a stored one to slide the tab bar in or out.
 */
#include "lessons/map/MainManager.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/navigation/ProfileBar.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/launch/DownloadQueue.h"
#include "lessons/launch/LoadingScene.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Transform.h"

namespace Lessons {

namespace {
Engine::PerWorld<Engine::Ref<MainManager>> instance;
Engine::PerWorld<std::string> currentProfileName;

// Outer order is tab order, inner order is top to bottom in the list. Each name has to equal both
// the part of a remembered entry before the dot and the name of a list object, since
// RememberedPosition matches by the one and measures by the other.
const std::vector<std::vector<std::string>>& TabLevels() {
  static const std::vector<std::vector<std::string>> levels{
      {"Kivo Rhyme 1", "Kivo Rhyme 2"},
      {"Kivo Zentri", "Kivo Zentri STEM", "Kivo Zentri Nature"},
      {"Kivo Talk 1", "Kivo Talk 2"},
      {"Kivo Sound"},
      {"Kivo Read"}};
  return levels;
}

float HeightOfListObject(Engine::Transform* content, const std::string& name) {
  if (!content) return 0;
  for (auto* child : content->children())
    if (child->gameObject()->name() == name)
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) return rect->sizeDelta().y;
  return 0;
}
}  // namespace

MainManager* MainManager::Instance() { return instance->Get(); }

std::string MainManager::GetCurriculumType(int index) {
  static const char* names[] = {"Rhyme", "Zentri", "Talk", "Sound", "Read"};
  return index >= 0 && index < 5 ? names[index] : "";
}

int MainManager::GetCurriculumIndex(CurriculumType type) {
  switch (type) {
    case CurriculumType::Zentri:
    case CurriculumType::Stem:
    case CurriculumType::Nature:
      return 1;
    case CurriculumType::Talk1:
    case CurriculumType::Talk2:
      return 2;
    case CurriculumType::Sound:
      return 3;
    case CurriculumType::Read:
      return 4;
    default:
      return 0;
  }
}

void MainManager::Awake() {
  *instance = this;
  if (auto* learning = LearningManager::Instance()) learning->PlayWelcomeShowReward({});
  Engine::Ref<MainManager> self = this;
  if (backBindingButton)
    backBindingButton->onClick.AddListener([self] {
      if (self) self->OnClicked_backKeyBindingButton();
    });
  if (goToTopOnLessonListButton)
    goToTopOnLessonListButton->onClick.AddListener([self] {
      if (!self || !self->listContent) return;
      // A running tween would overwrite the new position, so it is finished first. StopMovement
      // then keeps leftover inertia from carrying the list away from the top.
      Engine::Tweens::Complete(self->listContent.Get());
      self->listContent->SetLocalPosition({0, 0, 0});
      if (self->listScrollRect) self->listScrollRect->StopMovement();
    });
  for (std::size_t i = 0; i < naviButtonList.size(); ++i)
    if (naviButtonList[i])
      naviButtonList[i]->onClick.AddListener([self, i] {
        if (self) self->OnClickLessonList(static_cast<int>(i));
      });
  currentPageMid = *GlobalStateData::tryMeLesson;
  if (auto* learning = LearningManager::Instance()) learning->isPlayExercise = true;
  if (ConfigPlayerPrefs::getString(CONFIGIDX::REMEMBERLESSON).empty())
    ConfigPlayerPrefs::setString(CONFIGIDX::REMEMBERLESSON, kDefaultRememberLesson);
  *currentProfileName = ConfigPlayerPrefs::getString(CONFIGIDX::RECENT_PROFILE_NAME);
  std::string name = IChildProfile::CurrentName();
  // One setting holds the remembered lessons whoever is playing, so a change of profile name puts
  // it back to the default.
  if (*currentProfileName != name) {
    ConfigPlayerPrefs::setString(CONFIGIDX::RECENT_PROFILE_NAME, name);
    *currentProfileName = name;
    ConfigPlayerPrefs::setString(CONFIGIDX::REMEMBERLESSON, kDefaultRememberLesson);
  }
}

void MainManager::Start() {
  const auto* queue = IDownloadQueue::Current();
  if (!(queue && queue->IsDownloading()))
    if (auto* loading = ILoadingScene::Current()) loading->ClearBundleList();
  if (pageContent) previousLessonPagePosY = pageContent->localPosition().y;
  if (listContent) previousLessonListPosY = listContent->localPosition().y;
  if (*GlobalStateData::isRewardsPopup)
    if (auto* navi = QSKNaviManager::Instance()) navi->OnClickRewardButton();
  MianUIUpdate();
  ProfileBar::Show(true);
}

void MainManager::OnDestroy() {
  // During a scene change a newer map may already have registered itself, and the old one going
  // away must not wipe that.
  if (instance->Get() == this) *instance = nullptr;
}

// Picks the view from the global lesson state. A review detour is ended first, so that the tab and
// page below are chosen from the lesson id as it stands afterwards.
void MainManager::MianUIUpdate() {
  if (!GlobalStateData::beforeExerciseMid->empty()) {
    std::optional<std::string> lesson;
    if (auto page = Orvane::MasterTableVazLessonPage::GetInfo(*GlobalStateData::beforeExerciseMid))
      lesson = page->VazLessonMid.value_or("");
    LessonSession::EndReviewDetour(lesson);
  }
  int tab = 0;
  // The first curriculum name contained in the lesson id wins, so enum order matters if one name
  // is part of another. With no match tab 0 stays.
  for (int i = 0; i < kCurriculumCount; ++i)
    if (GlobalStateData::vaz_lesson_mid->find(
            LearningManager::CurriculumName(static_cast<CurriculumType>(i))) != std::string::npos) {
      tab = GetCurriculumIndex(static_cast<CurriculumType>(i));
      break;
    }
  if (*GlobalStateData::currentLessonState == LessonState::MORELESSON) {
    if (listScrollRect) listScrollRect->gameObject()->SetActive(true);
    if (pageScrollRect) pageScrollRect->gameObject()->SetActive(false);
    OnClickLessonList(tab);
  } else {
    if (pageScrollRect) pageScrollRect->gameObject()->SetActive(true);
    if (listScrollRect) listScrollRect->gameObject()->SetActive(false);
    auto lesson = Orvane::MasterTableVazLesson::GetInfo(*GlobalStateData::vaz_lesson_mid);
    if (lesson)
      if (lessonPage) lessonPage->LessonPageInitialization(*lesson, false);
    SetNaviBar(tab);
  }
  // The state's numeric value indexes the two title keys, 0 for the page and 1 for the list, so a
  // further state would need its own key.
  if (Lesson_Title)
    Lesson_Title->SetText(CommonExtension::ToLocalizedText(
        title_lessonKey[static_cast<std::size_t>(*GlobalStateData::currentLessonState)]));
}

// A tab's marker is its button's first child, so that child order must hold. An index matching no
// button turns the markers off.
void MainManager::SetNaviBar(int index) {
  for (std::size_t i = 0; i < naviButtonList.size(); ++i)
    if (naviButtonList[i] && naviButtonList[i]->transform()->childCount() > 0)
      naviButtonList[i]->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) == index);
}

// The order matters: the list is filled before the scroll routine measures it, and the lesson of
// the day is written into the setting before that routine reads it.
void MainManager::OnClickLessonList(int index) {
  std::string name = GetCurriculumType(index);
  SetNaviBar(index);
  if (lessonList) lessonList->ShowLessonList(name);
  if (*GlobalStateData::currentLessonState == LessonState::MOREPAGE) GoToLessonList();
  if (index < kCurriculumCount) {
    auto tryMe = Orvane::MasterTableVazLesson::GetInfo(*GlobalStateData::tryMeLesson);
    if (tryMe && tryMe->LessonLevel - 1 == index) GotoLessonOfDay(*tryMe, index);
    StartRoutine(SetRememberedLessonPosition(name));
  }
  CheckClearButton();
}

void MainManager::GoToLessonList() {
  if (listScrollRect) listScrollRect->gameObject()->SetActive(true);
  if (pageScrollRect) pageScrollRect->gameObject()->SetActive(false);
  LessonSession::ShowLessonList();
  if (Lesson_Title) Lesson_Title->SetText(CommonExtension::ToLocalizedText(title_lessonKey[1]));
}

// Expects the lesson state to be set already, since CheckClearButton picks the debug button from
// it. The list goes inactive before the scroll rule runs, so OnClickedNaviTabToggle leaves the
// go-to-top button hidden.
void MainManager::GoToMoreLessonPage(const std::string&, bool) {
  CheckClearButton();
  if (listScrollRect) listScrollRect->gameObject()->SetActive(false);
  if (goToTopOnLessonListButton) goToTopOnLessonListButton->gameObject()->SetActive(false);
  if (pageScrollRect) pageScrollRect->gameObject()->SetActive(true);
  if (Lesson_Title) Lesson_Title->SetText(CommonExtension::ToLocalizedText(title_lessonKey[0]));
  previousLessonPagePosY = 0;
  OnChangePageScroll();
}

// The go-to-top button is the bar's opposite: it shows while the bar is hidden, but only when the
// list is the active view.
void MainManager::OnClickedNaviTabToggle(bool show) {
  naviTabShown_ = show;
  if (naviTab)
    Engine::TweenLocalMoveY(naviTab.Get(), show ? 0.0f : 145.0f, 0.7f).SetEase(Engine::Ease::OutExpo);
  if (listScrollRect && listScrollRect->gameObject()->activeSelf() && goToTopOnLessonListButton)
    goToTopOnLessonListButton->gameObject()->SetActive(!show);
}

void MainManager::OnChangePageScroll() {
  if (!pageContent) return;
  float y = pageContent->localPosition().y;
  float& p = previousLessonPagePosY;
  if (y <= NAVI_H) {
    OnClickedNaviTabToggle(true);
  } else if (y < p) {
    // Returning without storing y lets small upward moves add up. From a stored 600, reaching 570
    // changes nothing, but 540 is 60 less, so the bar shows and 540 is stored.
    if (p - y <= 50) return;
    OnClickedNaviTabToggle(true);
  } else {
    OnClickedNaviTabToggle(false);
  }
  p = y;
}

void MainManager::OnChangeListScroll() {
  if (!listContent) return;
  float y = listContent->localPosition().y;
  float& p = previousLessonListPosY;
  if (y <= NAVI_H) {
    OnClickedNaviTabToggle(true);
  } else if (y <= p) {
    // Unlike on the page, a move up of just over 1 is enough here, and an unchanged offset leaves
    // the bar as it was.
    if (p - y <= 1) return;
    OnClickedNaviTabToggle(true);
  } else {
    OnClickedNaviTabToggle(false);
  }
  p = y;
}

// The setting holds one entry per tab, joined by slashes, each a level name, a dot and a lesson
// number. Only the given tab's entry is replaced; an index beyond the stored entries is logged and
// nothing is saved.
void MainManager::GotoLessonOfDay(const LessonRow& lesson, int index) {
  auto entries = Engine::Strings::Split(ConfigPlayerPrefs::getString(CONFIGIDX::REMEMBERLESSON), "/");
  if (index < 0 || index >= static_cast<int>(entries.size()))
    return Debug::LogError("######## Array Index Exception");
  entries[static_cast<std::size_t>(index)] =
      lesson.AppName.value_or("") + "." + LessonNumber(lesson.LessonNumID.value_or(""));
  ConfigPlayerPrefs::setString(CONFIGIDX::REMEMBERLESSON, Engine::Strings::Join("/", entries));
}

// Adds up the blocks of earlier levels, this level's title and the card rows above the wanted one.
// For tab 0 and "Kivo Rhyme 1.5" with a title 100 high, d is 81 + 100 = 181, 5 rounds up to 6, and
// (3 - 1) * 290 + 181 gives 761.
std::optional<float> MainManager::RememberedPosition(
    int tab, const std::string& entry, const std::function<float(const std::string&)>& heightOf) {
  if (tab < 0 || tab >= 5) return 0.0f;
  auto parts = Engine::Strings::Split(entry, ".");
  std::string level = parts.empty() ? std::string() : parts[0];
  int b = 0;
  if (parts.size() > 1) {
    try {
      b = std::stoi(parts[1]);
    } catch (const std::exception&) {
      b = 0;
    }
  }
  const auto& levels = TabLevels()[static_cast<std::size_t>(tab)];
  auto at = std::find(levels.begin(), levels.end(), level);
  if (at == levels.end()) return std::nullopt;
  // The extra 81 is left out only for lesson numbers up to 2 in the tab's first level, which is
  // the top row.
  float d = at == levels.begin() ? (b > 2 ? 81.0f : 0.0f) : 81.0f;
  for (auto it = levels.begin(); it != at; ++it) d += heightOf(*it + "_Title") + heightOf(*it);
  d += heightOf(level + "_Title");
  // Cards count in pairs, so lessons 3 and 4 both land one row height of 290 down.
  b += b % 2;
  return static_cast<float>(static_cast<int>(b * 0.5) - 1) * 290.0f + d;
}

// Takes the name by value because the routine resumes after the caller's string is gone. An
// unknown name leaves tab at -1, for which RememberedPosition gives 0, the top of the list.
Engine::Routine MainManager::SetRememberedLessonPosition(std::string curriculum) {
  co_await Engine::NextFrame();
  static const char* tabs[] = {"Rhyme", "Zentri", "Talk", "Sound", "Read"};
  int tab = -1;
  for (int i = 0; i < 5; ++i)
    if (curriculum == tabs[i]) tab = i;
  auto entries = Engine::Strings::Split(ConfigPlayerPrefs::getString(CONFIGIDX::REMEMBERLESSON), "/");
  std::string entry =
      tab >= 0 && tab < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(tab)] : "";
  Engine::Transform* content = listContent.Get();
  auto y = RememberedPosition(
      tab, entry, [content](const std::string& name) { return HeightOfListObject(content, name); });
  if (!y) {
    Debug::LogErrorFormat("######## Wrong app name [{0}]", entry.substr(0, entry.find('.')));
    co_return;
  }
  if (listContent) Engine::Tweens::Complete(listContent.Get());
  co_await Engine::NextFrame();
  if (listContent) listContent->SetLocalPosition({0, *y, 0});
  if (listScrollRect) listScrollRect->StopMovement();
  // The extra frame puts the hiding after scroll events caused by the jump, which would show the
  // bar again for offsets up to 160.
  co_await Engine::NextFrame();
  OnClickedNaviTabToggle(false);
}

// The back button goes inactive before the box opens, so a second press cannot stack another one.
// Click blocking lasts until an answer: accepting lifts it just before quitting, declining lifts
// it in ExitCancel after 0.1 seconds.
void MainManager::OnClicked_backKeyBindingButton() {
  if (backBindingButton) backBindingButton->gameObject()->SetActive(false);
  *CommonGlobalStateData::block_button_click = true;
  Engine::Ref<MainManager> self = this;
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_ASK_EXIT"),
      [] {
        *CommonGlobalStateData::block_button_click = false;
        // The root object writes what must persist before the process ends.
        if (auto* app = AppNavigator::Instance())
          app->QuitApplication();
        else
          Engine::Application::Quit();
      },
      [self] {
        if (self)
          EngineExtension::WaitForSeconds(self.Get(), 0.1f, [self] {
            if (self) self->ExitCancel();
          });
      });
}

// With logging on, exactly one of the two buttons fits the current state; with logging off both
// are hidden.
void MainManager::CheckClearButton() {
  bool logging = EngineLoggerHandle{}.logEnabled();
  bool list = *GlobalStateData::currentLessonState == LessonState::MORELESSON;
  if (TestLessonClear) TestLessonClear->SetActive(logging && list);
  if (TestExerciseClear) TestExerciseClear->SetActive(logging && !list);
}

void MainManager::OnClickClearButton() {
  const std::string lessonMid = *GlobalStateData::vaz_lesson_mid;
  auto* store = LessonRoot::DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(lessonMid) : nullptr;
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (!pages) return;
  for (const auto& [id, page] : *pages) {
    if (page.VazLessonMid.value_or("") != lessonMid || page.ContentOpen != 1) continue;
    if (record && record->IsClearExercise(page.VazLessonPageMid)) continue;
    // ClearExercise is given no id, so the page to clear goes in through the current exercise. The
    // other fields are kept from the exercise already set.
    ExerciseInfo current = *GlobalStateData::exerciseInfo;
    current.strContentID = page.VazLessonPageMid;
    ExerciseLaunch::SetCurrent(current);
    LessonRoot::ClearExercise([lessonMid, view = lessonPage] {
      auto lesson = Orvane::MasterTableVazLesson::GetInfo(lessonMid);
      if (lesson && view) view->LessonPageInitialization(*lesson, false);
    });
    return;
  }
}

void MainManager::OnClickPassLessonCheat() { StartRoutine(PassLessonCheat()); }

Engine::Routine MainManager::PassLessonCheat() {
  LoadingPopup::Show(nullptr);
  std::string curriculum = LearningManager::CurriculumName(currentLessonType);
  auto lessons = Orvane::MasterTableVazLesson::GetDic();
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  std::string target;
  if (lessons)
    for (const auto& [id, lesson] : *lessons) {
      if (lesson.VazLessonMid.find(curriculum) == std::string::npos) continue;
      auto* store = LessonRoot::DataController();
      const LessonDataInfo* record = store ? store->GetDataInfo(lesson.VazLessonMid) : nullptr;
      if (record && record->IsClearLesson()) continue;
      target = lesson.VazLessonMid;
      break;
    }
  if (!target.empty() && pages) {
    // The ids are copied out before the first wait, and the record is fetched anew on each pass,
    // because other code can change the data during the half-second pauses.
    std::vector<std::string> open;
    for (const auto& [id, page] : *pages)
      if (page.VazLessonMid.value_or("") == target && page.ContentOpen == 1)
        open.push_back(page.VazLessonPageMid);
    LessonSession::ChooseLesson(target);
    for (const auto& pageId : open) {
      auto* store = LessonRoot::DataController();
      const LessonDataInfo* record = store ? store->GetDataInfo(target) : nullptr;
      if (!record || !record->IsClearExercise(pageId)) {
        ExerciseInfo cleared;
        cleared.strContentID = pageId;
        ExerciseLaunch::SetCurrent(cleared);
        LessonRoot::ClearExercise(nullptr);
      }
      co_await Engine::WaitForSeconds(0.5f);
    }
  }
  LoadingPopup::Hide();
  if (auto* learning = LearningManager::Instance()) learning->isTestBuildReload = true;
  if (auto* app = AppNavigator::Instance()) app->OnCurrentProfileChanged();
}

void MainManager::ExitCancel() {
  if (backBindingButton) backBindingButton->gameObject()->SetActive(true);
  *CommonGlobalStateData::block_button_click = false;
}

}  // namespace Lessons
