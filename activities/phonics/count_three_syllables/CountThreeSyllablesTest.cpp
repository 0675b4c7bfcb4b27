/*
 * Plays the real scene on a simulated clock with a sample row and checks what was said, shown,
 * recorded and closed. The fixture's constructor registers sounds of known length and the lesson's
 * pages; a test then loads a row, opens the page and steps time until the choices take taps. The
 * collected events are compared with the row's own texts, so a change to the sample row or to a
 * wait in the activity can show up here. The row has to be loaded before the page is opened,
 * because the manager reads it when it awakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;
using Lessons::SequenceManager;
namespace Theme = EngineCore::UI::Theme;

namespace CountThreeSyllables {
namespace {

using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;

constexpr const char* kFolder = "Sounds_rhyme_count_syllables/";
// The one row key that LoadRow fills; the other page's 4242 has no row behind it.
constexpr int kKey = 10001;

using ActivityTest::Events;

// The sample row, column by column; cases change single columns.
std::map<std::string, std::string> SampleRow() {
  // `;` separates the words of a list and `,` the syllables of a word, so "ap,ple;rab,bit" is two
  // words of two syllables. The lists hold 3 + 2 + 2 = 7 distinct words, one more than the six a
  // game needs, which leaves replays room to vary and still lets the draw end. Words and sounds at
  // the same position belong together.
  return {{"keyword_text_1", "cat;dog;sun"},
          {"keyword_audio_1", "w_cat;w_dog;w_sun"},
          {"syllable_audio_1", ""},
          {"keyword_text_2", "apple;rabbit"},
          {"keyword_syllabe_text_2", "ap,ple;rab,bit"},
          {"keyword_audio_2", "w_apple;w_rabbit"},
          {"syllable_audio_2", "s_ap,s_ple;s_rab,s_bit"},
          {"keyword_text_3", "banana;elephant"},
          {"keyword_syllable_text_3", "ba,na,na;el,e,phant"},
          {"keyword_audio_3", "w_banana;w_elephant"},
          {"syllable_audio_3", "s_ba,s_na,s_na;s_el,s_e,s_phant"},
          {"prompt_text", "Let's count!"},
          {"prompt_audio", "prompt"},
          {"question_text", "How many syllables?"},
          {"question_audio", "question"},
          {"feedback_text", "One syllable!;Two syllables!;Three syllables!"},
          {"feedback_audio", "fb_1;fb_2;fb_3"},
          {"sound_bgm", "bgm"},
          {"effect_audio", "fx_appear;fx_clap;fx_question;fx_answer;fx_wrong;fx_tutorial;fx_afford"},
          {"intro_sentence", "Count with me!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class CountThreeSyllablesTest : public Engine::TestWorld {
 protected:
  CountThreeSyllablesTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // The lengths matter to the tests: SayAndWait holds the round for as long as the sound lasts,
    // so spoken lines and words take 1 s each.
    for (const char* name : {"intro", "prompt", "question", "fb_1", "fb_2", "fb_3", "w_cat", "w_dog", "w_sun",
                             "w_apple", "w_rabbit", "w_banana", "w_elephant"})
      Voice(kFolder + std::string(name), 1.0f);
    for (const char* name : {"s_ap", "s_ple", "s_rab", "s_bit", "s_ba", "s_na", "s_el", "s_e", "s_phant",
                             "fx_appear", "fx_clap", "fx_question", "fx_answer", "fx_wrong", "fx_afford"})
      Voice(kFolder + std::string(name), 0.5f);
    Voice("Sounds_common/outro", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p114", "vaz_rhyme_a", 1, "rhyme_count_syllables", 114, kKey) +
                       LessonTables::Page("p114x", "vaz_rhyme_a", 1, "rhyme_count_syllables", 114, 4242));
    ActivityTest::LoadLaunchedScenes();
  }

  // The row in a real master-data file, loaded into the table.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeCountSyllables>(
        install.Folder().Path() + "/master.db", "rhyme_count_syllables", {kKey}, row, 3));
  }

  // The launcher opens the page's scene.
  void Open(const char* page = "p114") { ActivityTest::OpenPage(page); }
  // A scene opened without the launcher, on an exercise of the given row.
  void OpenScene(const char* scene, int key) { ActivityTest::OpenScene(scene, 114, key); }

  void InstallRoot() { ActivityTest::RecordRootCalls(calls, true); }

  static CountThreeSyllablesManager* Manager() { return CountThreeSyllablesManager::Instance(); }
  static CountThreeSyllablesChoice* Choice(int n) {
    return GameObject::Find("Canvas/Game/BottomPanel/Choice" + std::to_string(n))
        ->GetComponent<CountThreeSyllablesChoice>();
  }
  static bool Answering() { return Manager()->bottomPanel->buttonsEnabled(); }

  // Taps at the object's place on the screen, so the input path is tested and not just OnClick. A
  // failed ASSERT leaves this helper alone; the calling test goes on.
  static void TapObject(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto point = Engine::ScreenPointOf(object);
    ASSERT_TRUE(point) << path;
    ActivityTest::QuickTap(*point);
  }
  static void TapChoice(int n) { TapObject("Canvas/Game/BottomPanel/Choice" + std::to_string(n)); }

  // Plays every round with the right answer; false when a round never came to answering.
  static bool PlayRoundsFrom(int round) {
    for (int r = round; r < CountThreeSyllablesManager::QUESTION_COUNT; ++r) {
      if (!StepUntil(Answering)) return false;
      TapChoice(Manager()->Questions[r].syllableCount);
      // Waiting for the buttons to close or the round to move on keeps the next pass from taking
      // this round's open buttons for its own.
      if (!StepUntil([r] { return Manager()->RoundIdx > r || !Answering(); })) return false;
    }
    return true;
  }

  Peers::TestInstall install;
  Events events;
  // These are references into `events`, so `events` has to be declared before them and refilled in
  // place.
  std::vector<std::string>&texts = events.texts, &audio = events.audio, &closes = events.closes,
  &records = events.records;
  std::vector<std::string> calls;
};

TEST_F(CountThreeSyllablesTest, FirstPlayRunsSixRoundsReportsEachStepAndEndsWithTheOutro) {
  LoadRow(SampleRow());
  Engine::Random::InitState(11);
  Open();
  auto* manager = Manager();
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->refused());
  ASSERT_EQ(manager->Questions.size(), 6u);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(manager->Questions[n].syllableCount, n) << n;
  EXPECT_EQ(GameObject::Find("Canvas/Game/BottomPanel/QuestionText")->GetComponent<Engine::Text>()->text(),
            "How many syllables?");

  ASSERT_TRUE(StepUntil(Answering));
  const std::string word1 = manager->Questions[0].keyword;
  // The word is heard twice: once whole as the panel appears and once as the single syllable it
  // consists of. The prompt comes between the two.
  EXPECT_EQ(audio, (std::vector<std::string>{"Count with me!", word1, "Let's count!", word1,
                                             "How many syllables?"}));
  // The prompt is missing here because SayAndWait speaks it without a ShowText call; the word and
  // the instruction get one each.
  EXPECT_EQ(texts, (std::vector<std::string>{"Count with me!", word1, "How many syllables?"}));
  TapChoice(0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0],
            "{\"lineUp\":1,\"randomInfo\":\"" + word1 + "\",\"answer\":\"1\",\"isCorrect\":true}");
  ASSERT_TRUE(StepUntil([&] { return manager->RoundIdx == 1 && Answering(); }));
  // Feedback by the count, the syllables clapped again, the word again; then round 2 has no
  // prompt and no spoken instruction, only the shown one.
  const auto& q2 = manager->Questions[1];
  // The first five entries were checked above. Round two's word has two syllables, so it adds
  // three entries: the word and its two parts.
  EXPECT_EQ(std::vector<std::string>(audio.begin() + 5, audio.end()),
            (std::vector<std::string>{"One syllable!", word1, word1, q2.keyword, q2.syllableList[0],
                                      q2.syllableList[1]}));
  EXPECT_EQ(texts.back(), "How many syllables?");

  ASSERT_TRUE(PlayRoundsFrom(1));
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }));
  EXPECT_EQ(records.size(), 6u);
  for (auto& record : records) EXPECT_NE(record.find("\"isCorrect\":true"), std::string::npos) << record;
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(manager->countingUI.Get())->GetCurrCount(), 6);
  // The idle timer made by GameFlow must be gone, or it could still prompt during the outro.
  EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
  // The outro begins 1 s after the last round: its closing line comes after the fade.
  StepSeconds(0.9f);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Well done!"), 0);
  ASSERT_TRUE(StepUntil([&] { return std::count(texts.begin(), texts.end(), "Well done!") == 1; }, 5));
  EXPECT_EQ(audio.back(), "Well done!");
}

// Every word on the page, as drawn over what lies beneath it, reads at 4.5:1: the syllables while
// their buttons take no taps (the word said and clapped) as well as while the child answers.
TEST_F(CountThreeSyllablesTest, EveryWordReadsOnWhatItIsDrawnOnWhetherOrNotItTakesTaps) {
  LoadRow(SampleRow());
  Engine::Random::InitState(11);
  Open();
  ASSERT_FALSE(Manager()->refused());
  auto* first = GameObject::Find("Canvas/Game/QuestionPanel/Syllable0");
  ASSERT_NE(first, nullptr);
  auto check = [](const char* when) {
    int words = 0;
    for (auto* text : GameObject::Find("Canvas/Game")->GetComponentsInChildren<Engine::Text>()) {
      if (text->text().empty()) continue;
      ++words;
      // Blends the text over its background by its alpha before measuring: black ink at alpha 0.5
      // on white shows as 0.5 grey, which reads worse than the ink colour alone suggests.
      const Engine::Color ink = text->EffectiveColor(), fill = Theme::FillBehind(text);
      const Engine::Color shown{ink.r * ink.a + fill.r * (1 - ink.a), ink.g * ink.a + fill.g * (1 - ink.a),
                                ink.b * ink.a + fill.b * (1 - ink.a), 1};
      EXPECT_GE(Theme::ContrastRatio(shown, fill), Theme::kReadableContrast)
          << text->gameObject()->name() << " \"" << text->text() << "\" " << when;
    }
    // In round one there are five: the single syllable, the instruction and the three counts.
    // Fewer would mean the check passed over some text.
    EXPECT_GE(words, 5) << when;
  };
  const std::string syllable = Manager()->Questions[0].syllableList[0];
  ASSERT_TRUE(StepUntil(
      [&] { return first->activeInHierarchy() && first->GetComponent<Engine::Text>()->text() == syllable; }));
  // The word is said, then its syllables clapped, the buttons closed all along.
  StepSeconds(1.5f);
  // The round waits 0.5 s and the appear step 1.0 s, so after 1.5 s the word is just being said.
  ASSERT_FALSE(Answering());
  check("while the word is said");
  ASSERT_TRUE(StepUntil(Answering));
  check("while the child answers");
}

TEST_F(CountThreeSyllablesTest, WrongTapIsRecordedAndTheRoundGoesOn) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  // Round one of a first play asks a one-syllable word, so buttons 2 and 1 are both wrong and
  // button 0 is right. The recorded answer is the number plus one: button 2 gives "3".
  TapChoice(2);
  TapChoice(1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], "{\"lineUp\":1,\"randomInfo\":\"" + Manager()->Questions[0].keyword +
                            "\",\"answer\":\"3\",\"isCorrect\":false}");
  EXPECT_NE(records[1].find("\"answer\":\"2\",\"isCorrect\":false"), std::string::npos);
  EXPECT_FALSE(Manager()->IsDone);
  EXPECT_TRUE(Answering());
  EXPECT_EQ(Choice(2)->animator->CurrentStateName(), "Wrong");
  TapChoice(0);
  EXPECT_TRUE(Manager()->IsDone);
  EXPECT_EQ(records.size(), 3u);
  EXPECT_FALSE(Answering());
  // A tap while the buttons are off is ignored, though the buttons stay interactable.
  TapChoice(0);
  EXPECT_EQ(records.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_FALSE(Choice(n)->ableTouch) << n;
    EXPECT_TRUE(Choice(n)->GetComponent<Engine::Button>()->interactable()) << n;
  }
}

// Each button judges the round by its own number against the question's syllable count.
TEST_F(CountThreeSyllablesTest, EachButtonChecksItsNumberAgainstTheQuestion) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  int right = Manager()->Questions[0].syllableCount;
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(Choice(n)->CheckCorrect(), n == right) << n;
    EXPECT_EQ(Choice(n)->bottom.Get(), Manager()->bottomPanel.Get()) << n;
    EXPECT_EQ(Choice(n)->manager.Get(), Manager()) << n;
  }
  // Calling OnClick directly reaches the handler's own check of ableTouch. Opening just the right
  // button is then enough for its tap to count.
  Manager()->bottomPanel->SetEnableButton(false);
  Choice(right)->OnClick();
  EXPECT_TRUE(records.empty());
  EXPECT_FALSE(Manager()->IsDone);
  Choice(right)->SetEnableButton(true);
  Choice(right)->OnClick();
  EXPECT_EQ(records.size(), 1u);
  EXPECT_TRUE(Manager()->IsDone);
}

TEST_F(CountThreeSyllablesTest, ReplayDrawsSixDistinctRandomWords) {
  LoadRow(SampleRow());
  // The cleared flag is set inside the scene's builder so that it is in place when the manager
  // awakes and draws its questions.
  Engine::SceneManager::RegisterScene("replay_scene", [](Engine::Scene scene) {
    BuildScene(scene);
    GameObject::Find("GameManager")->GetComponent<CountThreeSyllablesManager>()->isClearedForTest = true;
  });
  std::set<std::vector<int>> countOrders;
  // A single seed could give the first play's order by chance; over eight, at least two orders
  // have to differ.
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Engine::Random::InitState(seed);
    OpenScene("replay_scene", kKey);
    auto* manager = Manager();
    ASSERT_TRUE(manager->isCleared());
    std::set<std::string> words;
    std::vector<int> counts;
    for (auto& q : manager->Questions) {
      words.insert(q.keyword);
      counts.push_back(q.syllableCount);
    }
    EXPECT_EQ(words.size(), 6u) << seed;
    countOrders.insert(counts);
  }
  // Any count may come in any round: the first play's fixed order is not kept.
  EXPECT_GT(countOrders.size(), 1u);
  EXPECT_FALSE(countOrders.count({0, 1, 2, 0, 1, 2}) && countOrders.size() == 1);
}

TEST_F(CountThreeSyllablesTest, TenSecondsIdlePromptsTheInstructionThreeTimesThenOnlyTheEffect) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto said = [&] { return std::count(audio.begin(), audio.end(), "How many syllables?"); };
  auto panel = GameObject::Find("Canvas/Game/QuestionPanel")->GetComponent<Engine::Animator>();
  EXPECT_EQ(said(), 1);
  // Round one's syllable counts as a touch about 1.2 + 0.5 + 1.0 + 1.0 = 3.7 s before the choices
  // open, so 5 s later 8.7 s of the wait are used and the prompt falls due within the next 3 s.
  // After a prompt the timer is reset, so 9 s are still short of 10. The fourth prompt goes past
  // the three spoken ones.
  for (int prompt = 1; prompt <= 4; ++prompt) {
    // The idle timer runs from the last touch (a syllable play counts as one) and waits 10 s.
    StepSeconds(prompt == 1 ? 5 : 9);
    EXPECT_NE(panel->CurrentStateName(), "Affordance") << prompt;
    ASSERT_TRUE(StepUntil([&] { return panel->CurrentStateName() == "Affordance"; }, 3)) << prompt;
    EXPECT_FALSE(Answering());
    ASSERT_TRUE(StepUntil([&] { return panel->CurrentStateName() != "Affordance" && Answering(); }, 3));
    // One instruction comes from the round itself, then one from each of the first three prompts:
    // 2, 3, 4 and again 4.
    EXPECT_EQ(said(), 1 + std::min(prompt, 3)) << prompt;
    EXPECT_EQ(Manager()->affordanceCount(), std::min(prompt, 3));
  }
  EXPECT_EQ(Manager()->RoundIdx, 0);
  EXPECT_TRUE(records.empty());
}

TEST_F(CountThreeSyllablesTest, BackTwiceReportsOneUnitClose) {
  InstallRoot();
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  TapObject("Canvas/BackButton");
  TapObject("Canvas/BackButton");
  EXPECT_EQ(closes, std::vector<std::string>{"back"});
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "back"), 1);
  // Leaving the scene stops the root object's delayed action.
  Engine::DestroyImmediate(GameObject::Find("GameManager"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopDelay"), 1);
}

TEST_F(CountThreeSyllablesTest, RefusedRowsPlayNoRoundAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each value breaks the named need. "cat;cat;cat" keeps the lists equally long but leaves 1 + 2
  // + 2 = 5 distinct words, one short; six effect sounds lack the position for Affordance.
  for (auto& c : std::vector<Case>{
           {"keyword_text_3", "", "a word of each count"},
           {"keyword_audio_1", "w_cat;w_dog", "one-syllable lists of equal length"},
           {"keyword_syllabe_text_2", "ap,ple;rabbit", "two syllables per two-syllable word"},
           {"syllable_audio_3", "s_ba,s_na;s_el,s_e,s_phant", "three syllables per three-syllable word"},
           {"feedback_audio", "fb_1;fb_2", "three feedbacks"},
           {"effect_audio", "a;b;c;d;e;f", "seven effect sounds"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
           {"intro_sentence_audio", "", "an intro text and sound"},
           {"keyword_text_1", "cat;cat;cat", "six distinct words"},
       }) {
    // The constructor ran once for the whole test, so its preparation is repeated here for each
    // case.
    SetUp();
    Engine::Screen::SetResolution(1000, 500);
    SequenceManager::RegisterTemplate();
    RegisterScene();
    // Assigned in place, so texts, audio and the other references stay bound to the emptied lists.
    events = {};
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p114", "vaz_rhyme_a", 1, "rhyme_count_syllables", 114, kKey));
    ActivityTest::LoadLaunchedScenes();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    Open();
    auto* manager = Manager();
    ASSERT_TRUE(manager->refused()) << c.column;
    // Looks for the check among others, since one change can break several: without three-syllable
    // words the three-syllable lists differ in length too.
    EXPECT_NE(std::find(manager->failedChecks().begin(), manager->failedChecks().end(), c.check),
              manager->failedChecks().end())
        << c.column;
    // Longer than the 10 s idle wait, so an idle prompt would have been heard as well.
    StepSeconds(15);
    EXPECT_TRUE(audio.empty()) << c.column;
    EXPECT_TRUE(manager->Questions.empty()) << c.column;
    TapObject("Canvas/BackButton");
    EXPECT_EQ(closes, std::vector<std::string>{"back"}) << c.column;
  }
}

TEST_F(CountThreeSyllablesTest, MissingRowIsRefused) {
  LoadRow(SampleRow());
  // Opened with a key that LoadRow did not fill, so Info stays empty and CheckRow is not reached;
  // that is why a single failure is listed.
  OpenScene(kSceneName, 4242);
  ASSERT_TRUE(Manager()->refused());
  EXPECT_EQ(Manager()->failedChecks(), std::vector<std::string>{"row exists"});
  StepSeconds(5);
  EXPECT_TRUE(audio.empty());
}

TEST_F(CountThreeSyllablesTest, SplitSyllableKeepsEmptyPartsAndSpaces) {
  struct Case {
    std::string text;
    std::vector<std::string> parts;
  };
  // Empty text still gives one part, and "a,,b" counts as three, so CheckRow includes empty parts
  // in its counts. Spaces are kept and would be shown in the slot.
  for (auto& c : std::vector<Case>{
           {"ap,ple", {"ap", "ple"}}, {"", {""}}, {"a,,b", {"a", "", "b"}}, {" a , b", {" a ", " b"}}})
    EXPECT_EQ(CountThreeSyllablesManager::SplitSyllable(c.text), c.parts) << c.text;
}

}  // namespace
}  // namespace CountThreeSyllables
