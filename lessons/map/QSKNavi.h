#pragma once
// The navigation bar of the home scenes: the child's avatar and (shortened) name, the Play and
// Learn switch, the rewards popup and a fold-out menu (parents' dashboard, curriculum overview,
// learning guide, other apps), and the settings button; NavigationBgm is the music switch beside it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lessons {

class QSKNaviManager : public Engine::MonoBehaviour {
 public:
  static constexpr int profileNameIimite = 5;
  static QSKNaviManager* Instance();

  Engine::Ref<Engine::Button> profileButton;
  Engine::Ref<Engine::Image> mainCharacterImage;
  Engine::Ref<Engine::Text> profileNameText;
  std::shared_ptr<Engine::Sprite> mainCharaterImageForDashBoard;
  Engine::Ref<Engine::Button> backgroundButton;
  Engine::Ref<Engine::Button> menuButton;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::GameObject> openMenuButton;
  Engine::Ref<Engine::Button> LearningSummaryButton;
  Engine::Ref<Engine::Button> OurCurriculumButton;
  Engine::Ref<Engine::Button> learningGuideButton;
  Engine::Ref<Engine::Button> moreAppsButton;
  Engine::Ref<Engine::Button> rewardButton;
  Engine::Ref<Engine::Button> modeSelectButton;
  // The settings menu (account, children, options) for a parent, behind the parental gate.
  Engine::Ref<Engine::Button> settingsButton;
  // What the settings button opens; set by the settings screens. Unset: nothing.
  static inline Engine::PerWorld<std::function<void()>> openSettings;

  // Up to 6 characters whole; 7 or more: the first 5 and "...".
  static std::string ShortName(const std::string& name);

  virtual std::string GetProfileName(const std::string& profileId) const;
  virtual std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string& profileId) const;
  virtual void OnClickRewardButton() {}

  void ProfileButtonInitiate();
  void OnClickProfileButton();
  void OnClickLearningSummaryButton();
  void HoplarkClicked();
  void OnClickMenuButton();
  void OnClickBGButton();
  void OnClickModeSelectButton();
  // Fetches a model recording for the dashboard: the configured prefix and the path; a path
  // with ".." or an absolute one is refused. The callback runs only with a clip.
  Engine::Routine GetNativeAudioWithSignedURL(
      std::string path, std::function<void(std::shared_ptr<Engine::AudioClip>, bool)> callback);
  static bool IsSafeContentPath(const std::string& path);
  // The signed-in account's access token (empty when nobody is signed in), and its refresh for
  // the dashboard's speech and handwriting clients: the new token, or none when it failed.
  static std::string GetAccessToken();
  static Engine::Task<std::optional<std::string>> RefreshSession();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class QSKNavi : public QSKNaviManager {
 public:
  static constexpr const char* kRewardsScene = "AllRewardsPopupScene";
  void OnClickRewardButton() override;

 protected:
  void Awake() override;
};

class NavigationBgm : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> soundOffObj;
  static void InitializeBgmState();
  static bool IsPlayingBgm();
  void SetSpriteByState();
  void OnClickSoundButton();

 protected:
  void Awake() override;
};

}  // namespace Lessons
