/*
 * Checks the order of the queue's events and what stays queued after a finish, a failure and a
 * cancel. The fixture turns each callback into a line of text in one list, and the tests step the
 * program until the list has the expected length, then compare it. Complete lines also carry the
 * queue's count at that moment, which shows that an item is removed after its callback. The last
 * test needs no stepping, because its items finish inside the start call.
 */
#include "content/bundles/AssetbundleDownloadQueue.h"

#include <gtest/gtest.h>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/ContentServerTest.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

using AssetBundleManager::AssetbundleCapacityManager;
using AssetBundleManager::AssetbundleDownloadQueue;
using AssetBundleManager::AssetbundleQueueItem;

class AssetbundleDownloadQueueTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    // Gives each test a new queue. It has to come before the callbacks are set, since they belong
    // to the instance it replaces.
    AssetbundleDownloadQueue::Init();
    AssetbundleCapacityManager::Instance().Load();
    auto& q = queue();
    q.SetOnStartDownload(
        [this](const AssetbundleQueueItem& item) { events.push_back("start " + item.ItemName()); });
    // Reads the count inside the callback, before the finished item is removed.
    q.SetOnCompleteDownload([this](const AssetbundleQueueItem& item) {
      events.push_back("complete " + item.ItemName() + " " + std::to_string(queue().Count()));
    });
    q.SetOnFailDownload(
        [this](const AssetbundleQueueItem& item) { events.push_back("fail " + item.ItemName()); });
    q.SetOnCancelDownload(
        [this](const AssetbundleQueueItem& item) { events.push_back("cancel " + item.ItemName()); });
  }
  static AssetbundleDownloadQueue& queue() { return AssetbundleDownloadQueue::Instance(); }
  std::vector<std::string> events;
};

TEST_F(AssetbundleDownloadQueueTest, ItemsDownloadOneAfterAnother) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  AddBundle("common");
  Publish();
  ASSERT_TRUE(StartManager());
  EXPECT_TRUE(queue().AddItem("Page_1", {"A_Bundle"}, {"common"}, false));
  // The same name as Page_1 once lowered, so it is refused although its bundles differ.
  EXPECT_FALSE(queue().AddItem("page_1", {"b_bundle"}, {}, false));
  EXPECT_FALSE(queue().AddItem("page_empty", {}, {}, false));
  EXPECT_TRUE(queue().AddItem("page_2", {"b_bundle"}, {}, false));
  EXPECT_EQ(queue().GetItemIndex("PAGE_2"), 1);
  EXPECT_EQ(queue().GetItemIndex(""), -1);
  EXPECT_EQ(queue().GetItem("page_1")->BundleNames(), std::vector<std::string>{"A_Bundle"});
  queue().StartDownload();
  EXPECT_TRUE(queue().IsDownloading());
  // A start and a complete for each of two items.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }));
  EXPECT_EQ(events, (std::vector<std::string>{"start page_1", "complete page_1 2", "start page_2",
                                              "complete page_2 1"}));
  // The last event is raised before the item is removed, but within the same call, so the queue is
  // empty once stepping returns.
  EXPECT_EQ(queue().Count(), 0);
  EXPECT_FALSE(queue().IsDownloading());
  EXPECT_EQ(AssetbundleCapacityManager::Instance().GetItemNames(),
            (std::vector<std::string>{"page_1", "page_2"}));
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));
  EXPECT_TRUE(Manager::IsCached("common"));
}

TEST_F(AssetbundleDownloadQueueTest, AFailedItemStaysAtTheHead) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  bundleServer.Fail("content", "a_bundle", 404, 10);
  queue().AddItem("page_1", {"a_bundle"}, {}, false);
  // The auto start begins with page_1, the head, and not with the item being added.
  queue().AddItem("page_2", {"b_bundle"}, {}, true);
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  // No start for page_2: a failure does not move the queue on, even with auto-next on.
  EXPECT_EQ(events, (std::vector<std::string>{"start page_1", "fail page_1"}));
  EXPECT_EQ(queue().Count(), 2);
  // A later start tries the same item again.
  queue().StartDownload();
  // After the two events so far come start and complete of page_1, then start and complete of
  // page_2.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 6; }));
  EXPECT_EQ(events[3], "complete page_1 2");
}

TEST_F(AssetbundleDownloadQueueTest, CancellingTheHeadKeepsItUntilTheCancelEvent) {
  AddBundle("a_bundle", 200000);
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  // Holds the transfer partway, so that the cancel surely meets a running download.
  bundleServer.Stall("content", "a_bundle", 1000, "a");
  queue().AddItem("page_1", {"a_bundle"}, {}, true);
  queue().AddItem("page_2", {"b_bundle"}, {}, false);
  // Waits until data has arrived; before that, DownloadingItem might have nothing to match.
  ASSERT_TRUE(StepUntil([] { return Manager::Progress() > 0; }));
  EXPECT_EQ(queue().DownloadingItem()->ItemName(), "page_1");
  // True because a download was there to cancel. The item itself stays, as the count shows.
  EXPECT_TRUE(queue().RemoveItem("page_1"));
  EXPECT_EQ(queue().Count(), 2);
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  bundleServer.Server().OpenGate("a");
  EXPECT_EQ(events[1], "cancel page_1");
  // The cancel event does not remove the head either.
  EXPECT_EQ(queue().Count(), 2);
  // Not the head, so it is erased at once and without an event.
  EXPECT_TRUE(queue().RemoveItem("page_2"));
  EXPECT_EQ(queue().Count(), 1);

  // Stopping everything while idle empties the queue without an event.
  queue().SetIsAutoNextDownload(false);
  queue().AllStopDownload();
  EXPECT_EQ(queue().Count(), 0);
  // Switched off just above; AllStopDownload turns it back on.
  EXPECT_TRUE(queue().IsAutoNextDownload());
  EXPECT_FALSE(queue().StopDownload());
  // Gives a late event the chance to show up before the count is checked.
  StepFrames(3);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AssetbundleDownloadQueueTest, WithBundlesOffItemsFinishInsideTheStart) {
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::Initialize(nullptr);
  queue().AddItem("page_1", {"a"}, {}, false);
  queue().AddItem("page_2", {"b"}, {}, false);
  queue().StartDownload();
  // The calls nest: page_1 finishes inside its start and starts page_2, which finishes inside its
  // own. Start events are raised as these calls return, so they come last and in reverse order.
  EXPECT_EQ(events, (std::vector<std::string>{"complete page_1 2", "complete page_2 1", "start page_2",
                                              "start page_1"}));
  // The history order follows the finishes, not the start events.
  EXPECT_EQ(AssetbundleCapacityManager::Instance().GetItemNames(),
            (std::vector<std::string>{"page_1", "page_2"}));
}

}  // namespace
