#pragma once
// The read-aloud activity's test fixture, shared by its test files: the sample page opened with
// the message server signing the video addresses.
#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/speaking/read_speaking/ReadSpeakingQuizTextObject.h"
#include "activities/speaking/read_speaking/ReadSpeakingScene.h"
#include "activities/speaking/read_speaking/ReadSpeakingStepFourChoice.h"
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "activities/speaking/read_speaking/ReadspeakingVideoSlider.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/device/Toast.h"
#include "platform/input/Input.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "services/servers/MessageServerPeer.h"
#include "web/FakeAppControlTest.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"

namespace ReadSpeaking {

inline constexpr float kVideoSeconds = 2.0f;
inline constexpr const char* kPage = "vaz_activities_p103";

class ReadSpeakingTest : public SpeakingTest::SpeakingWorld {
 protected:
  ReadSpeakingTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
    FakeAppControl::Install();
  }

  // The service addresses are the message server's (whether or not a client talks to it).
  void UseServiceAddresses() {
    WebServiceSettings::Configure(
        {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), /*allowPlainHttp=*/true});
  }

  // The message server signs the sample's video paths; each signed address plays a short clip.
  void UseMessageServer() {
    UseServiceAddresses();
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-1";
    account.email = "acc-1@example.com";
    account.pw = "pw";
    // The speech uploads and the message server take the one access token of the process.
    account.accessToken =
        CommonGlobalStateData::accessToken().empty() ? "token-1" : CommonGlobalStateData::accessToken();
    peer.AddAccount(account);
    CommonGlobalStateData::accessToken() = account.accessToken;
    auto* client = Engine::GameObject::Create("AppManager");
    client->AddComponent<WebRequestManager>();
    Engine::DontDestroyOnLoad(client);
    for (auto* path :
         {"read_speaking/cat_milk.mp4", "read_speaking/dog_run.mp4", "read_speaking/bird_sing.mp4"})
      Engine::VideoPlayer::RegisterUrl(
          peer.SignedUrlFor(path), std::make_shared<Engine::VideoClip>(path, kVideoSeconds, 320, 180, 10));
  }

  ReadSpeakingGameManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = ReadSpeakingGameManager::Instance();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_FALSE(m->refused());
    }
    return m;
  }
  static ReadSpeakingStepFourChoice* StepOf(ReadSpeakingGameManager* m) { return m->stepFourChoice.Get(); }
  static void TapButton(const Engine::Ref<Engine::Button>& b) {
    ActivityTest::Tap(ActivityTest::At(b->gameObject()));
  }
  static bool Usable(const Engine::Ref<Engine::Button>& b) {
    return b->gameObject()->activeInHierarchy() && b->interactable();
  }
  // The question page has slid in and nothing plays on channel 0 (taps would be ignored).
  static bool QuestionReady(ReadSpeakingGameManager* m) {
    auto* step = StepOf(m);
    return step->IsMonitoring() && std::abs(step->transform()->localPosition().y) < 0.01f &&
           !ReadSpeakingStepFourChoice::ChannelZeroPlaying();
  }
  static int BoxOf(ReadSpeakingStepFourChoice* step, const std::string& text) {
    const auto& shown = step->RandomFourChoiceList();
    return static_cast<int>(std::find(shown.begin(), shown.end(), text) - shown.begin());
  }
  // Channel 0 silent for three frames: a sound that follows another has begun by then, and a tap
  // (pressed one frame, taken at its release) is not ignored.
  static bool Quiet(int& frames) {
    frames = ReadSpeakingStepFourChoice::ChannelZeroPlaying() ? 0 : frames + 1;
    return frames >= 3;
  }
  void TapBox(ReadSpeakingGameManager* m, int box) {
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { return Quiet(frames); }));
    TapButton(StepOf(m)->fourChoiceButtons[static_cast<size_t>(box)]);
  }
  // The record button as the child meets it: the first tap may only ask for the microphone.
  void StartRecording(ReadSpeakingStepFourChoice* step) {
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] { return Quiet(frames) && Usable(step->recordButton) && step->recordButton->enabled(); }));
    for (int i = 0; i < 3 && !step->IsRecording(); ++i) TapButton(step->recordButton);
    ASSERT_TRUE(step->IsRecording());
    // The clock stands while the recognizer connects, so the recording's own time has not run yet.
    ASSERT_TRUE(WaitUntil([&] { return step->Cycle().IsExecuting() && step->Cycle().Clip(); }));
  }
  // The first round's question answered right; stepped until the record button takes taps.
  void ToRecordPhase(ReadSpeakingGameManager* m) {
    auto* step = StepOf(m);
    ASSERT_TRUE(StepUntil([&] { return QuestionReady(m); }));
    TapBox(m, BoxOf(step, m->MasterInfo()->MultipleChoiceText1.front()));
    ASSERT_TRUE(StepUntil([&] { return step->RecordSprite() == RECRODBUTTONSTATE::RECORD_ABLE; }));
  }
  void WaitForResult(ReadSpeakingStepFourChoice* step) {
    ASSERT_TRUE(StepUntil([&] { return !step->IsRecording() && Usable(step->nextRoundButton); }));
  }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  Peers::MessageServerPeer peer;
};

}  // namespace ReadSpeaking
