/*
 * Plays simulated clips in a world stepped by hand, so that time, drawn pictures and the order of
 * events can be checked exactly. The signals of each player write into one shared list of words,
 * which the tests compare after stepping. No media is decoded: one clip is set directly, one is
 * found by its registered address, and a missing file shows the error path.
 */
#include "platform/audio/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class VideoPlayerTest : public TestWorld {
 protected:
  VideoPlayer* NewPlayer() {
    auto* p = GameObject::Create("video")->AddComponent<VideoPlayer>();
    p->prepareCompleted.Connect([this](VideoPlayer*) { events.push_back("prepared"); });
    p->started.Connect([this](VideoPlayer*) { events.push_back("started"); });
    p->loopPointReached.Connect([this](VideoPlayer*) { events.push_back("end"); });
    p->errorReceived.Connect([this](VideoPlayer*, const std::string& e) { events.push_back("error " + e); });
    return p;
  }
  std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PreparesPlaysToTheEndAndDrawsFrames) {
  auto* player = NewPlayer();
  player->clip = std::make_shared<VideoClip>("intro", 1.0, 64, 36, 10);
  player->targetTexture = std::make_shared<RenderTexture>(4, 4);
  player->Play();
  // Play only asks for preparation; the length stays 0 until the step below completes it.
  EXPECT_EQ(player->length(), 0);
  Step();
  EXPECT_TRUE(player->isPrepared());
  EXPECT_EQ(player->length(), 1.0);
  EXPECT_EQ(player->frameCount(), 10u);
  EXPECT_TRUE(player->isPlaying());
  auto version = player->targetTexture->drawVersion();
  // Each step adds 0.1 s: five steps give 0.5, five more reach the clip's length of 1.0.
  StepFrames(5);
  EXPECT_NEAR(player->time(), 0.5, 1e-5);
  EXPECT_GT(player->targetTexture->drawVersion(), version);
  StepFrames(5);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"}));
  player->SetTime(5);
  EXPECT_EQ(player->time(), 1.0);
}

TEST_F(VideoPlayerTest, LoopsSeeksAndReportsErrors) {
  auto* player = NewPlayer();
  player->isLooping = true;
  player->source = VideoSource::Url;
  player->url = "https://cdn.example/song.mp4";
  VideoPlayer::RegisterUrl(player->url, std::make_shared<VideoClip>("song", 0.5, 0, 0, 30));
  player->Play();
  // The first step prepares; seven more make 0.7 s, which passes the 0.5 s end once.
  StepFrames(8);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
  player->Pause();
  EXPECT_TRUE(player->isPaused());
  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(player->time(), 0);

  // Both players share the list, so the first one's words must go before counting.
  events.clear();
  auto* broken = NewPlayer();
  broken->source = VideoSource::Url;
  broken->url = "/no/such/video.mp4";
  broken->Prepare();
  Step();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "error Cannot read file: /no/such/video.mp4");
  EXPECT_FALSE(broken->isPrepared());
}

}  // namespace
}  // namespace Engine
