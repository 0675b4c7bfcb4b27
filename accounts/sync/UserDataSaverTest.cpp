/*
 * Runs UserDataSaver against the message peer and checks both the requests sent and the JSON files
 * left in the session folder. Save plays the user by confirming message boxes until the routine
 * calls back, which lets a test include refused requests. The app's own file is tested without the
 * peer, through the save, read and delete methods alone.
 */
#include <nlohmann/json.hpp>

#include "accounts/sync/UserDataSaver.h"

#include "accounts/AccountsTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "web/messages/BulkListMessages.h"

using Common::UserDataSaver;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

class UserDataSaverTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    OpenEmbeddedSession();
  }
  // Each round waits for the callback or for a message box, and a box is confirmed because the
  // routine stands still until it is closed. The callback sets a local by reference, so the loop
  // runs until it has fired.
  void Save(int count) {
    auto profiles = std::make_shared<std::vector<Profile>>(count);
    for (int i = 0; i < count; ++i) {
      (*profiles)[i].profId = "p-" + std::to_string(i);
      // The session's account owns the children it saves.
      peer.AddProfile("acc-1", {{"profId", (*profiles)[i].profId}});
    }
    bool done = false;
    UserDataSaver::Save(profiles, [&] { done = true; });
    while (!done) {
      ASSERT_TRUE(StepUntil([&] { return done || MessageBoxPopup::IsShowing(); }));
      if (!done) PressOk();
    }
    // The routine has consumed the list.
    EXPECT_TRUE(profiles->empty());
  }
  // Parsing is told not to throw, so damaged text gives a discarded value that fails the checks of
  // the caller.
  Json File(const std::string& key) {
    auto path = UserDataSaver::SessionFolder() + key + ".data";
    return Json::parse(ReadFile(path), nullptr, false);
  }
};

TEST_F(UserDataSaverTest, ProfilesGoInBatchesAndARefusedKindLosesOnlyItsBatch) {
  // The second songs request is refused.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 1711, .times = 1});
  Save(45);
  // Three requests are expected for the refused kind as well: a refused batch is not sent again.
  // The sizes follow from 45 profiles at 20 per batch, with the second batch starting at "p-20".
  for (int msgType : {2215, 1511, 1711, 1611}) {
    auto sent = peer.MessagesOf(msgType);
    ASSERT_EQ(sent.size(), 3u) << msgType;
    EXPECT_EQ(sent[0]["profIds"].size(), 20u);
    EXPECT_EQ(sent[1]["profIds"][0], "p-20");
    EXPECT_EQ(sent[2]["profIds"].size(), 5u);
  }
  auto rhyme = File("Rhyme");
  // The saver copies just the lists, so this number comes from the record type itself.
  EXPECT_EQ(rhyme["msgType"], 2216);
  EXPECT_EQ(rhyme["lessonsOfProfile"].size(), 45u);
  EXPECT_EQ(File("QuickClips")["list"].size(), 45u);
  EXPECT_EQ(File("Books")["list"].size(), 45u);
  // The first songs batch was refused: 25 remain.
  EXPECT_EQ(File("Songs")["list"].size(), 25u);
}

// A record kept under the app's identification reads back, a missing or damaged file reads as
// none, and deleting leaves none.
TEST_F(UserDataSaverTest, TheAppsOwnFileReadsBackUntilDeleted) {
  *CommonGlobalStateData::appIdentificationMid = "Lumeno";
  EXPECT_FALSE(UserDataSaver::ReadDataOrNull<embed_SongsListFavoritesExAck>());
  embed_SongsListFavoritesExAck songs;
  songs.list.push_back({"p-1", {3, 5}});
  // The key equals the app's identification set above; under another key ReadDataOrNull would not
  // find the file.
  UserDataSaver::SaveAsJson(songs, "Lumeno");
  auto back = UserDataSaver::ReadDataOrNull<embed_SongsListFavoritesExAck>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->list.size(), 1u);
  EXPECT_EQ(back->list[0].profId, "p-1");
  EXPECT_EQ(back->list[0].favorites, (std::vector<int32_t>{3, 5}));
  // Overwrites the same file with text that is no JSON, so the read now fails in parsing and not
  // for want of a file.
  UserDataSaver::SaveJson("{not json", "Lumeno");
  EXPECT_FALSE(UserDataSaver::ReadDataOrNull<embed_SongsListFavoritesExAck>());
  UserDataSaver::DeleteData();
  EXPECT_FALSE(Engine::Files::FileExists(UserDataSaver::SessionFolder() + "Lumeno.data"));
  EXPECT_FALSE(UserDataSaver::ReadDataOrNull<embed_SongsListFavoritesExAck>());
}

TEST_F(UserDataSaverTest, AnEmptyListWritesEmptyFiles) {
  Save(0);
  EXPECT_TRUE(peer.MessagesOf(2215).empty());
  // Without profiles nothing is requested, yet each kind still gets a file holding a valid object
  // with an empty list.
  for (const char* key : {"Rhyme", "QuickClips", "Songs", "Books"}) EXPECT_TRUE(File(key).is_object()) << key;
  EXPECT_TRUE(File("Songs")["list"].empty());
}
