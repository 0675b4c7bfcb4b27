/*
 * Plays a whole game through the scene, from the first count-down to the end, and checks what the
 * child sees and what is sent out. Rounds two and three take the straight path, while the first
 * adds wrong taps, a recording stopped early and a second reading. Uploads and records pile up
 * during play and are compared only after the last round, so the expected lists at the end depend
 * on exactly the taps and readings made in the loop.
 */
#include "activities/speaking/read_speaking/ReadSpeakingTest.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Lessons::LessonGaugeCountCountingUI;

namespace ReadSpeaking {
namespace {

using Keys = std::vector<std::string>;

Keys KeysOf(const std::string& json) { return ActivityTest::RecordKeys(json); }

TEST_F(ReadSpeakingTest, ThreeRoundsAreWatchedAnsweredRecordedUploadedAndLogged) {
  auto& socket = UseSocket();
  auto& uploads = UseUploads();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* step = StepOf(m);
  auto* player = m->controller->VideoPlayer();
  const Row& row = *m->MasterInfo();
  // Pointers into the manager's row, one list per round; the first entry of each list is the right
  // answer.
  const std::vector<std::string>* choices[] = {&row.MultipleChoiceText1, &row.MultipleChoiceText2,
                                               &row.MultipleChoiceText3};
  const std::string questions[] = {row.QuestionText1, row.QuestionText2, row.QuestionText3};

  for (int round = 0; round < 3; ++round) {
    // Count-down and zoom, then the video from its signed address.
    ASSERT_TRUE(StepUntil([&] { return m->countDown->activeSelf(); })) << round;
    EXPECT_FALSE(m->IsVideoPlaying());
    ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying(); })) << round;
    EXPECT_EQ(player->url, peer.SignedUrlFor(m->VideoID()[static_cast<size_t>(round)]));
    // The zoom ends at 1.6, so 1.59 leaves room for rounding in the last step.
    EXPECT_TRUE(StepUntil([&] { return m->background->localScale().x > 1.59f; })) << "zoomed to the video";
    ASSERT_TRUE(StepUntil([&] { return QuestionReady(m); })) << round;
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(m->controller->playToggle->isOn()) << "the toggle goes off at the end";
    EXPECT_EQ(step->titleText->text(), questions[round]);
    EXPECT_TRUE(step->QuizObjects()[static_cast<size_t>(round)]->ThisBody()->activeSelf());
    if (round > 0) {
      EXPECT_FALSE(step->QuizObjects()[static_cast<size_t>(round - 1)]->ThisBody()->activeSelf());
    }

    const auto& right = choices[round]->front();
    if (round == 0) {
      // A wrong box twice (counted once), another wrong box, then the right one: 1, 0, 2, 3.
      int wrong = BoxOf(step, (*choices[0])[1]), other = BoxOf(step, (*choices[0])[2]);
      TapBox(m, wrong);
      // The wrong mark must be up before the same box is tapped again, so that the second tap
      // counts as a repeat.
      ASSERT_TRUE(
          StepUntil([&] { return step->fourChoiceWrongIcon[static_cast<size_t>(wrong)]->activeSelf(); }));
      TapBox(m, wrong);
      TapBox(m, other);
      // Three wrong taps make two tries, as the repeat adds none.
      EXPECT_EQ(step->TryCount(), 2);
    }
    TapBox(m, BoxOf(step, right));
    EXPECT_FALSE(step->fourChoiceButtons[0]->interactable()) << "the boxes close on the right answer";
    ASSERT_TRUE(StepUntil([&] { return step->RecordSprite() == RECRODBUTTONSTATE::RECORD_ABLE; }));
    EXPECT_TRUE(step->QuizObjects()[static_cast<size_t>(round)]->AnswerObject()->activeSelf());

    // The child's recording: the answer's clip and 3 s.
    SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav("cat"));
    StartRecording(step);
    float clipSeconds = step->CurrentAnswerChoice().textAudio->length();
    EXPECT_FLOAT_EQ(step->RecordingTime(), clipSeconds + 3);
    // The clip is cut to whole seconds: a 1.2 s answer allows 4.2 s of recording and gives a 4 s
    // clip. The added half guards the clip's own length against rounding just below 4.
    EXPECT_EQ(static_cast<int>(step->Cycle().Clip()->length() + 0.5f), static_cast<int>(clipSeconds + 3));
    if (round == 0) {
      // Stopped by a second tap after 1.2 s: the fill empties at once, the result still comes.
      StepSeconds(1.2f);
      TapButton(step->recordButton);
      EXPECT_EQ(step->recordGageImage->fillAmount(), 0.0f);
      WaitForResult(step);
      EXPECT_EQ(step->LastStamp(), 0) << "a good reading is awesome";
      // A second attempt that reads something else: only this one is uploaded and logged.
      socket.SetHeard("nothing like it");
      StartRecording(step);
      WaitForResult(step);
      EXPECT_EQ(step->LastStamp(), 2);
      // Drops the set phrase, or the later rounds would not earn stamp 0.
      socket.SetHeard(std::nullopt);
    } else {
      WaitForResult(step);
      EXPECT_EQ(step->LastStamp(), 0);
    }
    EXPECT_TRUE(step->IsPlayAble());
    ASSERT_TRUE(StepUntil([&] {
      return step->QuizObjects()[static_cast<size_t>(round)]->ListenButton()->interactable();
    })) << "the listen button comes back after the replay";
    const char* count = round == 0 ? "01" : round == 1 ? "02" : "03";
    EXPECT_TRUE(StepUntil([&] {
      return static_cast<LessonGaugeCountCountingUI*>(m->countingUI.Get())->countText->text() == count;
    })) << "the gauge counts the round once";
    if (round == 2) {
      EXPECT_EQ(step->nextRoundButton->GetComponent<Engine::Image>()->sprite(), step->nextRoundToDoneImage);
    }
    TapButton(step->nextRoundButton);
    if (round < 2) {
      // Waits for the count to move on, so the next pass does not check this round's state.
      ASSERT_TRUE(StepUntil([&] { return m->CurrentRoundCount() == round + 1; }));
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !m->backButton->gameObject()->activeSelf(); }));
  EXPECT_EQ(m->CurrentRoundCount(), 3);

  // Four readings were made but three uploads are due, one per round in round order.
  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 3; }));
  auto recordings = uploads.Recordings();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(recordings[i].sentence, row.OutroSentenceAudioUpload[i]) << i;
  EXPECT_TRUE(uploads.Violations().empty());

  std::vector<nlohmann::json> boxes, readings;
  for (auto& json : events.records) {
    auto keys = KeysOf(json);
    // The two kinds of record are told apart by their first key, so key order matters here; parsed
    // JSON would have it sorted.
    if (keys.front() == "lineUp") {
      EXPECT_EQ(keys, (Keys{"lineUp", "question", "randomInfo", "attemptNumber", "answer", "isCorrect"}))
          << json;
      boxes.push_back(ActivityTest::ParsedRecord(json));
    } else {
      EXPECT_EQ(keys, (Keys{"interactedText", "durationRecord", "SRscore"})) << json;
      readings.push_back(ActivityTest::ParsedRecord(json));
    }
  }
  struct Box {
    int lineUp, attempt;
    bool correct;
  };
  // Line-up counts rounds from 1. The repeated wrong tap is logged as attempt 0, the right one
  // after two counted misses as 3, and each new round starts again at 1.
  const Box expected[] = {{1, 1, false}, {1, 0, false}, {1, 2, false},
                          {1, 3, true},  {2, 1, true},  {3, 1, true}};
  // Stops here on a wrong count, since the loop indexes both lists together.
  ASSERT_EQ(boxes.size(), std::size(expected));
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i]["lineUp"], expected[i].lineUp) << i;
    EXPECT_EQ(boxes[i]["attemptNumber"], expected[i].attempt) << i;
    EXPECT_EQ(boxes[i]["isCorrect"], expected[i].correct) << i;
    // The record's "question" holds the right answer's words, not the title shown on the page.
    EXPECT_EQ(boxes[i]["question"], choices[expected[i].lineUp - 1]->front()) << i;
    EXPECT_EQ(boxes[i]["randomInfo"].size(), 4u) << i;
  }
  EXPECT_EQ(boxes[0]["answer"], (*choices[0])[1]);
  ASSERT_EQ(readings.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(readings[i]["interactedText"], choices[i]->front()) << i;
  // Round one's good first reading would score higher; a low score shows that the second reading
  // replaced it.
  EXPECT_LT(readings[0]["SRscore"].get<double>(), 0.5) << "the last attempt's score";
  EXPECT_GE(readings[1]["SRscore"].get<double>(), 0.8);
  // The length of the recording clip: the round's recording length in whole seconds.
  double full = static_cast<int>(step->CurrentAnswerChoice().textAudio->length() + 3);
  // Round three's recording ran to its end without a stopping tap, so its duration is the full
  // clip.
  EXPECT_NEAR(readings[2]["durationRecord"].get<double>(), full, 0.01);
}

}  // namespace
}  // namespace ReadSpeaking
