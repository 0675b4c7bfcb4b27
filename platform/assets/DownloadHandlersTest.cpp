#include "platform/assets/DownloadHandlers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "services/servers/LoopbackHttpServer.h"

namespace Engine {
namespace {

WebRequest Fetch(const std::string& url, std::shared_ptr<DownloadHandler> handler) {
  auto request = WebRequest::Get(url);
  request.SetDownloadHandler(std::move(handler));
  request.Send();
  for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
    WebRequest::PollAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return request;
}

TEST(DownloadHandlersTest, TexturesAndClipsFromTheWeb) {
  Texture2D tex(3, 2);
  tex.SetPixel(2, 1, Color::green());
  auto png = tex.EncodeToPNG();
  auto wav = AudioCodec::EncodeWav(std::vector<float>(800, 0.25f), 1, 8000);
  Peers::LoopbackHttpServer server;
  server.Get("/page.png", [&](const auto&, auto& res) {
    res.set_content(std::string(png.begin(), png.end()), "image/png");
  });
  server.Get("/word.wav", [&](const auto&, auto& res) {
    res.set_content(std::string(wav.begin(), wav.end()), "audio/wav");
  });
  server.Get("/junk", [](const auto&, auto& res) { res.set_content("not media", "text/plain"); });

  auto texRequest = Fetch(server.BaseUrl() + "/page.png", std::make_shared<DownloadHandlerTexture>());
  ASSERT_EQ(texRequest.Result(), WebRequestResult::Success) << texRequest.Error();
  EXPECT_EQ(DownloadHandlerTexture::GetContent(texRequest)->GetPixel(2, 1), Color::green());

  auto clipRequest = Fetch(server.BaseUrl() + "/word.wav",
                           std::make_shared<DownloadHandlerAudioClip>("word.wav", AudioType::Wav));
  auto clip = DownloadHandlerAudioClip::GetContent(clipRequest);
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);

  for (auto handler : std::vector<std::shared_ptr<DownloadHandler>>{
           std::make_shared<DownloadHandlerTexture>(),
           std::make_shared<DownloadHandlerAudioClip>("junk", AudioType::Unknown)}) {
    auto r = Fetch(server.BaseUrl() + "/junk", handler);
    EXPECT_EQ(r.Result(), WebRequestResult::DataProcessingError);
    EXPECT_NE(handler->Error(), "");
  }
}

}  // namespace
}  // namespace Engine
