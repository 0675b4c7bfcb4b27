#pragma once
// What the account and profile code calls in the layers above it (the root object, the record
// log manager, the profile screens): each hook is installed at start-up by the layer that owns
// the operation, again after a world reset. A hook left unset does nothing, or answers as noted.
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

struct AccountsHooks {
  // ---- root object ----
  // The scene object the long flows run their routines on (a restart ends them). Unset: the
  // accounts' own host object, kept across loads.
  std::function<Engine::MonoBehaviour*()> rootHost;
  // Back to the previous scene.
  std::function<void()> beforeSceneChange;

  // ---- content-bundle settings ----
  // The edition (`accountType`) the settings name; none when the settings are missing.
  std::function<std::optional<int>()> settingsAccountType;

  // ---- record log manager ----
  // Closes the record file being written, so that its lines can be read and moved.
  std::function<void()> closeRecordFile;

  // ---- profile screens ----
  // Asks for a new name for a profile (the rename popup) and answers it, or the empty text after
  // a cancel. Unset: answers the empty text.
  std::function<void(const std::string& previousName, std::function<void(std::string)> answer)> renameProfile;

  static AccountsHooks& Current();
  // The host of the long flows.
  static Engine::MonoBehaviour* Host();
};
