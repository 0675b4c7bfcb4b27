#include "activities/speaking/voice_recording/timed/VoiceRecordingManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "activities/common/recorder/SpeakingTest.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"

namespace SteamActivity {
namespace {

// What the completion passed on, and when. The score starts at -1, so a report that never came
// differs from a failed one, which scores 0.
struct Report {
  bool success = false;
  float score = -1;
  std::string transcript;
  // Game seconds from the start call to the completion.
  float at = 0;
};

class VoiceRecordingManagerTest : public SpeakingTest::SpeakingWorld {
 protected:
  VoiceRecordingManager* Make() {
    return Engine::GameObject::Create("VoiceRecordingManager")->AddComponent<VoiceRecordingManager>();
  }
  // Starts a recording and steps until its completion.
  Report Record(VoiceRecordingManager* recorder, float length, const std::string& text,
                std::function<void()> during = {}) {
    // Stays empty until the completion runs, which lets the loop below tell "not yet" from a
    // reported failure.
    std::optional<Report> report;
    float start = Engine::Time::time();
    recorder->StartSpeechRecognizer(
        length, text, [&](bool success, float score, const std::string& transcript) {
          report = Report{success, score, transcript, Engine::Time::time() - start};
        });
    // Runs after the start call but before the helper's own stepping, so a test can stop, pause or
    // watch the attempt while it is under way.
    if (during) during();
    EXPECT_TRUE(StepUntil([&] { return report.has_value(); }));
    return report.value_or(Report{});
  }
};

TEST_F(VoiceRecordingManagerTest, RecordsForTheLengthAndThreeSecondsMoreAndScores) {
  auto& peer = UseSocket();
  peer.SetHeard("the cat sat on a mat");
  auto* recorder = Make();
  EXPECT_EQ(VoiceRecordingManager::instance(), recorder);
  // This second recorder wakes while the first still exists, so it must not take over the
  // instance.
  Make();
  EXPECT_EQ(VoiceRecordingManager::instance(), recorder) << "the first recorder stays the instance";
  // The clock stands while the socket connects in real time, so a slow connect takes no recording time.
  auto report = Record(recorder, 2.5f, "The cat sat on the mat.", [&] {
    ASSERT_TRUE(WaitUntil([&] { return recorder->Cycle().IsExecuting() && recorder->Cycle().Clip(); }));
  });
  EXPECT_TRUE(report.success);
  // "thecatsatonamat" against "thecatsatonthemat": distance 3 over 15.
  EXPECT_FLOAT_EQ(report.score, 1.0f - 3.0f / 15.0f);
  EXPECT_EQ(report.transcript, "the cat sat on a mat");
  // One frame before the start, 5.5 s of recording, then the end of the stream.
  EXPECT_GE(report.at, 5.6f - 0.01f);
  // The timer runs 2.5 + 3 = 5.5 s but the clip is cut to whole seconds, so it fills at 5 s and
  // the last half second adds nothing.
  EXPECT_NEAR(recorder->Cycle().RecordedSeconds(), 5.0f, 0.01f) << "the 5 s clip filled up";
  EXPECT_FLOAT_EQ(recorder->GetRecordedUserVoices()->length(), 5.0f);
  auto sessions = peer.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].targetTranscript, "The cat sat on the mat.");
  EXPECT_EQ(sessions[0].sampleRate, 16000);
}

TEST_F(VoiceRecordingManagerTest, AnEarlyStopEndsAtTheNextFrame) {
  UseSocket();
  auto* recorder = Make();
  auto report = Record(recorder, 10, "hello", [&] {
    // Stopping only after the clip exists makes this a stop of a running session, not of one still
    // connecting.
    ASSERT_TRUE(WaitUntil([&] { return recorder->Cycle().IsExecuting() && recorder->Cycle().Clip(); }));
    recorder->StopSpeechRecognizer();
  });
  EXPECT_TRUE(report.success);
  EXPECT_FLOAT_EQ(report.score, 1.0f);
  // A full attempt would need 10 + 3 = 13 s, so a shorter time shows that the stop ended the
  // timer.
  EXPECT_LT(report.at, 13.0f);
  EXPECT_FALSE(recorder->isRecording());
}

TEST_F(VoiceRecordingManagerTest, ALongerSentenceGetsALongerClip) {
  UseSocket();
  auto* recorder = Make();
  EXPECT_TRUE(Record(recorder, 2, "cat").success);
  // The clip is the length plus 3 s: 2 gives 5 here, and 6 gives 9 below. The same recorder is
  // used twice to show that the second start makes a new clip.
  EXPECT_FLOAT_EQ(recorder->Cycle().Clip()->length(), 5.0f);
  EXPECT_TRUE(Record(recorder, 6, "the cat sat on the mat").success);
  EXPECT_FLOAT_EQ(recorder->Cycle().Clip()->length(), 9.0f);
  EXPECT_GT(recorder->Cycle().RecordedSeconds(), 5.0f) << "not cut off at the first clip's length";
}

TEST_F(VoiceRecordingManagerTest, RefusalStartFailureAndSilenceReportFailure) {
  {
    auto& peer = UseSocket();
    Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, false);
    auto* recorder = Make();
    bool micStarted = false;
    auto report = Record(recorder, 1, "cat", [&] {
      // Looks at the microphone on ten separate frames, because a short start between two checks
      // at the ends would go unseen.
      for (int i = 0; i < 10; ++i) {
        Step();
        micStarted = micStarted || Engine::Microphone::IsRecording("");
      }
    });
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.score, 0.0f);
    EXPECT_FALSE(recorder->isMicAllowed());
    EXPECT_FALSE(micStarted) << "no recording without the permission";
    // The length of 1 plus 3 gives 4 s. Recording does not leave its timer loop when the start
    // fails, so the caller hears of a refusal only after that time.
    EXPECT_GE(report.at, 4.0f) << "the timer still runs the length and three seconds";
    // The permission is asked before the cycle starts, so a refusal never reaches the service.
    EXPECT_EQ(peer.FinishedConnections(), 0);
    // Put back for the cases below, which need to get past the permission.
    Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Granted, false);
  }
  {
    UseNoSocket();
    // Record works on the recorder it is given, so it does not matter that the first one is still
    // the instance.
    auto report = Record(Make(), 1, "cat");
    EXPECT_FALSE(report.success);
    EXPECT_GE(report.at, 4.0f) << "a failed start does not end the timer early";
    EXPECT_EQ(report.score, 0.0f);
  }
  {
    // Here the service is reached but closes, so the failure shows as a missing result: an empty
    // transcript and a score of 0.
    UseSocket(SpeakingTest::Answer::CloseAtOnce);
    auto report = Record(Make(), 1, "cat");
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.score, 0.0f);
    EXPECT_EQ(report.transcript, "");
  }
}

TEST_F(VoiceRecordingManagerTest, AResumeRestartsWithTheRealTarget) {
  auto& peer = UseSocket();
  auto* recorder = Make();
  auto report = Record(recorder, 4, "apple pie", [&] {
    // The pause must fall inside a running session, otherwise there would be no first session to
    // count below.
    ASSERT_TRUE(StepUntil([&] { return recorder->Cycle().IsExecuting() && recorder->Cycle().Clip(); }));
    Engine::AppLifecycle::SetPause(true);
    // One frame passes between pause and resume, so that the two do not fall in the same frame.
    Step();
    Engine::AppLifecycle::SetPause(false);
    // The clock stands while the new session connects.
    ASSERT_TRUE(WaitUntil([&] { return recorder->Cycle().IsExecuting() && recorder->Cycle().Clip(); }));
  });
  EXPECT_TRUE(report.success);
  EXPECT_FLOAT_EQ(report.score, 1.0f);
  // The resume opens a second session instead of continuing the first, and both must carry the
  // sentence that StartRecording was given.
  auto sessions = peer.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  for (auto& session : sessions) EXPECT_EQ(session.targetTranscript, "apple pie");
}

TEST_F(VoiceRecordingManagerTest, WithoutARecordingTheVoiceIsASilentClip) {
  auto* recorder = Make();
  auto clip = recorder->GetRecordedUserVoices();
  EXPECT_EQ(clip->name(), "null");
  EXPECT_EQ(clip->samples(), 1);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 30);
  EXPECT_EQ(recorder->GetUserVoiceWaveLength(), 0.0f);
}

}  // namespace
}  // namespace SteamActivity
