#include "engine/localization/Localization.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/LocalizedText.h"
#include "engine/localization/ResourcesLocalizationLoader.h"
#include "platform/assets/Resources.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::SystemLanguage;
using Localization::LanguageLoader;
using L = Localization::Localization;
using Localization::Internal::LocalizationDatabase;

Engine::ApplicationOptions Device(SystemLanguage language) {
  Engine::ApplicationOptions options;
  options.systemLanguage = language;
  return options;
}

class LocalizationTest : public Engine::TestWorld {
 protected:
  void Write(std::string_view name, std::string_view text) {
    std::filesystem::create_directories(folder / "Localization");
    std::ofstream(folder / ("Localization/" + std::string(name)), std::ios::binary) << text;
  }
  // The usual two tables, read by the start-up.
  void StartWithTables() {
    Write("localization-en.txt",
          "en|English|false|false\nhello|Hello\ngreet|Hello {0}, {1}\nonly_en|Only English\n");
    Write("localization-ko.txt", "ko|Korean|false|false\nhello|안녕\n");
    Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  }
  static std::string Code() {
    const std::string* code = L::CurrentLanguageCode();
    return code ? *code : "(none)";
  }

  Peers::TestInstall install{Device(SystemLanguage::English)};
  Peers::TempFolder folder;
  Engine::ScopedResourceRoot root{folder.Path()};
  Engine::LogCapture log;
};

TEST_F(LocalizationTest, LoaderFindsTablesBySpecifier) {
  Write("localization-strings.txt", "strings\nhello\n");
  Write("localization-en.txt", "en|English\nhello|Hello\n");
  Write("localization-en-GB.txt", "xx|British\nhello|Hello there\nextra|From GB\n");
  Write("localization-ko.txt", "ko|Korean\nhello|안녕\n");
  Write("localization-.txt", "zz|Empty\n");
  Write("strings-en.txt", "en|English\n");
  Localization::Loading::ResourcesLocalizationLoader loader;
  std::vector<std::pair<std::string, Localization::Loading::LocalizationAssetType>> found;
  for (const auto& asset : loader.LoadAllLocalizationAssets())
    found.emplace_back(asset.Specifier, asset.Type);
  using T = Localization::Loading::LocalizationAssetType;
  EXPECT_EQ(found, (decltype(found){{"en", T::Translations},
                                    {"en", T::Translations},
                                    {"ko", T::Translations},
                                    {"strings", T::Strings}}));

  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  auto repository = std::dynamic_pointer_cast<Localization::Repository::LocalizationDatabaseRepository>(
      *LanguageLoader::databaseRepository);
  ASSERT_TRUE(repository);
  EXPECT_EQ(repository->databases.size(), 2u);
  // Both assets of en fill one table in path order (en-GB first); the later line wins.
  EXPECT_EQ(L::LT("hello"), "Hello");
  EXPECT_EQ(L::LT("extra"), "From GB");
  EXPECT_EQ(L::LT("xx"), "British");
  EXPECT_EQ(Code(), "en");
}

TEST_F(LocalizationTest, ReadsTheTableFormat) {
  LocalizationDatabase db;
  db.LoadLocalizationDefinition(
      "ar|Arabic\r|True| true \r\n"
      "  padded  |  two spaces  \r\n"
      " lead|x\n"
      "A|B|C\n"
      "no bar\n"
      "\n"
      "|empty id\n"
      "dup|first\n"
      "dup|second\n"
      "esc|a\\nb\\tc\n");
  EXPECT_EQ(db.LanguageCode, "ar");
  EXPECT_EQ(db.LanguageName, "Arabic\r");
  EXPECT_TRUE(db.RightToLeft);
  EXPECT_TRUE(db.ArabicNumbers);
  std::string text;
  struct Case {
    const char* id;
    const char* text;
  };
  for (auto [id, expected] :
       {Case{"ar", "Arabic"}, Case{"  padded  ", "two spaces"}, Case{" lead", "x"}, Case{"A", "B"},
        Case{"", "empty id"}, Case{"dup", "second"}, Case{"esc", "a\\nb\\tc"}}) {
    EXPECT_TRUE(db.GetLocalized(std::string_view(id), text)) << id;
    EXPECT_EQ(text, expected) << id;
  }
  EXPECT_FALSE(db.GetLocalized(std::string_view("no bar"), text));
  EXPECT_FALSE(db.GetLocalized(static_cast<const std::string*>(nullptr), text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(db.localizedStrings.size(), 7u);
  EXPECT_EQ(db.ToString(), "Arabic");

  LocalizationDatabase twoFields;
  twoFields.LoadLocalizationDefinition("xx|Name\n");
  EXPECT_FALSE(twoFields.RightToLeft);
  EXPECT_FALSE(twoFields.ArabicNumbers);
  LocalizationDatabase odd;
  odd.LoadLocalizationDefinition("yy|Name|maybe|1\n");
  EXPECT_FALSE(odd.RightToLeft);
  EXPECT_FALSE(odd.ArabicNumbers);
  LocalizationDatabase oneField;
  oneField.LanguageCode = "keep";
  oneField.LoadLocalizationDefinition("header only\nid|text\n");
  EXPECT_EQ(oneField.LanguageCode, "keep");
  EXPECT_EQ(oneField.ToString(), "keep");
}

TEST_F(LocalizationTest, ReplaceIdAndValues) {
  LocalizationDatabase db;
  db.SetLocalized("a", "1");
  db.SetLocalized("b", "2");
  db.SetLocalized("c", "3");
  db.ReplaceId("a", "a");
  db.ReplaceId("x", "y");
  db.ReplaceId("a", "b");
  EXPECT_EQ(db.LocalizedValues(), (std::vector<std::string>{"1", "2", "3"}));
  db.ReplaceId("a", "d");
  std::string text;
  EXPECT_FALSE(db.GetLocalized(std::string_view("a"), text));
  EXPECT_TRUE(db.GetLocalized(std::string_view("d"), text));
  EXPECT_EQ(text, "1");
  db.SetLocalized("b", "two");
  EXPECT_EQ(db.LocalizedValues(), (std::vector<std::string>{"two", "3", "1"}));
}

TEST_F(LocalizationTest, LooksTextsUp) {
  Write("localization-en.txt",
        "en|English|false|false\nnl|line\\nbreak\\ttab\nempty|\ngreet|Hi {0}, {1}{{x}}\n");
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  EXPECT_EQ(L::LT("en"), "English");
  EXPECT_EQ(L::LT("nl"), "line\\nbreak\\ttab");
  EXPECT_EQ(L::LT("nl", true), "line\nbreak\ttab");
  EXPECT_EQ(L::LT("empty"), "{empty}");
  EXPECT_EQ(L::LT("missing"), "{missing}");
  EXPECT_EQ(L::LT(""), "{}");
  EXPECT_EQ(L::LT("greet", false, "Ann", 3), "Hi Ann, 3{x}");
  EXPECT_EQ(L::LT("missing", false, "Ann"), "{missing}");
  // Placeholders that do not fit the arguments: logged, shown unformatted.
  EXPECT_EQ(L::LT("greet", false, "Ann"), "Hi {0}, {1}{{x}}");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "greet : Exception - "), 1);
  EXPECT_FALSE(L::IsRTL());
  EXPECT_EQ(*L::CurrentLanguageName(), "English");
}

TEST_F(LocalizationTest, ChoosesLanguagesByCode) {
  StartWithTables();
  EXPECT_EQ(Code(), "en");
  EXPECT_TRUE(L::LocalizationInitialized());
  // A first run stores the default it found a table for.
  EXPECT_EQ(Engine::Preferences::GetString("SetLang"), "en");

  EXPECT_TRUE(LanguageLoader::SetLanguage("KO"));
  EXPECT_EQ(Code(), "ko");
  EXPECT_EQ(LanguageLoader::CurrentLanguage(), "ko");
  EXPECT_EQ(Engine::Preferences::GetString("SetLang"), "ko");
  EXPECT_EQ(L::LT("hello"), "안녕");
  // No fallback per id: an id only the English table has shows in braces.
  EXPECT_EQ(L::LT("only_en"), "{only_en}");

  EXPECT_TRUE(LanguageLoader::SetLanguage(""));
  EXPECT_EQ(Code(), "en");
  LanguageLoader::SetLanguage("ko");

  // A code without a table clears the current one, also with an English table at hand; the
  // stored choice stays.
  int events = 0;
  L::AddLanguageLoaded([&] { ++events; });
  EXPECT_FALSE(LanguageLoader::SetLanguage("fr"));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Code(), "(none)");
  EXPECT_EQ(L::LT("hello"), "{hello}");
  EXPECT_EQ(L::LT("greet", false, "Ann", 3), "{greet}");
  EXPECT_FALSE(L::IsRTL());
  EXPECT_EQ(L::CurrentLanguageName(), nullptr);
  EXPECT_EQ(Engine::Preferences::GetString("SetLang"), "ko");
  EXPECT_TRUE(LanguageLoader::SetLanguage("en"));
  EXPECT_EQ(L::LT("hello"), "Hello");
}

TEST_F(LocalizationTest, WithoutAnEnglishTableAnUnknownCodeLeavesNone) {
  Write("localization-ko.txt", "ko|Korean\nhello|안녕\n");
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  EXPECT_EQ(Code(), "(none)");
  EXPECT_FALSE(L::LocalizationInitialized());
  EXPECT_TRUE(LanguageLoader::SetLanguage("ko"));
  EXPECT_FALSE(LanguageLoader::SetLanguage("fr"));
  EXPECT_EQ(Code(), "(none)");
  EXPECT_EQ(L::LT("hello"), "{hello}");
  // Once set, never reset.
  EXPECT_TRUE(L::LocalizationInitialized());
}

TEST_F(LocalizationTest, SetLanguageBeforeTheStartUpChangesNothing) {
  EXPECT_FALSE(LanguageLoader::SetLanguage("en"));
  EXPECT_EQ(Code(), "(none)");
  EXPECT_EQ(L::LastLocalizationChange(), Engine::DateTime::MinValue());
  EXPECT_EQ(LanguageLoader::GetDefaultLanguage(), "en");
  EXPECT_EQ(LanguageLoader::CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, DefaultLanguageFromTheStoredChoiceOrTheDevice) {
  Write("localization-en.txt", "en|English\n");
  Write("localization-id.txt", "id|Bahasa Indonesia\n");
  Write("localization-he.txt", "he|Hebrew|true|false\n");
  Write("localization-ko.txt", "ko|Korean\n");
  struct Case {
    SystemLanguage device;
    const char* stored;
    const char* defaultCode;
    const char* code;  // the table current after the first lookup
    const char* storedAfter;
  };
  // The device's codes are the older upper-case ones: Indonesian "IN" and Hebrew "IW" find no
  // table of specifier id or he, so the first lookup leaves none and nothing is stored.
  for (auto [device, stored, defaultCode, code, storedAfter] :
       {Case{SystemLanguage::Indonesian, nullptr, "IN", "(none)", nullptr},
        Case{SystemLanguage::Hebrew, nullptr, "IW", "(none)", nullptr},
        Case{SystemLanguage::Korean, nullptr, "KO", "ko", "ko"},
        Case{SystemLanguage::Arabic, nullptr, "en", "en", "en"},
        Case{SystemLanguage::French, nullptr, "FR", "(none)", nullptr},
        Case{SystemLanguage::English, "ID", "id", "id", "id"},
        Case{SystemLanguage::Indonesian, "en", "en", "en", "en"}}) {
    SCOPED_TRACE(static_cast<int>(device));
    Engine::Runtime::Reset();
    Peers::TestInstall device_(Device(device));
    if (stored) Engine::Preferences::SetString("SetLang", stored);
    Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
    EXPECT_EQ(LanguageLoader::GetDefaultLanguage(), defaultCode);
    EXPECT_EQ(Code(), code);
    if (storedAfter)
      EXPECT_EQ(Engine::Preferences::GetString("SetLang"), storedAfter);
    else
      EXPECT_FALSE(Engine::Preferences::HasKey("SetLang"));
  }
  EXPECT_FALSE(L::IsRTL());
}

TEST_F(LocalizationTest, AnIndonesianDeviceFindsATableOfSpecifierIn) {
  Engine::Runtime::Reset();
  Peers::TestInstall device_(Device(SystemLanguage::Indonesian));
  Write("localization-en.txt", "en|English\n");
  Write("localization-in.txt", "in|Bahasa Indonesia\nhello|Halo\n");
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  EXPECT_EQ(L::LT("hello"), "Halo");
  EXPECT_EQ(Code(), "in");
  EXPECT_EQ(Engine::Preferences::GetString("SetLang"), "in");
}

TEST_F(LocalizationTest, DeviceLanguageCodes) {
  using Localization::Location;
  struct Case {
    SystemLanguage language;
    const char* code;
  };
  for (auto [language, code] :
       {Case{SystemLanguage::Afrikaans, "AF"}, Case{SystemLanguage::Hebrew, "IW"},
        Case{SystemLanguage::Indonesian, "IN"}, Case{SystemLanguage::Korean, "KO"},
        Case{SystemLanguage::Vietnamese, "VI"}, Case{SystemLanguage::Ukrainian, "UK"},
        Case{SystemLanguage::Arabic, nullptr}, Case{SystemLanguage::Basque, nullptr},
        Case{SystemLanguage::SerboCroatian, nullptr}, Case{SystemLanguage::ChineseSimplified, nullptr},
        Case{SystemLanguage::ChineseTraditional, nullptr}, Case{SystemLanguage::Unknown, nullptr}}) {
    auto found = Location::GetLanguageCode(language);
    if (code)
      EXPECT_EQ(found, std::optional<std::string>(code));
    else
      EXPECT_FALSE(found.has_value()) << static_cast<int>(language);
  }
}

TEST_F(LocalizationTest, LanguageLoadedListeners) {
  StartWithTables();
  std::vector<int> calls;
  int first = L::AddLanguageLoaded([&] { calls.push_back(1); });
  L::AddLanguageLoaded([&] {
    calls.push_back(2);
    throw std::runtime_error("listener failed");
  });
  L::AddLanguageLoaded([&] { calls.push_back(3); });
  LanguageLoader::SetLanguage("ko");
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "listener failed"), 1);
  EXPECT_EQ(Code(), "ko");
  L::RemoveLanguageLoaded(first);
  calls.clear();
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(LocalizationTest, AListenerRemovedDuringTheEventIsNotCalled) {
  StartWithTables();
  std::vector<int> calls;
  int second = 0;
  L::AddLanguageLoaded([&] {
    calls.push_back(1);
    L::RemoveLanguageLoaded(second);
  });
  second = L::AddLanguageLoaded([&] { calls.push_back(2); });
  LanguageLoader::SetLanguage("ko");
  EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheTable) {
  StartWithTables();
  Localization::LocalizedText text("hello");
  EXPECT_EQ(text.Text(), "Hello");
  LanguageLoader::SetLanguage("ko");
  EXPECT_EQ(text.Text(), "안녕");
  EXPECT_EQ(text.Text(), "안녕");
  text.SetSourceText("only_en");
  EXPECT_EQ(text.Text(), "안녕");
  text.ForceRefetchCache();
  EXPECT_EQ(text.Text(), "{only_en}");
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(text.Text(), "Only English");
}

TEST_F(LocalizationTest, LocalizedTextFetchesEveryTimeBeforeAnyTable) {
  Localization::LocalizedText text("hello");
  EXPECT_EQ(text.Text(), "{hello}");
  Write("localization-en.txt", "en|English\nhello|Hello\n");
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(text.Text(), "Hello");
}

TEST_F(LocalizationTest, StartUpRunsBeforeTheFirstScene) {
  Write("localization-en.txt", "en|English\nhello|Hello\n");
  bool tablesReadBeforeScene = false;
  Engine::SceneManager::RegisterScene("First", [&](Engine::Scene) {
    tablesReadBeforeScene = *LanguageLoader::databaseRepository != nullptr;
  });
  Engine::SceneManager::LoadScene(0);
  Step();
  EXPECT_TRUE(tablesReadBeforeScene);
  EXPECT_EQ(L::LT("hello"), "Hello");
}

TEST(LocalizationShippedTables, SixLanguagesWithTheSameIds) {
  Engine::Runtime::Reset();
  Peers::TestInstall install(Device(SystemLanguage::English));
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  auto repository = std::dynamic_pointer_cast<Localization::Repository::LocalizationDatabaseRepository>(
      *LanguageLoader::databaseRepository);
  ASSERT_TRUE(repository);
  std::size_t size = repository->databases.at("en")->localizedStrings.size();
  EXPECT_GT(size, 20u);
  for (const char* code : {"en", "ko", "vi", "id", "es", "zh"}) {
    ASSERT_TRUE(repository->databases.contains(code)) << code;
    EXPECT_EQ(repository->databases.at(code)->localizedStrings.size(), size) << code;
    EXPECT_TRUE(LanguageLoader::SetLanguage(code));
    EXPECT_EQ(L::LT(code), *L::CurrentLanguageName());
    EXPECT_EQ(L::LT("minutes_format", false, 12).find("12") != std::string::npos, true) << code;
  }
  Engine::Runtime::Reset();
}

}  // namespace
