#include "engine/localization/LocalizedTextManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace {

using Engine::SystemLanguage;

class LocalizedTextManagerTest : public Engine::TestWorld {
 protected:
  // Writes the table asset under a fresh resource root.
  void WriteTable(std::string_view text) {
    std::filesystem::create_directories(folder / "Table");
    std::ofstream(folder / "Table/UI_LOCAL_MSG.txt", std::ios::binary) << text;
  }
  Peers::TempFolder folder;
  Engine::ScopedResourceRoot root{folder.Path()};
  Engine::LogCapture log;
};

TEST_F(LocalizedTextManagerTest, PicksTheFieldOfTheAppLanguage) {
  WriteTable("k\ta\tb\tc\td\te\tf\r\nk2\tko\ten\tvi\tes\tzh\tid\n");
  struct Case {
    SystemLanguage language;
    const char* text;
    const char* code;
  };
  for (auto [language, text, code] :
       {Case{SystemLanguage::Korean, "ko", "ko"}, Case{SystemLanguage::English, "en", "en"},
        Case{SystemLanguage::Vietnamese, "vi", "vi"}, Case{SystemLanguage::Spanish, "es", "es"},
        Case{SystemLanguage::ChineseSimplified, "zh", "zh"}, Case{SystemLanguage::Indonesian, "id", "id"},
        Case{SystemLanguage::French, "en", "en"}, Case{SystemLanguage::Chinese, "en", "en"},
        Case{static_cast<SystemLanguage>(99), "en", "en"}}) {
    LocalizedTextManager::SetLanguage(language);
    EXPECT_EQ(LocalizedTextManager::Language(), language);
    EXPECT_EQ(LocalizedTextManager::GetText("k2"), text) << static_cast<int>(language);
    EXPECT_EQ(LocalizedTextManager::GetLanguageAsCode(), code) << static_cast<int>(language);
  }
  // The header line is never an entry, even when it looks like one.
  EXPECT_EQ(LocalizedTextManager::GetText("k"), "k");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found UiText key : k"), 1);
}

TEST_F(LocalizedTextManagerTest, StartsInEnglish) {
  EXPECT_EQ(LocalizedTextManager::Language(), SystemLanguage::English);
  EXPECT_EQ(LocalizedTextManager::GetLanguageAsCode(), "en");
  EXPECT_FALSE(LocalizedTextManager::mstTableUiText->has_value());
}

TEST_F(LocalizedTextManagerTest, ReadsLinesByTheFormat) {
  WriteTable(
      "header\n"
      "k\ta\tb\tc\td\te\tf\n"
      "six\ta\tb\tc\td\te\n"
      "\n"
      "eight\ta\tb\tc\td\te\tf\tg\r"
      "empty\t\t\t\t\t\t\n"
      "nl\tA\\nB\tA\\nB\tx\\ty\\\\n\t\t\t\r\n"
      " spaced \t k \t\t\t\t\t");
  LocalizedTextManager::SetLanguage(SystemLanguage::Vietnamese);
  EXPECT_EQ(LocalizedTextManager::GetText("k"), "c");
  LocalizedTextManager::SetLanguage(SystemLanguage::Indonesian);
  EXPECT_EQ(LocalizedTextManager::GetText("k"), "f");
  EXPECT_EQ(LocalizedTextManager::GetText("eight"), "f");
  LocalizedTextManager::SetLanguage(SystemLanguage::French);
  EXPECT_EQ(LocalizedTextManager::GetText("k"), "b");
  EXPECT_EQ(LocalizedTextManager::GetText("six"), "six");
  EXPECT_EQ(LocalizedTextManager::GetText("nl"), "A\nB");
  LocalizedTextManager::SetLanguage(SystemLanguage::Vietnamese);
  // Only backslash-n is an escape.
  EXPECT_EQ(LocalizedTextManager::GetText("nl"), "x\\ty\\\n");
  LocalizedTextManager::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LocalizedTextManager::GetText(" spaced "), " k ");
  EXPECT_EQ(LocalizedTextManager::GetText("spaced"), "spaced");
  EXPECT_EQ((*LocalizedTextManager::mstTableUiText)->size(), 5u);
}

TEST_F(LocalizedTextManagerTest, EmptyTextShowsTheKeyEvenWhenTheMasterDataHasIt) {
  WriteTable("h\nkey\t\tEnglish\t\t\t\t\n");
  MasterTableUIText table;
  MasterInfoUIText info;
  info.UITextMid = "key";
  info.KoKr = "한국어";
  (*MasterTableUIText::mstTableUIText)->emplace("key", info);
  LocalizedTextManager::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LocalizedTextManager::GetText("key"), "key");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "found UI text is null or empty, key : key"), 1);
  LocalizedTextManager::SetLanguage(SystemLanguage::English);
  EXPECT_EQ(LocalizedTextManager::GetText("key"), "English");
}

TEST_F(LocalizedTextManagerTest, FallsThroughToTheMasterData) {
  WriteTable("h\nasset\ta\tb\tc\td\te\tf\n");
  EXPECT_EQ(LocalizedTextManager::GetText("master"), "master");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found UiText key : master"), 1);

  MasterTableUIText table;
  MasterInfoUIText info;
  info.UITextMid = "master";
  info.EnUs = "From master\\ndata";
  info.KoKr = std::nullopt;
  (*MasterTableUIText::mstTableUIText)->emplace("master", info);
  info.EnUs = "loses";
  (*MasterTableUIText::mstTableUIText)->emplace("asset", info);
  EXPECT_EQ(LocalizedTextManager::GetText("master"), "From master\ndata");
  EXPECT_EQ(LocalizedTextManager::GetText("asset"), "b");
  // An absent text is reported like an empty one.
  LocalizedTextManager::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LocalizedTextManager::GetText("master"), "master");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "found UI text is null or empty, key : master"), 1);
  EXPECT_FALSE(LocalizedTextManager::GetText(info).has_value());
}

TEST_F(LocalizedTextManagerTest, MissingAssetLeavesAnEmptyTableForTheRun) {
  EXPECT_EQ(LocalizedTextManager::GetText("OK"), "OK");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found LocalTable : [Table/UI_LOCAL_MSG]"), 1);
  ASSERT_TRUE(LocalizedTextManager::mstTableUiText->has_value());
  EXPECT_TRUE((*LocalizedTextManager::mstTableUiText)->empty());
  // Loaded once: the asset written later is not read, and the error is not repeated.
  WriteTable("h\nOK\ta\tb\tc\td\te\tf\n");
  LocalizedTextManager::LoadTable();
  EXPECT_EQ(LocalizedTextManager::GetText("OK"), "OK");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found LocalTable"), 1);
}

TEST_F(LocalizedTextManagerTest, RepeatedKeyKeepsItsFirstTexts) {
  WriteTable("h\nk\ta\tfirst\tc\td\te\tf\nk\ta\tsecond\tc\td\te\tf\n");
  EXPECT_EQ(LocalizedTextManager::GetText("k"), "first");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "duplicate UiText key : k"), 1);
}

TEST(LocalizedTextManagerAsset, ShippedTableHasEveryLanguage) {
  Engine::Runtime::Reset();
  for (auto language :
       {SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Vietnamese, SystemLanguage::Spanish,
        SystemLanguage::ChineseSimplified, SystemLanguage::Indonesian}) {
    LocalizedTextManager::SetLanguage(language);
    Engine::LogCapture log;
    for (const auto& [key, info] :
         *(LocalizedTextManager::LoadTable(), *LocalizedTextManager::mstTableUiText))
      EXPECT_FALSE(LocalizedTextManager::GetText(key).empty()) << key;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
  }
  LocalizedTextManager::SetLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(LocalizedTextManager::GetText("CANCEL"), "Cancelar");
  EXPECT_GE((*LocalizedTextManager::mstTableUiText)->size(), 30u);
  Engine::Runtime::Reset();
}

}  // namespace
