/*
 * Plays the rime-blending scene through simulated drags and taps and checks what it says, shows,
 * records and reports. The fixture registers clips and pictures and loads the sample row; a test
 * then opens the scene and steps the world until Answering() holds. What is said or sent out
 * gathers in `events`, while blocks, slots and hand are read from the live manager. The word and
 * its blank part vary, so the expected answer is worked out from the last word heard. Tests that
 * need another start call SetUp() and Prepare() again before loading the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/rime_blending/RimeBlendingBlockUIDragHandler.h"
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"
#include "activities/phonics/rime_blending/RimeBlendingExample.h"
#include "activities/phonics/rime_blending/RimeBlendingExamplesManager.h"
#include "activities/phonics/rime_blending/RimeBlendingKeyword.h"
#include "activities/phonics/rime_blending/RimeBlendingKeywordImg.h"
#include "activities/phonics/rime_blending/RimeBlendingLetter.h"
#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "activities/phonics/rime_blending/RimeBlendingScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;

namespace {

using ActivityTest::Quoted;
using ActivityTest::StepUntil;
using ActivityTest::Tap;
using ActivityTest::Voice;
using Engine::GameObject;
using Engine::Vector2;
using Type = RimeBlendingManager::RIMEBLENDING_CORRECT_TYPE;

constexpr const char* kPage = "vaz_activities_p112";
// These sentences are compared with `events.audio` and `events.texts`, which hold the wording and
// not the clip path, so they must match the sample row letter for letter.
constexpr const char* kIntro = "Let's build words!";
constexpr const char* kInstruction = "Drag the missing part into the empty box.";
constexpr const char* kHint = "Which part is missing?";
// The sample row 10001, word by word: its onset and rime.
const std::map<std::string, std::pair<std::string, std::string>> kWords{{"cat", {"c", "at"}},
                                                                        {"dog", {"d", "og"}},
                                                                        {"pig", {"p", "ig"}},
                                                                        {"sun", {"s", "un"}},
                                                                        {"hen", {"h", "en"}}};
// Neither set shares a part with kWords. The first test relies on this: it expects the right part
// exactly once and looks up the other three blocks here.
const std::set<std::string> kWrongOnsets{"b", "m", "r", "t", "f"}, kWrongRimes{"ip", "op", "ut", "ed", "am"};

class RimeBlendingTest : public Engine::TestWorld {
 protected:
  // The members are built before this body runs, so Prepare() can already use `events`.
  RimeBlendingTest() { Prepare(); }

  // With `loadMasterData` false the tables are left alone, for the test in which the scene has to
  // load them itself. A failed ASSERT returns from this method alone and skips the scene loading
  // at its end.
  void Prepare(bool loadMasterData = true) {
    ActivityTest::PrepareScenes(RegisterRimeBlendingScene);
    std::string folder = std::string(RimeBlendingManager::kSoundFolder) + "/";
    for (auto& [word, parts] : kWords) {
      // For "cat" the three clips end in rb_cat, rb_o_c and rb_r_at, so a word, its onset and its
      // rime never share a path.
      Voice(folder + "rb_" + word, 0.5f);
      Voice(folder + "rb_o_" + parts.first, 0.5f);
      Voice(folder + "rb_r_" + parts.second, 0.5f);
    }
    for (auto& o : kWrongOnsets) Voice(folder + "rb_o_" + o, 0.5f);
    for (auto& r : kWrongRimes) Voice(folder + "rb_r_" + r, 0.5f);
    for (const char* name : {"rb_intro", "rb_instruction", "rb_affordance_sentence"})
      Voice(folder + name, 1.0f);
    for (const char* name : {"rb_correct", "rb_wrong", "rb_affordance", "rb_bgm"}) Voice(folder + name, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      Voice(std::string("Sounds_common/") + name, 1.0f);
    // The pictures of the sample row: the words' and the blocks'.
    auto texture = Engine::Texture2D::Create(4, 4);
    // One small texture serves all the pictures, because the checks ask whether a sprite is there
    // and not what it shows.
    for (auto& [word, parts] : kWords) {
      Picture("ry01_onset_rime_blending_keyword_10001/" + word, texture);
      for (auto& part : {parts.first, parts.second})
        BlockPicture("ry01_onset_rime_blending_examples_10001/", part, texture);
    }
    for (auto& set : {kWrongOnsets, kWrongRimes})
      for (auto& part : set) BlockPicture("ry01_onset_rime_blending_examples_10001/", part, texture);
    ActivityTest::RecordInto(events);
    if (loadMasterData) {
      ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    }
    ActivityTest::LoadLaunchedScenes();
  }

  static void Picture(const std::string& path, const std::shared_ptr<Engine::Texture2D>& texture) {
    Engine::Resources::Register(path, Engine::Sprite::FromTexture(texture));
  }
  // For the part "at" the path becomes
  // ry01_onset_rime_blending_examples_10001/rh01_pa_orb_d01_btn_at_n.
  static void BlockPicture(const std::string& folder, const std::string& part,
                           const std::shared_ptr<Engine::Texture2D>& texture) {
    Picture(folder + "rh01_pa_orb_d01_btn_" + part + "_n", texture);
  }

  static void Open(const char* page = kPage) { ActivityTest::OpenPage(page); }

  // Loads the rhyme table from sample data changed by `sql`. Call it before the scene is loaded,
  // because the manager has accepted or refused its row by the first step after that.
  void LoadEditedRow(const std::string& sql) {
    ASSERT_TRUE(Orvane::MasterTableRhymeOnRimeBlending::Load(
        *ActivityTest::EditedSample(install.Folder().Path(), sql)));
  }

  static RimeBlendingManager* M() { return RimeBlendingManager::Instance(); }
  // `i` is the block's place in the manager's list, from 0 to 3. The scene must be loaded, as M()
  // is used without a null check.
  static RimeBlendingExample* Block(int i) { return M()->examplesManager->examples[i].Get(); }
  // Gives the first slot showing its blank face, or null when there is none, as while a wrong
  // letter is shown. Fetch it again for a new question, since the blank may have moved to the
  // other slot.
  static RimeBlendingLetter* BlankSlot() {
    for (auto& slot : M()->letters)
      if (slot->IsBlank()) return slot.Get();
    return nullptr;
  }
  // True when a drop can be judged: the manager is waiting, the blocks can be dragged (block 0
  // stands for them) and a slot is blank. Waiting for the manager alone could let a drag start too
  // early.
  static bool Answering() { return M()->answering() && Block(0)->dragHandler->enableDrag() && BlankSlot(); }
  // The word said at the start of the question, and its blank part as the sample row gives it.
  std::string Word() const {
    // Searches from the newest entry back and skips whatever is not a whole word, such as a part
    // or a hint. It gives "" if no word has been said yet.
    for (auto it = events.audio.rbegin(); it != events.audio.rend(); ++it)
      if (kWords.count(*it)) return *it;
    return "";
  }
  std::string BlankPart() const {
    // A word must have been said first: at() throws for the empty string that Word() gives
    // otherwise.
    auto& parts = kWords.at(Word());
    return M()->currentCorrectType == Type::ONSET ? parts.first : parts.second;
  }
  // With `matching` false it gives the first block that carries another letter. For blocks b, c,
  // m, t and the letter "c", true finds c and false finds b. Hidden blocks are passed over, and
  // null means that none fits.
  static RimeBlendingExample* BlockWith(const std::string& letter, bool matching = true) {
    for (auto& block : M()->examplesManager->examples)
      if ((block->letter == letter) == matching && block->gameObject()->activeSelf()) return block.Get();
    return nullptr;
  }
  // Keeps the order of the blocks, which is also the order expected in the record's `randomInfo`.
  // Hidden blocks are included.
  static std::vector<std::string> BlockLetters() {
    std::vector<std::string> letters;
    for (auto& block : M()->examplesManager->examples) letters.push_back(block->letter);
    return letters;
  }

  static Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  // Starts from where the block is at the moment of the call, so a block still on its way home
  // would be picked up there.
  static void Drag(RimeBlendingExample* block, Vector2 to) { ActivityTest::Drag(At(block), to); }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), text));
  }

  // `root` takes part once a test calls its Install(); the tests that leave it out run without a
  // root object of their own.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(RimeBlendingTest, SampleRunPlaysFiveWordsAndEndsWithTheOutro) {
  // A fixed seed makes the draw of words and blocks repeatable, so a failure can be played again.
  Engine::Random::InitState(3);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), RimeBlendingManager::kSceneName);
  EXPECT_EQ(M()->countingUI->countLimit, 5);
  ASSERT_TRUE(StepUntil(Answering));
  const std::string word = Word();
  // The exact list also proves that neither the instruction nor a hint was spoken before the first
  // question.
  EXPECT_EQ(events.audio, (std::vector<std::string>{kIntro, word}));
  EXPECT_TRUE(M()->keywordImage->keywordImg->sprite());
  for (auto& block : M()->examplesManager->examples)
    EXPECT_TRUE(block->ExampleImg->sprite()) << block->letter;
  EXPECT_EQ(events.texts, std::vector<std::string>{kIntro});
  // The right part among three distinct wrong parts of its kind.
  const std::string part = BlankPart();
  auto letters = BlockLetters();
  EXPECT_EQ(std::count(letters.begin(), letters.end(), part), 1);
  const auto& pool = M()->currentCorrectType == Type::ONSET ? kWrongOnsets : kWrongRimes;
  std::set<std::string> wrong;
  for (auto& l : letters) {
    if (l == part) continue;
    EXPECT_TRUE(pool.count(l)) << l;
    wrong.insert(l);
  }
  // Four blocks less the right one leave three, so a set of three means that no wrong part came
  // twice.
  EXPECT_EQ(wrong.size(), 3u);

  auto* slot = BlankSlot();
  Drag(BlockWith(part), At(slot));
  ASSERT_EQ(events.records.size(), 1u);
  const std::string& record = events.records[0];
  // The record is checked at both ends, because the drag points in between depend on how the path
  // was sampled. `lineUp` counts from 1 while `currentIndex` counts from 0.
  const std::string head = "{\"lineUp\":1,\"randomInfo\":[" + Quoted(letters) + "],\"line\":[{\"x\":";
  EXPECT_EQ(record.rfind(head, 0), 0u) << record;
  const std::string tail = "}],\"question\":\"" + part + "\",\"answer\":\"" + part + "\",\"isCorrect\":true}";
  // Without this check a record shorter than the tail would make the unsigned subtraction below
  // wrap around and substr() throw.
  ASSERT_GE(record.size(), tail.size());
  EXPECT_EQ(record.substr(record.size() - tail.size()), tail) << record;
  // Both parts, then the whole word.
  ASSERT_TRUE(StepUntil([&] { return Count(word) == 2; }, 10));
  // The first two entries are the intro and the word from the start. For "cat" the rest must be
  // "c", "at", "cat".
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + 2, events.audio.end()),
            (std::vector<std::string>{kWords.at(word).first, kWords.at(word).second, word}));
  EXPECT_EQ(M()->keyword->keywordText->text(), word);

  std::set<std::string> words{word};
  for (int question = 1; question < 5; ++question) {
    // Waiting for the index as well keeps the loop from acting on the question just solved.
    ASSERT_TRUE(StepUntil([&] { return M()->currentIndex == question && Answering(); })) << question;
    words.insert(Word());
    Drag(BlockWith(BlankPart()), At(BlankSlot()));
    ASSERT_EQ(events.records.size(), static_cast<size_t>(question + 1));
    EXPECT_NE(events.records.back().find("{\"lineUp\":" + std::to_string(question + 1)), std::string::npos);
  }
  // The row has five words, so five different ones over five questions mean that none was
  // repeated.
  EXPECT_EQ(words.size(), 5u);
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  EXPECT_EQ(M()->currentIndex, 4) << "the play ends on the last word's round";
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 5);
  EXPECT_EQ(GameObject::Find("Canvas/BackButton"), nullptr);
  EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
  // Either closing sentence may be chosen, so the two counts are added and the sum must reach
  // exactly 1.
  auto outro = [&] {
    return std::count(events.texts.begin(), events.texts.end(), "Well done!") +
           std::count(events.texts.begin(), events.texts.end(), "Great job!");
  };
  // The outro must hold back for at least 0.9 seconds after the play is finished.
  StepSeconds(0.9f);
  EXPECT_EQ(outro(), 0);
  ASSERT_TRUE(StepUntil([&] { return outro() == 1; }, 5));
}

TEST_F(RimeBlendingTest, AWrongBlockIsRecordedShownSpokenAndSentBack) {
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  const std::string part = BlankPart();
  auto* slot = BlankSlot();
  auto* wrong = BlockWith(part, false);
  const std::string letter = wrong->letter;
  // Home is noted before the drag, to compare with the place the block returns to.
  Engine::Vector3 home = wrong->transform()->position();
  Drag(wrong, At(slot));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"question\":\"" + part + "\",\"answer\":\"" + letter +
                                   "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[0];
  // The wrong letter shows in the slot while the block is away, then is said and the blank returns.
  EXPECT_FALSE(wrong->gameObject()->activeSelf());
  EXPECT_FALSE(slot->IsBlank());
  ASSERT_TRUE(StepUntil([&] { return Count(letter) == 1; }, 5));
  EXPECT_TRUE(slot->wrongObj->gameObject()->activeSelf());
  EXPECT_EQ(slot->wrongObj->letterText->text(), letter);
  ASSERT_TRUE(StepUntil(Answering, 5));
  EXPECT_TRUE(wrong->gameObject()->activeSelf());
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.01f);
  EXPECT_TRUE(slot->IsBlank());
  // A wrong answer does not use up the question: the same word stays open for another try.
  EXPECT_EQ(M()->currentIndex, 0);

  // Dropped beside the slots: nothing is recorded or said, and the block is back at once.
  size_t said = events.audio.size();
  // This point lies outside both slots, so the drop counts as no answer at all.
  Drag(wrong, {500, 20});
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.audio.size(), said);
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.01f);

  // A tap on a block says its letter; the picture says the word without a report.
  Tap(At(wrong));
  EXPECT_EQ(events.audio.back(), letter);
  // The tap closes the input while the letter is said, so wait for it to open before the next tap.
  ASSERT_TRUE(StepUntil(Answering, 3));
  said = events.audio.size();
  // The picture's own sound leaves no entry in `events.audio`, so the count must stay the same for
  // a whole second.
  Tap(At(M()->keywordImage.Get()));
  StepSeconds(1);
  EXPECT_EQ(events.audio.size(), said);
  ASSERT_TRUE(StepUntil(Answering, 3));
  Drag(BlockWith(part), At(BlankSlot()));
  EXPECT_NE(events.records.back().find("\"isCorrect\":true}"), std::string::npos);
}

TEST_F(RimeBlendingTest, IdleFirstShowsTheHandThenThreeSpokenHintsThenOnlyTheEffect) {
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto* hand = M()->tutorialHand->gameObject();
  // The hand is due between 9.5 and 11.5 idle seconds: not yet here, and within 2 more seconds
  // below.
  StepSeconds(9.5f);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 2));
  EXPECT_EQ(Count(kInstruction), 1);
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf(); }, 3));
  // The hand has been hidden by now but keeps its last position, which shows that it travelled to
  // the blank slot.
  EXPECT_NEAR((hand->transform()->position() - BlankSlot()->transform()->position()).magnitude(), 0, 0.01f);
  // A drag clears the tutorial (dropped beside the slots, it changes nothing else).
  Drag(Block(0), {500, 20});
  // The expected count of spoken hints runs 1, 2, 3, 3. In the fourth round it has already been
  // reached, so the closed input is what shows that a hint is playing, now without its sentence.
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return Count(kHint) == std::min(hint, 3) && !Answering(); }, 15)) << hint;
    ASSERT_TRUE(StepUntil(Answering, 5)) << hint;
    // The counter stops at 3 too; it tells the spoken rounds from the silent ones and does not
    // count further rounds.
    EXPECT_EQ(M()->affordanceSfxCount, std::min(hint, 3));
  }
  EXPECT_EQ(Count(kHint), 3);
  EXPECT_EQ(Count(kInstruction), 1);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(RimeBlendingTest, AReplayGoesStraightToTheHints) {
  root.Install();
  // The page must be marked as cleared before Open(), so that the activity starts as a replay.
  root.ClearPage("vaz_rhyme_sampler_lesson_01", kPage);
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  // The same idle time that brings out the hand in a first play must bring the first spoken hint
  // here.
  StepSeconds(10.5f);
  EXPECT_FALSE(M()->tutorialHand->gameObject()->activeSelf());
  EXPECT_EQ(Count(kInstruction), 0);
  EXPECT_EQ(Count(kHint), 1);
}

TEST_F(RimeBlendingTest, BackTwiceReportsOneUnitClose) {
  root.Install();
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto back = At(GameObject::Find("Canvas/BackButton")->transform());
  Tap(back);
  // The second tap comes while the first is still being handled and must add neither a close nor a
  // step back.
  Tap(back);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  // Leaving only reports the close: the gauge is left as it was.
  EXPECT_TRUE(M()->countingUI->isPlaying);
}

TEST_F(RimeBlendingTest, OnItsOwnTheSceneLoadsTheMasterDataAndBackOnlyReportsTheClose) {
  // The constructor has already loaded the tables, so the world is set up anew without them; the
  // assertion below confirms that they are gone.
  SetUp();
  Prepare(false);
  ASSERT_FALSE(Orvane::MasterTableRhymeOnRimeBlending::GetDic());
  Engine::SceneManager::LoadScene(RimeBlendingManager::kSceneName);
  // One step lets the newly loaded scene start before its manager is looked up.
  Step();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(Orvane::MasterTableRhymeOnRimeBlending::GetDic());
  // Its own exercise, made the play state's current one.
  EXPECT_EQ(M()->launch().row(), kRimeBlendingDefaultRow);
  EXPECT_EQ(M()->launch().exercise.exerciseType, 112);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseType, 112);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, kRimeBlendingDefaultRow);
  ASSERT_TRUE(StepUntil(Answering));
  EXPECT_TRUE(kWords.count(Word()));
  auto back = At(GameObject::Find("Canvas/BackButton")->transform());
  Tap(back);
  Tap(back);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  // Nowhere to go back to: the play goes on, and with the gauge stopped it still ends after the
  // last word.
  for (int question = 0; question < 5; ++question) {
    ASSERT_TRUE(StepUntil([&] { return M()->currentIndex == question && Answering(); })) << question;
    Drag(BlockWith(BlankPart()), At(BlankSlot()));
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  StepSeconds(5);
  // Reporting the close did not stop the recording: all five answers arrived.
  EXPECT_EQ(events.records.size(), 5u);
}

TEST_F(RimeBlendingTest, RowsThatBreakANeedPlayNoQuestionAndLeaveOnlyTheBackButton) {
  // `sql` is an edit without its WHERE clause, and `check` is the name under which the manager
  // lists the failed need.
  struct Case {
    const char* sql;
    const char* check;
  };
  const std::string row = " WHERE rhyme_on_rime_blending_mid = 10001";
  // Some cases turn on a count. Four words in lists of equal length fall short of the five
  // questions. The wrong onsets b, b, c, m hold three different parts, but for "cat" its own "c"
  // drops out, and the two left cannot fill three blocks.
  for (auto& c : std::vector<Case>{
           {"UPDATE rhyme_on_rime_blending SET sfx_audio = 'a;b'", "three effect sounds"},
           {"UPDATE rhyme_on_rime_blending SET keyword_txt = 'cat;dog;pig;sun', keyword_audio = 'a;b;c;d', "
            "keyword_img = 'a;b;c;d', onset_correct = 'c;d;p;s', onset_audio = 'a;b;c;d', rime_correct = "
            "'at;og;ig;un', rime_audio = 'a;b;c;d'",
            "a word per question"},
           {"UPDATE rhyme_on_rime_blending SET keyword_img = 'cat;dog'", "word lists of equal length"},
           {"UPDATE rhyme_on_rime_blending SET onset_wrong = 'b;b;c;m', o_wrong_audio = 'a;b;c;d'",
            "enough wrong onsets for every word"},
           {"UPDATE rhyme_on_rime_blending SET r_wrong_audio = 'a'", "wrong rimes with their sounds"},
           {"UPDATE rhyme_on_rime_blending SET instruction_text = '', instruction_audio = ''",
            "an instruction"},
           {"DELETE FROM rhyme_on_rime_blending", "row exists"},
       }) {
    // Each case needs a fresh world, or the manager and events of the case before would leak into
    // it.
    SetUp();
    Prepare();
    root.Install();
    LoadEditedRow(c.sql + row);
    ExerciseLaunch::Open(ExerciseInfo(0, 112, kRimeBlendingDefaultRow, 1));
    Engine::SceneManager::LoadScene(RimeBlendingManager::kSceneName);
    Step();
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    auto& failed = M()->failedChecks();
    // The named check must be among the failed ones; others may fail with it, as when the row is
    // deleted.
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Longer than the idle time before the first help, so a hint would have been heard as well as
    // an intro.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(events.records.empty()) << c.check;
    Tap(At(GameObject::Find("Canvas/BackButton")->transform()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
  }
}

// The pieces on their own: the blocks of a question, drawn from a pool with repeats and the
// word's own part in it.
TEST_F(RimeBlendingTest, BlocksTakeDistinctWrongPartsAndTheRightOneAtARandomPlace) {
  // The edited pool b, b, c, m, m, t, t has four different parts. Without the word's own "c"
  // exactly b, m and t remain, so the same four letters must come up for any seed and only their
  // order is free.
  root.Install();
  LoadEditedRow(
      "UPDATE rhyme_on_rime_blending SET onset_wrong = 'b;b;c;m;m;t;t', o_wrong_audio = 'a;b;c;d;e;f;g' "
      "WHERE "
      "rhyme_on_rime_blending_mid = 10001");
  ExerciseLaunch::Open(ExerciseInfo(0, 112, kRimeBlendingDefaultRow, 1));
  Engine::SceneManager::LoadScene(RimeBlendingManager::kSceneName);
  Step();
  ASSERT_FALSE(M()->refused());
  auto* blocks = M()->examplesManager.Get();
  int cat = 0;  // "cat", whose onset "c" is also in the pool
  std::set<size_t> places;
  for (int seed = 1; seed <= 12; ++seed) {
    Engine::Random::InitState(seed);
    // Opens the blocks directly, without playing the rounds, so that many draws can be checked in
    // one scene.
    blocks->Open(M()->dataManager, cat, Type::ONSET, {});
    auto letters = BlockLetters();
    // A multiset keeps repeats, so a part drawn twice would make the comparison fail where a plain
    // set might hide it.
    std::multiset<std::string> seen(letters.begin(), letters.end());
    EXPECT_EQ(seen, (std::multiset<std::string>{"b", "c", "m", "t"})) << seed;
    EXPECT_EQ(RimeBlendingDataCollection::Instance().currentData.randomInfo, letters);
    places.insert(std::find(letters.begin(), letters.end(), "c") - letters.begin());
  }
  // Over twelve seeds the right part must turn up in at least two places; a fixed place would give
  // the answer away.
  EXPECT_GT(places.size(), 1u);
}

}  // namespace
