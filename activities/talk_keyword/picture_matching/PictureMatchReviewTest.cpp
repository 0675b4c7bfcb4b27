/*
 * Plays the review alone, in a scene that holds only a canvas and BuildReview's objects. The
 * fixture registers and loads that scene, lends short sounds and records the logged events; each
 * test that plays the review then opens it through `built` and drives it with steps and taps at
 * the frames' places. The tests cover the parts taken from children, the blinking order and its
 * taps, the form of the logged answer, keywords with commas and the allowed counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/picture_matching/PictureMatchReviewScene.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Exercise_PictureMatch_Review {
namespace {

using ActivityTest::StepUntil;

// Filled by the scene's builder on every load and owned by that scene, so it is valid only while
// the current test's scene stands.
PictureMatchReview* built = nullptr;

// The builder runs when the scene is loaded, not here, so `built` is not set by this call.
void RegisterReviewScene() {
  Engine::SceneManager::RegisterScene("ReviewOnly", [](Engine::Scene) {
    auto* canvas = Activities::SceneKit::Canvas("Canvas");
    built = BuildReview(canvas->transform());
  });
}

// Entry 2, for example, starts with "word2,k_2," and ends in the paths of easel2 and frame2, four
// parts in the order that Open expects.
std::vector<std::string> ReviewTexts(int count) {
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k)
    out.push_back("word" + std::to_string(k) + ",k_" + std::to_string(k) +
                  ",t01_picture_matching_10012/easel" + std::to_string(k) +
                  ",t01_picture_matching_10012/frame" + std::to_string(k));
  return out;
}

// The order in the constructor matters: the scene must be registered before it is loaded, and a
// step must follow the load before a test uses `built`.
class PictureMatchReviewTest : public Engine::TestWorld {
 protected:
  PictureMatchReviewTest() {
    ActivityTest::PrepareScenes(RegisterReviewScene);
    // The three names are those the tests pass to Open; they lie in the folder named by
    // PictureMatchReview::SoundBundleName.
    for (const char* name : {"light", "blink", "click"})
      ActivityTest::Voice(std::string("Sounds_talk_picture_matching/") + name, 0.3f);
    ActivityTest::RecordInto(events);
    Engine::SceneManager::LoadScene("ReviewOnly");
    Step();
    // A fixed seed makes the random blinking order the same on every run. The tests still ask the
    // reviewer for the current frame and do not rely on that order.
    Engine::Random::InitState(7);
  }

  static Engine::Vector2 At(PictureMatchReviewFrame* frame) { return ActivityTest::At(frame->gameObject()); }

  ActivityTest::Events events;
};

// A frame whose picture and text the scene does not name takes its second child's picture and its
// third child's text; a fade frame its second child's picture.
TEST_F(PictureMatchReviewTest, UnnamedPartsAreTakenFromTheChildren) {
  auto* frameObject = Engine::GameObject::Create("Frame_x");
  // Kept inactive while it is put together, so that Awake runs with the children and both
  // components in place.
  frameObject->SetActive(false);
  auto* back = Engine::GameObject::Create("Back", frameObject->transform())->AddComponent<Engine::Image>();
  auto* picture =
      Engine::GameObject::Create("Picture", frameObject->transform())->AddComponent<Engine::Image>();
  auto* text = Engine::GameObject::Create("Word", frameObject->transform())->AddComponent<Engine::Text>();
  auto* frame = frameObject->AddComponent<PictureMatchReviewFrame>();
  auto* fade = frameObject->AddComponent<PictureMatchReviewFadeFrame>();
  frameObject->SetActive(true);
  EXPECT_EQ(frame->main.Get(), picture);
  EXPECT_EQ(frame->keywordText.Get(), text);
  EXPECT_EQ(fade->main.Get(), picture);
  // The first child has an image too, which shows that the choice goes by position and not by the
  // first image found.
  EXPECT_NE(frame->main.Get(), back);
}

TEST_F(PictureMatchReviewTest, EveryFrameIsAskedOnceAndOnlyTheBlinkingOneTakesATap) {
  auto* reviewer = built->Open(ReviewTexts(7), "light", "blink", "click");
  ASSERT_EQ(reviewer, built->pictureMatchReview_7.Get());
  EXPECT_FALSE(built->pictureMatchReview_6->gameObject()->activeSelf());
  // During the light show a tap on any frame does nothing.
  StepSeconds(2.5f, ActivityTest::kFrame);
  // Seven frames visited twice at 0.6 s a clip take at least 8.4 s, so 2.5 s falls inside the
  // light show.
  ASSERT_FALSE(reviewer->isPlaying);
  for (auto& frame : reviewer->Frames) ActivityTest::Tap(At(frame.Get()), 1);
  EXPECT_TRUE(events.records.empty());

  std::vector<std::string> asked;
  for (int turn = 0; turn < 7; ++turn) {
    // isPlaying turns true when a frame blinks and waits for its tap. The limit of 30 s is wide
    // because the first turn also waits out the light show.
    ASSERT_TRUE(StepUntil([&] { return reviewer->isPlaying; }, 30)) << turn;
    auto* current = reviewer->currentFrame.Get();
    // Another frame, not blinking, is ignored.
    for (auto& frame : reviewer->Frames)
      if (frame.Get() != current) {
        ActivityTest::Tap(At(frame.Get()), 1);
        break;
      }
    // The count has not grown since the last turn, so the tap on the other frame logged nothing.
    ASSERT_EQ(events.records.size(), asked.size());
    ActivityTest::Tap(At(current), 1);
    ASSERT_EQ(events.records.size(), asked.size() + 1);
    EXPECT_EQ(events.records.back(), "{\"interactedWord\":\"" + current->keywordString() + "\"}");
    EXPECT_TRUE(current->keywordText->gameObject()->activeSelf());
    EXPECT_TRUE(reviewer->BigReviewBlack->activeSelf());
    // Tapped again while its result card shows: nothing.
    ActivityTest::Tap(At(current), 1);
    EXPECT_EQ(events.records.size(), asked.size() + 1);
    asked.push_back(current->keywordString());
    // The darkness goes when the card is done, so the next turn starts clear of this one.
    ASSERT_TRUE(StepUntil([&] { return !reviewer->BigReviewBlack->activeSelf(); }, 10));
  }
  // The order is random, so the words are sorted first; seven turns giving seven different words
  // mean that none was asked twice.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"word0", "word1", "word2", "word3", "word4", "word5", "word6"}));
  ASSERT_TRUE(StepUntil([&] { return reviewer->finished(); }, 3));
}

// The tap's record goes out as the details of an answer event, not as a plain record.
class AnswerEvents : public CommonDataCollectionManager {
 public:
  void DataCollectionLogRecord(const std::string& json) override { plain.push_back(json); }
  // Keeps the two overloads apart, so a record sent the wrong way lands in `plain` and is noticed.
  void DataCollectionLogRecord(DataCollectionCommonActivityReq req) override {
    answers.emplace_back(req.eventName, req.specificField);
  }
  std::vector<std::string> plain;
  std::vector<std::pair<std::string, std::string>> answers;
};

TEST_F(PictureMatchReviewTest, ATapIsLoggedAsAnAnswerEventWithItsWord) {
  auto answers = std::make_shared<AnswerEvents>();
  // Put in place before the review opens, so the tap below reports to this collector.
  CommonDataCollectionManager::SetInstance(answers);
  auto* reviewer = built->Open(ReviewTexts(6), "light", "blink", "click");
  ASSERT_NE(reviewer, nullptr);
  EXPECT_EQ(built->lightOnSound, "light");
  EXPECT_EQ(built->lightBlinkSound, "blink");
  EXPECT_EQ(built->lightClickSound, "click");
  ASSERT_TRUE(StepUntil([&] { return reviewer->isPlaying; }, 30));
  auto* current = reviewer->currentFrame.Get();
  ActivityTest::Tap(At(current), 1);
  ASSERT_EQ(answers->answers.size(), 1u);
  EXPECT_EQ(answers->answers[0].first, "action_response");
  EXPECT_EQ(answers->answers[0].second, "{\"interactedWord\":\"" + current->keywordString() + "\"}");
  EXPECT_TRUE(answers->plain.empty());
  // The hits of the tap stay readable after it has been handled.
  EXPECT_FALSE(reviewer->raycastResults.empty());
}

TEST_F(PictureMatchReviewTest, TypedEntriesKeepKeywordsWithCommasWhole) {
  // The pictures and sounds stay empty, so this also shows that a layout opens with the words
  // alone. Entry k must land in frame k.
  std::vector<keywordData> entries(6);
  for (int k = 0; k < 6; ++k) entries[k].keyword_text = "word, " + std::to_string(k);
  auto* reviewer = built->Open(entries, "light", "blink", "click");
  ASSERT_NE(reviewer, nullptr);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(reviewer->Frames[k]->keywordString(), "word, " + std::to_string(k));
}

TEST_F(PictureMatchReviewTest, CountsOutsideSixToNineOpenNoLayout) {
  // The nearest counts on either side of the range; the smallest and largest layouts must not step
  // in for them.
  for (int count : {5, 10}) {
    EXPECT_EQ(built->Open(ReviewTexts(count), "light", "blink", "click"), nullptr) << count;
    for (auto* layout : {built->pictureMatchReview_6.Get(), built->pictureMatchReview_9.Get()})
      EXPECT_FALSE(layout->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace Exercise_PictureMatch_Review
