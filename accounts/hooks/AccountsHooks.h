#pragma once
// What the account and profile code calls in the layers above it (the root object, the record
// log manager, the profile screens): each hook is installed at start-up by the layer that owns
// the operation, again after a world reset. A hook left unset does nothing, or answers as noted.
#include <functional>
#include <string>

#include "platform/scene/Component.h"

struct AccountsHooks {
  // ---- root object ----
  // The root object's profile-store initialisation (show-loading flag, failure action or none,
  // completion). Unset: the accounts initialise the store themselves.
  std::function<void(bool showLoading, std::function<void()> onFailed, std::function<void()> onDone)>
      initProfileManager;
  // The intro's first-start flag: set at process start until the intro moves on. Unset: false.
  std::function<bool()> isInitialExecution;

  // ---- record log manager ----
  // Closes the record file being written, so that its lines can be read and moved.
  std::function<void()> closeRecordFile;
  // Switches the learning-record upload on or off (`logEnabled`).
  std::function<void(bool)> setRecordLogging;

  // ---- notifications ----
  // Asks the platform for notification permission and calls back with the answer.
  std::function<void(std::function<void(bool)>)> requestPushAuthorization;
  // Opens the app's page of the platform settings.
  std::function<void()> openAppSettings;

  // ---- profile screens ----
  // Asks for a new name for a profile (the rename popup) and answers it, or the empty text after
  // a cancel. Unset: answers the empty text.
  std::function<void(const std::string& previousName, std::function<void(std::string)> answer)> renameProfile;

  static AccountsHooks& Current();
  // The host of the long flows: the root object (a restart ends them), else the accounts' own
  // host object, kept across loads.
  static Engine::MonoBehaviour* Host();
};
