// A world reset (Runtime::Reset) leaves every singleton and static of the core and the engine as a
// new run finds it.
#include "tests/world/WorldResetTest.h"

#include <memory>
#include <string>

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
#include "engine/state/SettingsEditionTest.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/FreePenWriting.h"
#include "engine/widgets/LoopScrollManager.h"

namespace WorldReset {
namespace {

using namespace Engine;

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
         UseSettingsEdition(AccountType::KoreaEmbed);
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
}  // namespace WorldReset
