/*
 * Tests the file-writing download handler twice: behind a real request to a loopback server, and
 * by calling its methods directly. The fixture supplies a folder for the files and steps the world
 * until a request is done. Captured log lines serve as evidence, since a failed save shows only in
 * the success flag and the log.
 */
#include "content/bundles/AssetbundleWebRequest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/device/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/TestInstall.h"

namespace {

using AssetBundleManager::AssetbundleWebRequest;

class AssetbundleWebRequestTest : public Engine::TestWorld {
 protected:
  bool Finish(Engine::WebRequest& request) {
    // Gives up after 30 seconds, so a request that never ends fails the test instead of hanging
    // it. The short sleep leaves time for the server between steps.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request.IsDone()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::string Under(const std::string& name) const { return install.Folder().Path() + "/" + name; }

  Peers::TestInstall install;
  Peers::LoopbackHttpServer server;
};

TEST_F(AssetbundleWebRequestTest, AResponseIsStreamedIntoItsFileThroughMissingFolders) {
  std::string body(300000, '\0');
  // The i / 1000 term shifts the pattern every 1000 bytes, so that lost or swapped blocks show up.
  // Byte 1000 is 7001 & 0xff = 89, where the plain pattern would give 88.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 7 + i / 1000) & 0xff);
  server.Get("/bundle", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/octet-stream");
  });
  std::string path = Under("deep/er/bundle");
  auto handler = std::make_shared<AssetbundleWebRequest>(16384, path);
  ASSERT_TRUE(handler->Success());
  auto request = Engine::WebRequest::Get(server.Url("/bundle"));
  request.SetDownloadHandler(handler);
  // Starts after the handler was built, so it sees the log of the transfer and not that of the
  // opening.
  Engine::LogCapture logs;
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), Engine::WebRequestResult::Success);
  EXPECT_EQ(Engine::Files::ReadAllText(path), body);
  // Nothing is kept in memory, and the save is no error.
  EXPECT_TRUE(handler->Data().empty());
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

TEST_F(AssetbundleWebRequestTest, AnEmptyBlockStopsAndAFileThatCannotOpenSavesNothing) {
  AssetbundleWebRequest handler(16384, Under("empty/bundle"));
  EXPECT_FALSE(handler.ReceiveData({}));
  const std::uint8_t block[] = {1, 2, 3};
  // The empty block did not spoil the handler: a later block with data is still accepted.
  EXPECT_TRUE(handler.ReceiveData(block));

  // A folder where the file should be: opening fails, the blocks are taken but not written, and
  // the end says so with the path in its logged form.
  std::filesystem::create_directories(Under("taken/bundle"));
  // Must exist before the handler below, whose constructor already logs the first error.
  Engine::LogCapture logs;
  AssetbundleWebRequest blocked(16384, Under("taken/bundle"));
  EXPECT_FALSE(blocked.Success());
  EXPECT_TRUE(blocked.ReceiveData(block));
  blocked.CompleteContent();
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "Failed to Open File at Dir: "), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "\r\n"), 1);
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "Failed to Save File to: "), 1);
  // Both errors name the path, the one from opening and the one from completion, hence 2; only the
  // opening error has a second line.
  EXPECT_EQ(logs.Count(Engine::LogType::Error, "taken\\bundle"), 2);
}

}  // namespace
