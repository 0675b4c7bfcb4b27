/*
 * Runs the manager's profile calls, and one option save, against the message server peer and
 * checks both the messages sent and what the player would see. A call returns before its answer is
 * there, so a test steps frames until the callback has set a local or a box shows. A refused
 * change shows its box first, and the callback is heard only after OK. A failed list instead
 * restarts the app and leaves its callback uncalled.
 */
#include <nlohmann/json.hpp>

#include "web/CommonWebServerManager.h"

#include "web/CommonWebServerManagerTest.h"

namespace {

TEST_F(CommonWebServerManagerTest, ProfileListDropsTheDemoProfilesBehindTheOverlay) {
  OpenSession();
  peer.AddProfile("acc-1", {{"profId", "DEMO-PROFILE-3"}, {"profName", "Demo"}});
  peer.AddProfile("acc-1", {{"profId", "p-real"}, {"profName", "Mina"}, {"birthYear", 2019}});
  std::shared_ptr<ProfileListAck> heard;
  bool overlayWhenSent = false;
  Manager().ProfileList([&](std::shared_ptr<ProfileListAck> answer) { heard = std::move(answer); });
  ASSERT_TRUE(StepUntil([&] {
    // This runs between frames until the answer is heard. Once the request has reached the peer, a
    // sample with the overlay up sets the flag for good, so the overlay going down later cannot
    // clear it.
    if (!peer.MessagesOf(1303).empty() && !overlayWhenSent) overlayWhenSent = OverlayUp();
    return heard != nullptr;
  }));
  EXPECT_TRUE(overlayWhenSent);
  ASSERT_EQ(heard->profiles.size(), 1u);
  EXPECT_EQ(heard->profiles[0].profId, "p-real");
  EXPECT_EQ(heard->profiles[0].profName, "Mina");
  EXPECT_EQ(heard->profiles[0].birthYear, 2019);
  Settle();
  EXPECT_FALSE(OverlayUp());
}

TEST_F(CommonWebServerManagerTest, ProfileListFailuresRestartWithoutCallingBack) {
  int calls = 0;
  // SetUp leaves the session id at "no-session", which the peer never opened.
  Manager().ProfileList([&](std::shared_ptr<ProfileListAck>) { ++calls; });  // no open session: 1003
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_SESSION_REQUIRED");
  PressOk();
  EXPECT_EQ(restarts, 1);

  client->reTryCount = 1;
  peer.Inject({.kind = FaultKind::Status, .value = 500});
  Manager().ProfileList([&](std::shared_ptr<ProfileListAck>) { ++calls; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_TRUE(BoxText().starts_with("Cannot connect to the network.\n<size=24>(")) << BoxText();
  EXPECT_NE(BoxText().find("500"), std::string::npos);
  PressOk();
  EXPECT_EQ(restarts, 2);
  // Both requests share this counter, so zero covers the refused and the unreachable case, even
  // after their restarts.
  EXPECT_EQ(calls, 0);
}

TEST_F(CommonWebServerManagerTest, ProfileCreateEditAndDeleteChangeTheServersProfiles) {
  OpenSession();
  // The id is empty because the server gives one out; 2019, 2 and 7 arrive as birthYear, gender
  // and avatar below.
  WebProfileInfo info{"", "Mina", 2019, 2, 7};
  std::optional<bool> created;
  Manager().ProfileCreate(info, [&](bool ok) { created = ok; });
  ASSERT_TRUE(StepUntil([&] { return created.has_value(); }));
  EXPECT_TRUE(*created);
  auto sent = peer.MessagesOf(1301).back();
  EXPECT_EQ(sent["profName"], "Mina");
  EXPECT_EQ(sent["birthYear"], 2019);
  EXPECT_EQ(sent["gender"], 2);
  EXPECT_EQ(sent["avatar"], 7);
  EXPECT_EQ(sent["englishLevel"], 0);
  auto profiles = peer.Profiles("acc-1");
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profileStore->latestCreated, profiles[0]["profId"]);

  // Edit and delete find the profile by id, so the new one is filled in first.
  info.profile_ID = profileStore->latestCreated;
  info.name = "Mina Kim";
  std::optional<bool> edited;
  Manager().ProfileEdit(info, [&](bool ok) { edited = ok; });
  ASSERT_TRUE(StepUntil([&] { return edited.has_value(); }));
  EXPECT_TRUE(*edited);
  EXPECT_EQ(peer.Profiles("acc-1")[0]["profName"], "Mina Kim");
  EXPECT_EQ(peer.MessagesOf(1309).back()["englishLevel"], 0);
  EXPECT_EQ(peer.MessagesOf(1309).back()["interests"], Json::array());

  std::optional<bool> deleted;
  bool overlayWhenSent = true;
  Manager().ProfileDelete(info, [&](bool ok) { deleted = ok; });
  ASSERT_TRUE(StepUntil([&] {
    // Starting from true, the flag falls at the first sample that finds the request at the peer
    // and no overlay.
    if (!peer.MessagesOf(1307).empty() && overlayWhenSent) overlayWhenSent = OverlayUp();
    return deleted.has_value();
  }));
  EXPECT_FALSE(overlayWhenSent);  // the overlay comes only with the answer
  EXPECT_TRUE(*deleted);
  EXPECT_TRUE(peer.Profiles("acc-1").empty());
  bool overlaySeen = false;
  ASSERT_TRUE(StepUntil([&] {
    // The overlay must be seen up once before its absence counts; otherwise the wait could end
    // before it had appeared.
    overlaySeen = overlaySeen || OverlayUp();
    return overlaySeen && !OverlayUp();
  }));
}

TEST_F(CommonWebServerManagerTest, AProfileOperationRefusedByTheServerReportsFailureAfterTheBox) {
  OpenSession();
  struct Case {
    const char* name;
    std::function<void(std::function<void(bool)>)> operation;
    const char* box;
  };
  const Case cases[] = {
      {"delete unknown",
       [&](auto done) {
         Manager().ProfileDelete({"p-none", "", 0, 0, 0}, done);
       },
       "PROFILE_NOT_FOUND"},
      {"edit unknown",
       [&](auto done) {
         Manager().ProfileEdit({"p-none", "X", 0, 0, 0}, done);
       },
       "PROFILE_NOT_FOUND"},
      {"create refused",
       [&](auto done) {
         // The account has no profiles here, so the refusal is injected: 1310 for message 1301
         // shows as PROFILE_MAX_COUNT.
         peer.Inject({.kind = FaultKind::Code, .value = 1310, .msgType = 1301});
         Manager().ProfileCreate({"", "Y", 0, 0, 0}, done);
       },
       "PROFILE_MAX_COUNT"},
      {"options refused",
       [&](auto done) {
         peer.Inject({.kind = FaultKind::Code, .value = 1203, .msgType = 1211});
         Manager().SaveOptionData("{}", done);
       },
       "ACCOUNT_UPDATE_ITEM_FAILED"},
  };
  for (const auto& c : cases) {
    std::optional<bool> finished;
    c.operation([&](bool ok) { finished = ok; });
    ASSERT_TRUE(WaitForBox()) << c.name;
    EXPECT_EQ(BoxText(), c.box) << c.name;
    // This tests that the optional is empty, meaning not called yet; the value false is checked
    // after OK.
    EXPECT_FALSE(finished) << c.name;
    PressOk();
    ASSERT_TRUE(finished) << c.name;
    EXPECT_FALSE(*finished) << c.name;
  }
  EXPECT_EQ(restarts, 0);
}

TEST_F(CommonWebServerManagerTest, ACodeIsShownAsTheLocalizedTextOfItsName) {
  OpenSession();
  MasterInfoUIText text;
  text.UITextMid = "PROFILE_MAX_COUNT";
  text.EnUs = "You cannot add more profiles.";
  text.KoKr = "프로필을 더 만들 수 없습니다.";
  // Creates the table, which must exist before the row keyed by the code's name goes in.
  MasterTableUIText::mstTableUIText->emplace();
  (**MasterTableUIText::mstTableUIText)[text.UITextMid] = text;
  struct Case {
    Engine::SystemLanguage language;
    std::string shown;
  };
  for (const auto& [language, shown] :
       {Case{Engine::SystemLanguage::English, "You cannot add more profiles."},
        Case{Engine::SystemLanguage::Korean, "프로필을 더 만들 수 없습니다."}}) {
    LocalizedTextManager::SetLanguage(language);
    peer.Inject({.kind = FaultKind::Code, .value = 1310, .msgType = 1301});
    std::optional<bool> finished;
    Manager().ProfileCreate({"", "Z", 0, 0, 0}, [&](bool ok) { finished = ok; });
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), shown);
    PressOk();
    // An empty optional does not equal false, so this also fails if the callback was never called.
    EXPECT_EQ(finished, false);
  }
}

}  // namespace
