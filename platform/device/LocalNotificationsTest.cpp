#include "platform/device/LocalNotifications.h"

#include <gtest/gtest.h>

#include "platform/device/Push.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class LocalNotificationsTest : public TestWorld {};
class PushTest : public TestWorld {};

TEST_F(LocalNotificationsTest, ChannelsSendingCancellingAndArrivals) {
  EXPECT_THROW(LocalNotifications::SendNotification({0, "channel_id", "t", "x", 0, ""}), ArgumentException);
  LocalNotifications::RegisterNotificationChannel({"channel_id", "Default Channel", "Generic notifications"});
  EXPECT_EQ(LocalNotifications::Channels().size(), 1u);
  EXPECT_EQ(LocalNotifications::SendNotification({0, "channel_id", "now", "x", 0, ""}), 1);
  LocalNotifications::SendNotification({0, "channel_id", "later", "x", 3600, ""});
  EXPECT_EQ(LocalNotifications::Displayed().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
  LocalNotifications::CancelAllNotifications();
  EXPECT_TRUE(LocalNotifications::Displayed().empty());
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());

  std::string seen;
  LocalNotifications::OnNotificationReceived().Connect([&](const LocalNotification& n) { seen = n.title; });
  LocalNotifications::Deliver({7, "channel_id", "Hello", "Body", 0, ""});
  EXPECT_EQ(seen, "Hello");
  EXPECT_FALSE(LocalNotifications::GetLastNotificationIntent());
  LocalNotifications::SetLaunchNotification(LocalNotification{9, "channel_id", "Opened", "", 0, ""});
  EXPECT_EQ(LocalNotifications::GetLastNotificationIntent()->id, 9);

  bool granted = false;
  LocalNotifications::RequestAuthorization([&](bool g) { granted = g; });
  EXPECT_TRUE(granted);
  LocalNotifications::ScriptAuthorization(false);
  LocalNotifications::RequestAuthorization([&](bool g) { granted = g; });
  EXPECT_FALSE(granted);
  EXPECT_EQ(LocalNotifications::AuthorizationRequests(), 2);
}

TEST_F(PushTest, TokenTopicsAndMessages) {
  EXPECT_EQ(Push::Token(), "");
  std::string token;
  Push::OnTokenReceived().Connect([&](const std::string& t) { token = t; });
  Push::SetConfiguredToken("abc123");
  Push::Register();
  EXPECT_EQ(token, "abc123");
  EXPECT_EQ(Push::Token(), "abc123");
  Push::SubscribeToTopic("TopicGeneral");
  EXPECT_EQ(Push::Topics().count("TopicGeneral"), 1u);
  EXPECT_THROW(Push::SubscribeToTopic("bad topic"), ArgumentException);
  Push::UnsubscribeFromTopic("TopicGeneral");
  EXPECT_TRUE(Push::Topics().empty());
  std::string body;
  Push::OnMessageReceived().Connect([&](const PushMessage& m) { body = m.body; });
  Push::Deliver({"t", "b", {}});
  EXPECT_EQ(body, "b");
}

}  // namespace
}  // namespace Engine
