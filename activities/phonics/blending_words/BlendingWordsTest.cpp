/*
 * Plays the word-blending scenes from outside: each test loads a content row, opens a page or
 * scene, steps the simulated time and drags or taps cards. What the activity does is read back
 * from the recorded events (spoken texts, shown texts, learning records, closes) and from the
 * manager's public state. The fixture sets up scenes, voices and lesson tables before each test;
 * the row must be loaded before the scene is opened. The helpers find cards and basket through the
 * running manager, so they work only while a scene is open, and those that need a balloon or an
 * answer only during a round.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/blending_words/BlendingWordsChoiceFrame.h"
#include "activities/phonics/blending_words/BlendingWordsHotAirBalloon.h"
#include "activities/phonics/blending_words/BlendingWordsManager.h"
#include "activities/phonics/blending_words/BlendingWordsScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;

namespace BlendingWords {
namespace {

using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;

// Has to stay equal to the manager's SOUND_BUNDLE_NAME plus a slash, or the registered voices are
// not the ones the activity asks for.
constexpr const char* kFolder = "Sounds_rhyme_blending_words/";
// Both lesson pages and the loaded row use this key, so a test changes level by the page alone.
constexpr int kKey = 10001;

// Words of three parts ride the first balloon; "frog" (four) and "up" (two) the second.
std::map<std::string, std::string> SampleRow() {
  // Semicolons separate the words and commas the parts of one word. Item i of all four keyword
  // columns belongs to the same word, so a test that changes the words has to change all four
  // together.
  return {{"keyword_text", "cat;sun;frog;up"},
          {"keyword_audio", "w_cat;w_sun;w_frog;w_up"},
          {"keyword_phonomes", "c,a,t;s,u,n;f,r,o,g;u,p"},
          {"keyword_phonomes_sound", "p_c,p_a,p_t;p_s,p_u,p_n;p_f,p_r,p_o,p_g;p_u,p_p"},
          {"effect_sound", "fx_in;fx_frame;fx_answer;fx_wrong;fx_out"},
          {"bg_sound", "bgm"},
          {"guidance_sentence_text", "Which word is it?;Drag the card into the basket.;Listen and choose!"},
          {"guidance_sentence_audio", "g_guide;g_tutorial;g_affordance"},
          {"intro_sentence", "Let's blend!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

using ActivityTest::Events;

// Fixture for a world with both scenes registered. The constructor's body may use the members
// declared at the end, because they are initialized before it runs.
class BlendingWordsTest : public Engine::TestWorld {
 protected:
  BlendingWordsTest() { Prepare(); }

  // Apart from the constructor, the test that goes through several broken rows calls this again to
  // get a fresh start for each row.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScenes);
    for (const char* name : {"intro", "g_guide", "g_tutorial", "g_affordance", "w_cat", "w_sun", "w_frog",
                             "w_up", "w_drum", "bgm"})
      Voice(kFolder + std::string(name), 1.0f);
    for (const char* name : {"p_c", "p_a", "p_t", "p_s", "p_u", "p_n", "p_f", "p_r", "p_o", "p_g", "p_p",
                             "p_d", "p_m", "fx_in", "fx_frame", "fx_answer", "fx_wrong", "fx_out"})
      Voice(kFolder + std::string(name), 0.5f);
    Voice("Sounds_common/outro", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    ActivityTest::RecordInto(events);
    // One lesson with two pages: "p110" leads to the level-one scene and "p116" to level two.
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p110", "vaz_rhyme_a", 1, "rhyme_blending_word", 110, kKey) +
                       LessonTables::Page("p116", "vaz_rhyme_a", 1, "rhyme2_blending_word", 116, kKey));
    ActivityTest::LoadLaunchedScenes();
  }

  // The row in a real master-data file, loaded into the table.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeBlendingWord>(
        install.Folder().Path() + "/master.db", "rhyme_blending_word", {kKey}, row, 4));
  }

  void Open(const char* page = "p110") { ActivityTest::OpenPage(page); }
  // Skips the lesson page and opens a scene by name. The key can be chosen, so a test can ask for
  // a row that doesn't exist.
  void OpenScene(const char* scene, int key = kKey) { ActivityTest::OpenScene(scene, 110, key); }
  void InstallRoot() { ActivityTest::RecordRootCalls(calls, true); }

  static BlendingWordsManager* M() { return BlendingWordsManager::Instance(); }
  static BlendingWordsChoiceFrame* Frame() { return M()->choiceFrame.Get(); }
  static BlendingWordsChoice* Card(int i) { return Frame()->Choices()[i].Get(); }
  // True while the child can answer. The first card stands for all of them, so this is also false
  // while that card is saying no to touches by itself, as after a wrong drop.
  static bool Answering() { return M()->IsStartGame && !M()->IsDone && Card(0)->AbleTouch; }
  static BlendingWordsChoice* AnswerCard() { return Frame()->AnswerChoice.Get(); }
  // The first card that isn't the answer; null only if there is no such card.
  static BlendingWordsChoice* WrongCard() {
    for (auto& card : Frame()->Choices())
      if (card.Get() != AnswerCard()) return card.Get();
    return nullptr;
  }
  // CurrentWord is a position in the row, not the round number, because the rounds run in shuffled
  // order.
  static std::string Word() { return M()->Info()->KeywordText[M()->CurrentWord()]; }
  // Belongs to the balloon of the current round, so it has to be asked for again in each round.
  static Engine::Vector2 Blank() {
    return *Engine::ScreenPointOf(M()->CurrentAirBalloon()->Basket()->Blank());
  }

  // Press on the card, one move to `to`, release there.
  static void Drag(Engine::Component* card, Engine::Vector2 to) {
    // The single move is why a learning record made by this drag has exactly one point in its
    // "line".
    ActivityTest::DragInOneMove(ActivityTest::At(card->gameObject()), to);
  }
  static void Tap(GameObject* object) { ActivityTest::QuickTap(ActivityTest::At(object)); }
  // Answers every round from the current one on; false when a round never came to answering.
  static bool PlayToTheEnd() {
    // The round number is copied before the drop and the loop waits until the counter has passed
    // it, so no round is answered twice.
    while (M()->RoundIdx < M()->RoundCount) {
      int round = M()->RoundIdx;
      if (!StepUntil(Answering)) return false;
      Drag(AnswerCard(), Blank());
      if (!StepUntil([round] { return M()->RoundIdx > round; })) return false;
    }
    return true;
  }
  // The record's form of a screen point: measured from (500, 250) and written with two decimals. A
  // drop at (900, 450) becomes x "400.00" and y "200.00".
  static std::string Point(Engine::Vector2 screen) {
    return "{\"x\":\"" + Engine::Format("{0:N2}", screen.x - 500) + "\",\"y\":\"" +
           Engine::Format("{0:N2}", screen.y - 250) + "\"}";
  }

  Peers::TestInstall install;
  Events events;
  // Stays empty unless the test calls InstallRoot.
  std::vector<std::string> calls;
};

TEST_F(BlendingWordsTest, EveryWordOnceWithItsPartsThenTheOutro) {
  LoadRow(SampleRow());
  // Fixes the shuffle, so the same words come in the same order on each run.
  Engine::Random::InitState(3);
  Open();
  ASSERT_NE(M(), nullptr);
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // the empty list of a row that passed.
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kLevelOne.sceneName);
  EXPECT_EQ(M()->countingUI->countLimit, 4);
  // Sorted, the shuffled order must be 0, 1, 2, 3: every word is there and none comes twice.
  std::vector<int> order = M()->IdxList();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

  ASSERT_TRUE(StepUntil(Answering));
  const std::string word = Word();
  const auto parts = M()->KeywordPhonemes().at(M()->CurrentWord());
  // Each small balloon sounds its part: a word of more parts than balloons is heard in part.
  const auto balloons = static_cast<long>(M()->CurrentAirBalloon()->BalloonCount());
  // On level one "cat" has a balloon for each part, so c, a and t are heard; "frog" rides on two
  // balloons, so only f and r are.
  const std::vector<std::string> sounded(parts.begin(), parts.begin() + balloons);
  std::vector<std::string> expected{"Let's blend!", "Which word is it?"};
  expected.insert(expected.end(), sounded.begin(), sounded.end());
  // Spoken events carry the text, not the clip name. The whole list is compared, so an extra sound
  // reported there fails the test too.
  EXPECT_EQ(events.audio, expected);
  EXPECT_EQ(events.texts, std::vector<std::string>{"Let's blend!"});
  // The cards carry the round's word and other words of the row, each once.
  const auto& cards = Frame()->GetChoicesKeyword();
  EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), 3u);
  EXPECT_EQ(std::count(cards.begin(), cards.end(), word), 1);

  // Joins the card words in card order into the inside of a JSON list: cat, sun and up give
  // "cat","sun","up".
  std::string randomInfo;
  for (auto& card : cards) randomInfo += (randomInfo.empty() ? "\"" : ",\"") + card + "\"";
  // Read once and used for both the drop and the expected record, so the two speak of the same
  // point.
  const Engine::Vector2 blank = Blank();
  Drag(AnswerCard(), blank);
  // No time is stepped between the drop and this check: the record must be written by the drop
  // itself, not by the feedback after it.
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"question\":\"" + word + "\",\"randomInfo\":[" + randomInfo +
                                   "],\"line\":[" + Point(blank) + "],\"answer\":\"" + word +
                                   "\",\"isCorrect\":true}");

  // Success: the parts shown in order, sounded again, then the word.
  size_t heard = events.audio.size();
  ASSERT_TRUE(StepUntil([] { return M()->RoundIdx == 1; }));
  // All parts are shown, also those without a balloon: "frog" shows f, r, o, g, while the replay
  // sounds only f and r before the word.
  std::vector<std::string> shown(events.texts.end() - static_cast<long>(parts.size()), events.texts.end());
  EXPECT_EQ(shown, parts);
  std::vector<std::string> again(events.audio.begin() + static_cast<long>(heard), events.audio.end());
  std::vector<std::string> replayed = sounded;
  replayed.push_back(word);
  EXPECT_EQ(again, replayed);

  ASSERT_TRUE(PlayToTheEnd());
  // One record from the first round and three from the rest, as no wrong card was dropped.
  EXPECT_EQ(events.records.size(), 4u);
  for (auto& record : events.records) EXPECT_NE(record.find("\"isCorrect\":true}"), std::string::npos);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 4);
  // The guidance voice in the first round only.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Which word is it?"), 1);
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }, 5));
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Well done!") == 1; }, 5));
}

// Goes through all four rounds, noting the hair texture of each before answering, since the
// balloon may change with the next round.
TEST_F(BlendingWordsTest, ThreePartWordsRideTheFirstBalloonAndTheHairTexturesTakeTurns) {
  LoadRow(SampleRow());
  Open();
  std::vector<std::shared_ptr<Engine::Texture>> hair;
  while (M()->RoundIdx < M()->RoundCount) {
    int round = M()->RoundIdx;
    ASSERT_TRUE(StepUntil(Answering));
    size_t parts = M()->KeywordPhonemes().at(M()->CurrentWord()).size();
    // "cat" and "sun" have three parts and must come on balloon 0; "frog" and "up" must come on
    // balloon 1.
    EXPECT_EQ(M()->CurrentAirBalloon(), M()->airBalloons[parts == 3 ? 0 : 1].Get()) << Word();
    hair.push_back(M()->CurrentAirBalloon()->Fennix()->hairRenderer->material()->mainTexture());
    // Each small balloon shows its part; the basket's sound waits for the answer.
    auto& balloons = M()->CurrentAirBalloon()->FrontBalloons()->balloons;
    // Runs over the balloons, not the parts, as "frog" has more parts than level one's second
    // balloon can show. The index stays in range because rows with too few parts for the balloons
    // are refused.
    for (size_t i = 0; i < balloons.size(); ++i)
      EXPECT_EQ(balloons[i]->balloonText->text(), M()->KeywordPhonemes().at(M()->CurrentWord())[i]);
    EXPECT_FALSE(M()->CurrentAirBalloon()->Basket()->Sound()->activeSelf());
    Drag(AnswerCard(), Blank());
    ASSERT_TRUE(StepUntil([round] { return M()->RoundIdx > round; }));
  }
  ASSERT_EQ(hair.size(), 4u);
  // Compares the texture objects, not their pixels. Round 3 must show texture 0 again, as 3 % 3 is
  // 0.
  for (size_t i = 0; i < hair.size(); ++i) EXPECT_EQ(hair[i], M()->hairTextures[i % 3]) << i;
}

// Drops the same wrong card twice, into the basket and beside it, then answers correctly in the
// same round.
TEST_F(BlendingWordsTest, WrongCardsAreRecordedFadeOrGlideHomeAndCanBeDraggedAgain) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto* wrong = WrongCard();
  // Position and words are noted before the drag, while the card is still at its place.
  const Engine::Vector3 home = wrong->transform()->position();
  const std::string word = Word(), wrongWord = wrong->Keyword();

  Drag(wrong, Blank());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"question\":\"" + word + "\""), std::string::npos);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrongWord + "\",\"isCorrect\":false}"),
            std::string::npos);
  // Checked without stepping time: the character reacts and the card is locked as part of the
  // drop.
  EXPECT_EQ(M()->CurrentAirBalloon()->Fennix()->animator->CurrentStateName(), "Wrong");
  EXPECT_FALSE(wrong->AbleTouch);
  ASSERT_TRUE(StepUntil([&] { return wrong->AbleTouch; }, 5));
  // Exact comparison: the card has to be set back on its place, not just brought near it. Its
  // alpha must be full again after the fade.
  EXPECT_EQ(wrong->transform()->position(), home);
  EXPECT_FLOAT_EQ(wrong->image->color().a, 1);

  // Dropped beside the basket: recorded too, and back home in 0.5 s.
  Drag(wrong, {900, 450});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"answer\":\"" + wrongWord + "\",\"isCorrect\":false}"),
            std::string::npos);
  // The glide takes 0.5 s, so this leaves 0.1 s to spare.
  StepSeconds(0.6f);
  EXPECT_TRUE(wrong->AbleTouch);
  EXPECT_EQ(wrong->transform()->position(), home);
  // Neither wrong drop may end the round or move it on.
  EXPECT_FALSE(M()->IsDone);
  EXPECT_EQ(M()->RoundIdx, 0);
  // The press said the wrong card's word; the other cards wait for its end.
  ASSERT_TRUE(StepUntil([] { return !Frame()->IsPlaying; }, 2));
  Drag(AnswerCard(), Blank());
  // Two wrong drops and the right one: each drop leaves its own record.
  EXPECT_EQ(events.records.size(), 3u);
  ASSERT_TRUE(StepUntil([] { return M()->IsDone; }, 2));
}

// A tap alone makes a card speak. While it does, neither a tap nor a drag on another card may give
// a sound or a record; once it has finished, the other card answers again.
TEST_F(BlendingWordsTest, WhileACardSaysItsWordTheOtherCardsTakeNoTouch) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto* first = Card(0);
  auto* second = Card(1);
  size_t heard = events.audio.size();
  Tap(first->gameObject());
  ASSERT_EQ(events.audio.size(), heard + 1);
  EXPECT_EQ(events.audio.back(), first->Keyword());
  EXPECT_TRUE(Frame()->IsPlaying);
  Tap(second->gameObject());
  Drag(second, Blank());
  EXPECT_EQ(events.audio.size(), heard + 1);
  EXPECT_TRUE(events.records.empty());
  ASSERT_TRUE(StepUntil([] { return !Frame()->IsPlaying; }, 2));
  Tap(second->gameObject());
  EXPECT_EQ(events.audio.back(), second->Keyword());
}

// Follows the idle timer with no answer given: first the tutorial with the hand, then, after a
// touch, the plain prompts.
TEST_F(BlendingWordsTest, IdleShowsTheHandFirstThenPromptsWithTheVoiceThreeTimes) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto count = [&](const char* text) { return std::count(events.audio.begin(), events.audio.end(), text); };
  // No touch yet on a first play: the tutorial with the hand (the idle timer has run 1 s already).
  StepSeconds(8.5f);
  EXPECT_FALSE(M()->tutoHand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return M()->tutoHand->activeSelf(); }, 2));
  EXPECT_EQ(count("Drag the card into the basket."), 1);
  // The cards are locked while the hand shows the way, and can be used again once it is gone.
  EXPECT_FALSE(Card(0)->AbleTouch);
  ASSERT_TRUE(StepUntil([&] { return !M()->tutoHand->activeSelf() && Answering(); }, 10));
  // A tap on a card counts as a touch; from then on the idle prompts.
  // The prompts neither pause nor reset the idle timer: one every 10 s.
  Tap(Card(0)->gameObject());
  // Half a second short of the first prompt, so the count must still be 0.
  StepSeconds(9.5f);
  EXPECT_EQ(M()->affordanceCount(), 0);
  for (int prompt = 1; prompt <= 4; ++prompt) {
    // The checks fall about 10.5, 20.5, 30.5 and 40.5 s after the tap, half a second behind each
    // prompt, so small step errors don't matter.
    StepSeconds(prompt == 1 ? 1.0f : 10.0f);
    EXPECT_EQ(M()->affordanceCount(), prompt);
    // The fourth prompt still counts but has no voice: the count is 4 and the sentence has been
    // heard 3 times.
    EXPECT_EQ(count("Listen and choose!"), std::min(prompt, 3)) << prompt;
  }
  ASSERT_TRUE(StepUntil(Answering, 3));
  EXPECT_EQ(count("Drag the card into the basket."), 1);
  EXPECT_TRUE(events.records.empty());
}

// Leaves an exercise in its second round and opens it again; round, hair and gauge must start from
// zero.
TEST_F(BlendingWordsTest, AReplayStartsAfreshAndPromptsWithoutTheHand) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  Drag(AnswerCard(), Blank());
  ASSERT_TRUE(StepUntil([] { return M()->RoundIdx == 1; }));
  // The exercise is played again, now as a cleared one.
  ActivityTest::RecordInto(events);
  OpenScene(kLevelOne.sceneName);
  EXPECT_EQ(M()->RoundIdx, 0);
  EXPECT_EQ(M()->randomHair(), 0);
  ASSERT_TRUE(StepUntil(Answering));
  // The frame shows its intro once; the first round's guidance comes again.
  EXPECT_EQ(events.audio.front(), "Which word is it?");
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 0);
  // Set after the scene has started but before the idle time is up, and it still takes effect. No
  // card has been touched in this replay, so the clear flag alone makes the difference between
  // prompt and hand.
  ExerciseTutorial::SetClear(true);
  StepSeconds(10.5f);
  EXPECT_FALSE(M()->tutoHand->activeSelf());
  EXPECT_EQ(M()->affordanceCount(), 1);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Listen and choose!"), 1);
}

// "up" gives way to "drum" because four small balloons need a word of at least four parts; with
// "up" the row would be refused.
TEST_F(BlendingWordsTest, LevelTwoOpensItsOwnSceneWithFourSmallBalloonsOnTheSecondBalloon) {
  auto row = SampleRow();
  row["keyword_text"] = "cat;sun;frog;drum";
  row["keyword_audio"] = "w_cat;w_sun;w_frog;w_drum";
  row["keyword_phonomes"] = "c,a,t;s,u,n;f,r,o,g;d,r,u,m";
  row["keyword_phonomes_sound"] = "p_c,p_a,p_t;p_s,p_u,p_n;p_f,p_r,p_o,p_g;p_d,p_r,p_u,p_m";
  LoadRow(row);
  Open("p116");
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kLevelTwo.sceneName);
  EXPECT_EQ(M()->airBalloons[1]->BalloonCount(), 4);
  ASSERT_TRUE(PlayToTheEnd());
  EXPECT_EQ(events.records.size(), 4u);
}

// The second tap must have no effect: one close event and one "back" call in all.
TEST_F(BlendingWordsTest, BackTwiceReportsOneUnitClose) {
  InstallRoot();
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  Tap(GameObject::Find("Canvas/BackButton"));
  Tap(GameObject::Find("Canvas/BackButton"));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "back"), 1);
  // Removes the manager at once instead of at the end of a frame, so its teardown call can be
  // counted on the next line.
  Engine::DestroyImmediate(GameObject::Find("GameManager"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopDelay"), 1);
}

// No words at all is a valid row with zero rounds, although two words for three cards are refused.
TEST_F(BlendingWordsTest, ARowWithoutWordsGoesFromTheIntroToTheOutro) {
  auto row = SampleRow();
  for (const char* column : {"keyword_text", "keyword_audio", "keyword_phonomes", "keyword_phonomes_sound"})
    row[column] = "";
  LoadRow(row);
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Well done!") == 1; }, 10));
  EXPECT_TRUE(events.records.empty());
}

// Each case changes one column of the good row and names the check that must fail for it.
TEST_F(BlendingWordsTest, RowsThatBreakANeedPlayNoRoundAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* page;
    std::string column, value;
    const char* check;
  };
  for (auto& c : std::vector<Case>{
           {"p110", "keyword_audio", "w_cat;w_sun;w_frog", "word lists of equal length"},
           {"p110", "keyword_phonomes_sound", "p_c,p_a;p_s,p_u,p_n;p_f,p_r,p_o,p_g;p_u,p_p",
            "parts and part sounds of equal count"},
           {"p116", "bg_sound", "bgm", "a part for every small balloon"},
           {"p110", "effect_sound", "a;b;c;d", "five effect sounds"},
           {"p110", "guidance_sentence_audio", "a;b", "three guidance sentences"},
           {"p110", "outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
           {"p110", "intro_sentence_audio", "", "an intro text and sound"},
       }) {
    // The test framework runs these steps once per test, so the loop repeats them to give each
    // case its own world and empty events.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    InstallRoot();
    Open(c.page);
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    auto& failed = M()->failedChecks();
    // Looks for the check in the list instead of comparing the whole list, so a case may break
    // further checks as well.
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Longer than the 10 s idle time, so the silence covers the intro and the idle prompts alike.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(events.records.empty()) << c.check;
    Tap(GameObject::Find("Canvas/BackButton"));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
  }
}

// Compares the whole list of failed checks, so each of the two rows must fail for exactly one
// reason.
TEST_F(BlendingWordsTest, FewerWordsThanCardsOrAMissingRowAreRefused) {
  auto row = SampleRow();
  row["keyword_text"] = "cat;sun";
  row["keyword_audio"] = "w_cat;w_sun";
  row["keyword_phonomes"] = "c,a,t;s,u,n";
  row["keyword_phonomes_sound"] = "p_c,p_a,p_t;p_s,p_u,p_n";
  LoadRow(row);
  Open();
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"as many words as cards"});
  StepSeconds(15);
  EXPECT_TRUE(events.audio.empty());

  ActivityTest::RecordInto(events);
  // No row has this key. Only the missing row is reported, not the checks on its contents.
  OpenScene(kLevelOne.sceneName, 4242);
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"row exists"});
  StepSeconds(5);
  EXPECT_TRUE(events.audio.empty());
}

TEST_F(BlendingWordsTest, SetKeywordPhonemesListSplitsEachItemAtCommas) {
  BlendingWordsManager::PartsByWord parts;
  BlendingWordsManager::SetKeywordPhonemesList(parts, {"c,a,t", "", "u,,p"});
  // An empty item counts as one empty part, not as none, and an empty place between two commas is
  // kept, so positions stay matched with the balloons.
  EXPECT_EQ(parts, (BlendingWordsManager::PartsByWord{{0, {"c", "a", "t"}}, {1, {""}}, {2, {"u", "", "p"}}}));
}

// Uses the master data from the resources folder instead of the sample row, opened read-only. It
// must hold a row under kKey that suits both levels.
TEST_F(BlendingWordsTest, TheSampleRowPlaysOnBothLevels) {
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  ASSERT_TRUE(Orvane::MasterTableRhymeBlendingWord::Load(db));
  for (const BlendingWordsLevel* level : {&kLevelOne, &kLevelTwo}) {
    OpenScene(level->sceneName);
    ASSERT_FALSE(M()->refused()) << level->sceneName << ": " << M()->failedChecks().front();
    ASSERT_TRUE(PlayToTheEnd()) << level->sceneName;
  }
}

}  // namespace
}  // namespace BlendingWords
