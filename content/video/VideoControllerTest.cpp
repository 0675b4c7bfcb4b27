/*
 * Runs the controller in a simulated world and checks its time texts, its periodic network check
 * and the share of the video it measures as watched. Most tests start from a screen built by the
 * fixture: a 120 s clip already playing, with measuring switched on and one second gone. They then
 * change the network, click or seek, let simulated time pass and look at the player, the message
 * box and the collected segments.
 */
#include "content/video/VideoController.h"

#include <gtest/gtest.h>

#include <limits>

#include "content/bundles/ContentState.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/VideoClip.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"

namespace {

using Engine::NetworkReachability;
using VeskMedia::VideoController;

class VideoControllerTest : public PopupTest {
 protected:
  // Every test starts on Wi-Fi, so a later change of network counts as leaving it. Leaving the
  // screen is replaced by a counter, which keeps the scene stack out of these tests.
  void SetUp() override {
    PopupTest::SetUp();
    Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
    VideoController::GoBack() = [this] { ++wentBack; };
  }
  static void Reach(NetworkReachability state) {
    Engine::Reachability::Inject(state);
    Engine::Reachability::Poll();
  }
  // A streamed screen gets its clip registered under the address, so the player resolves the URL
  // without a download. The player is assigned before the first step, so the controller works with
  // this one. OnStartVideo comes last because it switches on the measuring that the collector
  // tests depend on.
  VideoController* Screen(bool streamed) {
    auto clip = std::make_shared<Engine::VideoClip>("song", 120.0, 16, 9, 30.0);
    auto* go = Engine::GameObject::Create("Video");
    auto* player = go->AddComponent<Engine::VideoPlayer>();
    if (streamed) {
      Engine::VideoPlayer::RegisterUrl("https://cdn.example/song.mp4", clip);
      player->source = Engine::VideoSource::Url;
      player->url = "https://cdn.example/song.mp4";
    } else {
      player->clip = clip;
    }
    auto* controller = go->AddComponent<VideoController>();
    controller->player = player;
    Step();  // the player starts on its own
    EXPECT_TRUE(player->isPlaying());
    controller->OnStartVideo();
    StepSeconds(1.0f);
    return controller;
  }
  // An empty text stands for "no box", so one string comparison covers both the message and its
  // absence.
  static std::string BoxText() { return MessageBoxPopup::IsShowing() ? *MessageBoxPopup::message : ""; }
  int wentBack = 0;
};

TEST_F(VideoControllerTest, TimeTexts) {
  struct Case {
    float time;
    const char* text;
  };
  // 59.99 shows that seconds are cut, not rounded up to 1:00. As a float 4294967295 becomes
  // 4294967296, which is 71582788 * 60 + 16; a 32-bit count would have wrapped to 0. Values far
  // too large, infinite or not a number read as zero.
  for (const auto& c : {Case{75.9f, "1:15"}, Case{605, "10:05"}, Case{0, "0:00"}, Case{59.99f, "0:59"},
                        Case{4294967295.0f, "71582788:16"}, Case{1e30f, "0:00"},
                        Case{std::numeric_limits<float>::infinity(), "0:00"},
                        Case{std::numeric_limits<float>::quiet_NaN(), "0:00"}})
    EXPECT_EQ(VideoController::ConvertToTimeText(c.time), c.text) << c.time;
}

TEST_F(VideoControllerTest, LeavingWifiWithCellularAllowedAsksOnce) {
  CommonGlobalStateData::usingCellular() = true;
  auto* controller = Screen(true);
  StepSeconds(3.5f);  // one check on Wi-Fi
  ASSERT_TRUE(controller->player->isPlaying());
  Reach(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Longer than the 3 s checking interval, so at least one check falls into this wait.
  StepSeconds(3.5f);
  EXPECT_FALSE(controller->player->isPlaying());
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(BoxText(), "USEWIFI_YESNO");
  // Counted while the question holds the video paused. The yes answer resumes playback in a new
  // segment, which is the one extra expected at the end.
  std::size_t segments = controller->Collector()->Collections().size();
  MessageBoxPopup::ClickYesButton();
  Settle();
  EXPECT_TRUE(controller->player->isPlaying());
  StepSeconds(7.0f);  // no second question while cellular stays
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  controller->EndOfCollection();
  EXPECT_EQ(controller->Collector()->Collections().size(), segments + 1);
}

TEST_F(VideoControllerTest, NetworkRules) {
  struct Case {
    const char* what;
    bool streamed;
    bool offline;
    bool cellular;
    NetworkReachability after;
    const char* box;
  };
  // An empty box text means that no question is expected and the video plays on. The row with
  // neither network nor permission for cellular fixes the precedence: the cellular message wins
  // over the connection message.
  for (const auto& c : {
           Case{"cellular not allowed", true, false, false,
                NetworkReachability::ReachableViaCarrierDataNetwork, "COMMON_POPUP_STREAMING_CELLULAR"},
           Case{"no network", true, false, true, NetworkReachability::NotReachable,
                "Cannot connect to the network."},
           Case{"a bundled video is paused like a streamed one", false, false, false,
                NetworkReachability::ReachableViaCarrierDataNetwork, "COMMON_POPUP_STREAMING_CELLULAR"},
           Case{"no network with cellular not allowed", false, false, false,
                NetworkReachability::NotReachable, "COMMON_POPUP_STREAMING_CELLULAR"},
           Case{"a bundled video without network", false, false, true, NetworkReachability::NotReachable,
                "Cannot connect to the network."},
           Case{"offline no network is expected", true, true, false, NetworkReachability::NotReachable, ""},
       }) {
    // Run again for each row, because the previous row left the network changed; this puts it back
    // to Wi-Fi before the new screen is built.
    SetUp();
    AssetBundleManager::ContentState::IsOfflineMode() = c.offline;
    CommonGlobalStateData::usingCellular() = c.cellular;
    auto* controller = Screen(c.streamed);
    Reach(c.after);
    StepSeconds(3.5f);
    EXPECT_EQ(BoxText(), c.box) << c.what;
    EXPECT_EQ(controller->player->isPlaying(), std::string(c.box).empty()) << c.what;
  }
}

// Cellular is in force before the screen exists, so there is no Wi-Fi to leave and nothing to ask,
// even over two checking intervals.
TEST_F(VideoControllerTest, StartingOnCellularWithItAllowedPlaysOn) {
  CommonGlobalStateData::usingCellular() = true;
  Reach(NetworkReachability::ReachableViaCarrierDataNetwork);
  auto* controller = Screen(true);
  StepSeconds(7.0f);
  EXPECT_TRUE(controller->player->isPlaying());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

// Builds the screen by hand, because the fixture's Screen already calls OnStartVideo.
TEST_F(VideoControllerTest, PlayAndPauseBeforePlaybackIsSwitchedOnMeasureNothing) {
  auto clip = std::make_shared<Engine::VideoClip>("song", 120.0, 16, 9, 30.0);
  auto* go = Engine::GameObject::Create("Video");
  auto* player = go->AddComponent<Engine::VideoPlayer>();
  player->clip = clip;
  auto* controller = go->AddComponent<VideoController>();
  controller->player = player;
  Step();  // the player starts on its own
  controller->ClickPlayButton();
  EXPECT_FALSE(player->isPlaying());
  controller->ClickPlayButton();
  StepSeconds(2.0f);
  EXPECT_TRUE(player->isPlaying());
  controller->ClickPlayButton();
  EXPECT_FALSE(player->isPlaying());
  // No collector until playback is switched on: the share and the total time read 0.
  EXPECT_EQ(controller->Collector(), nullptr);
  EXPECT_EQ(controller->GetTotalTime(), 0);
  EXPECT_EQ(controller->GetPlayingPercentage(), 0);
  controller->OnStartVideo();
  controller->ClickPlayButton();
  StepSeconds(6.0f);
  controller->ClickPlayButton();
  // Only the 6 s after OnStartVideo count: 6 / 120 = 0.05. With the 2 s played earlier it would be
  // 8 / 120 = 0.067, outside the tolerance.
  EXPECT_NEAR(controller->GetPlayingPercentage(), 6.0 / 120.0, 0.01);
}

TEST_F(VideoControllerTest, SeekingLeavesTheSkippedSecondsOut) {
  auto* controller = Screen(false);
  auto* sliderObject = Engine::GameObject::Create("Slider", controller->transform());
  auto* slider = sliderObject->AddComponent<Engine::Slider>();
  auto* seek = sliderObject->AddComponent<VeskMedia::VideoSlider>();
  controller->videoSlider = seek;
  controller->ShowTotalTime();
  StepSeconds(9.0f);  // about 10 s played
  slider->SetValueWithoutNotify(0.5f);
  seek->OnPointerDown();
  EXPECT_FLOAT_EQ(seek->CurrentTime(), 60);
  Step();
  seek->OnPointerUp();
  Step();
  StepSeconds(10.0f);
  controller->VideoPlayWithDataCollection(false);
  // About 10 s before the seek and 10 s after it give 20 / 120 = 0.167. Counting the skipped
  // stretch from 10 s to 60 s as well would give about 70 / 120 = 0.58.
  double share = controller->GetPlayingPercentage();
  EXPECT_GT(share, 0.15);
  EXPECT_LT(share, 0.19);
  EXPECT_GE(controller->GetCurrentVideoTime(), 70);
}

}  // namespace
