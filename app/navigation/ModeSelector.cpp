/*
 * Turns button presses into scene changes. Each component connects its listener when it starts or
 * wakes and checks its own reference when the press comes. Mode choice, forward, back and the
 * placement test go through AppManager, while LoadSceneButton and SceneBackButton load or unload
 * scenes directly with SceneManager. Where AppManager has no instance, the presses that need it
 * change no scene.
 */
#include "app/navigation/ModeSelector.h"

#include "accounts/profiles/ProfileManager.h"
#include "app/root/AppManager.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/sound/SoundManager.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "web/SignedInSession.h"

void ModeSelector::Start() {
  // The preference is created before it is read below, so the first launch plays the music.
  if (!ConfigPlayerPrefs::hasKey(CONFIGIDX::BGM_PLAY)) ConfigPlayerPrefs::setInt(CONFIGIDX::BGM_PLAY, 1);
  if (auto* app = AppManager::Instance(); app && app->Learning())
    app->Learning()->PlayBgmSound(ConfigPlayerPrefs::getInt(CONFIGIDX::BGM_PLAY) == 1);
  Engine::Ref<ModeSelector> self(this);
  // Connects one button to one member function and skips a button the scene left unset. The
  // listener holds copies of `self` and `handler`, because it runs long after Start has returned.
  auto bind = [self](Engine::Ref<Engine::Button>& button, void (ModeSelector::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(playModeButton, &ModeSelector::OnClickPlayMode);
  bind(learnModeButton, &ModeSelector::OnClickLearnMode);
  bind(infoPopupOpenBtn, &ModeSelector::OnClickOpenPopup);
  bind(infoPopupCloseBtn, &ModeSelector::OnClickClosePopup);
  // BuildScene leaves the info panel active, so it is closed here before the player uses the
  // screen.
  OnClickClosePopup();
}

namespace {
// The mode is stored before the scene change, so it is already in the preferences when the next
// scene starts. It is stored even when there is no root object to change the scene.
void ChooseMode(const std::shared_ptr<Engine::AudioClip>& sound, PlayMode mode) {
  if (sound) SoundManager::Play(sound, false, 1.0f, 0);
  ConfigPlayerPrefs::setInt(CONFIGIDX::PLAY_MODE, static_cast<int>(mode));
  if (auto* app = AppManager::Instance()) app->GoToSceneByMode(mode);
}
}  // namespace

void ModeSelector::OnClickPlayMode() { ChooseMode(btnSound, PlayMode::Play); }
void ModeSelector::OnClickLearnMode() { ChooseMode(btnSound, PlayMode::Learn); }
void ModeSelector::OnClickOpenPopup() {
  if (infoPopup) infoPopup->SetActive(true);
}
void ModeSelector::OnClickClosePopup() {
  if (infoPopup) infoPopup->SetActive(false);
}

namespace {
namespace Theme = EngineCore::UI::Theme;

// A text of the UI text table; a scene built before the table is loaded shows the English one.
std::string Caption(const char* key, const char* english) {
  return MasterTableUIText::GetInfo(key) ? CommonExtension::ToLocalizedText(key) : english;
}

// A big mode button: its picture above its label.
Engine::Button* ModeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           Theme::Icon icon, const std::string& caption, Engine::Color fill) {
  auto* button = PopupSceneKit::MakeButton(name, parent, position, {600, 400}, caption);
  Theme::StyleButton(button, fill);
  // The picture moves up and the label down, so that both fit on the one button. Either may be
  // missing and is then left alone.
  if (auto* image = Theme::SetIcon(button, icon, 0.5f)) image->rectTransform()->SetAnchoredPosition({0, 50});
  if (auto* label = button->transform()->Find("Text"))
    if (auto* text = label->GetComponent<Engine::Text>()) {
      text->rectTransform()->SetAnchoredPosition({0, -140});
      text->rectTransform()->SetSizeDelta({560, 90});
      text->SetFontSize(64);
    }
  return button;
}
}  // namespace

void ModeSelector::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("ModeSelect", 0);
  auto* play = ModeButton("PlayModeButton", root, {-400, 0}, Theme::Icon::Play,
                          Caption("MODE_SELECT_PLAY", "Play"), Theme::kAccent);
  auto* learn = ModeButton("LearnModeButton", root, {400, 0}, Theme::Icon::LearningSummary,
                           Caption("MODE_SELECT_LEARN", "Learn"), Theme::kButton);
  auto* open = MakeButton("InfoButton", root, {800, 450}, {120, 120}, "i");
  auto* info = MakePanel("InfoPopup", root, {0, 0}, {1200, 800});
  auto* infoText = MakeText("InfoText", info->transform(), {0, -20}, {1000, 600}, 44,
                            Caption("MODE_SELECT_INFO",
                                    "Play: walk around the town and pick a game.\nLearn: go "
                                    "through the lessons one by one."));
  infoText->alignment = Engine::TextAnchor::MiddleCenter;
  auto* close = MakeButton("CloseButton", info->transform(), {500, 330}, {120, 120});
  Theme::SetIcon(close, Theme::Icon::Close);
  // The fields are filled after AddComponent, which works because the component reads them in
  // Start and not in Awake. Moving the binding to Awake would find the buttons unset.
  auto* selector = root->gameObject()->AddComponent<ModeSelector>();
  selector->playModeButton = play;
  selector->learnModeButton = learn;
  selector->infoPopupOpenBtn = open;
  selector->infoPopupCloseBtn = close;
  selector->infoPopup = info->gameObject();
  selector->playModeAnimator = play->gameObject()->AddComponent<Engine::Animator>();
}

void GoToNextScene::Start() {
  auto* button = gameObject()->GetComponent<Engine::Button>();
  if (!button) return;
  Engine::Ref<GoToNextScene> self(this);
  button->onClick.AddListener([self] {
    // nextScene is read at the press, so it can still be set after Start.
    if (auto* app = AppManager::Instance(); app && self) app->NextSceneChange(self->nextScene);
  });
}

void GoToPlacementTestScene::Start() {
  if (!placementToggle) return;
  Engine::Ref<GoToPlacementTestScene> self(this);
  // Reacts to changes only: until the first toggle the buttons stay as the scene set them.
  placementToggle->onValueChanged.AddListener([self](bool on) {
    if (self && self->placementButtonParent) self->placementButtonParent->SetActive(on);
  });
}

// Without an access token it shows a message and returns before the profile is touched. Otherwise
// the level is stored as ten times `count`, so 3 gives 30, and then the test opens. A missing
// profile skips the storing but not the test.
void GoToPlacementTestScene::GoToPlacementTest(int count) {
  if (SignedInSession::Current().AccessToken().empty()) {
    MessageBoxPopup::ShowMessageBox("You need to log in for this Test!", nullptr);
    return;
  }
  auto* store = ProfileManager::Instance();
  if (auto profile = store ? store->CurrentProfile() : nullptr) profile->SetEnglishLevel(count * 10);
  if (auto* app = AppManager::Instance()) app->GoToPlacementTest();
}

namespace Common {

bool LoadSceneButton::HasScene(const std::string& name) {
  return Engine::SceneManager::GetSceneByName(name).IsValid();
}

void LoadSceneButton::Start() {
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
    Engine::Ref<LoadSceneButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnPress();
    });
  }
}

// Name and mode are copied because the child lock answers later, when this button may be gone; the
// callback therefore captures the values and not the component. A failed lock loads nothing.
void LoadSceneButton::OnPress() {
  auto name = sceneName;
  auto mode = loadSceneMode;
  if (!needsKidslock) {
    Engine::SceneManager::LoadScene(name, mode);
    return;
  }
  KidLockPopup::ShowKidsLockPopup([name, mode](bool unlocked) {
    if (unlocked) Engine::SceneManager::LoadScene(name, mode);
  });
}

// Uses the same AddListener that other code can call, so an action added from outside runs as well
// as the step back and does not replace it.
void BackToPreviousScene::Awake() {
  Engine::Ref<BackToPreviousScene> self(this);
  AddListener([self] {
    if (self) self->GoBackToPreviousScene();
  });
}

// On an object without a Button the action is dropped silently.
void BackToPreviousScene::AddListener(std::function<void()> action) {
  if (auto* button = gameObject()->GetComponent<Engine::Button>())
    button->onClick.AddListener(std::move(action));
}

// The unit's close is reported before the scene changes, while the unit is still the one on
// screen. Without a root object neither happens.
void BackToPreviousScene::GoBackToPreviousScene() {
  auto* app = AppManager::Instance();
  if (!app) return;
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  app->BeforeSceneChange();
}

}  // namespace Common

// Hides only the object this component sits on. The loaded check avoids unloading a scene that is
// not there, and the name has to match LearningGuidePopup::kSceneName.
void SceneBackButton::OnClickLearningGuideBack() {
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded("LearningGuidePopup"))
    Engine::SceneManager::UnloadSceneAsync("LearningGuidePopup");
}

// Works like the handler above for another popup, so each button must be connected to the one for
// its own scene.
void SceneBackButton::OnClickMoreAppsBack() {
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded("MoreAppsPopup"))
    Engine::SceneManager::UnloadSceneAsync("MoreAppsPopup");
}
