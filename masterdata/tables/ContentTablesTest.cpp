#include "masterdata/tables/ContentTablesTest.h"

namespace {

using namespace Orvane;
using namespace ContentTablesTesting;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Readers get the stored records read-only: an edit goes to a copy of their own.
static_assert(
    std::is_same_v<decltype(MasterTableRhymePlay::GetInfo(0)), std::shared_ptr<const MasterInfoRhymePlay>>);
static_assert(std::is_same_v<decltype(MasterTableSoundQuizTime::GetDic()),
                             std::shared_ptr<const MasterTableSoundQuizTime::Dictionary>>);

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
  EXPECT_EQ(memory->FullOrNot, (Ints{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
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

TEST_F(ContentTablesTest, AMissingColumnKeepsItsDefaultQuietlyAndAnotherCaseIsNotRead) {
  auto db = Fixture(
      "CREATE TABLE talk_demo (talk_demo_mid INTEGER, version INTEGER, KeywordImage TEXT, bgm TEXT);"
      "INSERT INTO talk_demo VALUES (1, 1, 'a;b', 'm'), (2, 1, 'c', 'n');");
  std::vector<std::string> messages;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { messages.push_back(e.message); });
  MasterTableTalkDemo::Load(db);
  Engine::Log::RemoveSink(sink);
  EXPECT_TRUE(MasterTableTalkDemo::GetInfo(1)->KeywordImage.empty());
  EXPECT_TRUE(MasterTableTalkDemo::GetInfo(1)->OutroSentenceAudio.empty());
  EXPECT_EQ(MasterTableTalkDemo::GetInfo(2)->Bgm, "n");
  // The content tables write no message of their own.
  EXPECT_TRUE(messages.empty()) << messages.front();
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

TEST_F(ContentTablesTest, AReaderEditsItsOwnCopyAndAReplayStartsFromTheStoredLists) {
  MasterData().LoadShippedCopy("online");
  auto stored = MasterTableSoundQuizTime::GetInfo(10001);
  MasterInfoSoundQuizTime play = *stored;
  play.Quest1.erase(play.Quest1.begin());
  std::reverse(play.Pool1.begin(), play.Pool1.end());
  EXPECT_EQ(MasterTableSoundQuizTime::GetInfo(10001)->Quest1.size(), 3u);
  EXPECT_EQ(MasterTableSoundQuizTime::GetInfo(10001)->Pool1.front(), "b");
}

}  // namespace
