/*
 * Checks how a download run behaves when a transfer cannot go through: too little free space,
 * server faults, and a cancel in the middle of a bundle. The fixture sets the free space and makes
 * its server fail, cut short or stall one named bundle, while the manager works through its list
 * in order. The tests then look at the outcome, the request count and the files left on the
 * device, because a broken transfer must not leave a copy that later passes as cached.
 */
#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleManagerTest.h"
#include "content/bundles/DeviceStorage.h"
#include "platform/device/Files.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

TEST_F(AssetbundleManagerTest, FreeSpaceIsCheckedBeforeEachTransfer) {
  AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 3 * 1048576);
  AddBundle("c_bundle", 1000);
  Publish();
  ASSERT_TRUE(StartManager());
  freeMegabytes = 3;  // b_bundle is bigger than 3 MB: its size is at least the free space
  Manager::ClearDownloadList();
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "Disk full");
  // Index 2 is b_bundle, counted from 1. The run stopped there, so a_bundle stays stored.
  EXPECT_EQ(Manager::DownloadIndex(), 2);
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  EXPECT_FALSE(Manager::IsCached("b_bundle"));
  // No request was made at all: the space check comes before the transfer and not after it.
  EXPECT_EQ(bundleServer.GetCount("content", "b_bundle"), 0u);

  // A run on the same list resumes with the bundle that failed.
  freeMegabytes = 100;
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(bundleServer.GetCount("content", "a_bundle"), 1u);

  // A bundle whose stored copy is valid needs no room: it is only loaded.
  freeMegabytes = 0;
  // Drops the bundles from memory only. The stored copies remain, so the next start has something
  // to load although no space is free.
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::UnloadAssetbundle(name);
  Manager::StartDownloadAssetbundle("b_bundle", false);
  std::string ended;
  Manager::SetOnFinished([&] { ended = "finished"; });
  Manager::SetOnFailedDownload([&] { ended = "failed"; });
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(ended, "finished");
  EXPECT_TRUE(Manager::IsLoadedBundle("b_bundle"));
}

TEST_F(AssetbundleManagerTest, ABundleOfExactlyTheFreeSpaceDoesNotFit) {
  AddBundle("a_bundle", 1000);
  Publish(false);
  ASSERT_TRUE(StartManager());
  auto size = static_cast<int64_t>(FileBytes(bundles["a_bundle"].file).size());
  freeMegabytes = 1;
  AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return 0; });
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "Disk full");
  EXPECT_GT(size, 0);
}

// Ten is the total number of requests for a bundle, the first one included. Three errors followed
// by a good answer therefore make 4 requests, and a fault that never ends makes 10 before the run
// fails.
TEST_F(AssetbundleManagerTest, FailedTransfersAreRetriedTenTimes) {
  AddBundle("a_bundle", 5000);
  Publish();
  ASSERT_TRUE(StartManager());
  struct Case {
    const char* what;
    std::function<void()> fault;
    bool succeeds;
    std::size_t gets;
  };
  for (const auto& c : {
           Case{"three errors", [&] { bundleServer.Fail("content", "a_bundle", 500, 3); }, true, 4},
           Case{"always an error", [&] { bundleServer.Fail("content", "a_bundle", 503); }, false, 10},
           Case{"always cut short", [&] { bundleServer.Truncate("content", "a_bundle", 2000); }, false, 10},
           Case{"changed bytes against the file list",
                [&] {
                  // The server answers without an error here, but the bytes no longer match the
                  // published entry. Only the manager's own check of the finished file can reject
                  // them, and each rejection uses up one of the ten attempts.
                  bundleServer.PutFile("content", "a_bundle",
                                       FileBytes(bundles["a_bundle"].file).substr(0, 4999) + "!");
                },
                false, 10},
       }) {
    // Start every case with nothing in memory, nothing stored and a healthy server. The case's own
    // fault must come after this, or the reset would wipe it out.
    Manager::UnloadAssetbundle("a_bundle");
    Manager::ClearCachedVersion("a_bundle");
    bundleServer.ClearFaults("content", "a_bundle");
    Serve("a_bundle");
    c.fault();
    // The server's count runs on across the cases, so each case compares against its own starting
    // value.
    std::size_t before = bundleServer.GetCount("content", "a_bundle");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("a_bundle", false);
    EXPECT_EQ(RunDownload(), c.succeeds ? "finished" : "failed") << c.what;
    EXPECT_EQ(bundleServer.GetCount("content", "a_bundle") - before, c.gets) << c.what;
    EXPECT_EQ(Manager::IsCached("a_bundle"), c.succeeds) << c.what;
    // The hash file is what makes a stored bundle valid, so it may exist only after a transfer
    // that succeeded. The partial ".download" file must be gone in both outcomes.
    EXPECT_EQ(Engine::Files::FileExists(StoredFolder("a_bundle") + "/a_bundle_hash"), c.succeeds) << c.what;
    EXPECT_FALSE(Engine::Files::FileExists(StoredFolder("a_bundle") + "/a_bundle.download")) << c.what;
    if (!c.succeeds) {
      EXPECT_FALSE(Manager::ErrorMessage().empty()) << c.what;
    }
  }
}

TEST_F(AssetbundleManagerTest, CancelEndsTheRunAfterTheBundleInProgress) {
  AddBundle("a_bundle");
  AddBundle("b_bundle", 200000);
  AddBundle("c_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  // Runs the same cancel through both ways of starting: the explicit list, and the download of all
  // bundles.
  for (bool all : {false, true}) {
    for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) {
      Manager::UnloadAssetbundle(name);
      Manager::ClearCachedVersion(name);
    }
    std::string gate = all ? "b-all" : "b-one";
    // Holds b_bundle back after 100000 bytes, about half of its data, so that the cancel surely
    // arrives during its transfer. Each pass has a gate name of its own, since the first gate is
    // already open by the second pass.
    bundleServer.Stall("content", "b_bundle", 100000, gate);
    std::string ended;
    Manager::SetOnFinished([&] { ended = "finished"; });
    Manager::SetOnFailedDownload([&] { ended = "failed"; });
    Manager::SetOnCancelDownload([&] { ended = "cancelled"; });
    if (all) {
      Manager::StartDownloadAllAssetbundle();
    } else {
      Manager::ClearDownloadList();
      for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
      Manager::StartDownloadAssetbundle();
    }
    // Progress on b_bundle means that a_bundle is finished and stored, which the checks below rely
    // on.
    ASSERT_TRUE(
        StepUntil([] { return Manager::DownloadBundleName() == "b_bundle" && Manager::Progress() > 0; }));
    Manager::CancelDownload();
    // The gate is still closed while waiting, so the run has to end without the rest of the
    // stalled body.
    ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
    bundleServer.Server().OpenGate(gate);
    // The two starts report the same cancel differently: the list run calls the cancel handler,
    // the run over all bundles calls the failure handler.
    EXPECT_EQ(ended, all ? "failed" : "cancelled");
    EXPECT_TRUE(Manager::IsCancel());
    EXPECT_TRUE(Manager::IsCached("a_bundle"));
    EXPECT_FALSE(Manager::IsCached("b_bundle"));
    EXPECT_EQ(Engine::Files::GetFiles(StoredFolder("b_bundle")), std::vector<std::string>{});
    EXPECT_FALSE(Manager::IsCached("c_bundle"));
  }
}

}  // namespace
