#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;

namespace SegmentSyllables {
namespace {

using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;

constexpr const char* kFolder = "Sounds_zentri_segment_syllables/";
constexpr int kKey = 10001;

// Expected splits, looked up by the word on show because the order of words is drawn at random.
// They must agree with correct_answer_txt in SampleRow. The repeated "na" in banana covers a word
// with two equal syllables.
const std::map<std::string, std::vector<std::string>> kSyllables{
    {"apple", {"ap", "ple"}},   {"banana", {"ba", "na", "na"}},
    {"tiger", {"ti", "ger"}},   {"butterfly", {"but", "ter", "fly"}},
    {"pencil", {"pen", "cil"}}, {"watermelon", {"wa", "ter", "mel", "on"}}};
// None of these occurs in a word above, so a button can be told to be the distractor by its text
// alone.
const std::vector<std::string> kPool{"mo", "ki", "lu", "ze"};

// A row that meets all the manager's needs. Semicolons part the words and commas part the
// syllables of one word, so place 1 in the lists reads banana, 3, "ba,na,na" and "s_ba,s_na,s_na".
// Tests copy it and change one column.
std::map<std::string, std::string> SampleRow() {
  return {{"keyword_txt", "apple;banana;tiger;butterfly;pencil;watermelon"},
          {"keyword_audio", "w_apple;w_banana;w_tiger;w_butterfly;w_pencil;w_watermelon"},
          {"syllable_count_", "2;3;2;3;2;4"},
          {"correct_answer_txt", "ap,ple;ba,na,na;ti,ger;but,ter,fly;pen,cil;wa,ter,mel,on"},
          {"correct_answer_audio",
           "s_ap,s_ple;s_ba,s_na,s_na;s_ti,s_ger;s_but,s_ter,s_fly;s_pen,s_cil;s_wa,s_ter,s_mel,s_on"},
          {"selection_pool_txt", "mo;ki;lu;ze"},
          {"selection_pool_audio", "s_mo;s_ki;s_lu;s_ze"},
          {"sound_bgm", "bgm"},
          {"effect_audio", "fx_fill;fx_wrong;fx_prompt;fx_door;fx_sign;fx_move;fx_release"},
          {"intro_sentence", "Let's split words!"},
          {"intro_sentence_audio", "intro"},
          {"instruction_sentence", "Drag the syllables to the slots."},
          {"instruction_sentence_audio", "instruction"},
          {"affordance_sentence", "Where does it go?"},
          {"affordance_sentence_audio", "affordance"},
          {"outro_sentence", "Great job!"},
          {"outro_sentence_audio", "outro"}};
}

using ActivityTest::Events;

// Holds the recorded events and root calls for one test. The static helpers fetch the manager and
// floor anew on each call, so they stay right after a scene is opened again.
class SegmentSyllablesTest : public Engine::TestWorld {
 protected:
  SegmentSyllablesTest() { Prepare(); }

  // Called by the constructor, and again by the test that goes through several bad rows in one
  // body.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "instruction", "affordance", "bgm", "fx_fill", "fx_wrong", "fx_prompt",
                             "fx_door", "fx_sign", "fx_move", "fx_release"})
      Voice(kFolder + std::string(name), 0.5f);
    for (auto& [word, syllables] : kSyllables) {
      Voice(kFolder + ("w_" + word), 1.0f);
      // A syllable found twice, such as "na" or "ter", is simply registered again under the same
      // name.
      for (auto& s : syllables) Voice(kFolder + ("s_" + s), 0.3f);
    }
    for (auto& s : kPool) Voice(kFolder + ("s_" + s), 0.3f);
    Voice("Sounds_common/outro", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    ActivityTest::RecordInto(events);
    // Ties page "p120" to the activity and to kKey, which is how Open reaches the sample row.
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p120", "vaz_zentri_a", 1, "zentri_segment_syllables", 120, kKey));
    ActivityTest::LoadLaunchedScenes();
  }

  // ASSERT_TRUE needs a function returning void, and a failure leaves this helper, not the test
  // that called it.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriSegmentSyllables>(
        install.Folder().Path() + "/master.db", "zentri_segment_syllables", {kKey}, row, 7));
  }

  void Open() { ActivityTest::OpenPage("p120"); }
  // Goes to the scene without the lesson page, so a test can choose a key, even one that has no
  // row.
  void OpenScene(int key = kKey) { ActivityTest::OpenScene(kSceneName, 120, key); }
  void InstallRoot() { ActivityTest::RecordRootCalls(calls, true); }

  static SegmentSyllablesManager* M() { return SegmentSyllablesManager::Instance(); }
  static SegmentSyllablesFloor* Floor() { return M()->Panel()->CurrentFloor(); }
  // Valid during a round; after the last word RoundIdx is 6, one past the last of the six words.
  static std::string Word() { return M()->Info()->KeywordTxt[M()->IdxList()[M()->RoundIdx]]; }
  // The child may answer: the sign's buttons and the round's buttons take touches.
  static bool Answering() {
    auto* floor = Floor();
    // The floor is null until one is entered, and its buttons are empty until a quiz is laid out.
    // The empty test is needed because all_of is true for an empty range.
    if (!floor || floor->buttons.empty() || !floor->audioButton->interactable()) return false;
    return std::all_of(floor->buttons.begin(), floor->buttons.end(), [](auto& b) { return b->ableTouch(); });
  }
  // Aims at the label and not at the slot around it, since a drop is judged by the label it lands
  // on.
  static Engine::Vector2 SlotPoint(int i) {
    return ActivityTest::At(Floor()->syllableTexts[i]->gameObject());
  }
  // A button of the round showing `text` that has not filled a slot yet.
  static SegmentSyllablesButton* ButtonFor(const std::string& text) {
    // A button's word is switched off once it has filled a slot. For banana, the second search for
    // "na" therefore skips the used button and finds the other one.
    for (auto& b : Floor()->buttons)
      if (b->Text() == text && b->word->gameObject()->activeSelf()) return b.Get();
    return nullptr;
  }
  // Null for a word of four syllables, whose buttons are all part of the word.
  static SegmentSyllablesButton* Distractor() {
    const auto& syllables = kSyllables.at(Word());
    for (auto& b : Floor()->buttons)
      if (std::find(syllables.begin(), syllables.end(), b->Text()) == syllables.end()) return b.Get();
    return nullptr;
  }

  static void DragFrom(Engine::Vector2 from, Engine::Vector2 to) { ActivityTest::DragInOneMove(from, to); }
  static void Drag(Engine::Component* button, Engine::Vector2 to) {
    DragFrom(ActivityTest::At(button->gameObject()), to);
  }
  static void Tap(GameObject* object) { ActivityTest::QuickTap(ActivityTest::At(object)); }
  // Fills every slot of the current round in order; false when the round stalls.
  static bool PlayRound() {
    // Kept from the start so that the last line can tell when the manager has moved on.
    int round = M()->RoundIdx;
    if (!StepUntil(Answering)) return false;
    int slots = Floor()->SyllableCount();
    for (int i = 0; i < slots; ++i) {
      // Touches are locked while a drop gets its feedback, so each drag has to wait for the one
      // before to finish.
      if (!StepUntil(Answering)) return false;
      // Reads the wanted syllable from the slot itself, so this also plays words that are not in
      // kSyllables.
      auto* button = ButtonFor(Floor()->syllableTexts[i]->text());
      if (!button) return false;
      Drag(button, SlotPoint(i));
    }
    return StepUntil([round] { return M()->RoundIdx > round; });
  }

  Peers::TestInstall install;
  Events events;
  std::vector<std::string> calls;
};

TEST_F(SegmentSyllablesTest, SixWordsOnThreeFloorsThenTheOutro) {
  LoadRow(SampleRow());
  // A fixed seed makes the word order and the distractors the same on every run.
  Engine::Random::InitState(21);
  Open();
  ASSERT_NE(M(), nullptr);
  // The message after << is evaluated on failure alone, so front() is not called on an empty list
  // when the row is accepted.
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneName);
  EXPECT_EQ(M()->countingUI->countLimit, 6);

  ASSERT_TRUE(StepUntil(Answering));
  EXPECT_EQ(Floor()->gameObject()->name(), "NextFloor0");
  // A copy, because Word() gives another word once the round moves on.
  const std::string word = Word();
  const auto& syllables = kSyllables.at(word);
  EXPECT_EQ(events.audio, (std::vector<std::string>{"Let's split words!", word}));
  // The buttons carry the syllables and, for two or three, one pool syllable besides.
  std::multiset<std::string> shown;
  for (auto& b : Floor()->buttons) shown.insert(b->Text());
  // Multisets, because the order of the buttons is not fixed here and a syllable may occur twice,
  // as in banana.
  std::multiset<std::string> expected(syllables.begin(), syllables.end());
  if (syllables.size() < 4) {
    ASSERT_NE(Distractor(), nullptr);
    EXPECT_NE(std::find(kPool.begin(), kPool.end(), Distractor()->Text()), kPool.end());
    expected.insert(Distractor()->Text());
  }
  EXPECT_EQ(shown, expected);
  // Texts are reported for the intro, then the word, then the buttons in the order of the floor's
  // own list.
  std::vector<std::string> texts{"Let's split words!", word};
  for (auto& b : Floor()->buttons) texts.push_back(b->Text());
  EXPECT_EQ(events.texts, texts);

  // The record lists the buttons of the row in use in their fixed order.
  std::string row = syllables.size() < 3 ? "btn_3" : "btn_4";
  std::string randomInfo;
  // Reads the buttons by holder number and not from the floor's list, whose order may differ.
  // Three buttons "ti", "mo" and "ger" give "ti","mo","ger" with the quotes.
  for (int i = 0; i < static_cast<int>(syllables.size() < 3 ? 3 : 4); ++i)
    randomInfo +=
        std::string(i ? ",\"" : "\"") +
        GameObject::Find("Canvas/Panel/NextFloor0/" + row + "/holder_" + std::to_string(i) + "/button")
            ->GetComponent<SegmentSyllablesButton>()
            ->Text() +
        "\"";
  Drag(ButtonFor(syllables[0]), SlotPoint(0));
  ASSERT_EQ(events.records.size(), 1u);
  // The question is the syllable of the slot and the answer is the one dropped, so a correct drop
  // shows the same text twice.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"randomInfo\":[" + randomInfo + "],\"question\":\"" +
                                   syllables[0] + "\",\"answer\":\"" + syllables[0] +
                                   "\",\"isCorrect\":true}");
  for (int i = 1; i < static_cast<int>(syllables.size()); ++i) {
    ASSERT_TRUE(StepUntil(Answering));
    Drag(ButtonFor(syllables[i]), SlotPoint(i));
  }
  // The last syllable as it fills its slot; then every slot spoken in order, and the whole word.
  size_t heard = events.audio.size();
  // Stops as soon as the round number changes, before the next word is spoken. For tiger the
  // sounds after the mark are "ger", "ti", "ger" and "tiger".
  ASSERT_TRUE(StepUntil([] { return M()->RoundIdx == 1; }));
  std::vector<std::string> feedback{syllables.back()};
  feedback.insert(feedback.end(), syllables.begin(), syllables.end());
  feedback.push_back(word);
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + static_cast<long>(heard), events.audio.end()),
            feedback);

  std::vector<std::string> floors{"NextFloor0"};
  while (M()->RoundIdx < 6) {
    ASSERT_TRUE(StepUntil(Answering));
    // Adds a name just when the floor changes, so the list shows the path through the building and
    // not the number of rounds on each floor.
    if (floors.back() != Floor()->gameObject()->name()) floors.push_back(Floor()->gameObject()->name());
    ASSERT_TRUE(PlayRound()) << M()->RoundIdx;
  }
  EXPECT_EQ(floors, (std::vector<std::string>{"NextFloor0", "MainFloor1", "NextFloor2"}));
  // 2 + 3 + 2 + 3 + 2 + 4 makes 16 slots, and a faultless game writes one record for each.
  size_t slots = 0;
  for (auto& [w, s] : kSyllables) slots += s.size();
  EXPECT_EQ(events.records.size(), slots);
  for (auto& record : events.records)
    EXPECT_NE(record.find("\"isCorrect\":true}"), std::string::npos) << record;
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 6);
  // EnterFloor does not switch MainFloor1 off when it goes on to the last floor, so the check is
  // on its sign, which can no longer be found.
  EXPECT_FALSE(GameObject::Find("Canvas/Panel/MainFloor1/Sign"));
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }, 5));
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Great job!") == 1; }, 5));
}

// Follows one button through the outcomes of a drop: beside the slots, on a wrong slot, on its own
// slot and on its slot again once filled. The order matters, because a correct drop uses the
// button up.
TEST_F(SegmentSyllablesTest, ADropOnNoLabelLogsNothingAndOnAWrongOrFilledSlotLogsFalse) {
  LoadRow(SampleRow());
  Engine::Random::InitState(4);
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  const auto& syllables = kSyllables.at(Word());
  auto* first = ButtonFor(syllables[0]);

  // Nowhere near a label: wrong feedback and home again, no record.
  Drag(first, {950, 480});
  EXPECT_TRUE(events.records.empty());
  // Touches are locked as soon as the drop is made, before any time has passed.
  EXPECT_FALSE(first->ableTouch());
  ASSERT_TRUE(StepUntil(Answering, 2));
  // Zero is the middle of the button's holder, its place in the row.
  EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3{});
  EXPECT_TRUE(first->shadow->gameObject()->activeSelf());

  // On the label of another syllable.
  Drag(first, SlotPoint(1));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"question\":\"" + syllables[1] + "\",\"answer\":\"" + syllables[0] +
                                   "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[0];
  ASSERT_TRUE(StepUntil(Answering, 2));
  // StageCount goes up with a filled slot, so a wrong drop leaves it at 0.
  EXPECT_EQ(M()->StageCount, 0);

  // Filled, then the same (now invisible) button dropped on its slot again.
  Drag(first, SlotPoint(0));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true}"), std::string::npos);
  ASSERT_TRUE(StepUntil([] { return M()->StageCount == 1 && Answering(); }, 5));
  EXPECT_FALSE(first->word->gameObject()->activeSelf());
  Engine::Vector2 at = SlotPoint(0);
  // The button now lies on its slot. Moving it by 30 is enough for a drag and still ends on the
  // same label, so the record names that slot again, this time as false.
  DragFrom(at, at + Engine::Vector2{30, 0});
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_NE(events.records[2].find("\"question\":\"" + syllables[0] + "\",\"answer\":\"" + syllables[0] +
                                   "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[2];
  // The distractor never fills a slot.
  if (auto* distractor = Distractor()) {
    ASSERT_TRUE(StepUntil(Answering, 3));
    Drag(distractor, SlotPoint(1));
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos);
  }
  // Leaves time for the last feedback, so a late change of StageCount would show.
  StepSeconds(2);
  EXPECT_EQ(M()->StageCount, 1);
}

TEST_F(SegmentSyllablesTest, TheCharacterReactsToEachDropThenIdlesAgain) {
  LoadRow(SampleRow());
  Engine::Random::InitState(4);
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  // The name of what plays on track 0, or an empty string when nothing does.
  auto animation = [] {
    auto entry = Floor()->skeletonGraphic->animationState().GetCurrent(0);
    return entry ? entry->animationName : std::string();
  };
  const auto& syllables = kSyllables.at(Word());
  auto* first = ButtonFor(syllables[0]);
  struct Case {
    int slot;
    const char* reaction;
  };
  // The wrong slot comes first because the button still has to be usable for the second case.
  for (const auto& [slot, reaction] : {Case{1, "wrong_01"}, Case{0, "right_01"}}) {
    ASSERT_TRUE(StepUntil(Answering, 5)) << reaction;
    Drag(first, SlotPoint(slot));
    // No step lies between the drop and this check: the reaction must start with the drop itself.
    EXPECT_EQ(animation(), reaction);
    ASSERT_TRUE(StepUntil([&] { return animation() == "idle_01"; }, 2)) << reaction;
  }
}

TEST_F(SegmentSyllablesTest, TapsSayTheSyllableTheWordAndTheFilledSlot) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  const std::string word = Word();
  const auto& syllables = kSyllables.at(word);
  // The second syllable is used so that the sound differs from what the slot and drag steps below
  // produce.
  Tap(ButtonFor(syllables[1])->gameObject());
  EXPECT_EQ(events.audio.back(), syllables[1]);
  // A covered slot says the whole word.
  Tap(Floor()->syllableTexts[0]->gameObject());
  EXPECT_EQ(events.audio.back(), word);
  Drag(ButtonFor(syllables[0]), SlotPoint(0));
  ASSERT_TRUE(StepUntil([] { return M()->StageCount == 1; }, 5));
  // Slot 1 is still covered, so this tap says the whole word. That makes the word the last sound,
  // and the first syllable heard at the end must come from the tap on the filled slot, not from
  // filling it.
  Tap(Floor()->syllableTexts[1]->gameObject());
  Tap(Floor()->syllableTexts[0]->gameObject());
  EXPECT_EQ(events.audio.back(), syllables[0]);
}

// Covers both kinds of idle help: the tutorial with the hand, and the spoken prompt that follows
// once the tutorial is cleared.
TEST_F(SegmentSyllablesTest, IdleShowsTheHandFirstThenTheVoiceAtMostThreeTimesPerFloor) {
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto count = [&](const char* text) { return std::count(events.audio.begin(), events.audio.end(), text); };
  auto* hand = M()->TutoHand()->gameObject();
  // The hand must stay away for 9.5 seconds and appear within the next 2, which brackets the idle
  // time without fixing it to one step.
  StepSeconds(9.5f);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 2));
  EXPECT_EQ(count("Drag the syllables to the slots."), 1);
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf() && Answering(); }, 10));

  // A touch clears the tutorial; then the prompts: the voice three times, then the effect only.
  Tap(Floor()->buttons[0]->gameObject());
  for (int prompt = 1; prompt <= 4; ++prompt) {
    // A prompt locks touches while it runs, so the loss of Answering marks its start. Over the
    // four passes the expected counts are 1, 2, 3 and 3.
    ASSERT_TRUE(StepUntil([&] { return !Answering(); }, 12)) << prompt;
    EXPECT_EQ(Floor()->affordanceCount, std::min(prompt, 3)) << prompt;
    EXPECT_EQ(count("Where does it go?"), std::min(prompt, 3)) << prompt;
    ASSERT_TRUE(StepUntil(Answering, 3)) << prompt;
  }
  EXPECT_FALSE(hand->activeSelf());
  // The next floor counts afresh.
  ASSERT_TRUE(PlayRound());
  // Two rounds have to be played because the first two words share NextFloor0.
  ASSERT_TRUE(PlayRound());
  ASSERT_TRUE(StepUntil(Answering));
  EXPECT_EQ(Floor()->gameObject()->name(), "MainFloor1");
  // Three prompts on the first floor and one here make 4 in all, while the new floor's own count
  // is 1.
  ASSERT_TRUE(StepUntil([&] { return count("Where does it go?") == 4; }, 12));
  EXPECT_EQ(Floor()->affordanceCount, 1);
}

TEST_F(SegmentSyllablesTest, AReplayStartsAfreshAndPromptsWithoutTheHand) {
  LoadRow(SampleRow());
  Open();
  // Leaves a finished round behind, so there is a round number, a gauge and a set of records that
  // the second opening must not carry over.
  ASSERT_TRUE(PlayRound());
  // Starts recording afresh, so the drops of the first play do not count in the checks at the end.
  ActivityTest::RecordInto(events);
  OpenScene();
  EXPECT_EQ(M()->RoundIdx, 0);
  ASSERT_TRUE(StepUntil(Answering));
  EXPECT_EQ(Floor()->gameObject()->name(), "NextFloor0");
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 0);
  // Marks the tutorial as done, so the idle prompt is the voice and the hand stays hidden.
  ExerciseTutorial::SetClear(true);
  ASSERT_TRUE(StepUntil([&] { return !Answering(); }, 12));
  EXPECT_FALSE(M()->TutoHand()->gameObject()->activeSelf());
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Where does it go?"), 1);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(SegmentSyllablesTest, BackTwiceReportsOneUnitClose) {
  // Has to come before the taps, since the calls counted below are recorded through it.
  InstallRoot();
  LoadRow(SampleRow());
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  Tap(GameObject::Find("Canvas/BackButton"));
  // The second tap must add neither a close event nor a call to the root.
  Tap(GameObject::Find("Canvas/BackButton"));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "back"), 1);
  // Destroying the manager by hand runs its clean-up within the test, which must stop the delay
  // exactly once.
  Engine::DestroyImmediate(GameObject::Find("GameManager"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopDelay"), 1);
}

// Breaks one column of the good row at a time and expects the manager to refuse it by name of the
// check.
TEST_F(SegmentSyllablesTest, RowsThatBreakANeedPlayNoRoundAndLeaveOnlyTheBackButton) {
  struct Case {
    std::string column, value;
    const char* check;
  };
  // The pool "ba;na" matters most for the panel: banana contains both, so the draw in CreateQuiz
  // would never find a distractor. The count list gives pencil 3 syllables where its row holds the
  // two "pen,cil", and the sound list gives apple one sound for two syllables.
  for (auto& c : std::vector<Case>{
           {"keyword_txt", "apple;banana;tiger;butterfly;pencil", "six words"},
           {"keyword_audio", "w_apple;w_banana", "word lists of equal length"},
           {"syllable_count_", "2;3;2;3;3;4", "two to four syllables per word, each with its sound"},
           {"correct_answer_audio",
            "s_ap;s_ba,s_na,s_na;s_ti,s_ger;s_but,s_ter,s_fly;s_pen,s_cil;s_wa,s_ter,s_mel,s_on",
            "two to four syllables per word, each with its sound"},
           {"selection_pool_txt", "ba;na", "a pool syllable not in each short word"},
           {"selection_pool_audio", "s_mo;s_ki", "pool lists of equal length"},
           {"effect_audio", "a;b;c;d;e;f", "seven effect sounds"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
           {"intro_sentence", "", "an intro text and sound"},
       }) {
    // All cases share one test body, so the world and the recordings are set up again by hand
    // before each.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    // Shortens the sounds along with the texts, so that the lists stay equal in length and the row
    // fails on the pool's content.
    if (c.column == "selection_pool_txt") row["selection_pool_audio"] = "s_ba;s_na";
    LoadRow(row);
    InstallRoot();
    Open();
    ASSERT_NE(M(), nullptr) << c.column;
    ASSERT_TRUE(M()->refused()) << c.column;
    auto& failed = M()->failedChecks();
    // Searches the list because one change can break several needs: five words also no longer
    // match the six sounds.
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.column;
    // Longer than the idle time, so a prompt that still ran on a refused row would be heard.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    Tap(GameObject::Find("Canvas/BackButton"));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
}

TEST_F(SegmentSyllablesTest, AMissingRowIsRefused) {
  LoadRow(SampleRow());
  // No row has this key; LoadRow stored the sample under kKey.
  OpenScene(4242);
  ASSERT_TRUE(M()->refused());
  // Compares the whole list: without a row, no other need is reported.
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"row exists"});
  StepSeconds(5);
  EXPECT_TRUE(events.audio.empty());
}

// Runs against the master data file among the resources instead of SampleRow, and plays one round
// for each of two keys. PlayRound takes the syllables from the slots, so the words there need not
// be known to this test.
TEST_F(SegmentSyllablesTest, TheSampleRowsPlay) {
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  ASSERT_TRUE(Orvane::MasterTableZentriSegmentSyllables::Load(db));
  for (int key : {10001, 10002}) {
    OpenScene(key);
    ASSERT_FALSE(M()->refused()) << key << ": " << M()->failedChecks().front();
    ASSERT_TRUE(PlayRound()) << key;
  }
}

}  // namespace
}  // namespace SegmentSyllables
