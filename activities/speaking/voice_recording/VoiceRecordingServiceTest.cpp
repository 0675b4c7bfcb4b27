#include "activities/speaking/voice_recording/VoiceRecordingTest.h"

#include <optional>

#include "appbase/services/FakeChildProfileTest.h"
#include "platform/device/Toast.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"

namespace Common::VoiceRecording {
namespace {

TEST_F(VoiceRecordingTest, WithoutTheSpeechServiceTheChildCanStillGoOn) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Tap(m->recordButton);
  ASSERT_TRUE(StepUntil([&] { return Shown(m->nextButton); }));
  // Grade 0 is TRY_AGAIN, the lowest, and it does not keep the next button from appearing.
  EXPECT_EQ(m->lastGrade(), 0);
  EXPECT_EQ(m->recordState(), RecordState::Idle);
  EXPECT_EQ(Engine::Toast::Current(),
            std::optional<std::string>(VoiceRecordingManager::ServiceUnreachableText));
  EXPECT_TRUE(events.records.empty()) << "nothing was recorded";
}

TEST_F(VoiceRecordingTest, AResumeDuringARecordingStartsTheAttemptAgain) {
  auto& peer = UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Tap(m->recordButton);
  ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
  Engine::AppLifecycle::SetPause(true);
  Step();
  EXPECT_EQ(m->recordState(), RecordState::Recording) << "the button keeps its state";
  Engine::AppLifecycle::SetPause(false);
  ASSERT_TRUE(StepUntil([&] { return Shown(m->nextButton); }));
  // The resume opens a second session for the same keyword instead of continuing the first, hence
  // two sessions that both expect "cat".
  auto sessions = peer.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  for (auto& session : sessions) EXPECT_EQ(session.targetTranscript, "cat");
  EXPECT_EQ(m->lastGrade(), 2);
  ASSERT_GE(events.records.size(), 2u);
  EXPECT_NE(events.records[0].find("\"recorded\""), std::string::npos) << "the interrupted recording";
}

TEST_F(VoiceRecordingTest, AFailedUploadIsLoggedWithoutTheProfileId) {
  UseSocket();
  auto& uploads = UseUploads();
  uploads.SetStoreStatus(500);
  FakeChildProfile::Install()->profile = [] {
    AppProfile profile;
    profile.profile_ID = "prof-7f3a";
    return std::optional<AppProfile>(profile);
  };
  // Capturing starts before the scene opens, so messages from set-up are searched as well.
  Engine::LogCapture log;
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  // Waiting for the failure message matters: without it the loop below could pass before the
  // upload had failed.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("VeskSpeech::Upload failed"); }));
  for (auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("prof-7f3a"), std::string::npos) << entry.message;
}

}  // namespace
}  // namespace Common::VoiceRecording
