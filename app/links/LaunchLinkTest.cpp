#include <gtest/gtest.h>

#include <string>

#include "app/links/UnpackHoplarkMessage.h"
#include "app/links/UrlSchemeManager.h"
#include "app/root/AppTest.h"
#include "core/json/Json.h"
#include "engine/device/UrlScheme.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/JavaBridge.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/PercentEncoding.h"
#include "platform/scene/AppLifecycle.h"

namespace {

// The phone's URL-scheme plug-in hands out this launch message.
void LaunchMessage(std::string message) {
  Engine::AndroidStandIn::Install();
  Engine::AndroidStandIn::SetLauncherMessage(std::move(message));
}

// Encodes in the reverse order of the parser: Base64 first, then percent-escaping. The escaping
// matters because Base64 padding is '=', which the parser also uses to split a name from its
// value.
std::string Value(const std::string& json) { return Engine::EscapeDataString(Engine::Base64::Encode(json)); }

// Holds the account id and refresh token that a message needs to be accepted, so a case can add or
// drop the other parts freely.
const std::string kAuth =
    R"({"deviceId":"d1","accountId":"acc-1","accountEmail":"a@b.c","refreshToken":"r1"})";

TEST(UnpackHoplarkMessageTest, ReadsTheNameValuePairsOfTheUrlForm) {
  struct Case {
    const char* name;
    std::string url;
    bool message;
    std::string profile;
    int contentId;
  };
  // Refusals come from different places. "value not Base64" stores no pair, so the list stays
  // empty; "value not JSON" stores a pair that then fails to read, and the message is refused for
  // lack of an account.
  for (const auto& c : {
           Case{"all three",
                "launch?auth=" + Value(kAuth) + "&prof=" + Value(R"({"profileId":"p7"})") +
                    "&content=" + Value(R"({"contentId":5,"contentType":2})"),
                true, "p7", 5},
           Case{"a later profile wins",
                "launch?auth=" + Value(kAuth) + "&prof=" + Value(R"({"profileId":"p1"})") +
                    "&prof=" + Value(R"({"profileId":"p2"})"),
                true, "p2", 0},
           Case{"pieces without '=' are skipped", "launch?junk&auth=" + Value(kAuth) + "&other", true, "", 0},
           Case{
               "no refresh token",
               "launch?auth=" + Value(R"({"accountId":"acc-1"})") + "&prof=" + Value(R"({"profileId":"p7"})"),
               false, "", 0},
           Case{"not a launch url", "open?auth=" + Value(kAuth), false, "", 0},
           Case{"no pairs", "launch?nothing", false, "", 0},
           Case{"value not Base64", "launch?auth=%%%", false, "", 0},
           Case{"value not JSON", "launch?auth=" + Value("not json"), false, "", 0},
           Case{"empty", "", false, "", 0},
       }) {
    UnpackHoplarkMessage parser;
    auto message = parser.UnpackHoplarkIOSUrl(c.url);
    ASSERT_EQ(message.has_value(), c.message) << c.name;
    if (!message) continue;
    EXPECT_EQ(message->authentication.accountId, "acc-1") << c.name;
    EXPECT_EQ(message->authentication.refreshToken, "r1") << c.name;
    EXPECT_EQ(message->profile.profileId, c.profile) << c.name;
    EXPECT_EQ(message->content.contentId, c.contentId) << c.name;
  }
}

TEST(KidsAppsMessageTest, RecordOperations) {
  KidsAppsMessage message;
  EXPECT_FALSE(message.HasAnyMessage());
  message.profile.profileId = "p1";
  EXPECT_TRUE(message.HasAnyMessage());
  EXPECT_FALSE(message.profile.IsSameProfileID(""));
  EXPECT_TRUE(message.profile.IsSameProfileID("p1"));
  // The stored account id is empty here too, so a plain comparison would match; an empty id must
  // not count as the same account.
  EXPECT_FALSE(message.authentication.IsSameAccountID(""));
  message.content = {5, 0};
  // One of the two numbers is set and the other is 0, and that is enough for the content to count
  // as empty.
  EXPECT_TRUE(message.content.IsNullOrEmpty());
  message.Reset();
  EXPECT_FALSE(message.HasAnyMessage());
}

// The refresh token's expiry is a date-time carried through the message; a reset makes it the
// minimum date-time.
TEST(KidsAppsMessageTest, TheRefreshTokenExpiryIsADateTime) {
  KidsAppAuthentication auth;
  EXPECT_EQ(auth.refreshTokenExpireTime, Engine::DateTime::MinValue());
  auth.accountId = "acc-1";
  auth.refreshTokenExpireTime = Engine::DateTime(2027, 1, 2, 3, 4, 5, Engine::DateTimeKind::Utc);
  KidsAppAuthentication back;
  ASSERT_TRUE(Utils::Json::TryDeserialize(Utils::Json::Serialize(auth), back));
  // Ticks compare the whole instant, so a loss of precision in the JSON form would show.
  EXPECT_EQ(back.refreshTokenExpireTime.Ticks(), auth.refreshTokenExpireTime.Ticks());
  // The partner app's text form of a date-time reads too.
  ASSERT_TRUE(Utils::Json::TryDeserialize(
      R"({"accountId":"acc-2","refreshTokenExpireTime":"2027-03-04T05:06:07Z"})", back));
  // The object still holds the values of the round trip, so the day going from 2 to 4 shows that
  // the text form replaced them.
  EXPECT_EQ(back.refreshTokenExpireTime.Year(), 2027);
  EXPECT_EQ(back.refreshTokenExpireTime.Day(), 4);
  back.accountId = "acc-1";
  EXPECT_EQ(back.accountId, "acc-1");
  back.Reset();
  EXPECT_EQ(back.refreshTokenExpireTime, Engine::DateTime::MinValue());
  EXPECT_EQ(back.accountId, "");
}

class LaunchMessageTest : public AppTest {};

TEST_F(LaunchMessageTest, PartnerMessageIsTakenOnceAndKeptWhenAsked) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_FALSE(App()->HasHoplarkMessage(true));  // nothing held
  // This is the plain JSON form with full key names, not the escaped URL form the parser tests
  // use.
  UrlSchemeManager::Message() = R"({"authentication":)" + kAuth + R"(,"profile":{"profileId":"p7"}})";
  EXPECT_TRUE(App()->HasHoplarkMessage(true));
  EXPECT_EQ(CommonGlobalStateData::kidsAppMessage->profile.profileId, "p7");
  EXPECT_TRUE(UrlSchemeManager::Message().empty());
  UrlSchemeManager::Message() = "{broken";
  // Broken text is used up like a good message, but the last message that could be read stays in
  // the global state.
  EXPECT_FALSE(App()->HasHoplarkMessage(true));
  EXPECT_TRUE(UrlSchemeManager::Message().empty());
  EXPECT_EQ(CommonGlobalStateData::kidsAppMessage->profile.profileId, "p7");
}

TEST_F(LaunchMessageTest, ResumeWithTheSameMessageRestartsOnlyOnce) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  auto* first = App();
  LaunchMessage("launch?x=1");
  Engine::AppLifecycle::SetPause(true);
  Engine::AppLifecycle::SetPause(false);
  Step();
  // The app started without a message, so the text found on resume is new and the root object is
  // replaced.
  EXPECT_NE(App(), first);
  ASSERT_TRUE(WaitForLogin());
  auto* second = App();
  Engine::AppLifecycle::SetPause(true);
  Engine::AppLifecycle::SetPause(false);
  // The plug-in still answers with the same text. A few frames are stepped so that a repeated
  // restart would have time to show.
  StepFrames(3);
  EXPECT_EQ(App(), second);
  EXPECT_EQ(Engine::FindObjectsOfType<UrlSchemeManager>(true).size(), 1u);
}

// The message comes from the platform's plug-in; without the plug-in there is none.
TEST_F(LaunchMessageTest, TheLaunchMessageIsThePlugInsAnswer) {
  // This has to come before LaunchMessage, which installs the plug-in for the rest of the test.
  EXPECT_EQ(UrlSchemeManager::GetLauncherMessage(), "");
  LaunchMessage("launch?x=2");
  Engine::JavaBridge::ClearCalls();
  EXPECT_EQ(UrlSchemeManager::GetLauncherMessage(), "launch?x=2");
  EXPECT_EQ(Engine::JavaBridge::CallsOf(UrlScheme::JavaClass, "GetLauncherMessage").size(), 1u);
  StartApp(false);
  EXPECT_EQ(UrlSchemeManager::Message(), "launch?x=2");
}

}  // namespace
