/*
 * Plays the whole activity through simulated touches and checks what it records, says and shows.
 * Each test loads content rows first, then opens the scene by the lesson page or directly, and
 * steps time until slot 0 can be dragged. The fixture gathers spoken sentences, texts, learning
 * records and closes in one Events object, which the tests compare with the manager's state.
 * Questions are drawn at random, so expectations are taken from questionList and not from fixed
 * words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisGameManager.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;
using Lessons::LessonRoot;

namespace OnsetRimeSythesis {
namespace {

using ActivityTest::StepUntil;
using Engine::GameObject;
using Manager = OnsetRimeSythesisGameManager;

// A complete row that the activity accepts. Lists are split at semicolons and matched by position,
// so "cat", "w_cat", "c" and "o_c" belong together. Two type-1 questions and one type-2 question
// make three in all. The wrong onsets stand in the type-1 columns only and serve "ch" as well.
std::map<std::string, std::string> SampleRow() {
  return {{"type1_keyword_DC", "cat;hat"},
          {"type1_keyword", "w_cat;w_hat"},
          {"type1_question_text", "at"},
          {"type1_answer_text", "c;h"},
          {"type1_answer_text_audio", "o_c;o_h"},
          {"type1_wrong_text", "m;b;r;sh;th"},
          {"type1_wrong_text_audio", "o_m;o_b;o_r;o_sh;o_th"},
          {"type2_keyword_DC", "chat"},
          {"type2_keyword", "w_chat"},
          {"type2_question_text", "at"},
          {"type2_answer_text", "ch"},
          {"type2_answer_text_audio", "o_ch"},
          {"bgm", "bgm"},
          {"effect_audio", "e0;e1;e2;e3;e4;e5;e6;e7;e8;e9"},
          {"intro_sentence", "Make a word!"},
          {"intro_sentence_audio", "intro"},
          {"instruction_sentence", "Drag the right ice cream."},
          {"instruction_sentence_audio", "instruction"},
          {"outro_sentence", "Yummy!"},
          {"outro_sentence_audio", "outro"}};
}

using ActivityTest::Events;

class OnsetRimeSythesisTest : public Engine::TestWorld {
 protected:
  OnsetRimeSythesisTest() { Prepare(); }

  // Kept apart from the constructor so that a test with several cases can build the setting anew
  // for each. The voices last 1 s each, which the timings in the tests build on. The page "p1"
  // points to row 10001, the key most tests load.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "instruction", "w_cat", "w_hat", "w_chat"})
      ActivityTest::Voice(std::string("Sounds_rhyme_on_rime_synthesis/") + name, 1.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p1", "vaz_rhyme_a", 1, "rhyme_on_rime_synthesis", 109, 10001));
    ActivityTest::LoadLaunchedScenes();
  }

  // Has to run before Open or OpenScene, since the manager takes its row from this table. An empty
  // key list leaves the table without a row.
  void LoadRows(const std::vector<int>& keys, const std::map<std::string, std::string>& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeOnRimeSynthesis>(
        install.Folder().Path() + "/master.db", "rhyme_on_rime_synthesis", keys, row, 5));
  }

  void Open() { ActivityTest::OpenPage("p1"); }
  // Goes to the scene by its name with the same numbers as the page, without passing through the
  // lesson page.
  void OpenScene() { ActivityTest::OpenScene(Manager::kSceneName, 109, 10001); }

  static Manager* M() { return Manager::Instance(); }
  static OnsetRimeSythesisIcecreamItem* Slot(int k) { return M()->icecreamItems[k].Get(); }
  // Slot 0 carries the answer and is therefore in use for each question, which makes it the sign
  // that the child may play. Both parts count: an unlocked but hidden ice cream is not ready.
  static bool Draggable() { return !Slot(0)->isLock() && Slot(0)->gameObject()->activeInHierarchy(); }
  static void Drag(Engine::Component* item, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(item->gameObject()), to);
  }
  static Engine::Vector2 Cup() { return ActivityTest::At(GameObject::Find("Canvas/Cup/DropArea")); }

  Peers::TestInstall install;
  Events events;
};

TEST_F(OnsetRimeSythesisTest, EveryQuestionOnceWithTheAnswerInSlotZeroThenTheOutro) {
  LoadRows({10001});
  // A fixed seed makes the order of questions repeatable from run to run.
  Engine::Random::InitState(9);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_EQ(M()->questionList.size(), 3u);
  EXPECT_EQ(M()->countingUI->countLimit, 3);
  for (auto& q : M()->questionList)
    for (auto& wrong : q.wrongList) EXPECT_EQ(wrong.keyword.size(), q.answer.size()) << q.answer;
  ASSERT_TRUE(StepUntil(Draggable));
  EXPECT_EQ(std::vector<std::string>(events.audio.begin(), events.audio.begin() + 2),
            (std::vector<std::string>{"Make a word!", "Drag the right ice cream."}));
  const auto& first = M()->questionList[0];
  EXPECT_EQ(Slot(0)->Answer(), first.answer);
  // Builds the expected list from the slots as shown, for example "c","m","r","b". It is read
  // before the drop, because the next question fills the slots anew.
  std::string slots;
  for (int k = 0; k < kSlotCount; ++k) slots += (k ? ",\"" : "\"") + Slot(k)->Answer() + "\"";
  Drag(Slot(0), Cup());
  ASSERT_EQ(events.records.size(), 1u);
  // A search from the end limited to position 0 is a test for a prefix. The drag path is itself
  // JSON inside a JSON string, hence the doubled escapes. Its coordinates vary, so the start and
  // the end of the record are checked separately.
  EXPECT_EQ(events.records[0].rfind("{\"lineUp\":1,\"question\":\"at\",\"randomInfo\":[" + slots +
                                        "],\"line\":\"{\\\"line\\\":[{\\\"x\\\":",
                                    0),
            0u)
      << events.records[0];
  EXPECT_NE(events.records[0].find("\"answer\":\"" + first.answer + "\",\"isCorrect\":true}"),
            std::string::npos);
  // After a right drop the cup says the whole word, and the keyword is reported as the latest
  // text.
  EXPECT_EQ(events.texts.back(), first.keyword);
  for (int question = 1; question < 3; ++question) {
    // Waiting for the count as well as for the slot keeps the loop from dragging the ice cream of
    // the question just answered.
    ASSERT_TRUE(StepUntil([&] { return M()->gameCount == question && Draggable(); })) << question;
    Drag(Slot(0), Cup());
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  EXPECT_EQ(events.records.size(), 3u);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 3);
  // The back button is gone once the round has finished.
  EXPECT_EQ(GameObject::Find("Canvas/BackButton"), nullptr);
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Yummy!") == 1; }, 5));
}

TEST_F(OnsetRimeSythesisTest, WrongDropsRecordTheRightOnsetAndFlyBack) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Draggable));
  // Slot 1 is shown whichever question comes first: a one-letter answer has three wrong onsets of
  // its length, and "ch" has two.
  auto* wrong = Slot(1);
  ASSERT_TRUE(wrong->gameObject()->activeInHierarchy());
  Engine::Vector3 start = wrong->transform()->localPosition();
  // Copied before the drops, so that both records are compared with the onset of the question they
  // were made for.
  const std::string answer = M()->questionList[0].answer;
  Drag(wrong, Cup());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(wrong->isLock());
  // Longer than the 0.1 s glide and the 0.9 s wait together, so the lock must be off and the ice
  // cream home.
  StepSeconds(1.2f);
  EXPECT_FALSE(wrong->isLock());
  EXPECT_NEAR((wrong->transform()->localPosition() - start).magnitude(), 0, 0.01f);
  // Dropped beside the cup, it is wrong as well (the draw may show no third slot to use).
  Drag(wrong, {500, 450});
  ASSERT_EQ(events.records.size(), 2u);
  for (auto& record : events.records)
    EXPECT_NE(record.find("\"answer\":\"" + answer + "\",\"isCorrect\":false}"), std::string::npos) << record;
  // Wrong drops do not move the round on; the same question stays open.
  EXPECT_EQ(M()->gameCount, 0);
}

TEST_F(OnsetRimeSythesisTest, SlotsWithoutAnOnsetOfTheAnswersLengthAreHidden) {
  auto row = SampleRow();
  // Emptying all four type-1 question lists keeps their lengths equal, so the row is still
  // accepted and only the type-2 question "chat" remains. The wrong onsets stay in place.
  row["type1_keyword_DC"] = "";
  row["type1_keyword"] = "";
  row["type1_answer_text"] = "";
  row["type1_answer_text_audio"] = "";
  LoadRows({10001}, row);
  Open();
  ASSERT_EQ(M()->questionList.size(), 1u);
  ASSERT_TRUE(StepUntil(Draggable));
  // "ch": the two-letter wrong onsets are "sh" and "th"; slot 0 takes the answer, slot 1 one of them.
  EXPECT_EQ(Slot(0)->Answer(), "ch");
  EXPECT_TRUE(Slot(1)->gameObject()->activeSelf());
  // Only the length is checked, because the draw decides whether "sh" or "th" lands here.
  EXPECT_EQ(Slot(1)->Answer().size(), 2u);
  EXPECT_FALSE(Slot(2)->gameObject()->activeSelf());
  EXPECT_FALSE(Slot(3)->gameObject()->activeSelf());
}

TEST_F(OnsetRimeSythesisTest, TheFirstIdlePeriodShowsTheHandThenPromptsRepeatTheInstructionThreeTimes) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Draggable));
  auto said = [&] {
    return std::count(events.audio.begin(), events.audio.end(), "Drag the right ice cream.");
  };
  EXPECT_EQ(said(), 1);
  // Just past the affordance delay of 10 s, so exactly one idle period has ended.
  StepSeconds(10.5f);
  EXPECT_TRUE(M()->handAnimator->gameObject()->activeSelf());
  // One from the opening and one from the tutorial; the tutorial's does not use up any of the
  // three spoken prompts.
  EXPECT_EQ(said(), 2);
  EXPECT_FALSE(M()->isTutorial);
  // Each idle period of 10 s brings a prompt; the first three speak the instruction.
  for (int prompt = 1; prompt <= 3; ++prompt) {
    // Stops short of the next prompt to show that the instruction does not come early; the wait of
    // up to 5 s below then catches it.
    StepSeconds(9);
    EXPECT_EQ(said(), 1 + prompt) << prompt;
    ASSERT_TRUE(StepUntil([&] { return said() == 2 + prompt; }, 5)) << prompt;
  }
  StepSeconds(25);
  // The total is 1 at the opening, 1 in the tutorial and 3 prompts. In these 25 s at least two
  // more idle periods pass without the sentence.
  EXPECT_EQ(said(), 5);
}

TEST_F(OnsetRimeSythesisTest, KeshPlaysEachReactionOnceThenIdlesAgain) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Draggable));
  auto* kesh = M()->keshAniCtrl.Get();
  ASSERT_NE(kesh, nullptr);
  EXPECT_EQ(kesh->current(), "idle_01");
  using Kesh = OnsetRimeSythesisKeshAniCtrl;
  // Pairs each method with the animation it must start, so one loop covers all four reactions.
  struct Case {
    void (Kesh::*play)();
    const char* animation;
  };
  for (const auto& [play, animation] :
       {Case{&Kesh::PlaySuccess, "happy_01"}, Case{&Kesh::PlayWrong, "wrong_01"},
        Case{&Kesh::PlayAffodence, "idle_02"}, Case{&Kesh::PlayTouch, "touch_02"}}) {
    (kesh->*play)();
    // Checked without a step in between: the reaction replaces the running animation at once.
    EXPECT_EQ(kesh->current(), animation);
    // The scene gives each reaction 1 s, so 1.5 s is enough for the queued idle to return.
    ASSERT_TRUE(StepUntil([&] { return kesh->current() == "idle_01"; }, 1.5f)) << animation;
  }
}

TEST_F(OnsetRimeSythesisTest, BackWorksOnceWithTheRootObjectAndNotWithout) {
  LoadRows({10001});
  OpenScene();
  ASSERT_TRUE(StepUntil(Draggable));
  auto tapBack = [] {
    // The result is used without a check, so the back button must be on screen when this is
    // called.
    auto at = *Engine::ScreenPointOf(GameObject::Find("Canvas/BackButton"));
    Engine::Input::TouchDown(0, at);
    Engine::Input::TouchUp(0);
    StepFrames(2);
  };
  // With no root object present the tap closes nothing, and the button must still work afterwards.
  tapBack();
  EXPECT_TRUE(events.closes.empty());
  int backs = 0;
  LessonRoot::Current().present = true;
  LessonRoot::Current().beforeSceneChange = [&](LessonRoot::Action) { ++backs; };
  // Two taps in a row must give one close and one call before the scene change.
  tapBack();
  tapBack();
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(backs, 1);
}

TEST_F(OnsetRimeSythesisTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    std::vector<int> keys;
    std::string column, value;
    const char* check;
  };
  // Each case breaks one need: nine effect sounds where ten are required, one sound for two
  // keywords, and no row at all. In the last case the column change has no effect, since no key is
  // loaded.
  for (auto& c :
       std::vector<Case>{{{10001}, "effect_audio", "e0;e1;e2;e3;e4;e5;e6;e7;e8", "ten effect sounds"},
                         {{10001}, "type1_keyword", "w_cat", "type-1 lists of equal length"},
                         {{}, "bgm", "", "a row in the table"}}) {
    // The fixture is constructed once per test, so each case sets the world up again and starts
    // with empty events.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRows(c.keys, row);
    OpenScene();
    // A refused row still leaves a manager in the scene; it keeps the names of the failed checks
    // and does not start the round.
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    auto& failed = M()->failedChecks();
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Long enough for the 1 s intro and instruction to have been heard if the round had started.
    StepSeconds(10);
    EXPECT_TRUE(events.audio.empty()) << c.check;
  }
}

}  // namespace
}  // namespace OnsetRimeSythesis
