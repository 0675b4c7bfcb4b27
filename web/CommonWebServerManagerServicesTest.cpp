/*
 * Checks option saving, the embedded profile list, terms consent and the partner dashboard against
 * the message server peer. Each test sends through the manager, steps frames until the callback
 * has filled a local, then reads the answer or the last message the peer received. The option and
 * profile list tests open a session; the dashboard test signs in instead, and the terms test does
 * neither.
 */
#include <nlohmann/json.hpp>

#include "web/CommonWebServerManager.h"

#include "engine/state/EmbeddedChecker.h"
#include "web/CommonWebServerManagerTest.h"

namespace {

TEST_F(CommonWebServerManagerTest, SaveOptionDataSendsTheLanguageAndCellularFlag) {
  OpenSession();
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::Korean);
  CommonGlobalStateData::usingCellular() = true;
  std::optional<bool> finished;
  Manager().SaveOptionData(R"({"pen":1})", [&](bool ok) { finished = ok; });
  ASSERT_TRUE(StepUntil([&] { return finished.has_value(); }));
  EXPECT_TRUE(*finished);
  auto sent = peer.MessagesOf(1211).back();
  EXPECT_EQ(sent["session"], sessions->sessionId);
  EXPECT_EQ(sent["logAccId"], "acc-1");
  // Korean goes out as 23 and the cellular flag as the number 1, not as true.
  EXPECT_EQ(sent["sysLang"], 23);
  EXPECT_EQ(sent["useCellular"], 1);
  // The options travel as one string, not as nested JSON.
  EXPECT_EQ(sent["option"], R"({"pen":1})");
}

TEST_F(CommonWebServerManagerTest, EmbeddedProfileListOnlyInAnEmbeddedBuild) {
  OpenSession();
  int calls = 0;
  Manager().RequestEmbeddedProfileList([&](std::shared_ptr<embed_ProfileListAck>) { ++calls; });
  // No answer is expected, so there is no callback to wait for; frames run on before the box and
  // the absence of a request are checked.
  Settle();
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  EXPECT_TRUE(peer.MessagesOf(1303).empty());
  PressOk();
  EXPECT_EQ(restarts, 1);

  *Common::EmbeddedChecker::isEmbeded = true;
  peer.AddProfile("acc-1", {{"profId", "p-1"}});
  std::shared_ptr<embed_ProfileListAck> heard;
  Manager().RequestEmbeddedProfileList([&](std::shared_ptr<embed_ProfileListAck> answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  ASSERT_EQ(heard->profiles.size(), 1u);
  // The callback of the first request stays uncalled even after the second one succeeds.
  EXPECT_EQ(calls, 0);
}

TEST_F(CommonWebServerManagerTest, TermsConsentIsSavedAndReadBack) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  std::shared_ptr<AcceptTermsInfoAck> before, after;
  Manager().AcceptTermsInfo([&](std::shared_ptr<AcceptTermsInfoAck> answer) { before = answer; });
  ASSERT_TRUE(StepUntil([&] { return before != nullptr; }));
  EXPECT_FALSE(before->IsExistHistory);

  std::optional<bool> saved;
  // The three flags come back in the later answer as privacyPolicy and termsOfService true and
  // dataPrivacy false.
  Manager().AcceptTermsSave(true, true, false, [&](bool ok) { saved = ok; });
  ASSERT_TRUE(StepUntil([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);
  EXPECT_EQ(peer.MessagesOf(2803).back()["uId"], Engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(peer.MessagesOf(2803).back()["appIdentificationMid"], "Launcher");

  Manager().AcceptTermsInfo([&](std::shared_ptr<AcceptTermsInfoAck> answer) { after = answer; });
  ASSERT_TRUE(StepUntil([&] { return after != nullptr; }));
  EXPECT_TRUE(after->IsExistHistory);
  EXPECT_TRUE(after->privacyPolicy);
  EXPECT_TRUE(after->termsOfService);
  EXPECT_FALSE(after->dataPrivacy);
  EXPECT_GT(after->acceptTm, 0);

  // A refused read restarts; an unreachable service only shows the box.
  peer.Inject({.kind = FaultKind::Code, .value = 1804, .msgType = 2801});
  // No callback is given, so both failures also have to get through with an empty one.
  Manager().AcceptTermsInfo(nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "ACCEPT_TERMS_GET_ITEM_FAILED");
  PressOk();
  EXPECT_EQ(restarts, 1);
  client->reTryCount = 1;
  peer.Inject({.kind = FaultKind::Status, .value = 502, .msgType = 2801});
  Manager().AcceptTermsInfo(nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  PressOk();
  // Still 1 from the refused read: the 502 added no restart.
  EXPECT_EQ(restarts, 1);
}

TEST_F(CommonWebServerManagerTest, PartnerDashboardProgress) {
  SignIn();
  // The request below names "p-1", so the account has to own that child before it is sent.
  OwnChild();
  std::shared_ptr<GADashBoardAppprogressAck> heard;
  Manager().HoplarkDashboardReq("p-1", "partner.app", [&](auto answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  EXPECT_EQ(heard->errCode, ErrCode::NONE);
  EXPECT_DOUBLE_EQ(heard->appProgress, 0.25);
  EXPECT_EQ(heard->completedContents, (std::vector<int>{101, 102}));
  ASSERT_EQ(heard->favoriteContents.size(), 1u);
  EXPECT_EQ(heard->favoriteContents[0].productId, "partner.app");
  EXPECT_EQ(peer.MessagesOf(4023).back()["profId"], "p-1");
}

}  // namespace
