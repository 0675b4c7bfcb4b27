/*
 * Plays the onset-rime detection game in a test world and checks what it says, shows and records.
 * The fixture registers the scene, one-second voices and a lesson with two pages; a test then
 * loads its table rows, opens a page or the scene itself, and steps time until the answer buttons
 * take taps. Rows must be loaded before the scene is opened, since the game reads its row from
 * them. What the game does is read back from the recorded events and from the manager's own
 * fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionGameManager.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;

namespace RhymeOnsetRimeDetection {
namespace {

using ActivityTest::StepUntil;
using Engine::GameObject;
using Manager = RhymeOnsetRimeDetectionGameManager;

// A complete row that the game accepts. Lists are split at semicolons and matched by position:
// onset 0 "c" with the rime "at" is the real word "cat", and "z" is the not-real "zat". Six
// entries per list and seven effect sounds are the sizes the game demands, which the refusal test
// breaks one at a time.
std::map<std::string, std::string> SampleRow() {
  return {{"real_onset_text", "c;h;m;b;r;f"},
          {"real_onset_audio", "o_c;o_h;o_m;o_b;o_r;o_f"},
          {"notral_onset_text", "z;v;j;y;k;q"},
          {"notral_onset_audio", "o_z;o_v;o_j;o_y;o_k;o_q"},
          {"rime_text", "at"},
          {"rime_audio", "r_at"},
          {"real_word_text", "cat;hat;mat;bat;rat;fat"},
          {"real_word_audio", "w1;w2;w3;w4;w5;w6"},
          {"real_word_answer_audio", "a1;a2;a3;a4;a5;a6"},
          {"unreal_word_text", "zat;vat;jat;yat;kat;qat"},
          {"unreal_word_audio", "u1;u2;u3;u4;u5;u6"},
          {"unreal_word_answer_audio", "b1;b2;b3;b4;b5;b6"},
          {"question_audio", "question"},
          {"sound_bgm", "bgm"},
          {"effect_audio", "e0;e1;e2;e3;e4;e5;e6"},
          {"intro_sentence", "Real or not?"},
          {"intro_sentence_audio", "intro"},
          {"instruction_sentence", "Listen and answer."},
          {"affordance_sentence", "Yes or no?"},
          {"affordance_sentence_audio", "hint"},
          {"outro_sentence", "Bravo!"},
          {"outro_sentence_audio", "outro"}};
}

using ActivityTest::Events;

class OnsetRimeDetectionTest : public Engine::TestWorld {
 protected:
  OnsetRimeDetectionTest() { Prepare(); }

  // Kept apart from the constructor because the refusal test runs it again for each of its cases.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    // A fixed length of one second makes the waits in the tests predictable.
    for (const char* name : {"intro", "question", "hint", "r_at", "w1", "w2", "w3", "w4", "w5", "w6", "u1",
                             "u2", "u3", "u4", "u5", "u6", "sound_voice/narr_inst"})
      ActivityTest::Voice(std::string("Sounds_rhyme_on_rime_detection/") + name, 1.0f);
    ActivityTest::RecordInto(events);
    // Two pages of one lesson that differ in their row key, 10001 and 10002, so that a test can
    // reach either box set.
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p1", "vaz_rhyme_a", 1, "rhyme_on_rime_detection", 107, 10001) +
                       LessonTables::Page("p2", "vaz_rhyme_a", 1, "rhyme_on_rime_detection", 107, 10002));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }

  // Stores the same row under each key. A failed ASSERT here leaves only this helper, and the
  // calling test goes on.
  void LoadRows(const std::vector<int>& keys, const std::map<std::string, std::string>& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeOnRimeDetection>(
        install.Folder().Path() + "/master.db", "rhyme_on_rime_detection", keys, row, 4));
  }

  void Open(const char* page = "p1") { ActivityTest::OpenPage(page); }
  // Goes straight to the scene with any key, even one that no page or row has.
  void OpenScene(int key) { ActivityTest::OpenScene(Manager::kSceneName, 107, key); }

  // Fetched anew at each use, because opening the scene again brings another manager.
  static Manager* M() { return Manager::Instance(); }
  static bool Answerable() { return M()->yesButton->interactable(); }
  static void Tap(Engine::Component* target) {
    ActivityTest::QuickTap(ActivityTest::At(target->gameObject()));
  }
  // Yes is right for a real word and no for a pseudo word. In a pseudo round, Answer(true)
  // compares true with true, so yes is false and No is tapped; Answer(false) taps Yes.
  static void Answer(bool right) {
    bool yes = M()->isPseudoRound() != right;
    Tap(yes ? M()->yesButton.Get() : M()->noButton.Get());
  }

  Peers::TestInstall install;
  Events events;
  std::vector<std::string> calls;
};

TEST_F(OnsetRimeDetectionTest, SixRightAnswersUseEveryOnsetOnceAndEndWithTheOutro) {
  LoadRows({10001});
  // A fixed seed makes the draws repeatable. The checks still read the onset and the kind of round
  // from the manager, so they do not rest on one particular order.
  Engine::Random::InitState(3);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->lessonNumber, 0);
  // Six distinct values in the set mean that no onset is drawn twice; the next check wants three
  // of the rounds marked 1.
  EXPECT_EQ(std::set<int>(M()->randomTextIndex.begin(), M()->randomTextIndex.end()).size(), 6u);
  EXPECT_EQ(std::count(M()->randomRealNotRealIndex.begin(), M()->randomRealNotRealIndex.end(), 1), 3);
  ASSERT_TRUE(StepUntil(Answerable));
  // Kept before answering, since the later checks still need this round's onset after the game has
  // moved on.
  auto onset = M()->dc_onSetNRime[0];
  EXPECT_EQ(events.audio, (std::vector<std::string>{"Real or not?", "Listen and answer.", onset, "at",
                                                    onset + "at", "Is this a real word?"}));
  bool pseudo = M()->isPseudoRound();
  Answer(true);
  ASSERT_EQ(events.records.size(), 1u);
  // For the onset "c" in a real round the record is lineUp 1, question "c" and "at",
  // questionPseudo false, answer "yes", isCorrect true. The text is compared whole, so the order
  // of the fields counts too.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"question\":[\"" + onset +
                                   "\",\"at\"],\"questionPseudo\":" + (pseudo ? "true" : "false") +
                                   ",\"answer\":\"" + (pseudo ? "no" : "yes") + "\",\"isCorrect\":true}");
  ASSERT_TRUE(StepUntil([] { return M()->currentRoundCount == 1; }));
  EXPECT_NE(std::find(events.audio.begin(), events.audio.end(),
                      onset + "at" + (pseudo ? " is not a real word" : " is a real word")),
            events.audio.end());
  for (int round = 1; round < 6; ++round) {
    ASSERT_TRUE(StepUntil(Answerable)) << round;
    Answer(true);
    // The last round may end with the back button gone instead of a new count, so either one ends
    // the wait.
    ASSERT_TRUE(StepUntil([round] {
      return M()->currentRoundCount == round + 1 || !GameObject::Find("Canvas/BackButton");
    })) << round;
  }
  EXPECT_EQ(events.records.size(), 6u);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 6);
  EXPECT_EQ(GameObject::Find("Canvas/BackButton"), nullptr);
  // The outro keeps a pause after the back button goes: nothing at 0.9 seconds, then exactly one
  // "Bravo!" within the next five.
  StepSeconds(0.9f);
  EXPECT_EQ(std::count(events.texts.begin(), events.texts.end(), "Bravo!"), 0);
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Bravo!") == 1; }, 5));
}

// The answers read as a green tick and a red cross on light faces that stand out from the night
// sky, before they take taps (dimmed) and after.
TEST_F(OnsetRimeDetectionTest, TheAnswersAreAGreenTickAndARedCrossOnLightFaces) {
  namespace Theme = EngineCore::UI::Theme;
  LoadRows({10001});
  Open();
  ASSERT_NE(M(), nullptr);
  struct Case {
    Engine::Button* button;
    Theme::Icon icon;
    bool green;
  };
  for (auto [button, icon, green] : {Case{M()->yesButton.Get(), Theme::Icon::Check, true},
                                     Case{M()->noButton.Get(), Theme::Icon::Close, false}}) {
    const std::string name = button->gameObject()->name();
    auto* found = button->transform()->Find("Icon");
    ASSERT_NE(found, nullptr) << name;
    auto* mark = found->GetComponent<Engine::Image>();
    EXPECT_EQ(mark->sprite().get(), Theme::IconSprite(icon).get()) << name;
    const Engine::Color ink = mark->color(), face = Theme::FillBehind(button->transform());
    // The tick's green 0.369 exceeds its red 0.106, while the cross has 0.086 against 0.627, so
    // one comparison covers both.
    EXPECT_EQ(green, ink.g > ink.r) << name;
    EXPECT_GT(Theme::Luminance(face), 0.5f) << name << ": a dark face";
    EXPECT_GE(Theme::ContrastRatio(face, Theme::kBackground), Theme::kReadableContrast) << name;
    // The tint darkens the face but not the icon's ink, so the contrast is worked out against face
    // times tint. White stands for the undimmed button.
    for (Engine::Color tint : {Engine::Color{1, 1, 1, 1}, Theme::kDisabledTint}) {
      const Engine::Color shown{face.r * tint.r, face.g * tint.g, face.b * tint.b, 1};
      EXPECT_GE(Theme::ContrastRatio(ink, shown), Theme::kReadableContrast) << name << " tinted " << tint.r;
    }
  }
}

TEST_F(OnsetRimeDetectionTest, AWrongAnswerIsRecordedAndTheSameRoundIsAnsweredAgain) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Answerable));
  Answer(false);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_FALSE(Answerable());
  // The buttons come back between three and four seconds after the wrong answer.
  StepSeconds(3.0f);
  EXPECT_FALSE(Answerable());
  ASSERT_TRUE(StepUntil(Answerable, 1));
  EXPECT_EQ(M()->currentRoundCount, 0);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 0);
  Answer(true);
  EXPECT_NE(events.records[1].find("\"lineUp\":1,"), std::string::npos);
}

TEST_F(OnsetRimeDetectionTest, TappingATileReplaysTheWordAndTheQuestionWithTheButtonsOff) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Answerable));
  // Cleared so that only the sounds set off by the tile are counted.
  events.audio.clear();
  Tap(M()->boxSet.realBox_leftButton.Get());
  EXPECT_FALSE(Answerable());
  EXPECT_EQ(events.audio, std::vector<std::string>{M()->dc_onSetNRime[0] + "at"});
  ASSERT_TRUE(StepUntil([&] { return events.audio.size() == 2; }, 2));
  EXPECT_EQ(events.audio[1], "Is this a real word?");
  EXPECT_FALSE(Answerable());
  ASSERT_TRUE(StepUntil(Answerable, 2));
}

TEST_F(OnsetRimeDetectionTest, OtherRowsShowTheSecondBoxSetAndAMissingRowFallsBackTo10001) {
  LoadRows({10001, 10002});
  Open("p2");
  EXPECT_EQ(M()->lessonNumber, 1);
  EXPECT_EQ(M()->boxSet.realBox, M()->boxObjects->boxsEachLesson[1].realBox);
  // Opened for a row that does not exist: row 10001 plays.
  OpenScene(4242);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->masterInfo->RhymeOnRimeDetectionMid, 10001);
  EXPECT_EQ(M()->lessonNumber, 0);
}

TEST_F(OnsetRimeDetectionTest, IdleRoundOneShowsTheHandsInTutorialModeOtherwiseHintsThreeTimes) {
  LoadRows({10001});
  Open();
  ASSERT_TRUE(StepUntil(Answerable));
  EXPECT_TRUE(M()->isTutorial);
  StepSeconds(10.5f);
  // The first of the two was spoken in the intro, the second comes with the tutorial.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Listen and answer."), 2);
  EXPECT_TRUE(M()->tutorialHand->activeSelf());
  StepSeconds(5.5f);
  EXPECT_FALSE(M()->tutorialHandSecond->activeSelf());

  M()->isTutorial = false;
  // Hints go on after the third but no longer speak: at the fourth, min(4, 3) still expects three.
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return M()->affordanceCount == hint; }, 12)) << hint;
    EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Yes or no?"), std::min(hint, 3)) << hint;
  }
}

TEST_F(OnsetRimeDetectionTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    std::vector<int> keys;
    std::string column, value;
    const char* check;
  };
  // The first four cases spoil one column each: five onsets, one answer sound, six effects, no
  // rime sound. The last keeps the row whole but stores it only under 10002, so that the fallback
  // to 10001 finds nothing.
  for (auto& c : std::vector<Case>{{{10001}, "real_onset_text", "c;h;m;b;r", "six entries per index list"},
                                   {{10001}, "unreal_word_answer_audio", "b1", "six entries per index list"},
                                   {{10001}, "effect_audio", "e0;e1;e2;e3;e4;e5", "seven effect sounds"},
                                   {{10001}, "rime_audio", "", "a rime sound"},
                                   {{10002}, "rime_text", "at", "row exists"}}) {
    // The framework sets the world up once per test, so each further case needs its own fresh
    // start.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRows(c.keys, row);
    OpenScene(c.keys[0] == 10002 ? 4242 : 10001);
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    auto& failed = M()->failedChecks();
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Ten seconds is ample for an intro to begin; a refused game must stay silent, yet its back
    // button must still close it.
    StepSeconds(10);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    Tap(M()->backButton.Get());
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
  }
}

}  // namespace
}  // namespace RhymeOnsetRimeDetection
