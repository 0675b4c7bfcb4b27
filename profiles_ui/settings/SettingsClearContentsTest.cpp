// The clear-downloads selection panel over a real bundle store: the chosen downloads leave the
// device, the offered items, the downloaded list and the history; the others stay, and a
// deletion that fails is reported and loses nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/ServedBundlesTest.h"
#include "platform/runtime/Format.h"
#include "profiles_ui/settings/Options_ClearContents.h"
#include "profiles_ui/settings/SettingsPagesTest.h"

namespace ProfilesUi {

namespace {

using Manager = AssetBundleManager::AssetbundleManager;
using History = AssetBundleManager::AssetbundleCapacityManager;

// Downloads three real bundles and records them in the places a deletion must keep in step: the
// bundle store, the history, the stored names and the provider's offer.
class SettingsClearContentsTest : public SettingsPagesTest, protected ServedBundles {
 protected:
  // The order matters: the bundles are published before the manager starts, and downloaded before
  // the history and the names record them.
  void SetUp() override {
    SettingsPagesTest::SetUp();
    peer.SetSigner(Peers::BundleServerPeer::Signer());
    Engine::Reachability::Poll();
    SignIn();
    AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return int64_t{10000}; });
    buildFolder = install.Folder() / "built";
    // Each bundle is 1048576 bytes, one megabyte, so the history's total equals the number of
    // bundles left.
    for (const char* name : {"apple", "bee", "cat"}) AddBundle(name, 1048576);
    Publish();
    ASSERT_TRUE(StartManager());
    Manager::ClearDownloadList();
    for (const char* name : {"apple", "bee", "cat"}) Manager::AddDownloadList(name, false);
    Manager::SetIsLoadAssetBundle(false);
    ASSERT_TRUE(Download());
    History::Instance().Load();
    History::Instance().SetLimitSize(100);
    // History entries carry a "page_" name, so a check on them can't pass by reading bundle names.
    for (const char* name : {"apple", "bee", "cat"})
      History::Instance().Add(std::string("page_") + name, {name}, {});
    ConfigPlayerPrefs::setString(CONFIGIDX::DOWNLOADED_BUNDLES, "/apple/bee/cat");
    *Setting_Options::OnUpdateClearContents = [](std::vector<ItemInfo>& items) {
      items = {{"Apple", "apple"}, {"Bee", "bee"}, {"Cat", "cat"}};
    };
  }
  void TearDown() override {
    *Setting_Options::OnUpdateClearContents = nullptr;
    // The offered list is shared, not owned by a page, so it is emptied here along with the
    // provider.
    Setting_Options::clearContents->reset();
    SettingsPagesTest::TearDown();
  }

  bool StartManager() {
    Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
    Manager::SetUseAssetbundle(true);
    Manager::SetUseCacheStorage(false);
    std::optional<bool> result;
    // The callback writes to a local variable, so it is removed by its id before this function
    // returns.
    int id = Manager::AddOnInitialize([&result](bool ok) { result = ok; });
    Manager::Initialize(Settings());
    bool reported = StepUntil([&] { return result.has_value(); });
    Manager::RemoveOnInitialize(id);
    return reported && Manager::IsReady();
  }
  // Steps until the download either finishes or fails, so a failure ends the wait early and gives
  // false.
  bool Download() {
    bool finished = false, failed = false;
    Manager::SetOnFinished([&] { finished = true; });
    Manager::SetOnFailedDownload([&] { failed = true; });
    Manager::StartDownloadAssetbundle();
    StepUntil([&] { return finished || failed; });
    // Both callbacks refer to locals of this function and must not outlive it.
    Manager::SetOnFinished(nullptr);
    Manager::SetOnFailedDownload(nullptr);
    return finished;
  }
  // A bundle's file lies in a folder of its own name. The hash file used further down is this path
  // with "_hash" added.
  static std::string Stored(const std::string& name) {
    return Engine::Application::PersistentDataPath() + "/AssetData/" + name + "/" + name;
  }

  // The options page with the selection panel opened through the clear-downloads row.
  Options_ClearContents* OpenPanel() {
    auto* page = OpenOptions();
    if (!page) return nullptr;
    Press(page->clearButton.Get());
    auto* panel = page->clearContentsPanel.Get();
    // The panel opens late, because the page shows its loading popup for 0.3 seconds first, so the
    // helper steps until it is active.
    if (!panel || !StepUntil([&] { return panel->gameObject()->activeSelf(); })) return nullptr;
    Settle();
    return panel;
  }
  static std::vector<std::string> Names(const Options_ClearContents* panel) {
    std::vector<std::string> names;
    for (auto& item : panel->Items) names.push_back(item->ItemName());
    return names;
  }
  static std::vector<std::string> Offered() {
    std::vector<std::string> bundles;
    if (*Setting_Options::clearContents)
      for (auto& item : **Setting_Options::clearContents) bundles.push_back(item.bundleName());
    return bundles;
  }
  // The stored text "/apple/bee/cat" splits into an empty piece and three names; the empty one is
  // left out.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (auto& piece : Setting_Options::DownloadedBundleNames().value_or(std::vector<std::string>{}))
      if (!piece.empty()) names.push_back(piece);
    return names;
  }
  // Presses the item's toggle, so a second call for the same name takes the selection back.
  void Select(Options_ClearContents* panel, const std::string& name) {
    for (auto& item : panel->Items)
      if (item->ItemName() == name) Press(item->MyToggle());
  }
  // Confirms the question only. A report of a failed deletion comes in a second box, which the
  // test has to wait for itself.
  void AnswerYes(Options_ClearContents* panel) {
    Press(panel->clearButton.Get());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text("POPUP_OMBRANS_ASK_CLEAR_CONTENTS"));
    PressOk();
  }
};

TEST_F(SettingsClearContentsTest, TheChosenDownloadsLeaveTheDeviceAndEveryListAndTheOthersStay) {
  // Three bundles of one megabyte each.
  ASSERT_EQ(History::Instance().TotalAssetSize(), 3);
  auto* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Names(panel), (std::vector<std::string>{"Apple", "Bee", "Cat"}));
  EXPECT_EQ(panel->Items[1]->BundleName(), "bee");
  EXPECT_EQ(panel->Items[1]->GetComponentInChildren<Engine::Text>()->text(), "Bee");

  // The clear button follows the selection.
  EXPECT_FALSE(panel->clearButton->interactable());
  Select(panel, "Bee");
  EXPECT_TRUE(panel->clearButton->interactable());
  Select(panel, "Bee");
  EXPECT_FALSE(panel->clearButton->interactable());
  // Bee was selected and deselected above, so this press selects it again. Bee and Cat now stand
  // next to each other in the selection.
  Select(panel, "Bee");
  Select(panel, "Cat");

  // No deletes nothing.
  Press(panel->clearButton.Get());
  ASSERT_TRUE(WaitForBox());
  // After a No the selection stays, so the next press of the clear button asks about the same two.
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_TRUE(Manager::IsCached("bee"));
  EXPECT_EQ(panel->Items.size(), 3u);

  // Two neighbours selected: both go, the walk looks again at the place a removal leaves.
  AnswerYes(panel);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  for (const char* gone : {"bee", "cat"}) {
    EXPECT_FALSE(Manager::IsCached(gone)) << gone;
    EXPECT_FALSE(Engine::Files::FileExists(Stored(gone))) << gone;
  }
  EXPECT_TRUE(Manager::IsCached("apple"));
  EXPECT_TRUE(Engine::Files::FileExists(Stored("apple")));
  EXPECT_EQ(Names(panel), std::vector<std::string>{"Apple"});
  EXPECT_EQ(Offered(), std::vector<std::string>{"apple"});
  EXPECT_EQ(Listed(), std::vector<std::string>{"apple"});
  EXPECT_EQ(History::Instance().GetItemNames(), std::vector<std::string>{"page_apple"});
  // Three megabytes less the two deleted.
  EXPECT_EQ(History::Instance().TotalAssetSize(), 1);
  EXPECT_FALSE(panel->clearButton->interactable());
  // Deleting chosen items needs no restart, unlike the full wipe without a provider.
  EXPECT_EQ(restarts, 0);
  // The history on disk is the one shown.
  History fresh;
  fresh.Load();
  EXPECT_EQ(fresh.GetItemNames(), std::vector<std::string>{"page_apple"});
}

TEST_F(SettingsClearContentsTest, ADeletionThatFailsIsReportedAndLosesNothing) {
  // The hash file of "bee" is a folder: the store refuses its deletion before any file goes.
  auto hash = Stored("bee") + "_hash";
  // The file has to go first, since a folder can't be created under a name that is taken.
  std::filesystem::remove(hash);
  std::filesystem::create_directory(hash);
  auto* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  Select(panel, "Bee");
  Select(panel, "Cat");
  AnswerYes(panel);
  // This is the second box, after the confirmed question, and it names the item that failed.
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Engine::Format(Text("POPUP_CLEAR_CONTENTS_FAILED"), "Bee"));
  PressOk();

  EXPECT_TRUE(Engine::Files::FileExists(Stored("bee")));
  // Cat comes after Bee and is still deleted: one failure doesn't stop the rest.
  EXPECT_FALSE(Engine::Files::FileExists(Stored("cat")));
  EXPECT_EQ(Names(panel), (std::vector<std::string>{"Apple", "Bee"}));
  // The failed item stays listed but loses its selection, which is why the clear button ends up
  // disabled below.
  EXPECT_FALSE(panel->Items[1]->IsSelected());
  EXPECT_EQ(Offered(), (std::vector<std::string>{"apple", "bee"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"apple", "bee"}));
  EXPECT_EQ(History::Instance().GetItemNames(), (std::vector<std::string>{"page_apple", "page_bee"}));
  // Only Cat's megabyte is gone, so two of the three remain.
  EXPECT_EQ(History::Instance().TotalAssetSize(), 2);
  EXPECT_FALSE(panel->clearButton->interactable());
}

// An empty offer leaves the shared list at "none", and the page then shows the box instead of
// opening the panel.
TEST_F(SettingsClearContentsTest, AProviderOfferingNothingGivesTheBoxAndNoPanel) {
  *Setting_Options::OnUpdateClearContents = [](std::vector<ItemInfo>&) {};
  auto* page = OpenOptions();
  ASSERT_NE(page, nullptr);
  Press(page->clearButton.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NOTHING_CLEAR_CONTENTS"));
  EXPECT_FALSE(page->clearContentsPanel->gameObject()->activeSelf());
  // Called directly with no list, the panel refuses and reports false.
  EXPECT_FALSE(page->clearContentsPanel->ShowClearPanel(nullptr));
}

}  // namespace

}  // namespace ProfilesUi
