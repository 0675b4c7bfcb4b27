/*
 * Drives the profile synchronisation scene from outside: a test fills the static lists of
 * DataSync, Open loads the scene additively, and toggles, keys and message boxes are then operated
 * while frames are stepped. Because the scene works from those shared lists, they have to be
 * filled before it loads. Outcomes are read from the rows and buttons, from the messages the peer
 * received and from files on the device.
 */
#include "accounts/sync/ProfileSyncUI.h"
#include "engine/state/CommonGlobalStateData.h"

#include "accounts/AccountsTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/profiles/ProfileManager.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/state/SettingsEditionTest.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "web/WebServiceSettings.h"

using Common::DataSync;
using Common::ProfileSyncUI;
using SyncProfile = DataSync::SyncProfile;

namespace {

// The flag marks a profile held on this device, which a row shows as "User's Device". Birth year
// and gender are the same throughout, so entries differ just by id, name and origin.
SyncProfile Entry(const std::string& id, const std::string& name, bool local) {
  Profile p;
  p.profId = id;
  p.profName = name;
  p.birthYear = 2018;
  p.gender = 1;
  return SyncProfile(p, local);
}

}  // namespace

class ProfileSyncUITest : public AccountsTest {
 protected:
  // Register comes last here but before any Open, which loads the scene by its name.
  void SetUp() override {
    AccountsTest::SetUp();
    *Common::EmbeddedChecker::isEmbeded = true;
    UseSettingsEdition(AccountType::KoreaEmbed);
    OpenEmbeddedSession();
    ProfileManager::Install(std::make_unique<PM_Korea_Embed>());
    ProfileSyncUI::Register();
  }
  // Replaces the pending list before loading the scene, then lets the frames settle so that the
  // screen exists when it is looked up.
  ProfileSyncUI* Open(std::vector<SyncProfile> toSync) {
    DataSync::ProfilesToSync() = std::move(toSync);
    Engine::SceneManager::LoadScene(ProfileSyncUI::kSceneName, Engine::LoadSceneMode::Additive);
    Settle();
    return Engine::FindObjectOfType<ProfileSyncUI>();
  }
  // The comparison is exact, so "Rabbit" and "rabbit" are two different rows. The first match
  // wins, and a name without a row gives null.
  Common::ProfileSyncItem* Row(ProfileSyncUI* ui, const std::string& name) {
    for (auto* item : ui->itemList->Items())
      if (item->Profile().name == name) return item;
    return nullptr;
  }
  // Sorting makes the result independent of row order. It goes by character code, which puts
  // capitals first: "rabbit" comes after "Zebra".
  std::vector<std::string> SelectedNames(ProfileSyncUI* ui) {
    std::vector<std::string> out;
    for (auto* item : ui->itemList->SelectedItems()) out.push_back(item->Profile().name);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(ProfileSyncUITest, ATargetPreselectsItsLookAlikes) {
  // Two entries share the id "a" under different names, and both must get a row of their own,
  // hence the count of seven.
  auto* ui = Open({Entry("a", "Rabbit", true), Entry("b", "Rabbits", false), Entry("c", "Rabit", false),
                   Entry("d", "rabbit", true), Entry("e", "Hobbit", false), Entry("f", "Robin", false),
                   Entry("a", "Zebra", false)});
  ASSERT_TRUE(ui);
  ASSERT_EQ(ui->itemList->Count(), 7);
  EXPECT_FALSE(ui->mergeButton->interactable());
  EXPECT_FALSE(ui->keepButton->interactable());

  Row(ui, "Rabbit")->targetToggle->SetIsOn(true);
  EXPECT_EQ(ui->TargetProfile().name, "Rabbit");
  // The expected names lie within two single-character edits of "Rabbit": "Rabit" drops one
  // letter, "rabbit" changes one, "Hobbit" changes two. "Robin" would need three and stays out.
  // "Zebra" is nothing like it but has the target's id "a", which is enough.
  EXPECT_EQ(SelectedNames(ui),
            (std::vector<std::string>{"Hobbit", "Rabbit", "Rabbits", "Rabit", "Zebra", "rabbit"}));
  EXPECT_TRUE(ui->mergeButton->interactable());
  // With a target chosen, merging is the one action on offer; keep and delete become available for
  // a selection without a target, as the end of this test shows.
  EXPECT_FALSE(ui->keepButton->interactable());
  EXPECT_FALSE(ui->deleteButton->interactable());

  // The target's own row cannot be deselected; with only the target selected, no merge.
  Row(ui, "Rabbit")->selectedToggle->SetIsOn(false);
  EXPECT_TRUE(Row(ui, "Rabbit")->Selected());
  for (const char* name : {"Rabbits", "Rabit", "rabbit", "Hobbit", "Zebra"}) Row(ui, name)->Selected(false);
  EXPECT_FALSE(ui->mergeButton->interactable());

  // Switching the target to another row pre-selects that one's look-alikes instead.
  Row(ui, "Robin")->targetToggle->SetIsOn(true);
  EXPECT_EQ(ui->TargetProfile().name, "Robin");
  // "Rabit" is two edits from "Robin" (o to a, n to t), while "Rabbit" is three away and drops out
  // although it was the previous target.
  EXPECT_EQ(SelectedNames(ui), (std::vector<std::string>{"Rabit", "Robin"}));
  // Switching the target off also clears the selection, so keep stays disabled until a row is
  // selected by itself.
  Row(ui, "Robin")->targetToggle->SetIsOn(false);
  EXPECT_TRUE(ui->TargetProfile().IsEmpty());
  EXPECT_TRUE(SelectedNames(ui).empty());
  EXPECT_FALSE(ui->keepButton->interactable());
  Row(ui, "Robin")->Selected(true);
  EXPECT_TRUE(ui->keepButton->interactable());
  EXPECT_TRUE(ui->deleteButton->interactable());
}

TEST_F(ProfileSyncUITest, ASingleRowCannotBeATargetAndAKeepRedrawsTheList) {
  AddProfile(peer, "acc-1", JsonText(R"({"profId": "srv", "profName": "Other"})"));
  auto* ui = Open({Entry("only", "Solo", true)});
  auto* row = Row(ui, "Solo");
  ASSERT_TRUE(row);
  // With a single row there is nothing to merge into it, so the toggle must fall back to off and
  // leave no target.
  row->targetToggle->SetIsOn(true);
  EXPECT_FALSE(row->targetToggle->isOn());
  EXPECT_TRUE(ui->TargetProfile().IsEmpty());
  EXPECT_EQ(row->locationText->text(), "User's Device");

  // Keep it: the question, the done box; the list then empties and the result shows.
  row->Selected(true);
  ui->OnKeep();
  // The second box appears after the first is confirmed, so each one is waited for before OK is
  // pressed.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(WaitForBox());
    PressOk();
  }
  ASSERT_TRUE(StepUntil([&] { return ui->resultList->Items().size() == 1; }));
  EXPECT_EQ(ui->resultList->Items()[0]->syncedTypeText->text(), "SYNC_SUCCESSED_KEEP_TITLE");
  // The last message of this type must name the kept entry, not the "srv" profile the peer already
  // had.
  EXPECT_EQ(SentOf(peer, 1301).back()["profId"], "only");
}

TEST_F(ProfileSyncUITest, NothingToDecideRunsThePostProcessAndListsTheResultWithoutMergeSources) {
  AddProfile(peer, "acc-1", JsonText(R"({"profId": "srv", "profName": "Kept"})"));
  // One entry per outcome, set before Open because Open fills just the pending list. "Gone" was
  // merged into another profile, so four entries must give three result rows.
  DataSync::SyncedProfiles() = {Entry("u", "Same", true).WithType(DataSync::eSyncedType::UPDATED),
                                Entry("m", "Gone", true).WithType(DataSync::eSyncedType::MERGE_DELETED),
                                Entry("t", "Target", false).WithType(DataSync::eSyncedType::MERGED),
                                Entry("d", "Deleted", false).WithType(DataSync::eSyncedType::DELETED)};
  auto* ui = Open({});
  ASSERT_TRUE(ui);
  ASSERT_TRUE(StepUntil([&] { return ui->resultList->Items().size() == 3; }));
  std::vector<std::string> shown;
  for (auto* item : ui->resultList->Items()) shown.push_back(item->nameText->text());
  // The remaining rows keep the order of the synced list.
  EXPECT_EQ(shown, (std::vector<std::string>{"Same", "Target", "Deleted"}));
  EXPECT_FALSE(Engine::GameObject::Find("ProfileSyncListCanvas"));
  // The post-process made the device's profiles the server's.
  EXPECT_TRUE(Engine::Files::FileExists(SharedProfileFolder("Vesk_KoreaEmbed", "Account/acc-1/srv.profile")));
}

TEST_F(ProfileSyncUITest, TheSpaceKeyLogsTheEmbeddedProfileListOnlyInsideTheAuthoringEnvironment) {
  AddProfile(peer, "acc-1", JsonText(R"({"profId": "srv-7", "profName": "Rabbit"})"));
  auto* ui = Open({Entry("a", "Rabbit", true)});
  ASSERT_TRUE(ui);
  Engine::Log::SetEnabled(true);
  // The same key press is tried outside the editor first, where it must send nothing, and then
  // inside it.
  for (bool editor : {false, true}) {
    Engine::Application::SetIsEditor(editor);
    auto before = SentOf(peer, 1303).size();
    // A new capture in each pass keeps the log entries of one pass out of the other.
    Engine::LogCapture logs;
    Engine::Input::PressKey(Engine::KeyCode::Space);
    StepFrames(2);
    if (!editor) {
      EXPECT_EQ(SentOf(peer, 1303).size(), before);
      continue;
    }
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& entry : logs.Entries())
        if (entry.message.find("RequestEmbeddedProfileList: 1 profiles (srv-7)") != std::string::npos)
          return true;
      return false;
    }));
    EXPECT_EQ(SentOf(peer, 1303).size(), before + 1);
    // The log may carry profile ids such as "srv-7" but not the profile's name.
    for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.message.find("Rabbit"), std::string::npos);
  }
  Engine::Application::SetIsEditor(false);
  Engine::Log::SetEnabled(false);
}
