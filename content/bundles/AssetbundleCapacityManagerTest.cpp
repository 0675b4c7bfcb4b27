/*
 * Drives the download history against bundles that were really downloaded, and checks which items
 * and which cached bundles survive a limit. Each fixture bundle counts as one megabyte, so a
 * content item's own size is simply the number of its own bundles. Tests set a limit, record
 * items, then compare the names left, oldest first, with what is still cached. They share one
 * manager instance, which has to be loaded before a limit is accepted; the test of the stored file
 * also reads that file through a second manager.
 */
#include "content/bundles/AssetbundleCapacityManager.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <limits>

#include "content/bundles/ContentServerTest.h"
#include "masterdata/tables/AppTables.h"
#include "platform/runtime/Log.h"

namespace {

using AssetBundleManager::AssetbundleCapacityManager;

class AssetbundleCapacityManagerTest : public ContentServerTest {
 protected:
  // Leaves all five bundles cached and the history loaded. The steps depend on each other: the
  // bundles must be published before the manager starts, and the download must finish before a
  // test can record sizes or look for evicted bundles.
  void SetUp() override {
    ContentServerTest::SetUp();
    for (const char* name : {"a_bundle", "b_bundle", "c_bundle", "d_bundle", "shared"})
      AddBundle(name, 1048576);
    Publish();
    ASSERT_TRUE(StartManager());
    Manager::ClearDownloadList();
    for (const char* name : {"a_bundle", "b_bundle", "c_bundle", "d_bundle", "shared"})
      Manager::AddDownloadList(name, false);
    // Eviction skips items with a bundle in memory, so the bundles are fetched without being
    // loaded. With loading on, the items in these tests would count as in use and stay.
    Manager::SetIsLoadAssetBundle(false);
    ASSERT_EQ(RunDownload(), "finished");
    history().Load();
  }
  static AssetbundleCapacityManager& history() { return AssetbundleCapacityManager::Instance(); }
  // Loads a constant table holding a single row, the default capacity, from an in-memory database
  // that vanishes when the function returns.
  static void SetMasterDefault(int megabytes) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TABLE constant_value (constant_value_mid TEXT, version INTEGER, constant_text TEXT, "
        "constant_number INTEGER)");
    db.exec("INSERT INTO constant_value VALUES ('vaz_capacity_default', 1, '', " + std::to_string(megabytes) +
            ")");
    Orvane::MasterTableConstantValue::Load(db);
  }
};

TEST_F(AssetbundleCapacityManagerTest, OldestItemsAreEvictedAboveTheLimit) {
  EXPECT_EQ(AssetbundleCapacityManager::ToMegabytes(1572864), 2);  // 1.5 MB: halves to even
  EXPECT_EQ(AssetbundleCapacityManager::ToMegabytes(2621440), 2);  // 2.5 MB
  // Three items with one own bundle each add up to 3, which equals the limit; eviction starts only
  // above it.
  history().SetLimitSize(3);
  history().Add("Page_A", {"a_bundle"}, {"shared"});
  history().Add("page_b", {"b_bundle"}, {});
  history().Add("page_c", {"c_bundle"}, {"shared"});
  EXPECT_EQ(history().TotalAssetSize(), 3);  // common sizes do not count
  // One own megabyte plus one common megabyte. The lookup ignores case, and names come back in
  // lower case.
  EXPECT_EQ(history().GetAssetbundleSize("PAGE_A"), 2);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_a", "page_b", "page_c"}));

  // Recording page_a again makes it the newest; the fourth item evicts the oldest, page_b.
  history().Add("page_a", {"a_bundle"}, {"shared"});
  // The order is now page_b, page_c, page_a with a total of 3. Adding page_d makes 4, and dropping
  // page_b brings it back to 3.
  history().Add("page_d", {"d_bundle"}, {});
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_c", "page_a", "page_d"}));
  EXPECT_FALSE(Manager::IsCached("b_bundle"));
  // Still listed by page_c and page_a, so it would have to stay even if one of them were evicted.
  EXPECT_TRUE(Manager::IsCached("shared"));
  EXPECT_TRUE(Manager::IsCached("a_bundle"));

  // Lowering the limit evicts at once, oldest first, until the total fits.
  history().SetLimitSize(1);
  // The total goes from 3 to 2 without page_c and to 1 without page_a, where the check stops.
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_d"}));
  EXPECT_FALSE(Manager::IsCached("c_bundle"));
  EXPECT_TRUE(Manager::IsCached("d_bundle"));
}

TEST_F(AssetbundleCapacityManagerTest, SharedBundlesAndBundlesInUseAreKept) {
  // An older item sharing a bundle with a newer one loses only what no other entry lists.
  history().SetLimitSize(10);
  // Here b_bundle is counted in both items: 2 for page_old and 1 for page_new make 3, although
  // only two bundles are stored.
  history().Add("page_old", {"d_bundle", "b_bundle"}, {});
  history().Add("page_new", {"b_bundle"}, {});
  history().SetLimitSize(3);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_old", "page_new"}));
  // 3 is above 1, so page_old goes and leaves 1. Its d_bundle is deleted, but b_bundle stays
  // because page_new still lists it.
  history().SetLimitSize(1);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_new"}));
  EXPECT_FALSE(Manager::IsCached("d_bundle"));
  EXPECT_TRUE(Manager::IsCached("b_bundle"));

  // A bundle loaded in memory is in use: its item is not evicted.
  std::optional<bool> loaded;
  // The optional tells a callback that has not come yet from one that reported failure.
  Manager::StartLoadAssetbundle("shared", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(StepUntil([&] { return loaded.has_value(); }));
  ASSERT_TRUE(*loaded);
  // Raised first so that the next two items can be recorded without evicting anything.
  history().SetLimitSize(10);
  history().Add("page_s", {"shared"}, {});
  history().Add("page_n", {"c_bundle"}, {});
  // Of the total of 3, page_new goes first. Next in age is page_s, skipped because its bundle is
  // loaded, so the newer page_n goes instead and the total reaches 1.
  history().SetLimitSize(1);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_s"}));
  EXPECT_TRUE(Manager::IsCached("shared"));
  EXPECT_FALSE(Manager::IsCached("c_bundle"));
}

TEST_F(AssetbundleCapacityManagerTest, AnItemAboveTheLimitAloneEvictsTheOthersAndItself) {
  history().SetLimitSize(1);
  history().Add("page_a", {"a_bundle"}, {});
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_a"}));
  // The total becomes 3. Dropping page_a leaves 2, still above 1, so the item just recorded is
  // evicted too.
  history().Add("page_big", {"b_bundle", "c_bundle"}, {});
  EXPECT_TRUE(history().GetItemNames().empty());
  EXPECT_EQ(history().TotalAssetSize(), 0);
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) EXPECT_FALSE(Manager::IsCached(name)) << name;
}

TEST_F(AssetbundleCapacityManagerTest, AForgottenBundleLeavesItsEntriesAndTheirSizesButNoFile) {
  // High enough that no eviction interferes; what changes below comes from ForgetBundle alone.
  history().SetLimitSize(100);
  history().Add("page_a", {"a_bundle"}, {"shared"});
  history().Add("page_bc", {"b_bundle", "c_bundle"}, {"shared"});
  history().Add("page_d", {"d_bundle"}, {});
  ASSERT_EQ(history().TotalAssetSize(), 4);
  // The entry whose only bundle it was goes; the file is the caller's to delete.
  EXPECT_TRUE(history().ForgetBundle("A_Bundle"));
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_bc", "page_d"}));
  EXPECT_EQ(history().TotalAssetSize(), 3);
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  // An entry with bundles left keeps them, sized again; a common bundle leaves every list.
  EXPECT_TRUE(history().ForgetBundle("b_bundle"));
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_bc", "page_d"}));
  // One megabyte for c_bundle in page_bc and one for page_d.
  EXPECT_EQ(history().TotalAssetSize(), 2);
  // c_bundle plus the common bundle, which is still listed at this point.
  EXPECT_EQ(history().GetAssetbundleSize("page_bc"), 2);
  EXPECT_TRUE(history().ForgetBundle("shared"));
  EXPECT_EQ(history().GetAssetbundleSize("page_bc"), 1);
  // Unchanged, because common sizes are not part of the total.
  EXPECT_EQ(history().TotalAssetSize(), 2);
  // No entry lists it any more, so a second call reports false.
  EXPECT_FALSE(history().ForgetBundle("a_bundle"));
  EXPECT_TRUE(Manager::IsCached("b_bundle"));
  EXPECT_TRUE(Manager::IsCached("shared"));
}

TEST_F(AssetbundleCapacityManagerTest, ALimitOfZeroEvictsEveryEntryNotExempt) {
  history().SetLimitSize(100);
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"})
    history().Add(std::string("page_") + name, {name}, {});
  ASSERT_EQ(history().GetItemNames().size(), 3u);
  // The returned list holds pointers to the manager's own entries, so setting the flag here
  // changes what the next eviction sees.
  for (const auto& entry : history().GetHistoryInfos())
    if (entry->ItemName() == "page_b_bundle")
      dynamic_cast<AssetBundleManager::AssetbundleHistoryInfo&>(*entry).isExcept = true;
  // The master-data default plays no part once a limit is set, 0 included.
  SetMasterDefault(100);
  int checks = 0;
  history().SetOnCompleteCalcCapactiy([&] { ++checks; });
  history().SetLimitSize(0);
  // The callback comes once per capacity check, not once per evicted item: two entries went in
  // this one.
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_b_bundle"}));
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
  EXPECT_TRUE(Manager::IsCached("b_bundle"));
  EXPECT_FALSE(Manager::IsCached("c_bundle"));
  // Only the exempt entry is left: the check stops above the limit.
  EXPECT_EQ(history().TotalAssetSize(), 1);
  // Any size is above a limit of 0, so the new item is evicted by the very check that its
  // recording starts.
  history().Add("page_d", {"d_bundle"}, {});
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(history().GetItemNames(), (std::vector<std::string>{"page_b_bundle"}));
  EXPECT_FALSE(Manager::IsCached("d_bundle"));
  // The callback refers to the local counter, so it is cleared before that goes out of scope.
  history().SetOnCompleteCalcCapactiy(nullptr);
}

TEST_F(AssetbundleCapacityManagerTest, TheHistoryIsKeptInItsFile) {
  std::string image = Engine::Application::PersistentDataPath() + "/AssetFiles/pic.png";
  Engine::Files::CreateDirectory(Engine::Application::PersistentDataPath() + "/AssetFiles");
  Engine::Files::WriteAllText(image, std::string(600000, 'x'));
  // Room for both items, whose own sizes add up to 2.
  history().SetLimitSize(7);
  history().Add("page_a", {"a_bundle"}, {"shared"});
  history().Add("Pic", image);
  history().Save();

  AssetbundleCapacityManager fresh;
  // A new manager does not read the file by itself; it starts with limit 0 until Load.
  EXPECT_EQ(fresh.LimitSize(), 0);
  fresh.SetLimitSize(3);  // ignored before Load
  fresh.Load();
  EXPECT_EQ(fresh.LimitSize(), 7);
  EXPECT_EQ(fresh.GetItemNames(), (std::vector<std::string>{"page_a", "pic"}));
  // 600000 bytes are about 0.57 MB, which rounds to 1.
  EXPECT_EQ(fresh.GetAssetbundleSize("pic"), 1);
  EXPECT_EQ(fresh.GetAssetbundleSize("page_a"), 2);

  // Evicting the file entry deletes the file; one outside the content folders is never deleted.
  std::string outside = install.Folder() / "keep.txt";
  Engine::Files::WriteAllText(outside, std::string(600000, 'y'));
  fresh.Add("outside", outside);
  fresh.SetLimitSize(1);
  EXPECT_FALSE(Engine::Files::FileExists(image));
  EXPECT_TRUE(Engine::Files::FileExists(outside));

  // A damaged file loads as an empty history with limit 0.
  Engine::Files::WriteAllText(Engine::Application::PersistentDataPath() + "/assetHistory.info", "damaged");
  fresh.Load();
  // The limit of 1 set above is replaced, not kept, when the file cannot be read.
  EXPECT_EQ(fresh.LimitSize(), 0);
  EXPECT_TRUE(fresh.GetItemNames().empty());
}

TEST_F(AssetbundleCapacityManagerTest, SizesPastTheIntRangeAreHeldAtItsEdge) {
  Engine::LogCapture log;
  // About 8.58 billion megabytes, far past the int maximum of 2147483647.
  EXPECT_EQ(AssetbundleCapacityManager::ToMegabytes(9'000'000'000'000'000), std::numeric_limits<int>::max());
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "out of range"), 1);
  // A crafted history: two entries whose sizes overflow an int together.
  history().SetLimitSize(100);
  history().Add("page_a", {"a_bundle"}, {});
  history().Add("page_b", {"b_bundle"}, {});
  // Written straight into the entries, which runs no capacity check, so both stay in the history
  // despite the limit of 100.
  for (const auto& entry : history().GetHistoryInfos())
    dynamic_cast<AssetBundleManager::AssetbundleHistoryInfo&>(*entry).totalBundleSize =
        std::numeric_limits<int>::max();
  // The true sum is 4294967294. Added up in a 32-bit int it would not fit, so the sum is made in
  // 64 bits and then held at the maximum.
  EXPECT_EQ(history().TotalAssetSize(), std::numeric_limits<int>::max());
  // The capture counts from its creation: one line from ToMegabytes and one from the total.
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "out of range"), 2);
}

}  // namespace
