#include "platform/device/LocalNotifications.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled, displayed;
  std::optional<LocalNotification> launch;
  Signal<const LocalNotification&> received;
  bool grant = true;
  int requests = 0;
  int nextId = 1;
};
PerWorld<NotificationState> notifications;

NotificationState& N() { return *notifications; }
}  // namespace

void LocalNotifications::RegisterNotificationChannel(NotificationChannel channel) {
  auto& channels = N().channels;
  std::erase_if(channels, [&](const auto& c) { return c.id == channel.id; });
  channels.push_back(std::move(channel));
}

std::vector<NotificationChannel> LocalNotifications::Channels() { return N().channels; }

int LocalNotifications::SendNotification(LocalNotification n) {
  auto& s = N();
  if (std::none_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == n.channel; }))
    throw ArgumentException("No notification channel \"" + n.channel + "\" is registered.", "channel");
  if (n.id == 0) n.id = s.nextId++;
  (n.fireAfterSeconds > 0 ? s.scheduled : s.displayed).push_back(n);
  return n.id;
}

std::vector<LocalNotification> LocalNotifications::Scheduled() { return N().scheduled; }
std::vector<LocalNotification> LocalNotifications::Displayed() { return N().displayed; }
void LocalNotifications::CancelAllScheduledNotifications() { N().scheduled.clear(); }
void LocalNotifications::CancelAllDisplayedNotifications() { N().displayed.clear(); }

void LocalNotifications::CancelAllNotifications() {
  CancelAllScheduledNotifications();
  CancelAllDisplayedNotifications();
}

std::optional<LocalNotification> LocalNotifications::GetLastNotificationIntent() { return N().launch; }

Signal<const LocalNotification&>& LocalNotifications::OnNotificationReceived() { return N().received; }

void LocalNotifications::RequestAuthorization(std::function<void(bool)> onComplete) {
  ++N().requests;
  if (onComplete) onComplete(N().grant);
}

void LocalNotifications::SetLaunchNotification(std::optional<LocalNotification> n) {
  N().launch = std::move(n);
}

void LocalNotifications::Deliver(const LocalNotification& n) {
  N().displayed.push_back(n);
  N().received.Invoke(n);
}

void LocalNotifications::ScriptAuthorization(bool granted) { N().grant = granted; }
int LocalNotifications::AuthorizationRequests() { return N().requests; }

}  // namespace Engine
