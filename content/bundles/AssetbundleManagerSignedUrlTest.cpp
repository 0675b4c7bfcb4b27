/*
 * Follows signed URLs from the request to the message server, through the manager's table, to
 * their use in downloads and size checks. The peer records each request as message 3003 with its
 * paths, so the tests count and read those messages. They cover reuse until the update time has
 * passed, an answer with too few URLs, and names rejected before anything is asked.
 */
#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/bundles/AssetbundleManagerTest.h"
#include "platform/runtime/Log.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/JsonText.h"

namespace {

TEST_F(AssetbundleManagerTest, SignedUrlsAreRenewedAfterTheirTime) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  auto signedRequests = [&] { return peer.MessagesOf(3003).size(); };
  // Start-up may send signed-URL requests of its own, so later counts are relative to this one.
  std::size_t atStart = signedRequests();
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(signedRequests(), atStart + 1);
  auto sent = peer.MessagesOf(3003).back()["paths"];
  EXPECT_EQ(sent, Json::array({bundleServer.FolderUrl("content") + "/a_bundle"}));
  // The lookup lower-cases its argument, so A_Bundle finds the URL stored for a_bundle.
  EXPECT_EQ(Manager::FindSignedURL("A_Bundle"),
            Peers::BundleServerPeer::Sign(bundleServer.FolderUrl("content") + "/a_bundle"));

  // Read after the run, so the URL is slightly older than the ages computed from it.
  float fetched = Engine::Time::unscaledTime();
  // Moves the clock in half-second steps until half a second short of the age, then in
  // milliseconds: for 299 it changes pace at 298.5. This keeps the overshoot small beside the
  // limit of 300.
  auto runAt = [&](float age) {
    while (Engine::Time::unscaledTime() - fetched < age - 0.5f) Step(0.5f);
    while (Engine::Time::unscaledTime() - fetched < age) Step(0.001f);
    Manager::UnloadAssetbundle("a_bundle");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("a_bundle", false);
    Manager::SetOnFinished(nullptr);
    Manager::StartDownloadAssetbundle();
  };
  // 299 is below the default update time of 300 seconds, so the stored URL is used again.
  runAt(299.0f);
  EXPECT_EQ(signedRequests(), atStart + 1);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  runAt(300.5f);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  // Exactly one more than after the first run: the run at 299 seconds sent nothing even later on,
  // and the one at 300.5 renewed the URL.
  EXPECT_EQ(signedRequests(), atStart + 2);
}

TEST_F(AssetbundleManagerTest, AnAnswerWithFewerUrlsPairsNoName) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  // From now on the message server answers every signed-URL request with one URL only.
  std::string lone = Peers::BundleServerPeer::Sign(bundleServer.FolderUrl("content") + "/a_bundle");
  peer.Server().Post(".*", [lone](const httplib::Request&, httplib::Response& res) {
    res.set_content(Json{{"msgType", 3004}, {"errCode", 0}, {"signedURLs", {lone}}}.dump(),
                    "application/json");
  });
  std::optional<bool> done;
  // b_bundle comes first, so pairing by position would give it the URL of a_bundle. The completion
  // callback is still expected.
  Manager::UpdateSignedURL({"b_bundle", "a_bundle"}, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done.has_value(); }));
  EXPECT_EQ(Manager::FindSignedURL("b_bundle"), "");
  // The lone URL does belong to a_bundle, yet it is not stored either: an answer of the wrong
  // length is dropped whole.
  EXPECT_EQ(Manager::FindSignedURL("a_bundle"), "");
}

}  // namespace

namespace {

// A size check of names that are not plain bundle names asks nobody about them: no signed-URL
// request names them and the content server hears of none.
TEST_F(AssetbundleManagerTest, ASizeCheckAsksForNoNameBeforeItIsChecked) {
  AddBundle("a_bundle");
  // Without a file list the sizes have to come from the server, which is what makes signed URLs
  // necessary here.
  Publish(/*withFileList=*/false);
  ASSERT_TRUE(StartManager());
  std::vector<std::string> served;
  bundleServer.SetOnServed([&](const std::string& path, std::size_t) { served.push_back(path); });
  std::size_t before = peer.MessagesOf(3003).size();
  // Must exist before the check starts, as the rejected names are logged during it.
  Engine::LogCapture log;
  std::optional<int64_t> bytes;
  // Of the four names only A_Bundle remains, as a_bundle; with no failure callback the others add
  // 0 and the total still arrives.
  Manager::CheckAllAssetbundleSize({"../a_bundle", "A_Bundle", "x/../../etc", ""},
                                   [&](int64_t total) { bytes = total; });
  ASSERT_TRUE(StepUntil([&] { return bytes.has_value(); }));
  EXPECT_GT(*bytes, 0);
  auto messages = peer.MessagesOf(3003);
  ASSERT_EQ(messages.size(), before + 1);
  EXPECT_EQ(messages.back()["paths"], Json::array({bundleServer.FolderUrl("content") + "/a_bundle"}));
  for (const auto& path : served) EXPECT_EQ(path.find(".."), std::string::npos) << path;
  EXPECT_EQ(bundleServer.GetCount("..", "a_bundle") + bundleServer.GetCount("content", "../a_bundle"), 0u);
  EXPECT_TRUE(log.Contains("invalid bundle name : [../a_bundle]"));
  EXPECT_TRUE(log.Contains("invalid bundle name : [x/../../etc]"));
}

}  // namespace
