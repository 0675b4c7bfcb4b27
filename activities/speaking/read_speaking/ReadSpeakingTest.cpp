#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/speaking/read_speaking/ReadSpeakingQuizTextObject.h"
#include "activities/speaking/read_speaking/ReadSpeakingScene.h"
#include "activities/speaking/read_speaking/ReadSpeakingStepFourChoice.h"
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "activities/speaking/read_speaking/ReadspeakingVideoSlider.h"
#include "activities/speaking/recorder/SpeakingTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/device/Toast.h"
#include "platform/input/Input.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "tests/peers/MessageServerPeer.h"
#include "web/FakeAppControlTest.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"

namespace ReadSpeaking {
namespace {

using Keys = std::vector<std::string>;
constexpr float kVideoSeconds = 2.0f;
constexpr const char* kPage = "vaz_activities_p103";

Keys KeysOf(const std::string& json) {
  Keys keys;
  auto record = nlohmann::ordered_json::parse(json);
  for (auto& [key, value] : record.items()) keys.push_back(key);
  return keys;
}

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

  // The message server signs the sample's video paths; each signed address plays a short clip.
  void UseMessageServer() {
    WebServiceSettings::Configure(
        {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), /*allowPlainHttp=*/true});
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

TEST(ReadSpeakingTextTest, TimesAndLoggedAddresses) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (auto [seconds, text] : {Case{0, "0:00"}, Case{9.99f, "0:09"}, Case{75.9f, "1:15"}, Case{600, "10:00"},
                               Case{3599.5f, "59:59"}})
    EXPECT_EQ(ReadSpeakingVideoController::ConvertToTimeText(seconds), text) << seconds;
  EXPECT_EQ(ReadSpeakingGameManager::WithoutQuery("http://h/storage/a.mp4?signature=00ff"),
            "http://h/storage/a.mp4");
  EXPECT_EQ(ReadSpeakingGameManager::WithoutQuery("http://h/a.mp4"), "http://h/a.mp4");
}

TEST_F(ReadSpeakingTest, ThreeRoundsAreWatchedAnsweredRecordedUploadedAndLogged) {
  auto& socket = UseSocket();
  auto& uploads = UseUploads();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* step = StepOf(m);
  auto* player = m->controller->VideoPlayer();
  const Row& row = *m->MasterInfo();
  const std::vector<std::string>* choices[] = {&row.MultipleChoiceText1, &row.MultipleChoiceText2,
                                               &row.MultipleChoiceText3};
  const std::string questions[] = {row.QuestionText1, row.QuestionText2, row.QuestionText3};

  for (int round = 0; round < 3; ++round) {
    // Count-down and zoom, then the video from its signed address.
    ASSERT_TRUE(StepUntil([&] { return m->countDown->activeSelf(); })) << round;
    EXPECT_FALSE(m->IsVideoPlaying());
    ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying(); })) << round;
    EXPECT_EQ(player->url, peer.SignedUrlFor(m->VideoID()[static_cast<size_t>(round)]));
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
      ASSERT_TRUE(
          StepUntil([&] { return step->fourChoiceWrongIcon[static_cast<size_t>(wrong)]->activeSelf(); }));
      TapBox(m, wrong);
      TapBox(m, other);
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
      ASSERT_TRUE(StepUntil([&] { return m->CurrentRoundCount() == round + 1; }));
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !m->backButton->gameObject()->activeSelf(); }));
  EXPECT_EQ(m->CurrentRoundCount(), 3);

  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 3; }));
  auto recordings = uploads.Recordings();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(recordings[i].sentence, row.OutroSentenceAudioUpload[i]) << i;
  EXPECT_TRUE(uploads.Violations().empty());

  std::vector<nlohmann::json> boxes, readings;
  for (auto& json : events.records) {
    auto keys = KeysOf(json);
    if (keys.front() == "lineUp") {
      EXPECT_EQ(keys, (Keys{"lineUp", "question", "randomInfo", "attemptNumber", "answer", "isCorrect"}))
          << json;
      boxes.push_back(nlohmann::json::parse(json));
    } else {
      EXPECT_EQ(keys, (Keys{"interactedText", "durationRecord", "SRscore"})) << json;
      readings.push_back(nlohmann::json::parse(json));
    }
  }
  struct Box {
    int lineUp, attempt;
    bool correct;
  };
  const Box expected[] = {{1, 1, false}, {1, 0, false}, {1, 2, false},
                          {1, 3, true},  {2, 1, true},  {3, 1, true}};
  ASSERT_EQ(boxes.size(), std::size(expected));
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i]["lineUp"], expected[i].lineUp) << i;
    EXPECT_EQ(boxes[i]["attemptNumber"], expected[i].attempt) << i;
    EXPECT_EQ(boxes[i]["isCorrect"], expected[i].correct) << i;
    EXPECT_EQ(boxes[i]["question"], choices[expected[i].lineUp - 1]->front()) << i;
    EXPECT_EQ(boxes[i]["randomInfo"].size(), 4u) << i;
  }
  EXPECT_EQ(boxes[0]["answer"], (*choices[0])[1]);
  ASSERT_EQ(readings.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(readings[i]["interactedText"], choices[i]->front()) << i;
  EXPECT_LT(readings[0]["SRscore"].get<double>(), 0.5) << "the last attempt's score";
  EXPECT_GE(readings[1]["SRscore"].get<double>(), 0.8);
  // The recorded time in seconds, not the clip's capacity.
  double full = static_cast<int>(step->CurrentAnswerChoice().textAudio->length() + 3);
  EXPECT_GT(readings[2]["durationRecord"].get<double>(), 1.0);
  EXPECT_LE(readings[2]["durationRecord"].get<double>(), full + 0.01);
}

TEST_F(ReadSpeakingTest, WithoutTheSpeechServiceAnAttemptEndsAtScoreZero) {
  UseNoSocket();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ToRecordPhase(m);
  auto* step = StepOf(m);
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return Quiet(frames) && Usable(step->recordButton); }));
  for (int i = 0; i < 3 && !step->IsRecording(); ++i) TapButton(step->recordButton);
  ASSERT_TRUE(step->IsRecording());
  WaitForResult(step);
  EXPECT_EQ(step->SrScore(), 0.0);
  EXPECT_EQ(step->LastStamp(), 2);
  EXPECT_EQ(Engine::Toast::Current(),
            std::optional<std::string>(ReadSpeakingStepFourChoice::ServiceUnreachableText));
}

TEST_F(ReadSpeakingTest, AResumeDuringARecordingStartsTheAttemptAgainWithTheAnswer) {
  auto& socket = UseSocket();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ToRecordPhase(m);
  auto* step = StepOf(m);
  StartRecording(step);
  Engine::AppLifecycle::SetPause(true);
  Step();
  Engine::AppLifecycle::SetPause(false);
  EXPECT_TRUE(step->IsRecording());
  WaitForResult(step);
  auto sessions = socket.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  for (auto& session : sessions)
    EXPECT_EQ(session.targetTranscript, m->MasterInfo()->MultipleChoiceText1.front());
  EXPECT_EQ(step->LastStamp(), 0);
}

TEST_F(ReadSpeakingTest, AnEmptySignedUrlShowsTheRetryAndARetryPlaysTheVideo) {
  UseMessageServer();
  peer.SetSigner([](const std::string&) { return std::string(); });
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->retryPanel->activeSelf(); }));
  EXPECT_TRUE(m->StreamingURL().empty());
  EXPECT_FALSE(m->countDown->activeSelf());
  peer.SetSigner({});
  ASSERT_TRUE(StepUntil([&] { return m->introEnded(); }));
  TapButton(m->retryButton);
  EXPECT_FALSE(m->retryPanel->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying(); }));
  EXPECT_EQ(m->controller->VideoPlayer()->url, peer.SignedUrlFor("read_speaking/cat_milk.mp4"));
}

TEST_F(ReadSpeakingTest, WithoutAnAnswerTheRetryComesAfterTheTimeOut) {
  // No message client: the request is never answered.
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  EXPECT_FALSE(m->retryPanel->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->retryPanel->activeSelf(); },
                                      ReadSpeakingGameManager::UrlTimeoutSeconds + 1));
  EXPECT_TRUE(ActivityTest::Has(events.texts, ReadSpeakingGameManager::UrlFailText));
  UseMessageServer();
  TapButton(m->retryButton);
  ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying(); }));
}

TEST_F(ReadSpeakingTest, TheControlsSlideInShowTheTimesAndSeekOnRelease) {
  UseMessageServer();
  // A longer video, so that the controls can be used while it plays.
  Engine::VideoPlayer::RegisterUrl(peer.SignedUrlFor("read_speaking/cat_milk.mp4"),
                                   std::make_shared<Engine::VideoClip>("long", 75.9, 320, 180, 10));
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* controls = m->controller.Get();
  auto* player = controls->VideoPlayer();
  ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying() && player->isPlaying(); }));
  float hidden = controls->DefaultYPos();
  TapButton(controls->videoTouchButton);
  EXPECT_TRUE(controls->IsUiOn());
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(controls->transform()->localPosition().y,
                  hidden + ReadSpeakingVideoController::ShownOffset);
  EXPECT_EQ(controls->totalTimeText->text(), "1:15");
  // Refreshed every 0.1 s: at most a frame behind.
  auto shown = controls->remainTimeText->text();
  EXPECT_TRUE(shown == ReadSpeakingVideoController::ConvertToTimeText(controls->CurrentTime()) ||
              shown == ReadSpeakingVideoController::ConvertToTimeText(controls->CurrentTime() - 0.25f))
      << shown;

  // Dragging moves the shown time, not the video, until the finger is lifted.
  auto* bar = controls->videoSlider->slider->GetComponent<Engine::RectTransform>();
  Engine::Vector2 at = ActivityTest::At(bar->gameObject());
  Engine::Input::TouchDown(0, at);
  Step(ActivityTest::kFrame);
  ASSERT_TRUE(controls->videoSlider->IsTouching());
  double before = player->time();
  Engine::Input::TouchMove(0, at + Engine::Vector2{200, 0});
  StepSeconds(0.3f);
  EXPECT_LT(player->time(), before + 1.0) << "the video plays on where it was";
  float chosen = controls->videoSlider->CurrentTime();
  EXPECT_GT(chosen, 40.0f);
  Engine::Input::TouchUp(0);
  Step(ActivityTest::kFrame);
  EXPECT_NEAR(player->time(), chosen, 0.2);
  EXPECT_FALSE(controls->videoSlider->IsTouching());

  // A tap during the slide finishes it before the bar goes back.
  TapButton(controls->videoTouchButton);
  TapButton(controls->videoTouchButton);
  EXPECT_TRUE(controls->IsUiOn());
  TapButton(controls->videoTouchButton);
  StepSeconds(1.1f);
  EXPECT_FALSE(controls->IsUiOn());
  EXPECT_FLOAT_EQ(controls->transform()->localPosition().y, hidden);
}

TEST_F(ReadSpeakingTest, AFirstPlayPromptsEveryTenSecondsAndSpeaksOnlyThreeTimes) {
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->IsTutorial());
  auto* step = StepOf(m);
  ASSERT_TRUE(StepUntil([&] { return step->IsMonitoring(); }));
  const Row& row = *m->MasterInfo();
  for (int prompt = 1; prompt <= 4; ++prompt) {
    float waited = 0;
    while (step->FourChoicePrompts() < prompt && waited < 12) {
      Step(ActivityTest::kFrame);
      waited += ActivityTest::kFrame;
    }
    ASSERT_EQ(step->FourChoicePrompts(), prompt);
    EXPECT_GT(waited, prompt == 1 ? 0.0f : 9.9f) << prompt;
    auto expected = prompt <= 3 ? row.InstructionAudio[1] : row.AffordanceSfx[0];
    EXPECT_EQ(step->LastPromptSound(), expected) << prompt;
  }
  // A touch starts the count again.
  StepSeconds(8);
  ActivityTest::Tap(ActivityTest::At(m->background->gameObject()));
  StepSeconds(8);
  EXPECT_EQ(step->FourChoicePrompts(), 4);
}

TEST_F(ReadSpeakingTest, AMissingRowPlaysTheFirstRow) {
  ActivityTest::OpenScene("Read_speaking_scene", 103, 12345);
  auto* m = ReadSpeakingGameManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->refused());
  ASSERT_NE(m->MasterInfo(), nullptr);
  EXPECT_EQ(m->MasterInfo()->ReadSpeakingActivityMid, ReadSpeakingGameManager::FallbackRowKey);
}

TEST_F(ReadSpeakingTest, RowsThatCannotPlayAreRefused) {
  struct Case {
    const char* set;
    int key;
  };
  for (auto [set, key] :
       {Case{"instruction_audio = 'a;b'", 10001}, Case{"multiple_choice_audio_2 = 'a;b'", 10001},
        Case{"outro_sentence_audio_upload = 'a'", 10001},
        // Keys whose passages the scene cannot hold: below the first row, far beyond it.
        Case{"read_speaking_activity_mid = 9000", 9000}, Case{"read_speaking_activity_mid = 10500", 10500}}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSpeakingActivity>(
        "read_speaking_activity", set));
    ActivityTest::OpenScene("Read_speaking_scene", 103, key);
    auto* m = ReadSpeakingGameManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused()) << set;
    StepSeconds(3);
    EXPECT_FALSE(m->introEnded()) << set;
    EXPECT_TRUE(m->VideoID().empty() || m->StreamingURL().empty()) << set;
  }
}

}  // namespace
}  // namespace ReadSpeaking
