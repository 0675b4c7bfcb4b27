#include "app/binary/DashboardWiring.h"

#include <functional>
#include <memory>
#include <optional>

#include "accounts/profiles/ProfileManager.h"
#include "app/dashboard/HoplarkDashboard.h"
#include "app/root/AppManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "engine/debug/Debug.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedTextManager.h"
#include "lessons/map/ParentsDashboard.h"
#include "lessons/map/QSKNavi.h"
#include "profiles_ui/profiles/ProfileBarHost.h"
#include "records/database/OfflineDataCollection.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "speech/score/VeskSpeech.h"
#include "web/SignedInSession.h"

namespace SubsystemWiring {

namespace {

// The child's name and picture as the lesson map's bar shows them.
class NaviProfiles : public VazDashboard::Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string& id) override {
    auto* bar = Lessons::QSKNaviManager::Instance();
    return bar ? bar->GetProfileName(id) : std::string();
  }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string& id) override {
    auto* bar = Lessons::QSKNaviManager::Instance();
    return bar ? bar->GetProfilePicture(id) : nullptr;
  }
};

// The dashboard reads its texts in the app's language where it has a table for it; for any other
// app language its table stays as it is.
void SetDashboardLanguage() {
  const char* code = nullptr;
  switch (LocalizedTextManager::Language()) {
    case Engine::SystemLanguage::English:
      code = "en";
      break;
    case Engine::SystemLanguage::Indonesian:
      code = "id";
      break;
    case Engine::SystemLanguage::Korean:
      code = "ko";
      break;
    case Engine::SystemLanguage::Vietnamese:
      code = "vi";
      break;
    default:
      return;
  }
  const std::string* loaded = Localization::Localization::CurrentLanguageCode();
  if (!loaded || *loaded != code) Localization::LanguageLoader::SetLanguage(code);
}

// The map's dashboard button (already guarded for network and sign-in): fresh services at the
// report service, then the dashboard with the child's profile, the account and the level.
class HostDashboard : public Lessons::IParentsDashboard {
 public:
  explicit HostDashboard(std::string serviceUri) : serviceUri(std::move(serviceUri)) {}

  void ShowDashboard(int level) override {
    using VazDashboard::VazDashboardInstance;
    try {
      auto data = std::make_shared<VeskData::OfflineDataCollection>();
      std::shared_ptr<VeskSpeechModule::IVeskSpeech> speech;
      std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> handwriting;
      if (!serviceUri.empty()) {
        // Both clients take the token and its refresh from the accounts' signed-in session.
        auto token = [] { return SignedInSession::Current().AccessToken(); };
        auto refresh = [] { return SignedInSession::Current().Refresh(); };
        speech = VeskSpeechModule::VeskSpeech::Create(serviceUri, token, refresh);
        handwriting = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
            serviceUri,
            [token]() -> std::optional<std::string> {
              auto current = token();
              if (current.empty()) return std::nullopt;
              return current;
            },
            refresh);
      }
      SetDashboardLanguage();
      VazDashboardInstance::Show(std::make_shared<NaviProfiles>(), data, speech, handwriting,
                                 *TestMockDataUI::useMockData);
    } catch (const std::exception& e) {
      Debug::LogException(e);
      return;
    }
    // The level first: the reports the profile id starts fall back on it while the records name
    // none.
    VazDashboardInstance::SetCurrentLevel(level);
    // The child now learning, whose id the learning records carry.
    auto* profiles = ProfileManager::Instance();
    auto current = profiles ? profiles->CurrentProfile() : nullptr;
    VazDashboardInstance::SetProfileID(current ? current->profile_ID()
                                               : (profiles ? profiles->KidsProfileID() : std::string()));
    VazDashboardInstance::SetAccountID(SignedInSession::Current().AccountId());
    VazDashboardInstance::SetProfileNameClickedAction([](const std::string& message) {
      if (message.empty()) {
        Debug::LogError("### MessageFromDashboards strMsg is null");
        return;
      }
      if (message != "profile") return;
      if (auto* app = AppNavigator::Instance())
        app->NextSceneChange(SceneLevel::Settings_VAZKidsInformation_renewal);
    });
    VazDashboardInstance::GetNativeAudioClipFromLauncherAction(
        [](const std::string& path, std::function<void(Engine::AudioClip*, bool)> done) {
          auto* bar = Lessons::QSKNaviManager::Instance();
          if (!bar) return;
          bar->StartRoutine(bar->GetNativeAudioWithSignedURL(
              path, [done](std::shared_ptr<Engine::AudioClip> clip, bool ok) {
                if (done) done(clip.get(), ok);
              }));
        });
  }

 private:
  std::string serviceUri;
};

// The profile bar's partner dashboard and launcher, through the dashboard and the root object.
class ProfileBarHost : public ProfilesUi::IProfileBarHost {
 public:
  void OpenPartnerDashboard(bool details) override {
    if (details) return HoplarkDashboard::OpenDetails();
    HoplarkDashboard::Show();
  }
  void ShowMessageToOpenUrl(const std::string& message) override {
    if (auto* root = dynamic_cast<Common::CommonAppManager*>(AppNavigator::Instance()))
      root->ShowMessageToOpenUrl(message, IdentificationType::Launcher);
  }
  void OpenLauncher() override {
    if (auto* root = dynamic_cast<Common::CommonAppManager*>(AppNavigator::Instance()))
      root->GoToOpenUrl(IdentificationType::Launcher, "");
  }
};

}  // namespace

void WireDashboard(const std::string& reportServiceUri) {
  VazDashboard::VazDashboardInstance::RegisterTemplate();
  Lessons::IParentsDashboard::Install(std::make_shared<HostDashboard>(reportServiceUri));
  ProfilesUi::IProfileBarHost::Install(std::make_shared<ProfileBarHost>());
}

}  // namespace SubsystemWiring
