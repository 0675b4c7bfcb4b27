/*
 * Runs the navigation bar: it shows the child's profile, folds the menu in and out, switches the
 * play mode and the music, and serves the dashboard with a name, a picture, a token and
 * recordings. QSKNavi::Awake lets the base class register the bar and fill in the profile, then
 * binds the buttons to their handlers. Whether the menu is open is not stored but read from which
 * objects are active. The music choice lives in the player preferences, which the bar and its
 * music switch both apply on waking.
 */
#include "lessons/map/QSKNavi.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/popups/LearnmorePopup.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/ParentsDashboard.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/SceneManager.h"
#include "web/AccessTokenRefresher.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"

namespace Lessons {

namespace {
// Where the dashboard's model recordings lie in the content bucket.
constexpr const char* kSpeakingPortfolioPrefix = "launcher/dev/dashboard/speakingportfolio/";
Engine::PerWorld<Engine::Ref<QSKNaviManager>> instance;

// Skips a button the scene does not have. The listener holds a Ref and tests it at each press, so
// a press after the bar is gone does nothing.
template <class F>
void Bind(const Engine::Ref<Engine::Button>& button, QSKNaviManager* bar, F action) {
  if (!button) return;
  Engine::Ref<QSKNaviManager> self = bar;
  button->onClick.AddListener([self, action] {
    if (self) action(self.Get());
  });
}
}  // namespace

QSKNaviManager* QSKNaviManager::Instance() { return instance->Get(); }

// Counts and cuts with the Utf8 helpers rather than by bytes, so a multi-byte character is not
// split. A name of 6 characters stays whole; one of 7 is cut and gets the dots.
std::string QSKNaviManager::ShortName(const std::string& name) {
  if (Engine::Utf8::Length(name) <= 6) return name;
  return Engine::Utf8::Substring(name, 0, profileNameIimite) + "...";
}

void QSKNaviManager::Awake() {
  // The first bar to wake keeps the slot; a later one still serves its own buttons, but Instance()
  // goes on returning the first.
  if (!instance->Get()) *instance = this;
  ProfileButtonInitiate();
  if (openMenuButton) openMenuButton->SetActive(false);
}

void QSKNaviManager::OnDestroy() {
  // Only the registered bar clears the slot, so destroying a second bar leaves the first one
  // reachable.
  if (instance->Get() == this) *instance = nullptr;
}

// Without a current name the bar keeps what it shows. A sprite that is not found likewise leaves
// the earlier picture in place.
void QSKNaviManager::ProfileButtonInitiate() {
  std::string name = IChildProfile::CurrentName();
  if (name.empty()) return;
  std::string image = IChildProfile::CurrentImage();
  // The sheets name their sprites with another prefix: "g_ic_pa_chimg_03" becomes
  // "vaz_su_img_all_03", the 13 being the length of the old prefix. This has to come before the
  // searches, which compare against the changed name.
  if (auto at = image.find("g_ic_pa_chimg"); at != std::string::npos) image.replace(at, 13, "vaz_su_img_all");
  auto find = [&image](const std::string& sheet) -> std::shared_ptr<Engine::Sprite> {
    for (auto& sprite : ::Resources::LoadAll<Engine::Sprite>(sheet))
      if (sprite && sprite->name() == image) return sprite;
    return nullptr;
  };
  if (auto avatar = find("vaz_ma_img_all/vaz_ma_img_all"); avatar && mainCharacterImage) {
    mainCharacterImage->SetSprite(avatar);
    // The avatar stands in for the button's drawn profile mark.
    if (auto* mark = mainCharacterImage->transform()->Find("Icon")) mark->gameObject()->SetActive(false);
  }
  // The same sprite name is looked up in a second sheet; this picture is not drawn here but kept
  // for GetProfilePicture.
  if (auto dashboard = find("Profile/vaz_su_img_all")) mainCharaterImageForDashBoard = dashboard;
  if (profileNameText) profileNameText->SetText(ShortName(name));
}

// The argument is ignored. The result is the text on the bar, so a long name comes back in its
// shortened form.
std::string QSKNaviManager::GetProfileName(const std::string&) const {
  return profileNameText ? profileNameText->text() : std::string();
}

std::shared_ptr<Engine::Sprite> QSKNaviManager::GetProfilePicture(const std::string&) const {
  return mainCharaterImageForDashBoard;
}

void QSKNaviManager::OnClickProfileButton() {
  LessonSession::ShowLessonList();
  if (auto* app = AppNavigator::Instance()) app->NextSceneChange(SceneLevel::CreateProfileVAZPopup);
}

void QSKNaviManager::OnClickLearningSummaryButton() {
  if (auto* bar = Instance()) bar->HoplarkClicked();
}

// Checks the network first and the login second, so an offline user gets the message box even
// without a token. Only a user with both reaches the dashboard, on the level of the try-me lesson,
// or on 0 if the table has no such lesson.
void QSKNaviManager::HoplarkClicked() {
  if (!WebRequestManager::IsNetwork()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"),
                                    nullptr);
    return;
  }
  if (CommonGlobalStateData::accessToken().empty()) {
    LearnmorePopup::Show();
    return;
  }
  auto tryMe = Orvane::MasterTableVazLesson::GetInfo(*GlobalStateData::tryMeLesson);
  if (auto* dashboard = IParentsDashboard::Current())
    dashboard->ShowDashboard(tryMe ? tryMe->LessonLevel : 0);
}

// Serves both the menu and the close button as a toggle. The menu counts as open only if panel and
// catcher are both visible; if just one is, the press shows both.
void QSKNaviManager::OnClickMenuButton() {
  bool open = openMenuButton && openMenuButton->activeInHierarchy() && backgroundButton &&
              backgroundButton->gameObject()->activeInHierarchy();
  if (openMenuButton) openMenuButton->SetActive(!open);
  if (backgroundButton) backgroundButton->gameObject()->SetActive(!open);
  // `open` is the state before the press: on opening it is false, so the menu button hides and the
  // close button takes its place.
  if (menuButton) menuButton->gameObject()->SetActive(open);
  if (closeButton) closeButton->gameObject()->SetActive(!open);
}

// Sets the closed state outright instead of toggling, so a repeated call changes nothing.
void QSKNaviManager::OnClickBGButton() {
  if (backgroundButton) backgroundButton->gameObject()->SetActive(false);
  if (openMenuButton) openMenuButton->SetActive(false);
  if (menuButton) menuButton->gameObject()->SetActive(true);
  if (closeButton) closeButton->gameObject()->SetActive(false);
}

void QSKNaviManager::OnClickModeSelectButton() {
  LessonSession::ShowLessonList();
  auto go = [](PlayMode mode) {
    auto* app = AppNavigator::Instance();
    if (app) app->ClearScene();
    // The new mode is stored before its scene is entered, and is stored even when there is no
    // navigator.
    ConfigPlayerPrefs::setInt(CONFIGIDX::PLAY_MODE, static_cast<int>(mode));
    if (app) app->GoToSceneByMode(mode);
  };
  // Leaving Learn for Play needs no check; from any other mode the way into Learn leads through
  // the kid lock, and a failed lock changes nothing.
  if (*GlobalStateData::playMode == PlayMode::Learn) return go(PlayMode::Play);
  KidLockPopup::ShowTownKidsLockPopup([go](bool passed) {
    if (passed) go(PlayMode::Learn);
  });
}

std::string QSKNaviManager::GetAccessToken() { return CommonGlobalStateData::accessToken(); }

// Turns the refresher's callback into a task. No refresher, a failed refresh and an empty token
// all end as nullopt, so the caller has one failure case to handle.
Engine::Task<std::optional<std::string>> QSKNaviManager::RefreshSession() {
  Engine::TaskCompletionSource<std::optional<std::string>> done;
  auto* refresher = IAccessTokenRefresher::Current();
  if (!refresher) {
    done.SetResult(std::nullopt);
    return done.Task();
  }
  refresher->RefreshAccessToken([done](bool success, ErrCode code, const std::string& token) {
    bool refreshed = success && code == ErrCode::NONE && !token.empty();
    done.TrySetResult(refreshed ? std::optional<std::string>(token) : std::nullopt);
  });
  return done.Task();
}

// Refuses an empty path, a leading slash, any backslash and any segment that is exactly "..". So
// "a/../b" is refused, while "a..b/c" passes because its dots are only part of a name.
bool QSKNaviManager::IsSafeContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // For "a/b" the segments start at 0 and 2; the last one ends at 3, which sets `at` to 4 and ends
  // the loop. The <= also admits the empty segment after a trailing slash.
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    if (path.compare(at, end - at, "..") == 0) return false;
    at = end + 1;
  }
  return true;
}

// Takes its arguments by value because they must outlive the frames it waits through. The callback
// runs only with a finished clip; every failure ends the routine without calling it, so a caller
// must not count on an answer.
Engine::Routine QSKNaviManager::GetNativeAudioWithSignedURL(
    std::string path, std::function<void(std::shared_ptr<Engine::AudioClip>, bool)> callback) {
  if (!IsSafeContentPath(path)) {
    Debug::LogError("Dashboard::refused content path [" + path + "]");
    co_return;
  }
  std::string content = kSpeakingPortfolioPrefix + path;
  if (!WebRequestManager::IsNetwork()) co_return;
  // The optional tells "no answer yet" from "answered with an empty list". It is shared with the
  // callback, so an answer that arrives after the routine has gone still has a place to be
  // written.
  auto urls = std::make_shared<std::optional<std::vector<std::string>>>();
  WebServerManager::Instance().BucketAssetSignedURL(
      {content}, [urls](std::vector<std::string> answer) { *urls = std::move(answer); });
  while (!urls->has_value()) co_await Engine::NextFrame();
  if ((*urls)->empty()) co_return;
  std::string url = (**urls).front();
  auto request = std::make_shared<Engine::WebRequest>(Engine::WebRequest::Get(url));
  // Held here as well as by the request, because the clip is read from it after the download.
  auto handler = std::make_shared<Engine::DownloadHandlerAudioClip>(url, Engine::AudioType::Wav);
  request->SetDownloadHandler(handler);
  request->Send();
  while (!request->IsDone()) co_await Engine::NextFrame();
  if (request->Result() != Engine::WebRequestResult::Success) {
    Debug::LogErrorFormat("Dashboard::error download narration wave file : {0} // Path[{1}]",
                          request->Error(), content);
    co_return;
  }
  auto clip = handler->audioClip();
  if (!clip) co_return;
  if (!callback) {
    Debug::LogError("reCallback action is null");
    co_return;
  }
  callback(clip, true);
}

// ---- the bar of the scenes -------------------------------------------------------------------

void QSKNavi::Awake() {
  // The base comes first: it registers the bar, fills in the profile and hides the menu.
  QSKNaviManager::Awake();
  Bind(profileButton, this, [](QSKNaviManager* b) { b->OnClickProfileButton(); });
  Bind(LearningSummaryButton, this, [](QSKNaviManager* b) { b->OnClickLearningSummaryButton(); });
  Bind(OurCurriculumButton, this, [](QSKNaviManager*) {
    Engine::SceneManager::LoadScene("OurCurriculumPopup", Engine::LoadSceneMode::Additive);
  });
  Bind(learningGuideButton, this, [](QSKNaviManager*) {
    Engine::SceneManager::LoadScene("LearningGuidePopup", Engine::LoadSceneMode::Additive);
  });
  Bind(moreAppsButton, this, [](QSKNaviManager*) {
    Engine::SceneManager::LoadScene("MoreAppsPopup", Engine::LoadSceneMode::Additive);
  });
  Bind(backgroundButton, this, [](QSKNaviManager* b) { b->OnClickBGButton(); });
  Bind(menuButton, this, [](QSKNaviManager* b) { b->OnClickMenuButton(); });
  // The same toggle as the menu button; it closes because the menu is open whenever this button
  // shows.
  Bind(closeButton, this, [](QSKNaviManager* b) { b->OnClickMenuButton(); });
  Bind(rewardButton, this, [](QSKNaviManager* b) { b->OnClickRewardButton(); });
  Bind(modeSelectButton, this, [](QSKNaviManager* b) { b->OnClickModeSelectButton(); });
  Bind(settingsButton, this, [](QSKNaviManager*) {
    // With no settings action set, the press does nothing.
    if (*openSettings) (*openSettings)();
  });
  NavigationBgm::InitializeBgmState();
}

void QSKNavi::OnClickRewardButton() {
  Engine::SceneManager::LoadScene(kRewardsScene, Engine::LoadSceneMode::Additive);
}

// ---- menu music ------------------------------------------------------------------------------

void NavigationBgm::InitializeBgmState() {
  // Music defaults to on, but only while no choice is stored, so a stored 0 survives the next
  // start. Calling this again, as bar and switch both do, just applies the same choice once more.
  if (!ConfigPlayerPrefs::hasKey(CONFIGIDX::BGM_PLAY)) ConfigPlayerPrefs::setInt(CONFIGIDX::BGM_PLAY, 1);
  if (auto* learning = LearningManager::Instance()) learning->PlayBgmSound(IsPlayingBgm());
}

bool NavigationBgm::IsPlayingBgm() { return ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY) != 0; }

void NavigationBgm::Awake() {
  InitializeBgmState();
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<NavigationBgm> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClickSoundButton();
    });
  }
  SetSpriteByState();
}

// Reads the stored choice, so a change must be written to the preferences before this is called.
void NavigationBgm::SetSpriteByState() {
  if (soundOffObj) soundOffObj->SetActive(!IsPlayingBgm());
}

void NavigationBgm::OnClickSoundButton() {
  // With 1 stored, `play` becomes false: 0 is written, the learning manager is told to stop and
  // the cross appears. Without a learning manager the choice is still kept for the next
  // InitializeBgmState.
  bool play = !IsPlayingBgm();
  ConfigPlayerPrefs::setInt(CONFIGIDX::BGM_PLAY, play ? 1 : 0);
  if (auto* learning = LearningManager::Instance()) learning->PlayBgmSound(play);
  SetSpriteByState();
}

}  // namespace Lessons
