/*
 * Plays the read-writing page through taps, drags and stepped frames, then checks the scene
 * together with the audio, texts and records it gave out. Open brings the page past the volume
 * box, and Choosing and Writing are the conditions that StepUntil waits on before the next touch.
 * One test plays all rounds to the outro, others look at the layout, the camera, the character and
 * the idle prompts, and the last feeds in broken table rows that the manager has to refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/reading_writing/read_writing/ReadWriting.h"
#include "activities/reading_writing/read_writing/ReadWritingScene.h"
#include "activities/reading_writing/writing_frame/WritingSceneTest.h"
#include "engine/device/VeskCamera.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupScenes.h"
#include "engine/widgets/ThemeCharacters.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;

namespace ReadWriting {
namespace {

using ActivityTest::StepUntil;
using Engine::Vector2;

constexpr const char* kPage = "vaz_activities_p100";

class ReadWritingTest : public WritingTest::WritingSceneWorld {
 protected:
  ReadWritingTest() : WritingSceneWorld(RegisterScene) {}

  // The instance is looked up on each call, so no test keeps a manager pointer across a scene
  // load.
  static ReadWritingManager* M() { return ReadWritingManager::Instance(); }
  static ElementsView* Panel() { return M()->World->elementsManager->CurrentElement.Get(); }
  // Opens the page, seeds the shuffles and answers the volume box.
  void Open() {
    // The ASSERT macros return from the function they stand in, so Open is void and a failed check
    // here leaves Open alone, not the test that called it.
    ActivityTest::OpenPage(kPage);
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
    ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }, 5));
    MessageBoxPopup::ClickYesButton();
  }
  // The Play step alone is not enough: the signs' colliders are off while feedback plays, although
  // the round stays. The first sign stands for all of them.
  static bool Choosing() {
    return M()->stateMachine.Current() == WritingFrame::WritingStep::Play && Panel() &&
           Panel()->keywordViews[0]->collider->enabled();
  }
  // Gives the first sign that matches, so false picks one wrong sign even when there are several;
  // null when none matches.
  static KeywordView* Sign(bool correct) {
    for (auto& view : Panel()->keywordViews)
      if (view->IsCorrect() == correct) return view.Get();
    return nullptr;
  }
  // Both halves are needed before a stroke is drawn: the board has to be active and the step has
  // to be Writing.
  static bool Writing() {
    auto* pen = M()->freePenWriting.Get();
    return pen->gameObject()->activeInHierarchy() &&
           M()->stateMachine.Current() == WritingFrame::WritingStep::Writing;
  }
  // A stroke across the board's middle.
  static void Write() {
    // The stroke is level and 300 units long, 150 to each side of the board's position.
    Vector2 c = ActivityTest::At(M()->freePenWriting->writingBoard->gameObject());
    ActivityTest::Drag(c - Vector2{150, 0}, c + Vector2{150, 0});
  }
  // Counts the texels that are more than half opaque; each comparison adds 0 or 1 to the sum.
  int Painted() const {
    auto texture = M()->freePenWriting->writingBoard->sprite()->texture();
    int n = 0;
    for (int y = 0; y < texture->height(); ++y)
      for (int x = 0; x < texture->width(); ++x) n += texture->GetPixel(x, y).a > 0.5f;
    return n;
  }
};

TEST_F(ReadWritingTest, EveryWordIsChosenWrittenAndCountedThenTheOutroFollows) {
  ASSERT_TRUE(loaded);
  Open();
  const int rounds = M()->RoundCount;
  ASSERT_EQ(rounds, 3);
  std::vector<std::string> answers;
  for (int round = 0; round < rounds; ++round) {
    ASSERT_TRUE(StepUntil(Choosing, 40)) << round;
    EXPECT_EQ(M()->RoundIdx, round);
    // Copied now, because the manager's answer changes with the round while later checks still
    // need this one.
    answers.push_back(M()->answer.keyword);
    // The character is tapped: the answer again, no record.
    size_t records = events.records.size(), heard = events.audio.size();
    ActivityTest::Tap(ActivityTest::At(M()->Player->gameObject()));
    EXPECT_EQ(events.records.size(), records);
    EXPECT_GT(events.audio.size(), heard);
    EXPECT_EQ(events.audio.back(), M()->answer.keyword);
    ASSERT_TRUE(StepUntil(Choosing, 10));
    // A wrong sign: its record, the feedback, then taps again; the round stays.
    auto* wrong = Sign(false);
    ASSERT_NE(wrong, nullptr);
    ActivityTest::Tap(ActivityTest::At(wrong->gameObject()));
    ASSERT_EQ(events.records.size(), records + 1);
    // The record counts rounds from 1: round 0 must hold "lineUp":1, and the closing comma keeps 1
    // from matching 10.
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(round + 1) + ","), std::string::npos);
    EXPECT_NE(events.records.back().find("\"answer\":\"" + wrong->Data.keyword + "\",\"isCorrect\":false"),
              std::string::npos)
        << events.records.back();
    // The signs take no taps during the feedback, which is why the next line waits for Choosing
    // again.
    EXPECT_FALSE(Panel()->keywordViews[0]->collider->enabled());
    ASSERT_TRUE(StepUntil(Choosing, 15));
    EXPECT_TRUE(ActivityTest::Has(events.audio, "Tap the word."));
    // The right sign: up to the board, which shows the word.
    ActivityTest::Tap(ActivityTest::At(Sign(true)->gameObject()));
    // In a right record the question and the answer are the same word.
    EXPECT_NE(events.records.back().find("\"question\":\"" + answers.back() + "\",\"answer\":\"" +
                                         answers.back() + "\",\"isCorrect\":true"),
              std::string::npos)
        << events.records.back();
    ASSERT_TRUE(StepUntil(Writing, 10));
    EXPECT_EQ(M()->freePenWriting->keywordView->keywordData.keyword, answers.back());
    EXPECT_NEAR(Engine::Camera::main()->transform()->position().y, M()->World->CameraUpPos().y, 0.01f);
    Write();
    EXPECT_GT(Painted(), 100) << round;
    ASSERT_TRUE(M()->freePenWriting->confirmHideBtn->gameObject()->activeSelf());
    // Pressed twice with no frame stepped between: the second press must not raise the gauge
    // again, which the total of 3 at the end confirms.
    M()->freePenWriting->confirmHideBtn->onClick.Invoke();
    M()->freePenWriting->confirmHideBtn->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return !M()->freePenWriting->gameObject()->activeSelf(); }, 5));
    // The gauge has to reach one more than the round index, so round 0 ends with a count of 1.
    ASSERT_TRUE(StepUntil(
        [&] {
          return static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount() == round + 1;
        },
        10))
        << round;
    EXPECT_NEAR(Engine::Camera::main()->transform()->position().y, M()->World->CameraDownPos().y, 0.01f);
  }
  // Each word was the answer of one round.
  std::sort(answers.begin(), answers.end());
  // Sorting removes the order in which the rounds came, so the check holds for any shuffle, while
  // a word asked twice would still fail it.
  EXPECT_EQ(answers, (std::vector<std::string>{"cat", "fish", "sun"}));
  ASSERT_TRUE(StepUntil([] { return M()->stateMachine.Current() == WritingFrame::WritingStep::End; }, 15));
  // Either praise text will do.
  EXPECT_TRUE(StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      30));
  // Two records a round (the wrong tap, the right one); the one confirm counted once.
  EXPECT_EQ(events.records.size(), 6u);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 3);
  const auto& entered = M()->stateMachine.Entered();
  // Play is entered once a round, so taps on the character and on a wrong sign must not enter it
  // again.
  EXPECT_EQ(std::count(entered.begin(), entered.end(), WritingFrame::WritingStep::Play), 3);
  EXPECT_EQ(std::count(entered.begin(), entered.end(), WritingFrame::WritingStep::End), 1);
  for (auto& line : logs) EXPECT_EQ(line.find("not load Resources"), std::string::npos) << line;
}

// The character who says the word is Kivo's picture, not a plain block, and its speaker button
// shows a sign.
// Once the intro is over, the signs and Kivo stand on the screen at every shape, Kivo under the
// middle sign rather than in a corner of a bare ground.
TEST_F(ReadWritingTest, TheChoosingViewStandsOnTheScreenAtEveryShape) {
  // The destructor puts the resolution back even when an ASSERT leaves the test early, so later
  // tests get the usual screen.
  struct Restore {
    ~Restore() { Engine::Screen::SetResolution(1000, 500); }
  } restore;
  for (auto [width, height] :
       {std::pair{1920.0f, 1080.0f}, std::pair{1440.0f, 1080.0f}, std::pair{2340.0f, 1080.0f}}) {
    // The size is set before the page opens, so the scene starts on the screen shape under test.
    Engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
    Open();
    ASSERT_TRUE(StepUntil(Choosing, 40)) << width;
    const Vector2 kivo = ActivityTest::At(M()->Player->gameObject());
    // A tenth of the width is allowed to either side of the middle: on 1920 pixels, from 768 to
    // 1152.
    EXPECT_NEAR(kivo.x, width / 2, width / 10) << width;
    for (auto& sign : Panel()->keywordViews) {
      const Vector2 at = ActivityTest::At(sign->gameObject());
      EXPECT_TRUE(at.x > 0.1f * width && at.x < 0.9f * width) << width << ": " << at.x;
      // On a height of 1080 the sign and Kivo must be more than 270 pixels apart vertically.
      EXPECT_GT(std::abs(at.y - kivo.y), 0.25f * height) << width;
    }
  }
}

TEST_F(ReadWritingTest, TheSceneCameraIsFittedToTheScreenWithTheManagersSizes) {
  ASSERT_TRUE(loaded);
  Open();
  auto* fitted = Engine::FindObjectOfType<VeskCamera>();
  ASSERT_NE(fitted, nullptr);
  auto* camera = fitted->GetComponent<Engine::Camera>();
  ASSERT_EQ(camera, Engine::Camera::main());
  // The expected size is calculated from the manager's two limits, so changing those limits needs
  // no change here.
  EXPECT_FLOAT_EQ(camera->orthographicSize,
                  VeskCamera::SizeSetter::Calculate(M()->minCameraSize, M()->maxCameraSize));
}

TEST_F(ReadWritingTest, TheCharacterIsKivosPictureWithASpeakerButton) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_TRUE(StepUntil(Choosing, 40));
  auto* figure = M()->Player->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->sprite, EngineCore::UI::Theme::CharacterSprite("kivo"));
  auto* speaker = M()->Player->transform()->Find("Button/Speaker");
  ASSERT_NE(speaker, nullptr);
  EXPECT_NE(speaker->GetComponent<Engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(ReadWritingTest, IdleChildHearsTheHintThenTheAffordance) {
  ASSERT_TRUE(loaded);
  Open();
  ASSERT_TRUE(StepUntil(Choosing, 40));
  // The sentence may have been heard before the child goes idle, so the count so far is the base.
  size_t before = std::count(events.audio.begin(), events.audio.end(), "Listen and tap the correct word.");
  // Eleven idle seconds must bring exactly one more hint; silence fails the check, and so does a
  // second hint.
  StepSeconds(11);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Listen and tap the correct word."),
            before + 1);
  // A touch (a wrong sign), then idle again: the affordance prompt, whose narration the wrong
  // feedback has said once already.
  ActivityTest::Tap(ActivityTest::At(Sign(false)->gameObject()));
  ASSERT_TRUE(StepUntil(Choosing, 15));
  auto taps = [&] { return std::count(events.audio.begin(), events.audio.end(), "Tap the word."); };
  EXPECT_EQ(taps(), 1);
  // The wrong feedback accounts for the first "Tap the word."; the second has to come from idling.
  StepSeconds(14);
  EXPECT_EQ(taps(), 2);
}

TEST_F(ReadWritingTest, BrokenRowsAreRefusedAndOnlyBackWorks) {
  ASSERT_TRUE(loaded);
  // The statement that spoils the table, and a piece of the message that the refusal must contain.
  struct Case {
    std::string sql;
    std::string failed;
  };
  // Each case breaks one rule. The second shortens words and audio alike, so their counts still
  // agree and the number of words is what fails.
  const std::vector<Case> cases = {
      {"UPDATE read_writing_activity SET sound_effect = sound_effect || ';extra'",
       "SoundEffect count is 6, expect count is 5"},
      {"UPDATE read_writing_activity SET keyword = 'cat;sun', keyword_audio = 'rw_cat;rw_sun'",
       "three keywords"},
      {"UPDATE read_writing_activity SET keyword_audio = 'rw_cat'",
       "Keyword count is 3, KeywordAudio count is 1"},
      {"UPDATE read_writing_activity SET guidance_audio = 'rw_tap_the_word'",
       "GuidanceAudio count is 1, expect count is 3"},
      {"DELETE FROM read_writing_activity", "row exists"},
  };
  // Each change has to start from the sample rows again: the third case expects three keywords
  // although the second cut them to two.
  for (const auto& c : cases) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableReadWritingActivity>(
        "read_writing_activity", c.sql));
    ActivityTest::OpenScene("Read_Writing", 100, 10001);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(M()->refused()) << c.sql;
    // One bad row may fail several checks, so the expected text is looked for in all of them.
    bool named = false;
    for (auto& f : M()->failedChecks()) named = named || f.find(c.failed) != std::string::npos;
    EXPECT_TRUE(named) << c.sql << ": " << M()->failedChecks().front();
    StepSeconds(3);
    // Neither the volume box nor any step may appear in these three seconds: a refused page does
    // not start.
    EXPECT_FALSE(MessageBoxPopup::IsShowing());
    EXPECT_TRUE(M()->stateMachine.Entered().empty());
    int backs = root.backs;
    M()->backButton->onClick.Invoke();
    EXPECT_EQ(root.backs, backs + 1);
    // Leaves the refused scene and steps a frame before the next case changes the table.
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

}  // namespace
}  // namespace ReadWriting
