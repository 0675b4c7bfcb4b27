// A world reset (Runtime::Reset) leaves every singleton and static of the platform, the core and
// the engine as a new run finds it: each case changes one, resets the world and checks it fresh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bpack/BPack.h"
#include "core/json/Json.h"
#include "core/logging/ConsoleLogger.h"
#include "core/logging/Logging.h"
#include "core/profiling/Profiler.h"
#include "core/threading/AppEvents.h"
#include "core/threading/MainThreadScheduler.h"
#include "core/threading/TimedTasks.h"
#include "engine/debug/Debug.h"
#include "engine/device/BatteryIndicator.h"
#include "engine/device/MediaPlugin.h"
#include "engine/device/VeskMedia.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/localization/FontLocalization.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/LocalizationDatabaseRepository.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/localization/TextNodeAutoWrapper.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/BluetoothPopup.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/InformationBoxPopup.h"
#include "engine/popups/InputPopup.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/FreePenWriting.h"
#include "engine/widgets/LoopScrollManager.h"
#include "platform/anim/Material.h"
#include "platform/anim/Tween.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/device/Battery.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Push.h"
#include "platform/device/Reachability.h"
#include "platform/device/SignIn.h"
#include "platform/device/Toast.h"
#include "platform/device/WifiInfo.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/TestWorld.h"
#include "platform/ui/DebugGui.h"
#include "tests/peers/TestInstall.h"

namespace {

using namespace Engine;

struct Case {
  const char* name;
  std::function<void()> change;
  std::function<bool()> fresh;  // as a new run finds it
};

class WorldResetTest : public TestWorld {
 protected:
  void ExpectEachFreshAfterAReset(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      ASSERT_TRUE(c.fresh()) << c.name << " is not fresh in a new world";
      c.change();
      ASSERT_FALSE(c.fresh()) << c.name << " did not change";
      Runtime::Reset();
      EXPECT_TRUE(c.fresh()) << c.name << " outlived the world";
    }
  }
  Peers::TestInstall install;  // the application's folders, which outlive worlds
};

// Four draws of the engine's shared generator.
std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 4; ++i) out.push_back(Random::Range(0, 1 << 30));
  return out;
}

TEST_F(WorldResetTest, PlatformStateIsFreshInTheNextWorld) {
  Random::InitState(42);
  const std::vector<int> seeded = Draws();
  Tween tween;
  float value = 0;
  int reachabilityProbes = 0;
  ExpectEachFreshAfterAReset({
      {"Log switch", [] { Log::SetEnabled(false); }, [] { return Log::IsEnabled(); }},
      {"shared random generator", [] { Random::InitState(42); }, [&] { return Draws() != seeded; }},
      {"screen", [] { Screen::SetResolution(640, 480); }, [] { return Screen::width() == 1920; }},
      {"debug GUI colour", [] { *DebugGui::color = Color::red(); },
       [] { return *DebugGui::color == Color::white(); }},
      {"input",
       [] {
         Input::SetAcceleration({1, 2, 3});
       },
       [] { return Input::acceleration() == Vector3(0, 0, -1); }},
      {"touches as mouse", [] { *Input::simulateMouseWithTouches = false; },
       [] { return *Input::simulateMouseWithTouches; }},
      {"tweens", [&] { tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f); },
       [&] { return Tweens::TotalActive() == 0 && !tween.IsActive(); }},
      {"gravity", [] { *Physics::gravity = Vector3(0, -1, 0); },
       [] { return *Physics::gravity == Vector3(0, -9.81f, 0); }},
      {"triggers hit", [] { *Physics::queriesHitTriggers = false; },
       [] { return *Physics::queriesHitTriggers; }},
      {"2D gravity", [] { *Physics2D::gravity = Vector2(0, -1); },
       [] { return *Physics2D::gravity == Vector2(0, -9.81f); }},
      {"2D queries", [] { *Physics2D::queriesStartInColliders = false; },
       [] { return *Physics2D::queriesStartInColliders; }},
      {"layer names", [] { LayerMask::SetLayerName(8, "Cards"); },
       [] { return LayerMask::NameToLayer("Cards") == -1; }},
      {"listener volume", [] { *AudioListener::volume = 0.5f; },
       [] { return *AudioListener::volume == 1.0f; }},
      {"listener pause", [] { *AudioListener::pause = true; }, [] { return !*AudioListener::pause; }},
      {"microphones",
       [] {
         Microphone::SetDevices({{"Mic", 16000, 48000, nullptr}});
       },
       [] { return Microphone::devices().empty(); }},
      {"active render texture", [] { *RenderTexture::active = std::make_shared<RenderTexture>(2, 2); },
       [] { return *RenderTexture::active == nullptr; }},
      {"registered resources",
       [] { Resources::Register("World/Note", std::make_shared<TextAsset>("Note", "text")); },
       [] { return Resources::Load("World/Note") == nullptr; }},
      {"image limits",
       [] {
         ImageCodec::SetLimits({16, 256});
       },
       [] { return ImageCodec::Limits().maxSide == 8192; }},
      {"opened addresses", [] { Application::OpenURL("vesk://world"); },
       [] { return Application::OpenedURLs().empty(); }},
      {"permission scripts",
       [] { Permission::Script(Permission::Microphone, PermissionState::Denied, false); },
       [] { return Permission::State(Permission::Microphone) != PermissionState::Denied; }},
      {"quit", [] { Application::Quit(3); },
       [] { return !Application::IsQuitRequested() && Application::ExitCode() == 0; }},
      {"battery", [] { Battery::Set(0.123f, BatteryStatus::Charging); },
       [] { return Battery::level() != 0.123f; }},
      {"wifi", [] { WifiInfo::Set(WifiState::Disabled, -90, {}); }, [] { return WifiInfo::rssi() == -50; }},
      {"toasts", [] { Toast::Show("hello"); }, [] { return Toast::History().empty(); }},
      {"gallery",
       [] {
         PhotoGallery::QueuePick({GalleryPick::Outcome::Picked, "/tmp/picked.png", ""});
       },
       [] { return PhotoGallery::NextPick().path.empty(); }},
      {"Java classes", [] { JavaBridge::DefineClass("com.example.World"); },
       [] { return !JavaBridge::HasClass("com.example.World"); }},
      {"push topics", [] { Push::SubscribeToTopic("news"); }, [] { return Push::Topics().empty(); }},
      {"notification channels",
       [] {
         LocalNotifications::RegisterNotificationChannel({"lessons", "Lessons", ""});
       },
       [] { return LocalNotifications::Channels().empty(); }},
      {"sign-in", [] { SignIn::GoogleConfiguration() = GoogleSignInConfiguration{}; },
       [] { return !SignIn::GoogleConfiguration().has_value(); }},
      {"reachability source",
       [&] {
         Reachability::InjectSource([&] {
           ++reachabilityProbes;
           return NetworkReachability::ReachableViaCarrierDataNetwork;
         });
         reachabilityProbes = 0;
       },
       [&] {
         int before = reachabilityProbes;
         Reachability::Poll();
         return reachabilityProbes == before;
       }},
      {"shaders", [] { Shader::Find("World/Shader")->name = "renamed"; },
       [] { return Shader::Find("World/Shader")->name == "World/Shader"; }},
  });
}

class Recorder : public Utils::ILogger {
 public:
  void LogInfo(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
  void LogException(const std::exception&) override {}
  void Dispose() override {}
};

TEST_F(WorldResetTest, CoreStateIsFreshInTheNextWorld) {
  using namespace Utils;
  using namespace Utils::Engine;
  ExpectEachFreshAfterAReset({
      {"logger", [] { Logging::SetLogger(std::make_shared<Recorder>()); },
       [] { return std::dynamic_pointer_cast<Loggers::ConsoleLogger>(Logging::Logger()) != nullptr; }},
      {"full exception texts", [] { Logging::SetLogFullExceptions(true); },
       [] { return !Logging::LogFullExceptions(); }},
      {"JSON logging", [] { Json::SetEnableLogging(true); }, [] { return !Json::EnableLogging(); }},
      {"BPack logging", [] { BPack::SetEnableLogging(true); }, [] { return !BPack::EnableLogging(); }},
      {"profiler",
       [] {
         Profiling::Profiler::BeginRoot();
         Profiling::Profiler::BeginSample("World");
         Profiling::Profiler::EndSample();
         Profiling::Profiler::EndRoot();
       },
       [] { return Profiling::Profiler::SummaryText().find("World") == std::string::npos; }},
      {"main-thread jobs", [] { MainThreadScheduler::Schedule([] {}); },
       [] { return MainThreadScheduler::JobCount() == 0; }},
      {"timed tasks", [] { TimedTasks::Schedule([] {}, true, 1.0f); },
       [] { return TimedTasks::TaskCount() == 0; }},
      {"application events", [] { AppEvents::ApplicationPause().Add([](bool) {}); },
       [] { return AppEvents::ApplicationPause().empty(); }},
  });
}

TEST_F(WorldResetTest, EngineStateIsFreshInTheNextWorld) {
  using Localization::LanguageLoader;
  using Localization::Fonts::FontLocalization;
  const std::string guardedDigest = ConfigPlayerPrefs::CheckDigest("int", 0, "1");
  ExpectEachFreshAfterAReset({
      {"message box", [] { *MessageBoxPopup::message = "Saved"; },
       [] { return MessageBoxPopup::message->empty(); }},
      {"boxes put aside",
       [] {
         MessageBoxPopup::ShowMessageBox("one", nullptr);
         MessageBoxPopup::ShowMessageBox("two", nullptr);
       },
       [] { return MessageBoxPopup::HeldBoxCount() == 0 && !*MessageBoxPopup::onClickYes; }},
      {"loading popup", [] { *LoadingPopup::onLoadedAction = [] {}; },
       [] { return !*LoadingPopup::onLoadedAction; }},
      {"information box", [] { *InformationBoxPopup::message = "Info"; },
       [] { return InformationBoxPopup::message->empty(); }},
      {"input popup", [] { *InputPopup::onClickNo = [] {}; }, [] { return !*InputPopup::onClickNo; }},
      {"keyword popup", [] { *KeywordPopup::frameColor = Color::red(); },
       [] { return *KeywordPopup::frameColor == Color::white(); }},
      {"bluetooth popup", [] { *BluetoothPopup::onLoad = [] {}; }, [] { return !*BluetoothPopup::onLoad; }},
      {"kids lock",
       [] {
         *KidLockPopup::pressCount = 2;
         KidLockPopup::SetKidsUnLock(true);
       },
       [] { return *KidLockPopup::pressCount == 0 && !KidLockPopup::KidsUnLock(); }},
      {"country code popup", [] { *CountryCodePopup::onClick = [](const std::string&) {}; },
       [] { return !*CountryCodePopup::onClick; }},
      {"back buttons", [] { BackButtonKeyBinding::backButtonStack->emplace_back(); },
       [] { return BackButtonKeyBinding::backButtonStack->empty(); }},
      {"identification", [] { *CommonGlobalStateData::identification = "Ombrans"; },
       [] { return CommonGlobalStateData::identification->empty(); }},
      {"data root folder",
       [] {
         CommonGlobalStateData::SetAccountTypeSource([] { return EditionAccountType{3, "KoreaEmbed"}; });
         CommonGlobalStateData::AppDataRootFolder();
       },
       [] { return CommonGlobalStateData::AppDataRootFolder() == "Vesk"; }},
      {"country codes", [] { MasterTableUICountrycode::mstTableUICountrycode->Add(1, {}); },
       [] { return MasterTableUICountrycode::mstTableUICountrycode->empty(); }},
      {"UI text language", [] { LocalizedTextManager::SetLanguage(SystemLanguage::Korean); },
       [] { return LocalizedTextManager::Language() == SystemLanguage::English; }},
      {"UI text table", [] { MasterTableUIText table; },
       [] { return !MasterTableUIText::mstTableUIText->has_value(); }},
      {"font overrides",
       [] {
         FontLocalization::AddOverrideFont({"AR", Font::FixedAdvance(0.5f)});
       },
       [] { return !FontLocalization::GetOverrideFontForLanguage(std::string_view("AR")); }},
      {"language tables",
       [] {
         LanguageLoader::Initialize(
             nullptr, std::make_shared<Localization::Repository::LocalizationDatabaseRepository>());
       },
       [] { return *LanguageLoader::databaseRepository == nullptr; }},
      {"wrapping settings", [] { Localization::Internal::TextNodeAutoWrapper::Settings().fontSize = 99; },
       [] { return Localization::Internal::TextNodeAutoWrapper::Settings().fontSize != 99; }},
      {"mock data", [] { *TestMockDataUI::useMockData = true; },
       [] { return !*TestMockDataUI::useMockData; }},
      {"loop scroll index", [] { Orvane::LoopScroll::LoopScrollManager::ApplyPreviousIndex(4); },
       [] { return *Orvane::LoopScroll::LoopScrollManager::PreviousIndex == -1; }},
      {"media plug-in", [] { VeskMedia::Android::MediaPlugin::RegisterThisImplementation(); },
       [] { return *VeskMedia::CrossMedia::Implementation == nullptr; }},
      {"battery message", [] { *BatteryManager::showMessageBox = nullptr; },
       [] { return static_cast<bool>(*BatteryManager::showMessageBox); }},
      {"keyword report",
       [] { *Common::FreePenWriting::KeywordView::audioPlayed = [](const std::string&) {}; },
       [] { return !*Common::FreePenWriting::KeywordView::audioPlayed; }},
      {"developer console", [] { Debug::SetDeveloperConsoleVisible(true); },
       [] { return !Debug::developerConsoleVisible(); }},
      {"preference guard",
       [] {
         ConfigPlayerPrefs::SetIntegritySettings({"another", {"a", "b", "c", "d", "e"}});
       },
       [&] { return ConfigPlayerPrefs::CheckDigest("int", 0, "1") == guardedDigest; }},
  });
}

}  // namespace
