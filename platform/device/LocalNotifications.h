#pragma once
// The phone's local notifications, recorded: channels, sent and shown notifications, the one the
// app was opened from, notifications arriving while the app runs, and the permission answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Signal.h"

namespace Engine {

// Same numbers as the platform's channel importance.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  // Seconds from sending until it shows; 0 shows at once.
  double fireAfterSeconds = 0;
  std::string intentData;
};

class LocalNotifications {
 public:
  static void RegisterNotificationChannel(NotificationChannel channel);
  static std::vector<NotificationChannel> Channels();
  // ArgumentException for a channel that was never registered. Returns the notification's id.
  static int SendNotification(LocalNotification notification);
  static std::vector<LocalNotification> Scheduled();
  static std::vector<LocalNotification> Displayed();
  static void CancelAllScheduledNotifications();
  static void CancelAllDisplayedNotifications();
  static void CancelAllNotifications();

  // The notification the app was opened from, if any.
  static std::optional<LocalNotification> GetLastNotificationIntent();
  // Raised (main thread) for a notification that arrives while the app runs.
  static Signal<const LocalNotification&>& OnNotificationReceived();

  // Answers the permission request through `onComplete` (the scripted answer, granted by default).
  static void RequestAuthorization(std::function<void(bool granted)> onComplete);

  // Test script: the app's launch notification, an arrival, and the permission answer.
  static void SetLaunchNotification(std::optional<LocalNotification> notification);
  static void Deliver(const LocalNotification& notification);
  static void ScriptAuthorization(bool granted);
  static int AuthorizationRequests();
};

}  // namespace Engine
