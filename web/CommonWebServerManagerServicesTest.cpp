#include <nlohmann/json.hpp>

#include "web/CommonWebServerManager.h"

#include "web/CommonWebServerManagerTest.h"
#include "web/ContentServerPicker.h"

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
  EXPECT_EQ(sent["sysLang"], 23);
  EXPECT_EQ(sent["useCellular"], 1);
  EXPECT_EQ(sent["option"], R"({"pen":1})");
}

TEST_F(CommonWebServerManagerTest, EmbeddedProfileListOnlyInAnEmbeddedBuild) {
  OpenSession();
  int calls = 0;
  Manager().RequestEmbeddedProfileList([&](std::shared_ptr<embed_ProfileListAck>) { ++calls; });
  Settle();
  EXPECT_EQ(BoxText(), "DNS_FAILURE");
  EXPECT_TRUE(peer.MessagesOf(1303).empty());
  PressOk();
  EXPECT_EQ(restarts, 1);

  WebServiceSettings::Current().isEmbedded = true;
  peer.AddProfile("acc-1", {{"profId", "p-1"}});
  std::shared_ptr<embed_ProfileListAck> heard;
  Manager().RequestEmbeddedProfileList([&](std::shared_ptr<embed_ProfileListAck> answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  ASSERT_EQ(heard->profiles.size(), 1u);
  EXPECT_EQ(calls, 0);
}

TEST_F(CommonWebServerManagerTest, TermsConsentIsSavedAndReadBack) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  std::shared_ptr<AcceptTermsInfoAck> before, after;
  Manager().AcceptTermsInfo([&](std::shared_ptr<AcceptTermsInfoAck> answer) { before = answer; });
  ASSERT_TRUE(StepUntil([&] { return before != nullptr; }));
  EXPECT_FALSE(before->IsExistHistory);

  std::optional<bool> saved;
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
  Manager().AcceptTermsInfo(nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "ACCEPT_TERMS_GET_ITEM_FAILED");
  PressOk();
  EXPECT_EQ(restarts, 1);
  client->reTryCount = 1;
  peer.Inject({.kind = FaultKind::Status, .value = 502, .msgType = 2801});
  Manager().AcceptTermsInfo(nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "DNS_FAILURE");
  PressOk();
  EXPECT_EQ(restarts, 1);
}

TEST_F(CommonWebServerManagerTest, SignedUrlsComeBackInTheOrderOfThePaths) {
  SignIn();
  CommonGlobalStateData::cdnName() = "cdn-b";
  std::optional<std::vector<std::string>> urls;
  Manager().BucketAssetSignedURL({"master/hash.txt", "master/data.bytes"}, [&](auto list) { urls = list; });
  ASSERT_TRUE(StepUntil([&] { return urls.has_value(); }));
  EXPECT_EQ(*urls, (std::vector<std::string>{peer.SignedUrlFor("master/hash.txt"),
                                             peer.SignedUrlFor("master/data.bytes")}));
  auto sent = peer.MessagesOf(3003).back();
  EXPECT_EQ(sent["designatedCDN"], "cdn-b");
  EXPECT_EQ(sent["accessToken"], CommonGlobalStateData::accessToken());

  std::optional<std::string> stream;
  Manager().BucketStreamingSignedURLReq("video/song.mp4", [&](std::string url) { stream = url; });
  ASSERT_TRUE(StepUntil([&] { return stream.has_value(); }));
  EXPECT_EQ(*stream, peer.SignedUrlFor("video/song.mp4"));
  EXPECT_EQ(peer.MessagesOf(3005).back()["countryCode"],
            static_cast<int>(Engine::Application::GetSystemLanguage()));
  EXPECT_EQ(peer.MessagesOf(3005).back()["designatedCDN"], "");

  // Without a signed-in account the service refuses: restart, no callback.
  CommonGlobalStateData::accessToken() = "";
  int calls = 0;
  Manager().BucketAssetSignedURL({"a"}, [&](auto) { ++calls; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_UNAUTHORIZED");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(CommonWebServerManagerTest, PartnerDashboardProgress) {
  SignIn();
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

TEST_F(CommonWebServerManagerTest, ContentServerListIsReadAsJson) {
  struct Case {
    const char* body;
    std::vector<std::string> names;
  };
  for (const auto& [body, names] : {
           Case{R"([{"name":"cdn-a"}])", {"cdn-a"}},
           Case{R"([{"name":"cdn-a","region":"eu"},{"name":"cdn, b","weight":2}])", {"cdn-a", "cdn, b"}},
           Case{R"({"name":"solo"})", {"solo"}},
           Case{R"([{"label":"x"},{"name":7},"cdn-c",{"name":"cdn-d"}])", {"cdn-d"}},
           Case{"[]", {}},
           Case{"not json", {}},
           Case{R"({"servers":[]})", {}},
       })
    EXPECT_EQ(CommonWebServerManager::ParseCdnList(body), names) << body;
}

TEST_F(CommonWebServerManagerTest, GetCDNListHandsTheNamesToThePicker) {
  std::optional<std::vector<std::string>> picked;
  std::function<void()> confirm;
  struct Picker : IContentServerPicker {
    std::function<void(std::vector<std::string>, std::function<void()>)> show;
    void ShowCdnPopup(std::vector<std::string> names, std::function<void()> onConfirm,
                      std::function<void()>) override {
      show(std::move(names), std::move(onConfirm));
    }
  };
  auto picker = std::make_shared<Picker>();
  picker->show = [&](std::vector<std::string> names, std::function<void()> onConfirm) {
    picked = names;
    confirm = onConfirm;
  };
  IContentServerPicker::Install(picker);
  struct Case {
    std::string body;
    int status;
    std::vector<std::string> names;  // none: no picker
  };
  for (const auto& c : {Case{R"([{"name":"cdn-a"}])", 200, {"cdn-a"}},
                        Case{R"([{"name":"x"},{"name":"y"}])", 200, {"x", "y"}}, Case{"[]", 200, {}},
                        Case{"oops", 200, {}}, Case{"", 500, {}}}) {
    const bool picker = !c.names.empty();
    picked.reset();
    confirm = nullptr;
    peer.SetCdnList(c.body);
    peer.ClearFaults();
    if (c.status != 200) peer.Inject({.kind = FaultKind::Status, .value = c.status});
    int completed = 0;
    client->StartRoutine(Manager().GetCDNList([&] { ++completed; }));
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || picked.has_value(); })) << c.body;
    EXPECT_EQ(picked.has_value(), picker) << c.body;
    if (picker) {
      EXPECT_EQ(completed, 0);
      EXPECT_EQ(*picked, c.names);
      confirm();
    }
    EXPECT_EQ(completed, 1) << c.body;
  }
  EXPECT_EQ(CommonWebServerManager::ReverseStr("abc"), "cba");
}

}  // namespace
