/*
 * Tests the storage provider on real files in a temporary folder, moving its root by setting a
 * live path value. What was written is read back through a separate LocalFileStorage, so the
 * checks see what reached the disk and not what a store holds in memory. One test also writes from
 * a second thread while the root moves.
 */
#include "dashboard/data/storage/DefaultStorageProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/MutableLiveData.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard::Services::Storage {
namespace {

namespace fs = std::filesystem;

class DefaultStorageProviderTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    root = folder.Path();
    // Only "first" is made here; the provider must create the other roots itself when it opens a
    // store in them.
    fs::create_directories(root / "first");
    path =
        std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>((root / "first").string());
  }
  // Opens its own store on the file, so call it after the provider is disposed and its entries are
  // written.
  static std::optional<std::string> ReadBack(const fs::path& file, const std::string& key) {
    Utils::IO::LocalFileStorage store(file.string());
    auto text = store.GetStringData(key);
    store.Dispose();
    return text;
  }

  Peers::TempFolder folder;
  fs::path root;
  std::shared_ptr<Model::Data::MutableLiveData<std::optional<std::string>>> path;
};

TEST_F(DefaultStorageProviderTest, OneStorePerPathSharedOrPrivate) {
  DefaultStorageProvider provider(path);
  auto shared = provider.GetSharedStorage("a.dat");
  EXPECT_EQ(provider.GetSharedStorage("a.dat"), shared);
  auto privateStore = provider.GetPrivateStorage("42", "a.dat");
  EXPECT_NE(privateStore, shared);
  EXPECT_TRUE(fs::is_directory(root / "first" / "42"));
  // Both stores get the same key with different texts, so a mix-up of the two files would show
  // when they are read back.
  shared->SetStringData("k", false, "shared");
  privateStore->SetStringData("k", false, "private");
  provider.Dispose();
  provider.Dispose();  // once only
  EXPECT_EQ(ReadBack(root / "first" / "a.dat", "k"), "shared");
  EXPECT_EQ(ReadBack(root / "first" / "42" / "a.dat", "k"), "private");
}

TEST_F(DefaultStorageProviderTest, ARootChangeReopensEveryStoreInTheNewFolder) {
  DefaultStorageProvider provider(path);
  path->SetValue((root / "unused").string());  // nothing open: nothing happens
  EXPECT_FALSE(fs::exists(root / "unused"));
  // Goes back to "first" so that the store below is opened there.
  path->SetValue((root / "first").string());

  auto store = provider.GetSharedStorage("WeeklyReport.dat");
  store->SetStringData("P1", false, "before");
  path->SetValue((root / "second").string());
  // The caller's pointer stays valid across the move; it now reaches a store in "second", which
  // starts without "P1".
  EXPECT_FALSE(store->ContainsKey("P1"));  // entries are not copied
  store->SetStringData("P1", false, "after");
  path->SetValue((root / "second").string());  // the same value: nothing reopens
  EXPECT_TRUE(store->ContainsKey("P1"));
  provider.Dispose();
  EXPECT_EQ(ReadBack(root / "first" / "WeeklyReport.dat", "P1"), "before");
  EXPECT_EQ(ReadBack(root / "second" / "WeeklyReport.dat", "P1"), "after");
}

TEST_F(DefaultStorageProviderTest, PoolThreadsWriteThroughWhileTheRootMoves) {
  DefaultStorageProvider provider(path);
  auto store = provider.GetSharedStorage("PhonemeScheduler.dat");
  std::atomic<bool> stop{false};
  std::atomic<int> writes{0};
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      // The keys repeat after 16 writes, so the store stays small: write 17 replaces "key1" with
      // "value17".
      store->SetStringData("key" + std::to_string(i % 16), false, "value" + std::to_string(i));
      ++writes;
    }
  });
  // Each of the twenty values differs from the last, so each one reopens the store while the
  // writer is using it.
  for (int i = 0; i < 20; ++i) path->SetValue((root / ("move" + std::to_string(i))).string());
  while (writes < 100) std::this_thread::yield();
  stop = true;
  // The writer uses the store and both atomics by reference, so it must end before they go out of
  // scope.
  writer.join();
  EXPECT_GT(store->Count(), 0);
}

TEST_F(DefaultStorageProviderTest, AnUnreadableFileIsNotKept) {
  {
    // The inner block closes the stream, so the bytes are in the file before the provider opens
    // it.
    std::ofstream bad(root / "first" / "UnreadContent.dat", std::ios::binary);
    bad << "not a store at all";
  }
  DefaultStorageProvider provider(path);
  EXPECT_ANY_THROW(provider.GetSharedStorage("UnreadContent.dat"));
  // With the bad file gone the second request can open an empty store, provided the failed attempt
  // left no entry behind.
  fs::remove(root / "first" / "UnreadContent.dat");
  auto store = provider.GetSharedStorage("UnreadContent.dat");  // tried again
  EXPECT_EQ(store->Count(), 0);
}

}  // namespace
}  // namespace VazDashboard::Services::Storage
