/*
 * Ties the phone's notifications to one object that outlives scene changes. Awake does the setup
 * that must exist early: the permission answer, the channel and the arrival subscription. Start
 * waits for master data before it fetches the texts. Callbacks kept elsewhere hold an Engine::Ref
 * and test it before use, since they can outlive the object.
 */
#include "app/notifications/LocalNotificationRegisterer.h"

#include "accounts/hooks/PushAuthorization.h"
#include "appbase/services/AppServices.h"
#include "engine/debug/Debug.h"
#include "engine/device/AndroidToast.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"

namespace {

// The registerer's permission request, as the terms screen asks for it; granted once it is gone.
class RegistererPushAuthorization : public IPushAuthorization {
 public:
  explicit RegistererPushAuthorization(Engine::Ref<LocalNotificationRegisterer> registerer)
      : registerer_(registerer) {}
  // With a live registerer the answer comes a frame later from its routine; without one it comes
  // at once, inside this call. An empty answer is accepted on both paths.
  void RequestPushAuthorization(std::function<void(bool)> answer) override {
    if (registerer_)
      registerer_->OnRequestPushAuthorization(std::move(answer));
    else if (answer)
      answer(true);
  }

 private:
  Engine::Ref<LocalNotificationRegisterer> registerer_;
};

}  // namespace

// Repeated calls return the component already there, so the setup in Awake is not run again by a
// second object.
LocalNotificationRegisterer* LocalNotificationRegisterer::CreateIfAbsent() {
  if (auto* existing = Engine::FindObjectOfType<LocalNotificationRegisterer>(true)) return existing;
  auto* object = Engine::GameObject::Create(kObjectName);
  return object->AddComponent<LocalNotificationRegisterer>();
}

void LocalNotificationRegisterer::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  Engine::Ref<LocalNotificationRegisterer> self(this);
  IPushAuthorization::Install(std::make_shared<RegistererPushAuthorization>(self));
  Engine::LocalNotifications::CancelAllNotifications();
  Engine::LocalNotifications::RegisterNotificationChannel(
      {"channel_id", "Default Channel", "Generic notifications", Engine::Importance::Default});
  if (auto intent = Engine::LocalNotifications::GetLastNotificationIntent())
    Debug::LogFormat("IntentData - id: {0}, channel: {1}, title: {2}", intent->id, intent->channel,
                     intent->title);
  // The returned id is kept because OnDestroy needs it to disconnect.
  subscription_ = Engine::LocalNotifications::OnNotificationReceived().Connect(
      [self](const Engine::LocalNotification& notification) {
        if (self) self->ReceivedNotificationHandler(notification);
      });
}

void LocalNotificationRegisterer::Start() {
  // The lambda must stay free of captures: its closure is a temporary that is gone when the
  // routine resumes after the wait. messageInfo is static, so it can be reached without one, and
  // it stays null until the wait ends.
  StartRoutine([]() -> Engine::Routine {
    co_await Engine::WaitUntil([] { return MasterDataLoader::IsLoaded(); });
    *messageInfo = Orvane::MasterTableVazPushNotification::GetInfo(kMessageKey);
  }());
}

void LocalNotificationRegisterer::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) ClearNotifications();
}

void LocalNotificationRegisterer::OnDestroy() {
  // Zero means not subscribed, so a second call or a destroy before Awake disconnects nothing.
  if (subscription_) Engine::LocalNotifications::OnNotificationReceived().Disconnect(subscription_);
  subscription_ = 0;
}

void LocalNotificationRegisterer::ClearNotifications() {
  Engine::LocalNotifications::CancelAllNotifications();
}

void LocalNotificationRegisterer::OnRequestPushAuthorization(std::function<void(bool)> onComplete) {
  StartRoutine(RequestAuthorization(std::move(onComplete)));
}

// onComplete is taken by value so that the routine owns it across the wait; a reference could
// dangle by the next frame. The wait also keeps the answer from arriving inside the caller's own
// request.
Engine::Routine LocalNotificationRegisterer::RequestAuthorization(std::function<void(bool)> onComplete) {
  co_await Engine::NextFrame();
  if (onComplete) onComplete(true);
}

// The text is complete before the toast is tried, so the log gets the same words whether or not
// the toast throws.
void LocalNotificationRegisterer::ReceivedNotificationHandler(const Engine::LocalNotification& data) {
  std::string text = "Notification received : " + std::to_string(data.id) + "\n";
  text += "\n Notification received: ";
  text += "\n .Title: " + data.title;
  text += "\n .Body: " + data.text;
  text += "\n .Channel: " + data.channel;
  try {
    AndroidToast::Show(text);
  } catch (const std::exception& e) {
    // No toast service on this platform: the text is still logged.
    Debug::LogWarning(e.what());
  }
  Debug::Log(text);
}
