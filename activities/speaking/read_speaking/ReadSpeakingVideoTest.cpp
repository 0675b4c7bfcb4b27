#include "activities/speaking/read_speaking/ReadSpeakingTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Resources.h"

namespace ReadSpeaking {
namespace {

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

// With no server to ask, offline play beside a reachable server or no service address at all (the
// embedded default), the round plays the clip built in under its video's path: no signed address
// is asked for, no message box comes, and the question follows the video as usual.
TEST_F(ReadSpeakingTest, WithNoServerToAskTheRoundPlaysItsBuiltInClip) {
  // The message client still points at the server: a request would reach it.
  UseMessageServer();
  const auto service = WebServiceSettings::Current();
  struct Case {
    const char* name;
    bool offlinePlay, serviceAddress;
  };
  for (auto [name, offlinePlay, serviceAddress] :
       {Case{"offline play", true, true}, Case{"no service address", false, false}}) {
    SCOPED_TRACE(name);
    *CommonGlobalStateData::IsOfflineMode = offlinePlay;
    WebServiceSettings::Configure(serviceAddress ? service : WebServiceSettings{});
    ASSERT_FALSE(ReadSpeakingGameManager::HasVideoService());
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    auto* player = m->controller->VideoPlayer();
    ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying() && player->isPlaying(); }));
    auto builtIn = Engine::Resources::Load<Engine::VideoClip>("read_speaking/cat_milk");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(player->source, Engine::VideoSource::VideoClip);
    EXPECT_EQ(player->clip, builtIn);
    EXPECT_TRUE(player->url.empty());
    EXPECT_EQ(m->LocalClip(), builtIn);
    EXPECT_TRUE(m->StreamingURL().empty());
    EXPECT_EQ(builtIn->width(), 1280);
    EXPECT_EQ(builtIn->height(), 720);
    // Frames over the file's length, which its sound track makes a little longer.
    EXPECT_NEAR(builtIn->frameRate(), 30, 0.1);
    // The clip is the made video file of the content, not a length alone.
    std::filesystem::path file;
    for (const auto& root : Engine::Resources::Roots())
      if (std::filesystem::exists(root / "read_speaking/cat_milk.mp4"))
        file = root / "read_speaking/cat_milk.mp4";
    ASSERT_FALSE(file.empty()) << "the build makes read_speaking/cat_milk.mp4";
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_DOUBLE_EQ(builtIn->length(), Engine::VideoClip::FromFile(bytes, "cat_milk")->length());
    EXPECT_GT(builtIn->length(), 2.0);
    EXPECT_TRUE(peer.MessagesOf(3005).empty()) << "no signed address is asked for";
    EXPECT_FALSE(m->retryPanel->activeSelf());
    EXPECT_FALSE(MessageBoxPopup::IsShowing());
    EXPECT_TRUE(MessageBoxPopup::message->empty());

    // The controls know the clip's length.
    TapButton(m->controller->videoTouchButton);
    StepSeconds(0.3f);
    EXPECT_EQ(m->controller->totalTimeText->text(),
              ReadSpeakingVideoController::ConvertToTimeText(static_cast<float>(builtIn->length())));
    ASSERT_TRUE(StepUntil([&] { return QuestionReady(m); }));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(m->controller->playToggle->isOn());
    EXPECT_EQ(StepOf(m)->titleText->text(), m->MasterInfo()->QuestionText1);
    EXPECT_TRUE(peer.MessagesOf(3005).empty());
    EXPECT_TRUE(MessageBoxPopup::message->empty());
  }
}

TEST_F(ReadSpeakingTest, OfflineAVideoWithNoBuiltInClipShowsTheRetry) {
  ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSpeakingActivity>(
      "read_speaking_activity", "video_id_1 = 'read_speaking/no_such_clip.mp4'"));
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->retryPanel->activeSelf(); }));
  EXPECT_FALSE(m->HasVideo());
  EXPECT_TRUE(ActivityTest::Has(events.texts, ReadSpeakingGameManager::UrlFailText));
  StepSeconds(10);
  EXPECT_FALSE(m->IsVideoPlaying());
}

TEST_F(ReadSpeakingTest, WithoutAnAnswerTheRetryComesAfterTheTimeOut) {
  // A server to ask but no message client: the request is never answered.
  UseServiceAddresses();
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

}  // namespace
}  // namespace ReadSpeaking
