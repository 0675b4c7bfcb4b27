#include "activities/speaking/voice_recording/qa/VoiceRecorder.h"

#include <gtest/gtest.h>

#include "activities/common/recorder/SpeakingTest.h"
#include "activities/speaking/voice_recording/qa/VoiceRecorderScene.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ExerciseQAEtc {
namespace {

class VoiceRecorderTest : public SpeakingTest::SpeakingWorld {
 protected:
  // Registers the scene before loading it by name, then steps once so that the loaded objects are
  // ready for the test.
  VoiceRecorder* Open() {
    RegisterScene();
    Engine::SceneManager::LoadScene("Exercise_QA_Etc");
    Step();
    return Engine::FindObjectOfType<VoiceRecorder>();
  }
  // Calls the click handlers directly, without a tap position on the screen.
  static void TapEffect(int i) {
    Engine::GameObject::Find("Effect" + std::to_string(i))->GetComponent<Engine::Button>()->onClick.Invoke();
  }
};

TEST_F(VoiceRecorderTest, ARecordingShowsTheTranscriptAndStopsAfterTwentySeconds) {
  auto& peer = UseSocket();
  auto* recorder = Open();
  ASSERT_NE(recorder, nullptr);
  // The replay callback runs, but the audio source has no clip until a recording has started.
  TapEffect(0);
  EXPECT_FALSE(recorder->audioSource()->isPlaying()) << "nothing recorded yet";

  recorder->targetTranscriptInput->SetText("hello world");
  recorder->recordButton->onClick.Invoke();
  // The label changes within the click itself, before the connection is made, because
  // StartRecording runs up to its first wait at once.
  EXPECT_EQ(recorder->recordButtonText()->text(), "Stop");
  ASSERT_TRUE(StepUntil([&] { return recorder->activityIndicator->activeSelf(); }));
  ASSERT_TRUE(StepUntil([&] { return !recorder->IsExecuting(); }));
  // Update stops once the elapsed time plus 0.1 reaches 20, so near 19.9 s; the tolerance leaves
  // room for the frame that crosses the limit.
  EXPECT_NEAR(recorder->elapsedTime(), 19.9f, 0.11f);
  EXPECT_EQ(recorder->recordButtonText()->text(), "Record");
  // The stream's end reaches the main thread: the indicator goes.
  ASSERT_TRUE(StepUntil([&] { return !recorder->activityIndicator->activeSelf(); }));
  // The final transcript stays, followed by a space; the label shows the service's score.
  EXPECT_EQ(recorder->predictedTranscript(), "hello world ");
  EXPECT_EQ(recorder->predictedTranscriptLabel->text(), "score: 0.875\nhello world");
  auto sessions = peer.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].targetTranscript, "hello world");
  // The recorder passes RecordCycle::SampleRate to the recognizer, and the session reports that
  // rate.
  EXPECT_EQ(sessions[0].sampleRate, 16000);

  // An effect replays the recording through the mixer.
  TapEffect(2);
  EXPECT_TRUE(recorder->audioSource()->isPlaying());
  EXPECT_EQ(recorder->audioSource()->clip->length(), 20.0f) << "the clip is not trimmed";
}

TEST_F(VoiceRecorderTest, WithoutThePermissionTheFirstTapAsksAndTheNextRecords) {
  UseSocket();
  auto* recorder = Open();
  // With the answer scripted as denied, the recorder's second permission check fails too, so the
  // tap ends with the message.
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, false);
  recorder->recordButton->onClick.Invoke();
  EXPECT_EQ(recorder->errorLabel->text(), "Microphone access required.");
  EXPECT_FALSE(recorder->IsExecuting());
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Granted, false);
  recorder->recordButton->onClick.Invoke();
  // A new start clears the old error before it connects.
  EXPECT_EQ(recorder->errorLabel->text(), "");
  // The indicator is shown only after a successful start, so waiting for it makes the next tap a
  // stop.
  ASSERT_TRUE(StepUntil([&] { return recorder->activityIndicator->activeSelf(); }));
  // A second tap stops.
  recorder->recordButton->onClick.Invoke();
  EXPECT_EQ(recorder->recordButtonText()->text(), "Record");
  // The button says "Record" as soon as the stop is asked for, while the recognizer may need more
  // frames to finish.
  ASSERT_TRUE(StepUntil([&] { return !recorder->IsExecuting(); }));
}

TEST_F(VoiceRecorderTest, AServiceErrorIsShown) {
  UseNoSocket();
  auto* recorder = Open();
  recorder->targetTranscriptInput->SetText("cat");
  recorder->recordButton->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return !recorder->errorLabel->text().empty(); }));
  EXPECT_NE(recorder->errorLabel->text().find("IOException: Connecting"), std::string::npos)
      << recorder->errorLabel->text();
  // A failed connection puts the label back, so the button offers a new try.
  EXPECT_EQ(recorder->recordButtonText()->text(), "Record");
}

}  // namespace
}  // namespace ExerciseQAEtc
