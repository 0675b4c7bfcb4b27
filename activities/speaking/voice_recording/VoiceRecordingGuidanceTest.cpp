#include "activities/speaking/voice_recording/VoiceRecordingTest.h"

#include <algorithm>

#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Cursor.h"
#include "lessons/state/LessonSession.h"

namespace Common::VoiceRecording {
namespace {

TEST_F(VoiceRecordingTest, AnIdleRecordButtonPromptsEverySevenSeconds) {
  UseSocket();
  ActivityTest::Voice("Sounds_rhyme_voice_recording/affordance_sfx_10001", 0.5f);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto prompting = [] {
    auto* channel = SoundManager::FindAudioSource(VoiceRecordingManager::PromptChannel);
    return channel && channel->isPlaying();
  };
  // Open has let 1.5 s of the record button's seven pass.
  ASSERT_TRUE(ActivityTest::StepUntil(prompting, 7));
  StepSeconds(1);
  EXPECT_FALSE(prompting());
  // A recording stops the record button's prompt; the next button's comes 7 s after it shows.
  Tap(m->recordButton);
  ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
  bool prompted = false;
  for (int i = 0; i < 80; ++i) {
    Step();
    prompted = prompted || prompting();
  }
  EXPECT_FALSE(prompted);
}

TEST_F(VoiceRecordingTest, AFirstPlayPointsAtTheWordThenTheRecordButtonAndLocksTheButtons) {
  UseSocket();
  // The tutorial's first narration lasts 3 s, longer than the touch hand stays.
  ActivityTest::Voice("Sounds_rhyme_voice_recording/tutorial_audio_10001", 3.0f);
  ActivityTest::OpenPage("vaz_activities_p094");
  auto* m = VoiceRecordingManager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  ASSERT_TRUE(m->IsTutorial()) << "a first play";
  auto handOver = [&](Engine::Component* b) {
    return m->hand->activeSelf() && m->hand->transform()->position() == b->transform()->position();
  };
  EXPECT_TRUE(handOver(m->keywordButton.Get())) << "the hand starts on the word";
  auto* cursor = m->hand->GetComponent<Common::Cursor>();
  ASSERT_TRUE(cursor && cursor->image);
  EXPECT_TRUE(cursor->image->enabled()) << "shown as a touch hand";

  // While it lasts the record button takes no tap.
  StepSeconds(1.5f);
  Tap(m->recordButton);
  Step();
  EXPECT_EQ(m->recordState(), RecordState::Idle);
  // The touch hand fades out 2 s after it was shown, while the narration goes on.
  StepSeconds(0.7f);
  EXPECT_TRUE(handOver(m->keywordButton.Get()));
  EXPECT_FALSE(cursor->image->enabled());

  ASSERT_TRUE(ActivityTest::StepUntil([&] { return handOver(m->recordButton.Get()); }));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->IsTutorial(); }));
  EXPECT_FALSE(m->hand->activeSelf());
  auto at = [&](const std::string& name) {
    return std::find(events.audio.begin(), events.audio.end(), name) - events.audio.begin();
  };
  const auto tap = at("instruction_audio_dc_1"), yourTurn = at("instruction_audio_dc_2");
  EXPECT_LT(tap, static_cast<std::ptrdiff_t>(events.audio.size())) << "\"tap the record button\" was said";
  EXPECT_LT(tap, yourTurn);
  EXPECT_LT(yourTurn, static_cast<std::ptrdiff_t>(events.audio.size())) << "\"your turn\" was said";

  // Afterwards the child records.
  StepSeconds(1.5f);
  RecordFor(m, 1.5f);
  EXPECT_TRUE(Shown(m->nextButton));
}

TEST_F(VoiceRecordingTest, AReplayShowsNoTutorial) {
  UseSocket();
  Lessons::LessonSession::InstallTutorialCheck([] { Lessons::LessonSession::SetTutorial(false); });
  ActivityTest::OpenPage("vaz_activities_p094");
  auto* m = VoiceRecordingManager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  EXPECT_FALSE(m->IsTutorial());
  EXPECT_FALSE(m->hand->activeSelf());
}

}  // namespace
}  // namespace Common::VoiceRecording
