/*
 * Checks the signed-URL requests and the content-server list against a test peer that plays the
 * services. Each request is started, then the world is stepped until a callback or a box shows up,
 * since answers do not arrive within the call. The failure cases press OK and count both restarts
 * and callbacks, which pins down that a restart operation never reports success as well.
 */
#include <nlohmann/json.hpp>

#include "web/CommonWebServerManager.h"

#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Log.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/CommonWebServerManagerTest.h"
#include "web/ContentServerPicker.h"

namespace {

TEST_F(CommonWebServerManagerTest, SignedUrlsComeBackInTheOrderOfThePaths) {
  SignIn();
  CommonGlobalStateData::cdnName() = "cdn-b";
  // Optional, so that an answer with an empty list could still be told from no answer yet.
  std::optional<std::vector<std::string>> urls;
  Manager().BucketAssetSignedURL({"master/hash.txt", "master/data.bytes"}, [&](auto list) { urls = list; });
  ASSERT_TRUE(StepUntil([&] { return urls.has_value(); }));
  EXPECT_EQ(*urls, (std::vector<std::string>{peer.SignedUrlFor("master/hash.txt"),
                                             peer.SignedUrlFor("master/data.bytes")}));
  // The request is checked too: the chosen content server and the token must come from the shared
  // state set above.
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
  // Counts the callbacks, which must still be 0 after the box has been closed.
  int calls = 0;
  Manager().BucketAssetSignedURL({"a"}, [&](auto) { ++calls; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_UNAUTHORIZED");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(calls, 0);
}

// The services gone while a download asks for its addresses: the box says so in words a parent
// reads, the transfer's own text goes to the log, and OK restarts.
TEST_F(CommonWebServerManagerTest, ADownloadsAddressesUnreachableAreReportedInWords) {
  SignIn();
  // Stopped only after the sign-in, so the URL request is the one that fails.
  peer.Server().Stop();
  Engine::LogCapture log;
  int calls = 0;
  Manager().BucketAssetSignedURL({"a"}, [&](auto) { ++calls; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("DNS_FAILURE"));
  EXPECT_TRUE(log.Contains("the download stopped : ")) << "the transfer's text is logged";
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(CommonWebServerManagerTest, ContentServerListIsReadAsJson) {
  struct Case {
    const char* body;
    std::vector<std::string> names;
  };
  // The fourth body mixes an object without a name, a numeric name and a bare string with one good
  // entry, and only "cdn-d" survives. The last is an object, so it is read as a single server, and
  // having no name it gives none.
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
  // Keeps the confirmation instead of running it, so the test can look at the state between the
  // popup and the user's choice.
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
  // Two bodies lead to the picker; the empty list, the broken body and the status 500 must
  // complete without it.
  for (const auto& c : {Case{R"([{"name":"cdn-a"}])", 200, {"cdn-a"}},
                        Case{R"([{"name":"x"},{"name":"y"}])", 200, {"x", "y"}}, Case{"[]", 200, {}},
                        Case{"oops", 200, {}}, Case{"", 500, {}}}) {
    const bool picker = !c.names.empty();
    // Cleared for each case, or the wait below would end at once on the previous case's names.
    picked.reset();
    confirm = nullptr;
    peer.SetCdnList(c.body);
    peer.ClearFaults();
    if (c.status != 200) peer.Inject({.kind = FaultKind::Status, .value = c.status});
    int completed = 0;
    client->StartRoutine(Manager().GetCDNList([&] { ++completed; }));
    // Waits for either outcome, so a case that takes the wrong path fails in the checks below and
    // not by running out of time.
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || picked.has_value(); })) << c.body;
    EXPECT_EQ(picked.has_value(), picker) << c.body;
    if (picker) {
      // Nothing may complete while the popup is open; confirm() then brings the count to 1, the
      // same total as in the cases without a picker.
      EXPECT_EQ(completed, 0);
      EXPECT_EQ(*picked, c.names);
      confirm();
    }
    EXPECT_EQ(completed, 1) << c.body;
  }
  EXPECT_EQ(CommonWebServerManager::ReverseStr("abc"), "cba");
}

}  // namespace
