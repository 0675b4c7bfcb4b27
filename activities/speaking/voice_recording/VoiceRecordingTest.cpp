#include "activities/speaking/voice_recording/VoiceRecordingManager.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/speaking/recorder/SpeakingTest.h"
#include "activities/speaking/voice_recording/VoiceRecordingScene.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/state/PlayState.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/Resources.h"
#include "platform/device/Toast.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/ui/Text.h"

namespace Common::VoiceRecording {
namespace {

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
  static bool Shown(const Engine::Ref<Engine::Button>& b) {
    return b->GetComponent<Engine::Image>()->enabled() && b->interactable();
  }
  static void Tap(const Engine::Ref<Engine::Button>& b) {
    ActivityTest::Tap(ActivityTest::At(b->gameObject()));
  }
  // A recording the child stops after `seconds`; steps until its stamp is gone.
  void RecordFor(VoiceRecordingManager* m, float seconds) {
    SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav(m->MasterInfo().KeywordText[m->currentIdx()]));
    Tap(m->recordButton);
    // The clock stands while the socket connects in real time, so a slow connect takes no recording time.
    ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
    StepSeconds(seconds);
    if (m->recordState() == RecordState::Recording) Tap(m->recordButton);
    ASSERT_TRUE(
        StepUntil([&] { return m->recordButton->interactable() && !m->result->gameObject()->activeSelf(); }));
  }

  // The committed resources only: the steps below are timed for the sample rows without the
  // clips the build makes.
  Engine::ScopedResourceRoot committedOnly{Engine::Resources::Root()};
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(VoiceRecordingTest, ThreeKeywordsAreRecordedUploadedAndLogged) {
  UseSocket();
  auto& uploads = UseUploads();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->count(), 3);
  EXPECT_EQ(Counter(m), "03");
  EXPECT_FALSE(Shown(m->nextButton));

  // A tap within a second of the start is ignored: the recording goes on.
  Tap(m->recordButton);
  ASSERT_TRUE(StepUntil([&] { return m->recordState() == RecordState::Recording; }));
  Tap(m->recordButton);
  EXPECT_EQ(m->recordState(), RecordState::Recording) << "locked for a second";
  ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
  // Nobody taps: stopped after 5 s; then the replay of the recorded time and the stamp.
  ASSERT_TRUE(StepUntil([&] { return m->recordState() == RecordState::Idle; }));
  EXPECT_TRUE(m->nextButton->GetComponent<Engine::Image>()->enabled());
  EXPECT_FALSE(m->nextButton->interactable()) << "until the stamp is gone";
  ASSERT_TRUE(StepUntil([&] { return m->result->gameObject()->activeSelf(); }));
  EXPECT_EQ(m->lastGrade(), 2);
  ASSERT_TRUE(StepUntil([&] { return Shown(m->nextButton); }));

  // A second, shorter recording replaces the first: only it is uploaded.
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  EXPECT_EQ(m->currentIdx(), 1);
  EXPECT_FALSE(Shown(m->nextButton));
  ASSERT_TRUE(StepUntil([&] { return Counter(m) == "02" && m->recordButton->interactable(); }));
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  ASSERT_TRUE(StepUntil([&] { return Counter(m) == "01" && m->recordButton->interactable(); }));
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  EXPECT_FALSE(m->nextButton->GetComponent<Engine::Image>()->enabled());
  EXPECT_TRUE(Shown(m->doneButton)) << "the last keyword ends with done";
  Tap(m->doneButton);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());

  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 3; }));
  auto recordings = uploads.Recordings();
  EXPECT_TRUE(uploads.Violations().empty());

  // Each recording and each playback, in the record's key order.
  std::vector<std::string> actions;
  for (auto& json : events.records) {
    auto record = nlohmann::ordered_json::parse(json);
    std::vector<std::string> keys;
    for (auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"interactedWord", "learnerAction", "durationRecord"})) << json;
    actions.push_back(record["interactedWord"].get<std::string>() + ":" +
                      record["learnerAction"].get<std::string>());
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"cat:recorded", "cat:played", "cat:recorded", "cat:played",
                                               "hat:recorded", "hat:played", "bat:recorded", "bat:played"}));
  auto first = nlohmann::json::parse(events.records.front());
  EXPECT_NEAR(first["durationRecord"].get<double>(), 5000.0, 1.0);

  // Each keyword's last recording is uploaded: what was recorded, without the silence that pads the
  // clip to whole seconds (an MP3 frame or two give or take).
  std::map<std::string, double> recordedMs;
  for (auto& json : events.records) {
    auto record = nlohmann::json::parse(json);
    if (record["learnerAction"] == "recorded") recordedMs[record["interactedWord"]] = record["durationRecord"];
  }
  const char* words[] = {"cat", "hat", "bat"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recordings[i].sentence, std::string("a ") + words[i]);
    EXPECT_NEAR(recordings[i].frames, recordedMs[words[i]] * 16, 2400) << i;
  }
}

TEST_F(VoiceRecordingTest, WithoutTheSpeechServiceTheChildCanStillGoOn) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Tap(m->recordButton);
  ASSERT_TRUE(StepUntil([&] { return Shown(m->nextButton); }));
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
  auto sessions = peer.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  for (auto& session : sessions) EXPECT_EQ(session.targetTranscript, "cat");
  EXPECT_EQ(m->lastGrade(), 2);
  ASSERT_GE(events.records.size(), 2u);
  EXPECT_NE(events.records[0].find("\"recorded\""), std::string::npos) << "the interrupted recording";
}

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
  ActivityTest::OpenPage("vaz_activities_p094");
  auto* m = VoiceRecordingManager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  ASSERT_TRUE(m->IsTutorial()) << "a first play";
  auto handOver = [&](const Engine::Ref<Engine::Button>& b) {
    return m->hand->activeSelf() && m->hand->transform()->position() == b->transform()->position();
  };
  EXPECT_TRUE(handOver(m->keywordButton)) << "the hand starts on the word";

  // While it lasts the record button takes no tap.
  StepSeconds(1.5f);
  Tap(m->recordButton);
  Step();
  EXPECT_EQ(m->recordState(), RecordState::Idle);

  ASSERT_TRUE(ActivityTest::StepUntil([&] { return handOver(m->recordButton); }));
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
  *PlayState::OnCallTutorialAble = [] { *PlayState::isTutorial = false; };
  ActivityTest::OpenPage("vaz_activities_p094");
  auto* m = VoiceRecordingManager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  EXPECT_FALSE(m->IsTutorial());
  EXPECT_FALSE(m->hand->activeSelf());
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
  Engine::LogCapture log;
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  ASSERT_TRUE(StepUntil([&] { return log.Contains("VeskSpeech::Upload failed"); }));
  for (auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("prof-7f3a"), std::string::npos) << entry.message;
}

TEST(VoiceRecordingInfoTest, BundlesFollowTheSeries) {
  struct Case {
    ProjectType type;
    int id;
    const char* sounds;
    const char* images;
  };
  for (auto [type, id, sounds, images] : {
           Case{ProjectType::RHYME_1, 10001, "Sounds_rhyme_voice_recording", "rh01_voicerecording_10001"},
           Case{ProjectType::TALK_2, 20003, "Sounds_talk_voice_recording", "t02_voicerecording_20003"},
           Case{ProjectType::ZENTRI_NATURE, 30002, "Sounds_zentri_voice_recording",
                "ztn_voicerecording_30002"},
           Case{ProjectType::ZENTRI_STEM, 20001, "Sounds_zentri_voice_recording", "zts_voicerecording_20001"},
           Case{ProjectType::ZENTRI_1, 10001, "Sounds_zentri_voice_recording", "zt_voicerecording_10001"},
           Case{ProjectType::READ, 10001, "", ""},
       }) {
    EXPECT_EQ(InfoSetter::SoundBundleName(type), sounds);
    EXPECT_EQ(InfoSetter::ImageBundleName(type, id), images);
  }
}

TEST(VoiceRecordingInfoTest, AShortUploadListFallsBackToTheKeyword) {
  MasterInfoCommonVoiceRecording info;
  info.KeywordText = {"cat", "dog", "pig"};
  info.KeywordTextUpload = {"a cat", ""};
  EXPECT_EQ(info.UploadText(0), "a cat");
  EXPECT_EQ(info.UploadText(1), "dog");
  EXPECT_EQ(info.UploadText(2), "pig");
}

}  // namespace
}  // namespace Common::VoiceRecording
