/*
 * Tests the values that master tables yield from the sample database, mostly after
 * `LoadStartupTables` has filled the dictionaries. The first tests follow row order, parsed list
 * columns and keys that lead from one table to another. One test loads single tables that the
 * startup load leaves out. The last ones check that texts and countries reach the engine's own
 * lookups. Because text lookup depends on a language set through a static call, the tests that
 * change it end in English.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/localization/LocalizedTextManager.h"
#include "masterdata/tables/TablesTest.h"
#include "web/messages/ErrCode.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

TEST_F(TablesTest, LessonsAndPagesComeInTableOrder) {
  LoadStartupTables();
  Strings lessons;
  // Iterating the dictionary must give row order, not key order: sorted by key,
  // `vaz_rhyme_lesson_01` would come before `vaz_rhyme_sampler_lesson_01`, and the comparison
  // below would fail.
  for (const auto& [id, lesson] : *MasterTableVazLesson::GetDic())
    if (id.find("rhyme") != std::string::npos) lessons.push_back(id);
  // The sample lessons of every activity lead the curriculum.
  EXPECT_EQ(lessons, (Strings{"vaz_rhyme_sampler_lesson_01", "vaz_rhyme_sampler_lesson_02",
                              "vaz_rhyme_lesson_01", "vaz_rhyme_lesson_02"}));

  auto lesson = MasterTableVazLesson::GetInfo("vaz_rhyme_lesson_01");
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->ColorInfo.size(), 3u);
  EXPECT_EQ(lesson->Keyword, (Strings{"cat", "dog", "hen"}));
  // Compares all that follows the first seven characters; `substr` throws if the text is shorter
  // than seven.
  EXPECT_EQ(lesson->LessonNumID->substr(7), "01");
  EXPECT_EQ(lesson->LessonDay, 10);

  Strings open;
  for (const auto& [id, page] : *MasterTableVazLessonPage::GetDic())
    if (page.VazLessonMid == "vaz_rhyme_lesson_01" && page.ContentOpen == 1) open.push_back(id);
  // Comparing whole vectors checks the page order as well as the filter on `ContentOpen`.
  EXPECT_EQ(open, (Strings{"vaz_rhyme_l01_p01", "vaz_rhyme_l01_p02", "vaz_rhyme_l01_p03"}));

  auto song = MasterTableVazLessonPage::GetInfo("vaz_rhyme_l01_p03");
  EXPECT_EQ(song->ActivityIdentifier, "song");
  EXPECT_EQ(song->ContentTypeMid, 10);
  EXPECT_TRUE(song->Bundle.empty());
  // `ContentIndex` has no fixed target table: for this page it is a key of the songs, for the book
  // page below a key of the books, where 13 leads to `book13`.
  EXPECT_NE(MasterTableSongs::GetInfo(song->ContentIndex), nullptr);
  auto book = MasterTableVazLessonPage::GetInfo("vaz_rhyme_l02_p01");
  EXPECT_EQ(MasterTableBooks::GetInfo(book->ContentIndex)->FileName, "book13");
  // `skills_associated` is declared Text, not a list, so the separator stays in the value.
  EXPECT_EQ(MasterTableVazLessonPage::GetInfo("vaz_rhyme_l01_p01")->SkillsAssociated, "0;3");

  auto reward = MasterTableVazReward::GetInfo(1);
  ASSERT_NE(reward, nullptr);
  EXPECT_NE(reward->ActivityID->find("ombrans"), std::string::npos);
  EXPECT_EQ(MasterTableVazOmbrans::GetInfo("vaz_ombrans_ep01")->EpisodeName, "The Lost Kite");
}

TEST_F(TablesTest, ListColumnsOfTheSampleParse) {
  LoadStartupTables();
  EXPECT_EQ(MasterTableAdaptiveLevel::GetInfo("age_4")->StepLevel, (Ints{1, 2, 3}));
  // An empty list still belongs to an existing row: `GetInfo` finds `age_3`, and only its
  // `StepLevel` has no items.
  EXPECT_TRUE(MasterTableAdaptiveLevel::GetInfo("age_3")->StepLevel.empty());
  EXPECT_EQ(MasterTableLauncherLevel::GetInfo(2)->ContentType, (Ints{60, 61, 33}));
  auto interests = MasterTableLearnerInterest::GetInfo(10001);
  ASSERT_NE(interests, nullptr);
  EXPECT_EQ(interests->InterestList.size(), 3u);
  // Interests and icons are paired by position, so a shorter icon list would leave some interest
  // without its icon.
  EXPECT_EQ(interests->InterestThumb.size(), interests->InterestList.size());
  EXPECT_TRUE(MasterTableLesson::GetInfo(2)->RewardSticker.empty());
  auto question = MasterTableVazPlacementTest::GetInfo(2);
  EXPECT_EQ(question->Keyword.size(), question->KeywordImage.size());

  std::vector<int32_t> groups;
  for (const auto& [key, row] : *MasterTableLauncherDashboard::GetDic()) groups.push_back(key);
  // 7, 3, 5 is neither ascending nor descending, so only a dictionary that keeps row order passes.
  EXPECT_EQ(groups, (std::vector<int32_t>{7, 3, 5}));
  // States pair with `AppID` by position: in group 7 the first app is active, the second inactive
  // and the third has no state.
  EXPECT_EQ(MasterTableLauncherDashboard::GetInfo(7)->Activation, (Ints{2, 1, 0}));
  EXPECT_EQ(MasterTableLauncherDashboard::GetInfo(3)->AppID, Strings{"com.lumeno.kids"});
  EXPECT_EQ(MasterTableContent::GetInfo(1000000002)->ContentIdex, 13);
}

TEST_F(TablesTest, TablesOutsideTheStartupLoadLoadOnRequest) {
  // `LoadStartupTables` is not called here, so each table needs its own `Load` before `GetInfo`;
  // the ASSERT ends the test before a failed load can reach the lookups.
  ASSERT_TRUE(MasterTableSteamActivityObjectives::Load(db));
  auto objectives = MasterTableSteamActivityObjectives::GetInfo("steam_order_01");
  EXPECT_EQ(objectives->ScienceText, (Strings{"Logs can float.", "Bridges need support."}));
  EXPECT_TRUE(objectives->ArtText.empty());
  ASSERT_TRUE(MasterTableSongsPlinkbox::Load(db) && MasterTableBooksPlinkbox::Load(db));
  EXPECT_EQ(MasterTableSongsPlinkbox::GetInfo(1)->Oid, (Ints{3, 5}));
  EXPECT_TRUE(MasterTableBooksPlinkbox::GetInfo(13)->Oid.empty());
  ASSERT_TRUE(MasterTableQuickClipsQuestion::Load(db));
  auto clip = MasterTableQuickClipsQuestion::GetInfo("clip_001_q1");
  // 12.5 is exact in binary, so plain equality works for this Double column.
  EXPECT_EQ(clip->TimeStamp, 12.5);
  EXPECT_EQ(clip->Answers, "frog;dog");
  ASSERT_TRUE(MasterTableWeather::Load(db));
  // This id is above 2,147,483,647 and fits because `weather_mid` is an Int64 column.
  EXPECT_NE(MasterTableWeather::GetInfo(20000000001), nullptr);
}

// A text the built-in table lacks comes from the master data's table once that is loaded.
TEST_F(TablesTest, UiTextsReachTheEngineTextLookup) {
  // Must run before the load: while no table knows the key, the lookup returns the key itself.
  EXPECT_EQ(LocalizedTextManager::GetText("COMMON_POPUP_REGION_CONFIRM"), "COMMON_POPUP_REGION_CONFIRM");
  LoadStartupTables();
  struct Case {
    Engine::SystemLanguage language;
    std::string text;
  };
  // German stands for a language without its own text here and expects the English sentence.
  for (const auto& [language, text] : {
           Case{Engine::SystemLanguage::English, "Use this region?"},
           Case{Engine::SystemLanguage::Korean, "이 지역으로 할까요?"},
           Case{Engine::SystemLanguage::Indonesian, "Gunakan wilayah ini?"},
           Case{Engine::SystemLanguage::German, "Use this region?"},
       }) {
    LocalizedTextManager::SetLanguage(language);
    EXPECT_EQ(LocalizedTextManager::GetText("COMMON_POPUP_REGION_CONFIRM"), text);
  }
  // The loop leaves German set, so English is restored for the lookups that follow.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  EXPECT_EQ(LocalizedTextManager::GetText("DNS_FAILURE_RECONNECT"),
            "Cannot connect to the network.\nPlease try again.");
  // The built-in table answers first.
  EXPECT_EQ(LocalizedTextManager::GetText("OK"), "OK");
}

// A refused answer shows the text of its code's name: every code has one in every language the
// texts come in, so no box shows a code name.
TEST_F(TablesTest, EveryResultCodeHasItsMessageInEveryLanguage) {
  LoadStartupTables();
  for (auto language : {Engine::SystemLanguage::Korean, Engine::SystemLanguage::English,
                        Engine::SystemLanguage::Vietnamese, Engine::SystemLanguage::Spanish,
                        Engine::SystemLanguage::ChineseSimplified, Engine::SystemLanguage::Indonesian}) {
    LocalizedTextManager::SetLanguage(language);
    for (ErrCode code : Engine::EnumValues<ErrCode>()) {
      // `NONE` and `END` are exempt from needing a message.
      if (code == ErrCode::NONE || code == ErrCode::END) continue;
      std::string name = Engine::EnumName(code);
      std::string text = LocalizedTextManager::GetText(name);
      // An unknown key comes back unchanged, so a text equal to the code's name means that no
      // message was found.
      EXPECT_FALSE(text.empty() || text == name) << name << " in " << Engine::EnumName(language);
    }
  }
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
  EXPECT_EQ(LocalizedTextManager::GetText("TVPS_INVALID_PASSWORD"), "The password is not correct.");
}

TEST_F(TablesTest, CountriesReachTheEnginePicker) {
  LoadStartupTables();
  // The leading `::` picks the class at global scope, not one found through `using namespace
  // Orvane`. Its table is read only after the startup load.
  const auto& countries = *::MasterTableUICountrycode::mstTableUICountrycode;
  ASSERT_EQ(countries.size(), 7u);
  EXPECT_EQ(countries.begin()->second.Countryname, "United States");
  // `at(3)` looks up the key 3, not the fourth entry, whereas `begin()` above depends on the order
  // of the entries.
  EXPECT_EQ(countries.at(3).Countrycode, 82);
}

}  // namespace
