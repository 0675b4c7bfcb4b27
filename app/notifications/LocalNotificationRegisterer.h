#pragma once
// Sets the phone's local notifications up for the app (object "LocalNotificationRegisterer",
// created by the root object, kept for the whole process): one notification channel, shown
// notifications cancelled whenever the app comes to the front, a toast for a notification that
// arrives while the app runs, and the answer to the terms screen's request for permission (always
// granted on this platform). Scheduling is not part of the app: SendNotification does nothing;
// the texts of push-notification row 10001 are loaded for such use.
#include <functional>
#include <memory>

#include "masterdata/tables/VazTables.h"
#include "platform/device/LocalNotifications.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

class LocalNotificationRegisterer : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kObjectName = "LocalNotificationRegisterer";
  static constexpr int kMessageKey = 10001;
  // Row 10001 of the push-notification table, once master data is loaded.
  static inline Engine::PerWorld<std::shared_ptr<const Orvane::MasterInfoVazPushNotification>> messageInfo;

  // Creates the object when none exists; returns the live registerer.
  static LocalNotificationRegisterer* CreateIfAbsent();

  void ClearNotifications();
  void OnRequestPushAuthorization(std::function<void(bool)> onComplete);
  // After one frame calls onComplete(true).
  static Engine::Routine RequestAuthorization(std::function<void(bool)> onComplete);
  static void SendNotification(bool withToast) { (void)withToast; }
  void ReceivedNotificationHandler(const Engine::LocalNotification& data);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};
