#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/bundles/AssetbundleManagerTest.h"
#include "tests/peers/JsonText.h"
#include "tests/peers/LoopbackHttpServer.h"

namespace {

TEST_F(AssetbundleManagerTest, SignedUrlsAreRenewedAfterTheirTime) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  auto signedRequests = [&] { return peer.MessagesOf(3003).size(); };
  std::size_t atStart = signedRequests();
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(signedRequests(), atStart + 1);
  auto sent = peer.MessagesOf(3003).back()["paths"];
  EXPECT_EQ(sent, Json::array({bundleServer.FolderUrl("content") + "/a_bundle"}));
  EXPECT_EQ(Manager::FindSignedURL("A_Bundle"),
            Peers::BundleServerPeer::Sign(bundleServer.FolderUrl("content") + "/a_bundle"));

  float fetched = Engine::Time::unscaledTime();
  auto runAt = [&](float age) {
    while (Engine::Time::unscaledTime() - fetched < age - 0.5f) Step(0.5f);
    while (Engine::Time::unscaledTime() - fetched < age) Step(0.001f);
    Manager::UnloadAssetbundle("a_bundle");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("a_bundle", false);
    Manager::SetOnFinished(nullptr);
    Manager::StartDownloadAssetbundle();
  };
  runAt(299.0f);
  EXPECT_EQ(signedRequests(), atStart + 1);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  runAt(300.5f);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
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
  Manager::UpdateSignedURL({"b_bundle", "a_bundle"}, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done.has_value(); }));
  EXPECT_EQ(Manager::FindSignedURL("b_bundle"), "");
  EXPECT_EQ(Manager::FindSignedURL("a_bundle"), "");
}

}  // namespace
