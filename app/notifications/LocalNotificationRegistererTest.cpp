/*
 * Runs the registerer against scripted platform notifications and stepped frames. The first test
 * lets the app's start create it, which covers the real order of setup and master data loading.
 * The other two create it themselves and step once before they use it.
 */
#include "app/notifications/LocalNotificationRegisterer.h"

#include <gtest/gtest.h>

#include "accounts/hooks/PushAuthorization.h"
#include "app/root/AppTest.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Toast.h"
#include "platform/scene/AppLifecycle.h"

namespace {

using Engine::LocalNotifications;

class LocalNotificationTest : public AppTest {
 protected:
};

TEST_F(LocalNotificationTest, RootObjectCreatesOneRegistererThatRegistersTheChannelAndLoadsItsTexts) {
  // Set before the start, because the registerer asks for the last intent only once, in Awake.
  LocalNotifications::SetLaunchNotification(
      Engine::LocalNotification{4, "channel_id", "Hello", "Body", 0, ""});
  StartApp(false);
  // Waits for the row itself and not a fixed number of frames, since it is null until master data
  // has loaded.
  ASSERT_TRUE(StepUntil([] { return *LocalNotificationRegisterer::messageInfo != nullptr; }));
  EXPECT_EQ(Orvane::TextOrEmpty((*LocalNotificationRegisterer::messageInfo)->TitleTextEn),
            "Time to learn with Lumeno!");
  auto channels = LocalNotifications::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "channel_id");
  EXPECT_EQ(channels[0].name, "Default Channel");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[0].importance, Engine::Importance::Default);
  // The app has already made the registerer, so this call has to find that one; the count after
  // the restart would show a duplicate.
  EXPECT_EQ(LocalNotificationRegisterer::CreateIfAbsent()->gameObject()->name(),
            "LocalNotificationRegisterer");
  // A restart builds a new root object; the registerer stays the one of the process.
  App()->ReStartApplication();
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  int registerers = 0;
  for (auto* r : Engine::FindObjectsOfType<LocalNotificationRegisterer>(true)) registerers += r != nullptr;
  EXPECT_EQ(registerers, 1);
}

TEST_F(LocalNotificationTest, ComingToTheFrontClearsTheShadeAndArrivalsShowAToast) {
  LocalNotificationRegisterer::CreateIfAbsent();
  Step();
  LocalNotifications::SendNotification({0, "channel_id", "Reminder", "Time to play", 0, ""});
  Step();
  // Proves that something is on display first; otherwise the empty list after the focus change
  // would prove nothing.
  ASSERT_EQ(LocalNotifications::Displayed().size(), 1u);
  Engine::AppLifecycle::SetFocus(false);
  // Only gaining focus clears the notifications; losing it does nothing.
  Engine::AppLifecycle::SetFocus(true);
  Step();
  EXPECT_TRUE(LocalNotifications::Displayed().empty());

  // Installed before the delivery, because the handler tries its toast as soon as it receives the
  // notification.
  Engine::AndroidStandIn::Install();
  LocalNotifications::Deliver({12, "channel_id", "Reminder", "Time to play", 0, ""});
  Step();
  Engine::AndroidStandIn::DeliverPending();
  ASSERT_TRUE(Engine::Toast::Current());
  EXPECT_EQ(
      *Engine::Toast::Current(),
      "Notification received : 12\n\n Notification received: \n .Title: Reminder\n .Body: Time to play\n "
      ".Channel: channel_id");
}

TEST_F(LocalNotificationTest, TermsConsentIsAlwaysGrantedOneFrameLater) {
  LocalNotifications::ScriptAuthorization(false);  // the phone is not asked
  LocalNotificationRegisterer::CreateIfAbsent();
  Step();
  auto* permission = IPushAuthorization::Current();
  ASSERT_NE(permission, nullptr);
  std::optional<bool> answer;
  permission->RequestPushAuthorization([&](bool granted) { answer = granted; });
  // Still empty right after the request: the answer must not come inside the call.
  EXPECT_FALSE(answer);
  StepFrames(2);
  EXPECT_EQ(answer, true);
  // No request reached the phone, so the scripted refusal could not affect the answer.
  EXPECT_EQ(LocalNotifications::AuthorizationRequests(), 0);
}

}  // namespace
