/*
 * Plays the syllable-blending scene with simulated touches and stepped time, then checks the
 * manager's state and the events it reports. The fixture registers the scene, sets up voices and
 * lesson pages and starts the recorders; a test then loads its master rows and after that the
 * scene, because the manager looks up its row while it starts. Touches that should count come
 * after StepUntil(Interactive), since the manager ignores them during the intro and after a right
 * answer. Static helpers fetch the current manager on each call, so they stay valid when a test
 * loads the scene again.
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
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesGameManager.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesScene.h"
#include "appbase/state/ExerciseInfo.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonGaugeCountCountingUI;
using Lessons::LessonRoot;

namespace ZentriBlendSyllables {
namespace {

using ActivityTest::N2;
using ActivityTest::Quoted;
using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;
using Manager = ZentriBlendSyllablesGameManager;
// This is the row key of page p119 and also the key that a launch without a row of its own falls
// back to.
constexpr int kKey = 10001;

// Builds a playable row of six rounds. Semicolons part the rounds, dots the syllables and commas
// the wrong words, and entry k of each list belongs to the same word: entry 3 is banana, split
// ba.na.na, with the sounds s_ba.s_na.s_na and the wrong words pen, map and fox. The words cover
// two, three and four syllables. Only the first round has a fourth wrong word, pig, which must not
// be offered.
std::map<std::string, std::string> SampleRow() {
  return {{"lesson", "3"},
          {"keyword", "baby;tiger;apple;banana;elephant;butterfly"},
          {"syllable", "ba.by;ti.ger;ap.ple;ba.na.na;el.e.phant;but.ter.fly.er"},
          {"wrong_option", "cat,dog,hen,pig;sun,cup,box;red,bed,ten;pen,map,fox;owl,bus,jam;hat,kid,mud"},
          {"keyword_audio", "w_baby;w_tiger;w_apple;w_banana;w_elephant;w_butterfly"},
          {"syllable_audio",
           "s_ba.s_by;s_ti.s_ger;s_ap.s_ple;s_ba.s_na.s_na;s_el.s_e.s_phant;s_but.s_ter.s_fly.s_er"},
          {"wrong_option_audio",
           "w_cat,w_dog,w_hen,w_pig;w_sun,w_cup,w_box;w_red,w_bed,w_ten;w_pen,w_map,w_fox;w_owl,w_bus,w_jam;"
           "w_hat,w_kid,w_mud"},
          {"sound_bg", "bgm"},
          {"sound_effect", "fx_appear;fx_correct;fx_wrong;fx_merge;fx_block"},
          {"guidance_sentence", "Listen!;Drag here!;Who says the word?"},
          {"guidance_audio", "g_listen;g_drag;g_idle"},
          {"intro_sentence", "Blend the syllables!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Great blending!"},
          {"outro_sentence_audio", "outro"}};
}

// Holds the temporary install and the recorded events for one test. The members exist before the
// constructor body runs Prepare, which hands the event lists to the recorders.
class ZentriBlendSyllablesTest : public Engine::TestWorld {
 protected:
  ZentriBlendSyllablesTest() { Prepare(); }

  // Kept apart from the constructor so that the test of refused rows can run it again for each of
  // its cases.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "g_listen", "g_drag", "g_idle", "fx_correct", "fx_wrong", "fx_merge"})
      Voice(std::string("Sounds_zentri_blend_syllables/") + name, 0.5f);
    for (const char* name :
         {"s_ba", "s_by", "s_ti", "s_ger", "s_ap", "s_ple", "s_na", "s_el", "s_e", "s_phant", "s_but",
          "s_ter", "s_fly", "s_er", "w_baby", "w_tiger", "w_cat", "w_dog", "w_hen"})
      Voice(std::string("Sounds_zentri_blend_syllables/voice/") + name, 0.5f);
    Voice("Sounds_common/outro", 1.0f);
    ActivityTest::RecordInto(events);
    // Both pages launch exercise 119 and differ only in their key. The second one, 4242, has no
    // row in the sample data.
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p119", "vaz_zentri_a", 1, "zentri_blend_syllables", 119, kKey) +
                       LessonTables::Page("p119x", "vaz_zentri_a", 1, "zentri_blend_syllables", 119, 4242));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }

  // Writes the rows to a database in the test install and loads the table from it. A later call
  // replaces the earlier rows, which the fallback test relies on to make row 10001 disappear.
  void LoadRows(const std::map<int, ActivityTest::Row>& rows) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableZentriBlendSyllables>(
        install.Folder().Path() + "/master.db", "zentri_blend_syllables", rows, 4));
  }
  void LoadRow(const std::map<std::string, std::string>& row = SampleRow()) { LoadRows({{kKey, row}}); }

  void Open(const char* page = "p119") { ActivityTest::OpenPage(page); }

  static Manager* M() { return Manager::Instance(); }
  // The null check lets this serve as a wait condition even while no manager exists.
  static bool Interactive() { return M() && !M()->IsAllStopInteraction(); }
  // A missing object fails the test but does not stop it; the caller goes on with the point (0,
  // 0), because a fatal assertion cannot be used in a function that returns a value.
  static Engine::Vector2 PointOf(const std::string& path) {
    auto point = Engine::ScreenPointOf(GameObject::Find(path));
    EXPECT_TRUE(point) << path;
    return point.value_or(Engine::Vector2{});
  }
  static Engine::Vector2 Stage() { return PointOf("Canvas/Stage"); }
  // Pressed on the character, moved in one step, released a frame later.
  static void Drag(int fennix, Engine::Vector2 to) {
    ActivityTest::DragInOneMove(ActivityTest::At(M()->fennixs[fennix]->gameObject()), to);
  }
  // Gives the index of the character that holds the round's word. Drag uses the result as an index
  // without checking it, so call this only once a round has been dealt.
  static int Correct() {
    for (int e = 0; e < 3; ++e)
      if (M()->fennixs[e]->isCorrectFennix()) return e;
    return -1;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(ZentriBlendSyllablesTest, SixRoundsOfCorrectDropsEndWithTheOutro) {
  LoadRow();
  // A fixed seed makes the order of the rounds and the candidates repeatable.
  Engine::Random::InitState(5);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  // Putting the tickets in a set drops their order, so the check holds for any shuffle as long as
  // each of the six words occurs.
  std::set<int> tickets(M()->randomTicket.begin(), M()->randomTicket.end());
  EXPECT_EQ(tickets, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(M()->countingUI->countLimit, 6);
  ASSERT_TRUE(StepUntil(Interactive));
  EXPECT_EQ(events.audio.front(), "Blend the syllables!");
  // The word and the choices are copied before the drop, because the manager replaces them when
  // the next round is dealt.
  const std::string word = M()->correctAnswer;
  EXPECT_EQ(GameObject::Find("Canvas/Question/MainAnswer")->GetComponent<Engine::Text>()->text(), word);
  const auto choices = M()->fennixChoiceList;
  Engine::Vector2 stage = Stage();
  Drag(Correct(), stage);
  ASSERT_EQ(events.records.size(), 1u);
  // The drag is a single move, so the line has one point. It is logged relative to (500, 250): a
  // stage at (600, 200) gives x 100 and y -50.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"randomInfo\":[" + Quoted(choices) +
                                   "],\"isCorrect\":true,\"answer\":\"" + word + "\",\"question\":\"" + word +
                                   "\",\"line\":[{\"x\":\"" + N2(stage.x - 500) + "\",\"y\":\"" +
                                   N2(stage.y - 250) + "\"}]}");
  // A right answer turns interaction off at once, so the same round cannot be answered twice.
  EXPECT_TRUE(M()->IsAllStopInteraction());
  for (int round = 1; round < 6; ++round) {
    // Both conditions are needed: the round number alone does not show that touches are taken
    // again, and a drop made too early would be ignored.
    ASSERT_TRUE(StepUntil([&] { return M()->currentRound == round && Interactive(); })) << round;
    Drag(Correct(), Stage());
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 20));
  EXPECT_EQ(events.records.size(), 6u);
  for (auto& record : events.records)
    EXPECT_NE(record.find("\"isCorrect\":true"), std::string::npos) << record;
  // The manager holds the gauge under a more general type, so the cast is needed to reach its
  // count.
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 6);
  EXPECT_EQ(GameObject::Find("Canvas/BackButton"), nullptr);
  ASSERT_TRUE(StepUntil(
      [&] { return std::count(events.texts.begin(), events.texts.end(), "Great blending!") == 1; }, 5));
}

TEST_F(ZentriBlendSyllablesTest, CandidatesAreTheWordAndTwoOfItsFirstThreeWrongWordsShuffled) {
  LoadRow();
  std::set<std::vector<std::string>> orders;
  for (int seed = 1; seed <= 12; ++seed) {
    // The seed is set before the load, since the tickets and candidates are drawn while the scene
    // starts.
    Engine::Random::InitState(seed);
    ExerciseLaunch::Open(ExerciseInfo(0, 119, kKey, 4));
    Engine::SceneManager::LoadScene(kSceneName);
    Step();
    auto& c = M()->candidates;
    ASSERT_EQ(c.size(), 3u);
    // A candidate is one string of the form flag.word.sound, for example "false.cat.w_cat". Dots
    // separate its parts, which is why a row with a dot inside a word or sound is refused.
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](auto& s) { return s.rfind("true.", 0) == 0; }), 1) << seed;
    int k = M()->randomTicket[0];
    std::set<std::string> firstThree;
    auto wrong = Orvane::MasterTableZentriBlendSyllables::GetInfo(kKey)->WrongOption[k];
    // Cuts out the first three words by hand. "cat,dog,hen,pig" gives cat, dog and hen. In
    // "sun,cup,box" the third search finds no comma and returns npos, so substr runs to the end;
    // from then wraps to 0, but the loop is already over.
    for (size_t from = 0, n = 0; n < 3; ++n) {
      size_t at = wrong.find(',', from);
      firstThree.insert(wrong.substr(from, at - from));
      from = at + 1;
    }
    std::set<std::string> offered;
    for (int e = 0; e < 3; ++e) {
      EXPECT_EQ(M()->fennixChoiceList[e], M()->fennixs[e]->answer());
      if (!M()->fennixs[e]->isCorrectFennix()) {
        EXPECT_EQ(c[e], "false." + M()->fennixs[e]->answer() + ".w_" + M()->fennixs[e]->answer());
        EXPECT_TRUE(firstThree.count(M()->fennixs[e]->answer())) << M()->fennixs[e]->answer();
        offered.insert(M()->fennixs[e]->answer());
      } else {
        EXPECT_EQ(c[e], "true." + M()->correctAnswer + ".w_" + M()->correctAnswer);
      }
    }
    // The set would shrink to one if the same wrong word were offered twice.
    EXPECT_EQ(offered.size(), 2u) << seed;
    orders.insert(M()->fennixChoiceList);
  }
  EXPECT_GT(orders.size(), 3u);
}

TEST_F(ZentriBlendSyllablesTest, WrongCharacterOnTheStageAndRightOneBesideItGlideBackAndLogFalse) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Interactive));
  int right = Correct();
  // Takes the next character and wraps round: if the right one is 2, the wrong one is 0.
  int wrong = (right + 1) % 3;
  auto* figure = M()->animationController.Get();
  Drag(wrong, Stage());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(
      events.records[0].find("\"isCorrect\":false,\"answer\":\"" + M()->fennixs[wrong]->answer() + "\""),
      std::string::npos);
  EXPECT_EQ(figure->CurrentAnimation(wrong), "wrong_01");
  // By now the glide home must be over, and the character must be exactly at its default position.
  StepSeconds(0.6f);
  EXPECT_EQ(M()->fennixs[wrong]->transform()->localPosition(), M()->fennixs[wrong]->defaultPos());
  // The right character released beside the stage is not taken.
  Drag(right, PointOf("Canvas/BackButton") + Engine::Vector2{100, 0});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false"), std::string::npos);
  // A miss is logged as false like a wrong word, but the character does not play the wrong
  // animation and the round stays open.
  EXPECT_NE(figure->CurrentAnimation(right), "wrong_01");
  EXPECT_FALSE(M()->IsAllStopInteraction());
  StepSeconds(0.6f);
  EXPECT_EQ(M()->fennixs[right]->transform()->localPosition(), M()->fennixs[right]->defaultPos());
  EXPECT_EQ(M()->currentRound, 0);
}

TEST_F(ZentriBlendSyllablesTest, IdlePromptIsTheHandUntilTheFirstAnswerThenTheStageWithTheVoiceThreeTimes) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Interactive));
  ASSERT_TRUE(M()->isTutorial);
  auto prompts = [&] { return std::count(events.audio.begin(), events.audio.end(), "Who says the word?"); };
  // Brackets the idle delay: nothing after 9.5 seconds of quiet, then one prompt within the short
  // wait that follows.
  StepSeconds(9.5f);
  EXPECT_EQ(prompts(), 0);
  ASSERT_TRUE(StepUntil([&] { return prompts() == 1; }, 2));
  // The tutorial prompt shows the hand and is not counted here; affordanceCount counts only the
  // stage prompts that come after the first answer.
  EXPECT_EQ(M()->affordanceCount, 0);
  Drag(Correct(), Stage());
  EXPECT_FALSE(M()->isTutorial);
  ASSERT_TRUE(StepUntil([&] { return M()->currentRound == 1 && Interactive(); }));
  for (int prompt = 1; prompt <= 4; ++prompt) {
    ASSERT_TRUE(StepUntil([&] { return M()->affordanceCount == prompt; }, 12)) << prompt;
    // The 1 is the prompt already heard during the tutorial. The voice joins the first three stage
    // prompts only, so the totals run 2, 3, 4 and 4.
    EXPECT_EQ(prompts(), 1 + std::min(prompt, 3)) << prompt;
  }
}

TEST_F(ZentriBlendSyllablesTest, ReplayStartsWithTheStagePrompt) {
  LoadRow();
  Engine::SceneManager::RegisterScene("replay_scene", [](Engine::Scene scene) {
    BuildScene(scene);
    // The flag is set while the scene is being built, so it is in place before the first step
    // starts the game.
    GameObject::Find("GameManager")->GetComponent<Manager>()->isClearedForTest = true;
  });
  // Clears the lesson root, and the scene is then loaded directly instead of through Open, so the
  // game runs without the root object.
  LessonRoot::Current() = {};
  ExerciseLaunch::Open(ExerciseInfo(0, 119, kKey, 4));
  Engine::SceneManager::LoadScene("replay_scene");
  Step();
  ASSERT_TRUE(StepUntil(Interactive));
  EXPECT_FALSE(M()->isTutorial);
  ASSERT_TRUE(StepUntil([&] { return M()->affordanceCount == 1; }, 12));
  // Without the root object no record is logged.
  Drag(Correct(), Stage());
  EXPECT_TRUE(events.records.empty());
  EXPECT_TRUE(M()->IsAllStopInteraction());
}

TEST_F(ZentriBlendSyllablesTest, PressSaysTheWordOnlyWhileInteractionIsOn) {
  LoadRow();
  Open();
  // The intro is still running after one second, so this first press falls while interaction is
  // off.
  StepSeconds(1);
  auto talks = [] { return M()->animationController->CurrentAnimation(0) == "talk_01"; };
  Engine::Input::TouchDown(0, *Engine::ScreenPointOf(M()->fennixs[0]->gameObject()));
  Step();
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_FALSE(talks());
  ASSERT_TRUE(StepUntil(Interactive));
  StepSeconds(2.5f);
  Engine::Input::TouchDown(0, *Engine::ScreenPointOf(M()->fennixs[0]->gameObject()));
  Step();
  Engine::Input::TouchUp(0);
  EXPECT_TRUE(talks());
}

TEST_F(ZentriBlendSyllablesTest, ABlockClickIsIgnoredWhileChannelZeroPlays) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Interactive));
  StepSeconds(1);
  int n = M()->animationController->QuestionCount();
  auto& blocks = *M()->GetThisRoundSyllableObjects(n);
  // Each syllable count has its own set of blocks and animators, so the animators must be picked
  // with the same count as the blocks.
  auto* animators = n == 2   ? &M()->animationController->twoSyllablesBlend
                    : n == 3 ? &M()->animationController->threeSyllablesBlend
                             : &M()->animationController->fourSyllablesBlend;
  auto click = [](Engine::Component* block) {
    Engine::Input::TouchDown(0, *Engine::ScreenPointOf(block->gameObject()));
    Step();
    Engine::Input::TouchUp(0);
    Step();
  };
  click(blocks[0].Get());
  EXPECT_EQ((*animators)[0]->CurrentStateName(), "blend");
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  // Only a few frames have passed since the first click, so channel zero is still playing that
  // block's sound and the second block must not start.
  click(blocks[1].Get());
  EXPECT_NE((*animators)[1]->CurrentStateName(), "blend");
}

TEST_F(ZentriBlendSyllablesTest, DebugKeysActOnlyWhileDebugLoggingIsOn) {
  LoadRow();
  Open();
  // The logging switch is global, so its state is saved here and put back at the end for the tests
  // that follow.
  bool was = Engine::Log::IsEnabled();
  Engine::Log::SetEnabled(false);
  auto press = [] {
    Engine::Input::Key(Engine::KeyCode::S, true);
    Step();
    Engine::Input::Key(Engine::KeyCode::S, false);
    Step();
  };
  // Five lies outside the two to four syllables a word can have, so it cannot be mistaken for a
  // count set by the game. The S key sets 3.
  M()->animationController->SetQuestionCount(5);
  press();
  EXPECT_EQ(M()->animationController->QuestionCount(), 5);
  Engine::Log::SetEnabled(true);
  press();
  EXPECT_EQ(M()->animationController->QuestionCount(), 3);
  Engine::Log::SetEnabled(was);
}

TEST_F(ZentriBlendSyllablesTest, AMissingRowFallsBackToTheFirstRowAndAMissingFallbackIsRefused) {
  LoadRow();
  ExerciseLaunch::Open(ExerciseInfo(0, 119, 4242, 4));
  Engine::SceneManager::LoadScene(kSceneName);
  Step();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->masterInfo->ZentriBlendSyllablesMid, kKey);
  // The fallback goes by key, not by position: 20001 is the only row now, yet it is not used for
  // 4242 and the game is refused.
  LoadRows({{20001, SampleRow()}});
  ExerciseLaunch::Open(ExerciseInfo(0, 119, 4242, 4));
  Engine::SceneManager::LoadScene(kSceneName);
  Step();
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"fallback row exists"});
}

TEST_F(ZentriBlendSyllablesTest, RefusedRowsPlayNoRoundAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a good row. For example, "butterfly" without a dot is one
  // syllable where two are the least, "s_ti" is one sound for the two syllables of ti.ger, and
  // "outro;outro2" gives two sounds for one closing sentence.
  for (auto& c : std::vector<Case>{
           {"keyword", "baby;tiger;apple;banana;elephant", "six entries"},
           {"syllable", "ba.by;ti.ger;ap.ple;ba.na.na;el.e.phant;butterfly", "two to four syllables"},
           {"syllable_audio", "s_ba.s_by;s_ti;s_ap.s_ple;s_ba.s_na.s_na;s_el.s_e.s_phant;a.b.c.d",
            "a sound per syllable"},
           {"wrong_option", "cat,dog;sun,cup,box;red,bed,ten;pen,map,fox;owl,bus,jam;hat,kid,mud",
            "three wrong words with sounds"},
           {"keyword_audio", "w.baby;w_tiger;w_apple;w_banana;w_elephant;w_butterfly",
            "no dot in words and sounds"},
           {"sound_effect", "a;b;c;d", "five effect sounds"},
           {"guidance_audio", "g_listen;g_drag", "three guidances"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
       }) {
    // Every case needs a fresh world and fresh recordings, as the checks below expect no audio at
    // all and exactly one close.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    Open();
    ASSERT_TRUE(M()->refused()) << c.column;
    // The check is searched for rather than compared with the whole list, since one bad column may
    // fail several checks.
    EXPECT_NE(std::find(M()->failedChecks().begin(), M()->failedChecks().end(), c.check),
              M()->failedChecks().end())
        << c.column;
    // Twenty seconds is well past the idle delay of about ten, so this rules out the prompts as
    // well as the intro.
    StepSeconds(20);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_TRUE(M()->IsAllStopInteraction()) << c.column;
    Engine::Input::TouchDown(0, PointOf("Canvas/BackButton"));
    Step();
    Engine::Input::TouchUp(0);
    Step();
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
}

TEST_F(ZentriBlendSyllablesTest, TheSampleRowsPlay) {
  // Uses the master data from the resources folder instead of a built row, opened read-only so
  // that the test cannot change it.
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  ASSERT_TRUE(Orvane::MasterTableZentriBlendSyllables::Load(db));
  for (int key : {10001, 10002}) {
    ExerciseLaunch::Open(ExerciseInfo(0, 119, key, 1));
    Engine::SceneManager::LoadScene(kSceneName);
    Step();
    ASSERT_FALSE(M()->refused()) << key;
    ASSERT_TRUE(StepUntil(Interactive)) << key;
  }
}

}  // namespace
}  // namespace ZentriBlendSyllables
