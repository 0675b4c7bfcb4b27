#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "masterdata/loader/MasterData.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/TestWorld.h"
#include "tests/peers/TempFolder.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// clang-format off
using ContentTables = table::TableList<
    MasterTableCommonAdditionalFun, MasterTableCommonConstruction, MasterTableCommonMemoryGame,
    MasterTableReadSentenceCompletion, MasterTableReadSpeakingActivity, MasterTableReadTapAnFennix,
    MasterTableReadWritingActivity,
    MasterTableRhymeAnalyzingWord, MasterTableRhymeBlendingWord, MasterTableRhymeCardMemory,
    MasterTableRhymeColoring, MasterTableRhymeCountSyllables, MasterTableRhymeDrawing,
    MasterTableRhymeFlashcard, MasterTableRhymeOnRimeBlending, MasterTableRhymeOnRimeDetection,
    MasterTableRhymeOnRimeSynthesis, MasterTableRhymePaPidentity, MasterTableRhymePaPisolation,
    MasterTableRhymePlay, MasterTableRhymeQuiz, MasterTableRhymeQuiztime, MasterTableRhymeQuiztimeRenew,
    MasterTableRhymeRhymeDetection, MasterTableRhymeShadowMatching, MasterTableRhymeSticker,
    MasterTableRhymeTracing, MasterTableRhymeVoiceRecording,
    MasterTableSoundBasketCatchImage, MasterTableSoundCardMatch, MasterTableSoundQuizTime,
    MasterTableSoundSpeakActivity, MasterTableSoundTapAnFennix, MasterTableSoundWritingActivity,
    MasterTableTalkDemo, MasterTableTalkPictureMatching, MasterTableTalkQuizTime,
    MasterTableTalkSpeakingActivity, MasterTableTalkVoiceRecording, MasterTableTalkWordSearch,
    MasterTableTalkWritingActivity>;
// clang-format on

std::string PascalCase(std::string_view column) {
  std::string out;
  bool start = true;
  for (char c : column) {
    if (c == '_') {
      start = true;
      continue;
    }
    out += start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    start = false;
  }
  return out;
}

// Members named against the rule.
const std::map<std::string, std::string> kExceptions = {{"video_id_1", "VideoID1"},
                                                        {"video_id_2", "VideoID2"},
                                                        {"video_id_3", "VideoID3"},
                                                        {"activity_id", "ActivityID"},
                                                        {"stage_id", "StageID"}};

template <class... T>
std::size_t Count(table::TableList<T...>) {
  return sizeof...(T);
}

template <class... T, class F>
void ForEachTable(table::TableList<T...>, F&& f) {
  (f.template operator()<T>(), ...);
}

TEST(ContentTableNamesTest, EveryMemberIsItsColumnInPascalCase) {
  EXPECT_EQ(Count(ContentTables{}), 41u);
  // A few spellings checked by hand, so the rule itself is pinned.
  EXPECT_EQ(PascalCase("keyword_DC"), "KeywordDC");
  EXPECT_EQ(PascalCase("keyword3dOBJ"), "Keyword3dOBJ");
  EXPECT_EQ(PascalCase("keywordImage"), "KeywordImage");
  EXPECT_EQ(PascalCase("DC_pages_incorrect"), "DCPagesIncorrect");
  EXPECT_EQ(PascalCase("Quiz"), "Quiz");
  EXPECT_EQ(PascalCase("step_1_instruction_audio_dc"), "Step1InstructionAudioDc");
  ForEachTable(ContentTables{}, []<class Table>() {
    auto members = Engine::TypeOf<typename Table::Record>().Members();
    std::vector<std::string> columns;
    for (const auto& column : Table::Columns) columns.emplace_back(column.name);
    ASSERT_EQ(members.size(), columns.size()) << Table::SqlName;
    EXPECT_EQ(columns[0], std::string(Table::SqlName) + "_mid");
    EXPECT_EQ(columns[1], "version") << Table::SqlName;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      auto exception = kExceptions.find(columns[i]);
      std::string expected = exception != kExceptions.end() ? exception->second : PascalCase(columns[i]);
      EXPECT_EQ(members[i].name, expected) << Table::SqlName << "." << columns[i];
    }
  });
}

// Readers get the stored records read-only: an edit goes to a copy of their own.
static_assert(
    std::is_same_v<decltype(MasterTableRhymePlay::GetInfo(0)), std::shared_ptr<const MasterInfoRhymePlay>>);
static_assert(std::is_same_v<decltype(MasterTableSoundQuizTime::GetDic()),
                             std::shared_ptr<const MasterTableSoundQuizTime::Dictionary>>);

class ContentTablesTest : public Engine::TestWorld {
 protected:
  static std::string SamplePath() {
    return (Engine::Resources::Root() / "MasterData/master_data_online.bytes").string();
  }
  // A database of its own in a folder of this test's own (tests run side by side), built from
  // SQL text.
  SQLite::Database Fixture(const std::string& sql) {
    auto path = folder / "content_fixture.db";
    std::filesystem::remove(path);
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
    return db;
  }
  std::string LoadError(SQLite::Database& db, auto load) {
    try {
      load(db);
    } catch (const MasterTableException& e) {
      return e.what();
    }
    return "";
  }
  Peers::TempFolder folder;
};

TEST_F(ContentTablesTest, SampleHoldsEveryContentTableWithItsColumnsAndRows) {
  SQLite::Database db(SamplePath(), SQLite::OPEN_READONLY);
  ForEachTable(ContentTables{}, [&]<class Table>() {
    table::RowCursor cursor(db, Table::SqlName);
    std::set<std::string> stored, declared;
    for (int i = 0; i < cursor.ColumnCount(); ++i) stored.insert(std::string(cursor.ColumnName(i)));
    for (const auto& column : Table::Columns) declared.insert(std::string(column.name));
    EXPECT_EQ(stored, declared) << Table::SqlName;
  });
  MasterData().LoadShippedCopy("online");
  ForEachTable(ContentTables{}, []<class Table>() {
    ASSERT_TRUE(Table::GetDic()) << Table::SqlName;
    EXPECT_FALSE(Table::GetDic()->empty()) << Table::SqlName;
    // Every outro pairs a text with a sound.
    if constexpr (requires(typename Table::Record r) { r.OutroSentenceAudio; }) {
      for (const auto& [key, record] : *Table::GetDic())
        EXPECT_EQ(record.OutroSentence.size(), record.OutroSentenceAudio.size())
            << Table::SqlName << " " << key;
    }
  });
}

TEST_F(ContentTablesTest, SampleRowsServeTheThresholdsAndFallbacks) {
  MasterData().LoadShippedCopy("online");
  for (int key : {10001, 10002}) EXPECT_TRUE(MasterTableRhymeOnRimeDetection::GetInfo(key)) << key;
  for (int key : {10005, 20003}) EXPECT_TRUE(MasterTableRhymePaPisolation::GetInfo(key)) << key;
  for (int key : {10010, 20010}) EXPECT_TRUE(MasterTableRhymeAnalyzingWord::GetInfo(key)) << key;
  for (int key : {20000, 20001}) EXPECT_TRUE(MasterTableRhymeRhymeDetection::GetInfo(key)) << key;
  for (int key : {10099, 10100, 10101}) EXPECT_TRUE(MasterTableRhymePaPidentity::GetInfo(key)) << key;
  for (int key : {10012, 10013, 20013}) EXPECT_TRUE(MasterTableTalkPictureMatching::GetInfo(key)) << key;
  EXPECT_TRUE(MasterTableReadSpeakingActivity::GetInfo(10001));

  EXPECT_EQ(MasterTableRhymeOnRimeSynthesis::GetInfo(10001)->EffectAudio.size(), 10u);
  auto detection = MasterTableRhymeOnRimeDetection::GetInfo(10001);
  for (const Strings* list : {&detection->RealWordText, &detection->RealWordAudio, &detection->UnrealWordText,
                              &detection->UnrealWordAudio})
    EXPECT_EQ(list->size(), 6u);
  auto syllables = MasterTableRhymeCountSyllables::GetInfo(10001);
  for (const Strings* list : {&syllables->KeywordText1, &syllables->KeywordText2, &syllables->KeywordText3}) {
    EXPECT_EQ(list->size(), 6u);
    EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), 6u);
  }
  std::vector<int> lesson;
  for (const auto& [key, record] : *MasterTableReadSentenceCompletion::GetDic())
    if (record.Lesson == 1) lesson.push_back(key);
  EXPECT_EQ(lesson, (std::vector<int>{10001, 10002, 10003}));

  auto memory = MasterTableCommonMemoryGame::GetInfo(10001);
  EXPECT_EQ(memory->FullOrNot, (Ints{1, 0, 1}));
  EXPECT_EQ(memory->FullOrNot.size(), memory->Keyword.size());
  EXPECT_EQ(MasterTableSoundTapAnFennix::GetInfo(10001)->OutroScore, (Ints{5, 10}));
  EXPECT_EQ(MasterTableRhymeDrawing::GetInfo(10001)->IntroSentence.size(), 3u);
}

TEST_F(ContentTablesTest, CellsReadByTheListAndTextRules) {
  auto db = Fixture(
      "CREATE TABLE talk_quiz_time (talk_quiz_time_mid INTEGER, version INTEGER, DC_pages TEXT, bgm TEXT,"
      " intro_sentence TEXT);"
      "INSERT INTO talk_quiz_time VALUES (1, 7, 'a;;b', NULL, 'x'), (2, 0, 'a;', 'm', NULL),"
      " (3, 0, ';', '', ''), (4, 0, ' a ; b ', '', ''), (5, 0, '', '', ''), (6, 0, NULL, '', '');");
  MasterTableTalkQuizTime::Load(db);
  struct Case {
    int key;
    Strings pages;
  };
  for (const Case& c : {Case{1, {"a", "", "b"}}, Case{2, {"a", ""}}, Case{3, {"", ""}},
                        Case{4, {" a ", " b "}}, Case{5, {}}, Case{6, {}}})
    EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(c.key)->DCPages, c.pages) << c.key;
  EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(1)->Version, 7);
  EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(1)->Bgm, "");  // NULL text reads as empty
  EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(2)->IntroSentence, "");
  EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(1)->IntroSentence, "x");
  // Columns the file does not hold keep their defaults.
  EXPECT_TRUE(MasterTableTalkQuizTime::GetInfo(1)->OutroSentence.empty());
  EXPECT_EQ(MasterTableTalkQuizTime::GetInfo(1)->QuizSets, 0);
}

TEST_F(ContentTablesTest, AMissingColumnWarnsOnceAndAnotherCaseIsNotRead) {
  auto db = Fixture(
      "CREATE TABLE talk_demo (talk_demo_mid INTEGER, version INTEGER, KeywordImage TEXT, bgm TEXT);"
      "INSERT INTO talk_demo VALUES (1, 1, 'a;b', 'm'), (2, 1, 'c', 'n');");
  std::vector<std::string> warnings;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) {
    if (e.type == Engine::LogType::Warning) warnings.push_back(e.message);
  });
  MasterTableTalkDemo::Load(db);
  Engine::Log::RemoveSink(sink);
  EXPECT_TRUE(MasterTableTalkDemo::GetInfo(1)->KeywordImage.empty());
  EXPECT_EQ(MasterTableTalkDemo::GetInfo(2)->Bgm, "n");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("talk_demo"), std::string::npos);
  EXPECT_NE(warnings[0].find("keywordImage"), std::string::npos);
  EXPECT_NE(warnings[0].find("outro_sentence_audio"), std::string::npos);
}

TEST_F(ContentTablesTest, IntListsTakeBlanksAndSignsAndRefuseAnEmptyPiece) {
  auto db = Fixture(
      "CREATE TABLE sound_tap_an_fennix (sound_tap_an_fennix_mid INTEGER, version INTEGER, outro_score TEXT);"
      "INSERT INTO sound_tap_an_fennix VALUES (1, 1, ' 5 ; +10;-3'), (2, 1, ''), (3, 1, NULL);");
  MasterTableSoundTapAnFennix::Load(db);
  EXPECT_EQ(MasterTableSoundTapAnFennix::GetInfo(1)->OutroScore, (Ints{5, 10, -3}));
  EXPECT_TRUE(MasterTableSoundTapAnFennix::GetInfo(2)->OutroScore.empty());
  EXPECT_TRUE(MasterTableSoundTapAnFennix::GetInfo(3)->OutroScore.empty());

  auto bad = Fixture(
      "CREATE TABLE common_memory_game (common_memory_game_mid INTEGER, version INTEGER, full_or_not TEXT);"
      "INSERT INTO common_memory_game VALUES (10001, 1, '1;0'), (10002, 1, '1;;0');");
  std::string error = LoadError(bad, [](auto& d) { MasterTableCommonMemoryGame::Load(d); });
  EXPECT_EQ(error,
            "master table common_memory_game: row 2 (key 10002), column full_or_not: '1;;0' is not a list of "
            "32-bit integers");
  // The load stopped at the failing row; the rows before it stay.
  ASSERT_TRUE(MasterTableCommonMemoryGame::GetDic());
  EXPECT_EQ(MasterTableCommonMemoryGame::GetDic()->size(), 1u);
  EXPECT_EQ(MasterTableCommonMemoryGame::GetInfo(10001)->FullOrNot, (Ints{1, 0}));
}

TEST_F(ContentTablesTest, ADuplicateKeyOrAMissingTableFailsTheLoadByName) {
  auto db = Fixture(
      "CREATE TABLE rhyme_play (rhyme_play_mid INTEGER, version INTEGER);"
      "INSERT INTO rhyme_play VALUES (1, 1), (2, 1), (1, 2);");
  std::string error = LoadError(db, [](auto& d) { MasterTableRhymePlay::Load(d); });
  EXPECT_EQ(
      error,
      "master table rhyme_play: row 3 (key 1): An item with the same key has already been added. Key: 1");
  std::vector<int32_t> keys;
  for (const auto& [key, record] : *MasterTableRhymePlay::GetDic()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(MasterTableRhymePlay::GetInfo(1)->Version, 1);
  // A missing table: the query fails, the table is empty.
  error = LoadError(db, [](auto& d) { MasterTableTalkDemo::Load(d); });
  EXPECT_NE(error.find("master table talk_demo: no such table: talk_demo"), std::string::npos) << error;
  ASSERT_TRUE(MasterTableTalkDemo::GetDic());
  EXPECT_TRUE(MasterTableTalkDemo::GetDic()->empty());
}

TEST_F(ContentTablesTest, AFailedMasterDataLoadKeepsThePreviousTables) {
  MasterData().LoadShippedCopy("online");
  auto before = MasterTableRhymePlay::GetInfo(10001);
  ASSERT_TRUE(before);
  // A file whose content table repeats a key: the whole load fails.
  std::string path = MasterData::FilePath("broken");
  std::filesystem::copy_file(SamplePath(), path, std::filesystem::copy_options::overwrite_existing);
  {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    db.exec(
        "INSERT INTO talk_writing_activity (talk_writing_activity_mid, version) VALUES (10001, 2);"
        "DELETE FROM rhyme_play;");
  }
  bool failed = false;
  try {
    MasterData().Load("broken");
  } catch (const MasterTableException& e) {
    failed = std::string(e.what()).find("talk_writing_activity") != std::string::npos;
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(MasterTableRhymePlay::GetInfo(10001), before);
  // The connection is closed: the file can be removed and replaced.
  EXPECT_TRUE(std::filesystem::remove(path));
}

// The content table that the exercise launcher's dispatch table reads for each exercise type of
// these tables (the lesson page's ContentTypeMid), its row keyed by the page's ContentIndex.
const std::map<int, std::string_view> kDispatch = {{25, "zentri_paint_bucket_sgle"},
                                                   {26, "zentri_paint_bucket_mix"},
                                                   {28, "zentri_sorting_box"},
                                                   {30, "zentri_color_match"},
                                                   {31, "zentri_vending"},
                                                   {32, "zentri_color_sticker_q"},
                                                   {33, "zentri_counting"},
                                                   {34, "zentri_balloon_pop"},
                                                   {35, "zentri_trace"},
                                                   {37, "zentri_number_quiz"},
                                                   {38, "zentri_shape_spot"},
                                                   {41, "zentri_quiz"},
                                                   {43, "zentri_lettercatch"},
                                                   {45, "zentri_quiz"},
                                                   {46, "zentri2_nature_removestk"},
                                                   {47, "zentri2_nature_scavenhun"},
                                                   {48, "zentri2_nature_spot"},
                                                   {49, "zentri2_nature_scene"},
                                                   {51, "zentri2_nature_photoquiz"},
                                                   {52, "zentri2_sort"},
                                                   {53, "zentri2_nature_maze"},
                                                   {54, "zentri2_stem_scene"},
                                                   {55, "zentri2_stem_coding"},
                                                   {56, "zentri2_stem_addition"},
                                                   {57, "zentri2_stem_countsort"},
                                                   {58, "zentri2_stem_stickerquiz"},
                                                   {59, "zentri2_stem_addition_quiz"},
                                                   {60, "rhyme_flashcard"},
                                                   {61, "rhyme_play"},
                                                   {62, "rhyme_card_memory"},
                                                   {63, "common_construction"},
                                                   {64, "rhyme_shadow_matching"},
                                                   {65, "rhyme_coloring"},
                                                   {66, "rhyme_tracing"},
                                                   {67, "rhyme_quiztime"},
                                                   {68, "rhyme_sticker"},
                                                   {70, "talk_demo"},
                                                   {71, "talk_picture_matching"},
                                                   {72, "talk_quiz_time"},
                                                   {77, "zentri_colors_coloring"},
                                                   {78, "zentri_shapes_coloring"},
                                                   {79, "zentri_numbers_coloring"},
                                                   {80, "zentri_phonics_matching"},
                                                   {81, "zentri2_nature_sort"},
                                                   {82, "sound_card_match"},
                                                   {83, "sound_basket_catch_image"},
                                                   {84, "sound_tap_an_fennix"},
                                                   {85, "sound_quiz_time"},
                                                   {87, "common_memory_game"},
                                                   {88, "talk_voice_recording"},
                                                   {89, "talk_word_search"},
                                                   {90, "read_tap_an_fennix"},
                                                   {91, "read_sentence_completion"},
                                                   {92, "zentri_maze_hunter"},
                                                   {93, "zentri_tracing_words"},
                                                   {94, "rhyme_voice_recording"},
                                                   {95, "zentri_voice_recording"},
                                                   {97, "zentri_color_match"},
                                                   {98, "talk_writing_activity"},
                                                   {99, "sound_writing_activity"},
                                                   {100, "read_writing_activity"},
                                                   {101, "zentri2_stem_writing"},
                                                   {102, "zentri2_nature_writing"},
                                                   {103, "read_speaking_activity"},
                                                   {104, "rhyme_rhyme_detection"},
                                                   {105, "talk_speaking_activity"},
                                                   {106, "sound_speak_activity"},
                                                   {107, "rhyme_on_rime_detection"},
                                                   {108, "rhyme_pa_pidentity"},
                                                   {109, "rhyme_on_rime_synthesis"},
                                                   {110, "rhyme_blending_word"},
                                                   {111, "rhyme_pa_pisolation"},
                                                   {112, "rhyme_on_rime_blending"},
                                                   {113, "rhyme_analyzing_word"},
                                                   {114, "rhyme_count_syllables"},
                                                   {115, "rhyme_pa_pisolation"},
                                                   {116, "rhyme_blending_word"},
                                                   {117, "rhyme_analyzing_word"},
                                                   {119, "zentri_blend_syllables"},
                                                   {120, "zentri_segment_syllables"},
                                                   {121, "zentri_pa_cnv_sounds"}};

TEST_F(ContentTablesTest, EverySamplePageResolvesToItsContentRow) {
  MasterData().LoadShippedCopy("online");
  std::map<std::string_view, std::function<bool(int32_t)>> rowExists;
  ForEachTable(StartupTables{}, [&]<class Table>() {
    if constexpr (std::is_same_v<typename Table::Key, int32_t>)
      rowExists[Table::SqlName] = [](int32_t key) { return Table::GetInfo(key) != nullptr; };
  });
  std::set<int> served;
  for (const auto& [id, page] : *MasterTableVazLessonPage::GetDic()) {
    auto row = kDispatch.find(page.ContentTypeMid);
    if (row == kDispatch.end()) continue;
    served.insert(row->first);
    ASSERT_TRUE(rowExists.count(row->second)) << row->second;
    EXPECT_TRUE(rowExists[row->second](page.ContentIndex))
        << id << " -> " << row->second << " " << page.ContentIndex;
  }
  // A page for every exercise type.
  EXPECT_EQ(served.size(), kDispatch.size());
}

TEST_F(ContentTablesTest, AReaderEditsItsOwnCopyAndAReplayStartsFromTheStoredLists) {
  MasterData().LoadShippedCopy("online");
  auto stored = MasterTableSoundQuizTime::GetInfo(10001);
  MasterInfoSoundQuizTime play = *stored;
  play.Quest1.erase(play.Quest1.begin());
  std::reverse(play.Pool1.begin(), play.Pool1.end());
  EXPECT_EQ(MasterTableSoundQuizTime::GetInfo(10001)->Quest1.size(), 3u);
  EXPECT_EQ(MasterTableSoundQuizTime::GetInfo(10001)->Pool1.front(), "pool1_1");
}

}  // namespace
