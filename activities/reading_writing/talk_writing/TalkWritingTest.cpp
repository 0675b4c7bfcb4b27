/*
 * Plays the talk-writing scene through simulated drags and taps and compares the game's state with
 * the records, sounds and texts it sends out. The fixture's predicates Choosing and Spelling tell
 * when the game is ready for a drag or a key; the tests step the world until one holds before they
 * act. One test plays both bridges to the end, and others cover the idle demonstration, the layout
 * at different screen shapes and the star count. The last two change the sample table first, to
 * see a broken row refused and a missing row leave the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "activities/reading_writing/talk_writing/TalkWritingScene.h"
#include "activities/reading_writing/writing_frame/WritingSceneTest.h"
#include "engine/popups/PopupScenes.h"
#include "engine/widgets/Theme.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace TalkWriting {
namespace {

using ActivityTest::StepUntil;

constexpr const char* kPage = "vaz_activities_p098";

class TalkWritingTest : public WritingTest::WritingSceneWorld {
 protected:
  TalkWritingTest() : WritingSceneWorld(RegisterScene) {}

  static TalkWritingGameManager* M() { return TalkWritingGameManager::Instance(); }
  static TalkWritingStage* Stage() { return M()->CurrentStage(); }
  // The choices are out and wait for a drag.
  static bool Choosing() {
    // Touch alone is not enough: the three logs must also have their homes recorded and be back
    // from any earlier drag, and the manager must have its record ready. A drag made sooner could
    // start from a log still on the move.
    auto* stage = Stage();
    if (!M()->AbleTouch || !stage || stage->exampleLogs.size() != 3) return false;
    for (auto& log : stage->exampleLogs)
      if (!log || !log->homeSet || !log->isReturn) return false;
    return M()->HasRecord();
  }
  static bool Spelling() {
    // The keyboard hangs in the moving world, so it is in place when the world's offset cancels
    // its own height. With the keyboard at y 900 the world must stand at -900, and the sum is then
    // 0.
    auto* keyboard = M()->Keyboard.Get();
    return M()->AbleTouch && !keyboard->alphabets.empty() &&
           std::abs(M()->standardTransform->anchoredPosition().y + keyboard->transform()->localPosition().y) <
               0.2f;
  }
  // For a wrong choice this gives the first one in exampleLogs, so repeated calls on the same
  // stage return the same log.
  static TalkWritingLog* Choice(bool correct) {
    for (auto& log : Stage()->exampleLogs)
      if (log->isCorrect == correct) return log.Get();
    return nullptr;
  }
  // Key objects are named after their letters; a letter without a key gives null, which the tests
  // also use to show that a key is absent.
  static Engine::GameObject* Key(const std::string& letter) {
    for (auto& key : M()->Keyboard->keyboardImages)
      if (key->gameObject()->name() == letter) return key->gameObject();
    return nullptr;
  }
  void DragOnGap(TalkWritingLog* log) {
    ActivityTest::Drag(ActivityTest::At(log->gameObject()),
                       ActivityTest::At(Stage()->questionLog->gameObject()));
  }
  // The right log on the gap, then its word spelled.
  void MendAndSpell() {
    // The word is copied before the drag, so the loop keeps spelling it even if the game moves on.
    const std::string word = M()->CurrentAnswer();
    DragOnGap(Choice(true));
    for (char c : word) {
      // Each letter waits for the keyboard to accept touches again, since presses during feedback
      // are ignored. A failed ASSERT leaves only this helper, not the test that called it.
      ASSERT_TRUE(StepUntil(Spelling, 30));
      ActivityTest::Tap(ActivityTest::At(Key(std::string(1, c))));
    }
  }
  // Down to the screen's foot, from side to side, the rendered screen is water or earth: no sky.
  static void ExpectNoSkyAtTheFoot(const Engine::Compositor& frame, int width) {
    // Brightness runs from 0 to 255, weighted towards green. A blue of (60, 120, 180) gives about
    // 112 and passes as water, while a pale (180, 220, 250) gives about 214 and fails as sky.
    auto luminance = [](Engine::Color32 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // Samples every fortieth pixel just above the lowest row, enough to catch a gap wider than 40
    // pixels.
    for (int x = 2; x < width; x += 40)
      EXPECT_LT(luminance(frame.GetPixel(x, 1)), 150) << "sky at the foot, x " << x;
  }
};

TEST_F(TalkWritingTest, EveryBridgeIsMendedAndItsWordSpelledThenTheStarsAreCollected) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  // A fixed seed makes the shuffles and coin flips the same on each run.
  Engine::Random::InitState(11);
  ASSERT_NE(M(), nullptr);
  // Waiting for either outcome lets a refused row fail at the next check, with its reason, instead
  // of as a timeout. The message after << is built only on failure, so front() is not called on an
  // empty list.
  ASSERT_TRUE(StepUntil([] { return !M()->writingInfo.empty() || M()->refused(); }, 5));
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  const int questions = static_cast<int>(M()->writingInfo.size());
  ASSERT_EQ(questions, 2);
  // Two bridges with three stars each.
  EXPECT_EQ(M()->countingUI->countLimit, 6);
  std::vector<std::string> words;
  for (int q = 0; q < questions; ++q) {
    ASSERT_TRUE(StepUntil(Choosing, 60)) << q;
    EXPECT_EQ(M()->currentGameCount, q);
    const auto& row = M()->CurrentWritingInfo();
    const std::string word = M()->CurrentAnswer();
    words.push_back(word);
    // The bridge: one log per segment, 1088 wide together, the gap at the key word.
    auto* stage = Stage();
    ASSERT_EQ(stage->bridgeLogs.size(), row.SentenceSet.size());
    float total = 0;
    for (auto& log : stage->bridgeLogs) total += log->GetComponent<Engine::RectTransform>()->sizeDelta().x;
    EXPECT_NEAR(total, 1088, 0.5f);
    // Compares the objects themselves: the gap must be the very log at the row's AnswerSet index,
    // not just one with the same text.
    EXPECT_EQ(stage->questionLog.Get(), stage->bridgeLogs[static_cast<size_t>(row.AnswerSet)].Get());
    EXPECT_EQ(stage->exampleLogs[0]->GetText(), word);
    // The gap keeps its word under the box, which stands in front of the bridge at the gap's place.
    auto* gap = stage->questionLog.Get();
    ASSERT_TRUE(gap->questionBox);
    EXPECT_TRUE(gap->questionBox->activeInHierarchy());
    EXPECT_EQ(gap->questionBox->transform()->parent(), stage->frontwater.Get());
    EXPECT_NEAR((gap->questionBox->transform()->position() - gap->transform()->position()).magnitude(), 0,
                0.5f);
    EXPECT_TRUE(gap->textObject->gameObject()->activeInHierarchy());
    EXPECT_EQ(gap->GetText(), word);
    // A wrong log on the gap: its record, then it slides home.
    auto* wrong = Choice(false);
    // The baseline for this bridge. The wrong log, the right log and the wrong key add one record
    // each and every right letter one more, so for "cat" the count ends at records + 6.
    const size_t records = events.records.size();
    DragOnGap(wrong);
    ASSERT_EQ(events.records.size(), records + 1);
    // The whole record is compared. lineUp counts bridges from 1, stepCompleted is 1 for the
    // dragging part, and randomInfo lists the choices in exampleLogs order, the right one first.
    EXPECT_EQ(events.records.back(),
              "{\"lineUp\":" + std::to_string(q + 1) + ",\"stepCompleted\":1,\"randomInfo\":[" +
                  ActivityTest::Quoted({stage->exampleLogs[0]->GetText(), stage->exampleLogs[1]->GetText(),
                                        stage->exampleLogs[2]->GetText()}) +
                  "],\"question\":\"" + word + "\",\"answer\":\"" + wrong->GetText() +
                  "\",\"isCorrect\":false}");
    // The next drag starts only once the wrong log is home again.
    ASSERT_TRUE(StepUntil(Choosing, 10));
    // A drop beside the gap: no record, home again.
    ActivityTest::Drag(ActivityTest::At(wrong->gameObject()),
                       ActivityTest::At(stage->bridgeLogs[0]->gameObject()));
    EXPECT_EQ(events.records.size(), records + 1);
    ASSERT_TRUE(StepUntil(Choosing, 10));
    // The right log: the sentence, then up to the keyboard.
    DragOnGap(Choice(true));
    ASSERT_EQ(events.records.size(), records + 2);
    EXPECT_NE(events.records.back().find("\"answer\":\"" + word + "\",\"isCorrect\":true"),
              std::string::npos);
    // The log now stands in the bridge: the box is gone, the gap's own log opaque.
    EXPECT_FALSE(gap->questionBox->activeSelf());
    EXPECT_FLOAT_EQ(gap->img->color().a, 1);
    ASSERT_TRUE(StepUntil(Spelling, 30)) << q;
    EXPECT_TRUE(ActivityTest::Has(events.audio, row.Sentence));
    // 13 distinct keys holding the word's letters; z never fills.
    auto keys = M()->Keyboard->KeyLettersInOrder();
    ASSERT_EQ(keys.size(), 13u);
    // Sorting puts equal letters side by side, so unique returns the end only if no letter appears
    // twice.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
    for (char c : word) EXPECT_NE(Key(std::string(1, c)), nullptr) << c;
    EXPECT_EQ(Key("z"), nullptr);
    EXPECT_EQ(M()->Keyboard->alphabets.size(), word.size());
    // A wrong key, then the word.
    std::string other;
    // Any key outside the word will do, and the loop ends on the last one in the alphabet. One
    // exists, as 13 distinct keys outnumber the letters of a three-letter word.
    for (auto& k : keys)
      if (word.find(k) == std::string::npos) other = k;
    ActivityTest::Tap(ActivityTest::At(Key(other)));
    ASSERT_EQ(events.records.size(), records + 3);
    // Spelling records carry step 2, and their question is the letter expected next, here the
    // word's first.
    EXPECT_NE(events.records.back().find("\"stepCompleted\":2"), std::string::npos);
    EXPECT_NE(events.records.back().find("\"question\":\"" + std::string(1, word[0]) + "\",\"answer\":\"" +
                                         other + "\",\"isCorrect\":false"),
              std::string::npos)
        << events.records.back();
    // A press during the feedback is ignored.
    ActivityTest::Tap(ActivityTest::At(Key(std::string(1, word[0]))));
    EXPECT_EQ(events.records.size(), records + 3);
    for (size_t i = 0; i < word.size(); ++i) {
      ASSERT_TRUE(StepUntil(Spelling, 10)) << i;
      ActivityTest::Tap(ActivityTest::At(Key(std::string(1, word[i]))));
      EXPECT_EQ(M()->Keyboard->alphabets[i]->Letter(), std::string(1, word[i]));
    }
    EXPECT_EQ(events.records.size(), records + 3 + word.size());
    // One wrong key does not cost a star on a three-letter word.
    EXPECT_EQ(M()->Keyboard->GetStarCount(), 3);
    // The last bridge has no next word to wait for.
    if (q + 1 < questions) {
      // The next word reaches the keyboard only once the character has stopped walking.
      ASSERT_TRUE(
          StepUntil([&] { return M()->currentGameCount == q + 1 && !M()->Character->IsReady(); }, 30));
      // Steps one at a time, so that a word changed on any step of the walk is caught. The wait
      // above makes sure the walk has begun; without it the loop could be skipped and prove
      // nothing.
      while (!M()->Character->IsReady()) {
        EXPECT_EQ(M()->Keyboard->currentWord, word);
        Step();
      }
      ASSERT_TRUE(StepUntil([&] { return M()->Keyboard->currentWord != word; }, 1));
      EXPECT_TRUE(M()->Character->IsReady());
    }
    // Down again, the walk over the bridge collecting its three stars.
    ASSERT_TRUE(StepUntil([&] { return M()->Collected() == 3 * (q + 1); }, 60)) << q;
  }
  ASSERT_TRUE(StepUntil([] { return M()->Outro(); }, 60));
  // After the last bridge the shorter walk and scroll.
  EXPECT_NEAR(M()->Character->transform()->localPosition().x, -700 + 1883 + 1343, 0.2f);
  // The world scrolls the other way, 1883 and then 400, so its x settles at -2283 and the sum
  // comes to 0.
  ASSERT_TRUE(StepUntil(
      [] { return std::abs(M()->standardTransform->anchoredPosition().x + 1883 + 400) < 0.3f; }, 10));
  EXPECT_EQ(M()->GetStarByScore(), 3);
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      30));
  // Sorted first, so the check holds in whichever order the two bridges were played.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"cat", "sun"}));
  // Missing pictures and resources show up only as log lines, so a playthrough that otherwise
  // passes must also be free of them.
  for (auto& line : logs) {
    EXPECT_EQ(line.find("not load Resources"), std::string::npos) << line;
    EXPECT_EQ(line.find("not found Sprite"), std::string::npos) << line;
  }
}

TEST_F(TalkWritingTest, AnIdleFirstBridgeShowsTheHandDraggingTheRightLog) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  Engine::Random::InitState(11);
  ASSERT_TRUE(StepUntil(Choosing, 60));
  // The hand is shown and hidden through its Image, so enabled is what tells whether it can be
  // seen.
  auto* hand = M()->HandAnim->GetComponent<Engine::Image>();
  EXPECT_FALSE(hand->enabled());
  // Nothing is touched up to here, so the hand can only come from the idle tutorial.
  ASSERT_TRUE(StepUntil([&] { return hand->enabled(); }, 12));
  // Touches wait for the demonstration, which ends on the gap.
  EXPECT_FALSE(M()->AbleTouch);
  ASSERT_TRUE(StepUntil([] { return M()->AbleTouch; }, 10));
  // BridgeTutorial turns touch on and hides the hand without a wait between, so both are seen in
  // the same step.
  EXPECT_FALSE(hand->enabled());
  // Hiding the hand does not move it, so its resting place can still be compared with the gap,
  // within the tolerance that ended its movement.
  const Engine::Vector3 gap = Stage()->GetQuestionPosition(), at = M()->HandAnim->transform()->position();
  EXPECT_NEAR(at.x, gap.x, 0.2f);
  EXPECT_NEAR(at.y, gap.y, 0.2f);
}

// At every screen shape, while the choices wait: Kivo, both banks, the goal's hill, the bridge and
// the choices whole on the screen; each choice's word drawn at least a twentieth of the screen
// high, white on its plank at 4.5:1 or more.
TEST_F(TalkWritingTest, TheBridgeBanksAndChoicesStayInSightAndReadLargeAtEveryShape) {
  ASSERT_TRUE(loaded);
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    // The size is set before the page opens, so the scene is built for this shape rather than
    // adapted to it.
    Engine::Screen::SetResolution(width, height);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil(Choosing, 60));
    // A box is left, bottom, right, top in pixels; the half pixel of slack absorbs rounding.
    auto onScreen = [&](const Engine::GameObject* object) {
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(object);
      return l >= -0.5f && b >= -0.5f && r <= width + 0.5f && t <= height + 0.5f;
    };
    std::vector<const Engine::GameObject*> shown{M()->Character->kivo_main.Get(),
                                                 Stage()->transform()->Find("hills")->gameObject()};
    // Both banks share one name and are told apart by child order: the near bank first, the far
    // one second.
    std::vector<const Engine::GameObject*> banks;
    for (int i = 0; i < Stage()->transform()->childCount(); ++i)
      if (auto* child = Stage()->transform()->GetChild(i); child->gameObject()->name() == "bank")
        banks.push_back(child->gameObject());
    ASSERT_EQ(banks.size(), 2u);
    for (auto& log : Stage()->bridgeLogs) shown.push_back(log->gameObject());
    for (auto& log : Stage()->exampleLogs) shown.push_back(log->gameObject());
    for (auto* object : shown) EXPECT_TRUE(onScreen(object)) << object->name();
    // The banks run on past the screen's foot and its sides; their grass and the cliff faces over
    // the water are in sight.
    const auto nearBank = ActivityTest::ScreenBoxOf(banks[0]), farBank = ActivityTest::ScreenBoxOf(banks[1]);
    // Index 3 is the top edge and 1 the bottom: the grass must be in view while the earth reaches
    // the screen's foot.
    for (const auto& box : {nearBank, farBank}) {
      EXPECT_LE(box[3], height + 0.5f);
      EXPECT_LE(box[1], 0.5f);
    }
    // The near bank's right edge and the far bank's left edge are the cliffs facing the water;
    // both must fall inside the screen.
    EXPECT_TRUE(nearBank[2] > 0 && nearBank[2] < width);
    EXPECT_TRUE(farBank[0] > 0 && farBank[0] < width);
    EXPECT_LE(nearBank[0], 0.5f) << "sky beyond the near bank";
    EXPECT_GE(farBank[2], width - 0.5f) << "sky beyond the far bank";
    // Rendered at the screen's own size, so the pixel coordinates match those of the screen boxes.
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    ExpectNoSkyAtTheFoot(frame, width);
    auto luminance = [](Engine::Color32 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (auto& log : Stage()->exampleLogs) {
      auto* text = log->textObject.Get();
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(text->gameObject());
      // The box's height in pixels over its height in units gives the drawing scale. A font size
      // of 40 in a box 60 units high drawn 90 pixels tall comes to 60 pixels, above the 54 needed
      // on a screen 1080 high.
      const float units = TalkWritingHelper::RectOf(text)->sizeDelta().y;
      EXPECT_GE(static_cast<float>(text->fontSize()) * (t - b) / units, height / 20.0f) << text->text();
      // The plank's face is most of the word's box; the word's ink its lightest pixels.
      std::vector<Engine::Color32> pixels;
      // A fifth is cut off at the top and bottom and a tenth at each side, to leave out the
      // plank's edges and whatever lies behind it.
      for (int y = static_cast<int>(b + 0.2f * (t - b)); y < static_cast<int>(t - 0.2f * (t - b)); ++y)
        for (int x = static_cast<int>(l + 0.1f * (r - l)); x < static_cast<int>(r - 0.1f * (r - l)); ++x)
          pixels.push_back(frame.GetPixel(x, y));
      ASSERT_FALSE(pixels.empty());
      auto byLight = [&](Engine::Color32 a, Engine::Color32 c) { return luminance(a) < luminance(c); };
      std::sort(pixels.begin(), pixels.end(), byLight);
      auto color = [](Engine::Color32 c) {
        return Engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
      };
      // In order of brightness, the pixel a third of the way up stands for the plank and the last
      // one for the ink. This holds as long as the word covers less than two thirds of the sampled
      // area.
      EXPECT_GE(EngineCore::UI::Theme::ContrastRatio(color(pixels[pixels.size() / 3]), color(pixels.back())),
                4.5f)
          << text->text();
    }
    // The second bridge: the first stage's far bank runs on beyond the near one.
    MendAndSpell();
    ASSERT_TRUE(StepUntil([] { return M()->currentGameCount == 1 && Choosing(); }, 60));
    frame.RenderScreen();
    ExpectNoSkyAtTheFoot(frame, width);
  }
}

TEST_F(TalkWritingTest, WrongPressesDecideTheBridgesStars) {
  struct Case {
    std::string word;
    int wrong;
    int stars;
  };
  // The cases sit on both sides of each limit: for "cat" the third star goes between 4 and 5 wrong
  // presses. One star is left from twice the word's length on, 6 for "cat" and 10 for "apple".
  const std::vector<Case> cases = {{"cat", 0, 3}, {"cat", 4, 3},   {"cat", 5, 2},
                                   {"cat", 6, 1}, {"apple", 9, 2}, {"apple", 10, 1}};
  // The keyboard is made on its own, without the scene; the star count is asked after setting just
  // the word and the number of wrong presses.
  auto* keyboard = Engine::GameObject::Create("Keyboard")->AddComponent<TalkWritingKeyboard>();
  for (const auto& c : cases) {
    keyboard->currentWord = c.word;
    keyboard->wrongCount = c.wrong;
    EXPECT_EQ(keyboard->GetStarCount(), c.stars) << c.word << " " << c.wrong;
  }
}

TEST_F(TalkWritingTest, BrokenRowsAreRefusedAndOnlyBackWorks) {
  ASSERT_TRUE(loaded);
  struct Case {
    std::string sql;
    std::string failed;
  };
  // Lists are separated by semicolons, and each case breaks one rule: five effect sounds where six
  // are needed, two wrong texts where three are. The fourteen-letter sentence comes with fourteen
  // letter sounds, so that the sound count is not what fails.
  const std::vector<Case> cases = {
      {"UPDATE talk_writing_activity SET sound_effect = 'a;b;c;d;e'", "six effect sounds"},
      {"UPDATE talk_writing_activity SET guidance_audio = 'a;b;c'", "four narration sounds"},
      {"UPDATE talk_writing_activity SET wrong_text = 'dog;sun' WHERE talk_writing_activity_mid = 10002",
       "three wrong texts"},
      {"UPDATE talk_writing_activity SET letter_audio = 'tw_c'", "a letter sound per letter"},
      {"UPDATE talk_writing_activity SET sentence_set = 'abcdefghijklmn', answer_set = 0, "
       "letter_audio = 'a;b;c;d;e;f;g;h;i;j;k;l;m;n'",
       "at most 13 distinct letters"},
      {"UPDATE talk_writing_activity SET outro_sentence_audio = 'outro_01'", "outro"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableTalkWritingActivity>(
        "talk_writing_activity", c.sql));
    // The scene is opened at row 10001 in each case, also where only row 10002 was broken, so one
    // bad row is enough to refuse the exercise.
    ActivityTest::OpenScene("Exercise_Talk_writing", 98, 10001);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->refused(); }, 5)) << c.sql;
    // Other checks may fail along with the expected one, so it is enough that one message contains
    // the text.
    bool named = false;
    for (auto& f : M()->failedChecks()) named = named || f.find(c.failed) != std::string::npos;
    EXPECT_TRUE(named) << c.sql << ": " << M()->failedChecks().front();
    // Time passes to show that the refused game does not start a stage later on.
    StepSeconds(3);
    EXPECT_EQ(M()->CurrentStage(), nullptr);
    // The count carries over from earlier cases, so only the increase is compared.
    int backs = root.backs;
    M()->backButton->onClick.Invoke();
    EXPECT_EQ(root.backs, backs + 1);
    // Leaves the scene, so the next case opens it anew with its own table.
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

TEST_F(TalkWritingTest, WithoutItsRowTheSceneIsLeftAtOnce) {
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableTalkWritingActivity>(
      "talk_writing_activity", "DELETE FROM talk_writing_activity WHERE talk_writing_activity_mid = 10001"));
  ActivityTest::OpenScene("Exercise_Talk_writing", 98, 10001);
  ASSERT_NE(M(), nullptr);
  // No button is pressed here: the scene asks to go back by itself.
  ASSERT_TRUE(StepUntil([this] { return root.backs == 1; }, 5));
  // The extra seconds would reveal a second request to go back or an intro that started anyway.
  StepSeconds(3);
  EXPECT_EQ(root.backs, 1);
  // The manager may already be gone with its scene, so it is tested before it is asked.
  EXPECT_FALSE(M() && M()->introEnded());
  EXPECT_TRUE(events.closes.empty());
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("LoadingPopupScene"));
}

}  // namespace
}  // namespace TalkWriting
