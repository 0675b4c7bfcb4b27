#pragma once
// The voice recording activity's test fixture, shared by its test files.
#include "activities/speaking/voice_recording/VoiceRecordingManager.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/speaking/voice_recording/VoiceRecordingScene.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Text.h"

namespace Common::VoiceRecording {

class VoiceRecordingTest : public SpeakingTest::SpeakingWorld {
 protected:
  VoiceRecordingTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  // Opens the rhyme sample page (three keywords) and steps past the intro and the tutorial.
  VoiceRecordingManager* Open() {
    ActivityTest::OpenPage("vaz_activities_p094");
    auto* m = VoiceRecordingManager::Instance();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded() && !m->IsTutorial(); }));
    StepSeconds(1.5f);  // the record button's tap lock
    return m;
  }
  static std::string Counter(VoiceRecordingManager* m) {
    return m->numberCounter->GetComponentInChildren<Engine::Text>()->text();
  }
  static bool Shown(const Engine::Ref<NextButton>& b) {
    return b->button->GetComponent<Engine::Image>()->enabled() && b->button->interactable();
  }
  // A tap at the drawn place of a part's object.
  template <class Part>
  static void Tap(const Engine::Ref<Part>& part) {
    ActivityTest::Tap(ActivityTest::At(part->gameObject()));
  }
  // A recording the child stops after `seconds`; steps until its stamp is gone.
  void RecordFor(VoiceRecordingManager* m, float seconds) {
    SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav(m->MasterInfo().KeywordText[m->currentIdx()]));
    Tap(m->recordButton);
    // The clock stands while the socket connects in real time, so a slow connect takes no recording time.
    ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
    StepSeconds(seconds);
    if (m->recordState() == RecordState::Recording) Tap(m->recordButton);
    ASSERT_TRUE(StepUntil(
        [&] { return m->recordButton->button->interactable() && !m->result->gameObject()->activeSelf(); }));
  }

  // The committed resources only: the steps below are timed for the sample rows without the
  // clips the build makes.
  Engine::ScopedResourceRoot committedOnly{Engine::Resources::Root()};
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

}  // namespace Common::VoiceRecording
