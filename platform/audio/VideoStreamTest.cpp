// Streamed videos over a loopback HTTP server: played once buffered, seeking by range requests or
// by reading on, and slow, stalled, cut, refused and endless streams.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/VideoTestKitTest.h"
#include "platform/net/WebRequest.h"
#include "services/servers/LoopbackHttpServer.h"

namespace Engine {
namespace {

// Large enough that a seek leaves what the demuxer holds.
const TestClips::ClipPlan kSpec{.width = 320, .height = 180, .fps = 25, .noisyTop = true};

const std::string& ClipBytes() {
  static const std::string bytes = [] {
    auto v = TestClips::Make(kSpec);
    return std::string(v.begin(), v.end());
  }();
  return bytes;
}

class VideoStreamTest : public VideoTestWorld {
 protected:
  VideoStreamTest() {
    // The loopback server answers ranges of a body of known length itself.
    server.Get("/ranges/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Accept-Ranges", "bytes");
      res.set_content(ClipBytes(), "video/mp4");
    });
    // Chunked, of unknown length: no ranges.
    server.Get("/plain/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("video/mp4", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= ClipBytes().size()) {
          sink.done();
          return true;
        }
        return sink.write(ClipBytes().data() + offset,
                          std::min<std::size_t>(ClipBytes().size() - offset, 16384));
      });
    });
    server.Get("/slow/clip.mp4", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(ClipBytes().size(), "video/mp4",
                               [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 if (!server.Sleep(std::chrono::milliseconds(15))) return false;
                                 return sink.write(ClipBytes().data() + offset,
                                                   std::min<std::size_t>(length, 2048));
                               });
    });
    // Bytes up to a third, then nothing more (stalled) or the connection closed (cut).
    for (const char* kind : {"stalled", "cut"}) {
      bool stall = std::string(kind) == "stalled";
      server.Get(std::string("/") + kind + "/clip.mp4",
                 [this, stall](const httplib::Request&, httplib::Response& res) {
                   res.set_content_provider(
                       ClipBytes().size(), "video/mp4",
                       [this, stall](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                         std::size_t third = ClipBytes().size() / 3;
                         if (offset >= third) return stall && server.WaitGate("never") && false;
                         return sink.write(ClipBytes().data() + offset, std::min(length, third - offset));
                       });
                 });
    }
    server.Get("/endless/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("video/mp4", [](std::size_t offset, httplib::DataSink& sink) {
        std::string noise(16384, '\0');
        for (std::size_t i = 0; i < noise.size(); ++i)
          noise[i] = static_cast<char>((offset + i) * 2654435761u >> 13);
        return sink.write(noise.data(), noise.size());
      });
    });
  }

  VideoPlayer* StreamPlayer(const std::string& path) {
    // A stall is found within a second and a half (the limits are the world's).
    WebRequestLimits limits = WebRequest::Limits();
    limits.lowSpeedBytesPerSecond = 1000;
    limits.lowSpeedSeconds = 1;
    WebRequest::SetLimits(limits);
    auto* p = NewPlayer();
    p->source = VideoSource::Url;
    p->url = server.Url(path);
    return p;
  }

  std::size_t RangeRequests() const {
    std::size_t n = 0;
    for (const auto& r : server.Requests())
      if (!r.Header("Range").empty()) ++n;
    return n;
  }

  Peers::LoopbackHttpServer server;
};

// A stream plays from a server with ranges, one without, and a slow one; seeks back and forth.
TEST_F(VideoStreamTest, StreamsPlayAndSeek) {
  for (const char* path : {"/ranges/clip.mp4", "/plain/clip.mp4", "/slow/clip.mp4"}) {
    SetUp();
    events.clear();
    server.ClearRequests();
    auto* player = StreamPlayer(path);
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->time() > 0.5 || Has("error"); })) << path << " " << error;
    ASSERT_FALSE(Has("error")) << path << " " << error;
    EXPECT_NEAR(player->length(), 3.0, 0.05) << path;
    EXPECT_TRUE(Near(Centre(*player), kSpec.colours[0])) << path << " " << RgbText(Centre(*player));
    player->SetTime(2.2);
    ASSERT_TRUE(StepUntil([&] { return player->time() > 2.4 || Has("error"); })) << path << " " << error;
    EXPECT_TRUE(Near(Centre(*player), kSpec.colours[2])) << path << " " << RgbText(Centre(*player));
    player->SetTime(1.1);
    ASSERT_TRUE(StepUntil([&] { return (player->time() > 1.3 && player->time() < 2) || Has("error"); }))
        << path;
    EXPECT_TRUE(Near(Centre(*player), kSpec.colours[1]))
        << path << " " << RgbText(Centre(*player)) << " at " << player->time();
    ASSERT_TRUE(StepUntil([&] { return Has("end") || Has("error"); })) << path;
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"})) << path << " " << error;
    if (std::string(path) == "/ranges/clip.mp4") {
      EXPECT_GE(RangeRequests(), 1u) << server.RequestCount() << " requests, " << ClipBytes().size()
                                     << " bytes";
    }
  }
}

// Streams that go wrong raise the error event with words, in bounded time, never the end.
TEST_F(VideoStreamTest, StalledCutRefusedAndEndlessStreamsFail) {
  struct Case {
    const char* path;
    const char* words;
  } cases[] = {
      {"/stalled/clip.mp4", "stalled"},
      {"/cut/clip.mp4", "broke off"},
      {"/missing/clip.mp4", "answered 404"},
      {"/endless/clip.mp4", "no video"},
  };
  for (const Case& c : cases) {
    SetUp();
    events.clear();
    error.clear();
    auto* player = StreamPlayer(c.path);
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return Has("error") || Has("end"); }, 30)) << c.path;
    EXPECT_FALSE(Has("end")) << c.path;
    EXPECT_NE(error.find(c.words), std::string::npos) << c.path << ": " << error;
    EXPECT_NE(error.find(server.Url(c.path)), std::string::npos) << c.path << ": " << error;
    EXPECT_FALSE(player->isPlaying()) << c.path;
  }
}

// Stopping a player whose stream waits ends at once.
TEST_F(VideoStreamTest, StoppingAWaitingStreamDoesNotHang) {
  auto* player = StreamPlayer("/stalled/clip.mp4");
  WebRequestLimits limits = WebRequest::Limits();
  limits.lowSpeedSeconds = 60;
  WebRequest::SetLimits(limits);
  player->Play();
  StepFrames(20, kDt);
  auto before = std::chrono::steady_clock::now();
  player->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  EXPECT_FALSE(Has("error"));
}

}  // namespace
}  // namespace Engine
